/*
 * Tests program-wide lookups and the structure update against real databases: who holds a right,
 * the last numbers of journals and of the retail book, the operator list. Tests paired with a
 * _data slot repeat for the rows TestBaza::DodajPogone adds, and work on a new database named
 * conn. The procedures take part of their input from shared DefVarijabli state (ConString,
 * GodinaKnj, BrojPoduzeća), so a test sets what it depends on before the call; init sets just the
 * year. SkriptiranePoruke stands in for message boxes: it is created before the call, is told
 * which message to expect, and is asked afterwards what was shown.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/OpceProcedure.h"
#include "core/pokretanje/DefVarijabliUpiti.h"
#include "SkriptiranePoruke.h"
#include "StrukturaBaze.h"
#include "TestBaza.h"
#include "TestPrograma.h"

#include <QListWidget>
#include <QtTest>

class TestOpceProcedure : public TestPrograma {
    Q_OBJECT
private slots:
    // The shared component goes before the database drivers do.
    void init() { DefVarijabli::GodinaKnj = 2024; }

    // QtTest runs this slot first and then repeats the test of the same name for the rows it adds,
    // so the suffix must stay in step with the test's name.
    void imaLiTkoPravo_data() { TestBaza::DodajPogone(); }
    void imaLiTkoPravo()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        SkriptiranePoruke poruke;
        struct Slučaj {
            const char *naziv;
            QList<QVariantList> redovi; // OPERATER, PROGRAM, PRAVO, DOZVOLJENO
            QString program, pravo;
            bool očekivano;
        };
        // Together the cases fix the rule: a right counts when some operator has it with
        // DOZVOLJENO 1 for the same program, letter case ignored, Croatian letters included.
        // MIJENJANJEPODATAKAOFIRMI is the exception, where a row for Fakt also answers a question
        // about Orvedal; a row with 0 still doesn't count.
        const QList<Slučaj> slučajevi = {
            {"nitko", {}, "Orvedal", "POSTAVLJANJEPRAVA", false},
            {"samo zabranjeno", {{"ana", "Orvedal", "PostavljanjePrava", 0}, {"ivo", "Orvedal", "POSTAVLJANJEPRAVA", 0}},
             "Orvedal", "POSTAVLJANJEPRAVA", false},
            {"dozvoljeno, druga velika slova", {{"ana", "orvedal", "PostavljanjePrava", 1}}, "Orvedal", "POSTAVLJANJEPRAVA", true},
            {"drugi program ne vrijedi", {{"ana", "Fakt", "POSTAVLJANJEPRAVA", 1}}, "Orvedal", "POSTAVLJANJEPRAVA", false},
            {"podaci o firmi u bilo kojem programu", {{"ana", "Fakt", "MIJENJANJEPODATAKAOFIRMI", 1}},
             "Orvedal", "MIJENJANJEPODATAKAOFIRMI", true},
            {"podaci o firmi zabranjeni", {{"ana", "Fakt", "MIJENJANJEPODATAKAOFIRMI", 0}}, "Orvedal", "MIJENJANJEPODATAKAOFIRMI", false},
            {"drugo pravo", {{"ana", "Orvedal", "UpisNovog", 1}}, "Orvedal", "POSTAVLJANJEPRAVA", false},
            {"hrvatska slova", {{"ana", "Čitač", "ŠIFRE", 1}}, "čitač", "šifre", true},
        };
        for (const Slučaj &s : slučajevi) {
            // The cases share one database. Without this the allowed orvedal row would still be
            // there for the next case, "drugi program ne vrijedi", and turn its expected false
            // into true.
            TestBaza::Izvrši(conn, "DELETE FROM PRAVA");
            for (const QVariantList &r : s.redovi)
                TestBaza::DodajPravo(conn, r[0].toString(), r[1].toString(), r[2].toString(), r[3].toInt());
            // The case name is the failure text, because a loop inside one test gives QtTest no
            // row name to print.
            QVERIFY2(OpćeProcedure::ImaLiTkoPravo(s.program, s.pravo) == s.očekivano, s.naziv);
        }
        QCOMPARE(poruke.Prikazane().size(), 0);
    }

    // A rights table that can't be read is reported and answers "someone holds it", so the
    // menus it guards stay closed.
    void imaLiTkoPravoGreska()
    {
        DefVarijabli::ConString = TestBaza::NepostojećaBaza();
        SkriptiranePoruke poruke;
        // The expected text has to be scripted before the call that shows it.
        poruke.Očekuj("Desila se greška u pristupu podacima o pravima !");
        QVERIFY(OpćeProcedure::ImaLiTkoPravo("Orvedal", "POSTAVLJANJEPRAVA"));
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
    }

    void zadnjiBrojNaloga_data() { TestBaza::DodajPogone(); }
    void zadnjiBrojNaloga()
    {
        NOVA_BAZA(conn);
        SkriptiranePoruke poruke;
        // With no journal rows yet the answer is 0, and the check at the end proves that no
        // message is shown for it.
        QCOMPARE(OpćeProcedure::ZadnjiBrojNaloga(conn), 0);
        TestBaza::Izvrši(conn, "INSERT INTO CONFIG (BROJPODUZECA) VALUES (2)");
        // The values are firm, book year and journal number. The highest number, 11, belongs to
        // another year and 9 to another firm, so a query that forgets either condition gives a
        // wrong result.
        for (const QVariantList &r : QList<QVariantList>{{1, 2024, 5}, {1, 2024, 7}, {2, 2024, 9}, {1, 2025, 11}})
            TestBaza::Izvrši(conn, "INSERT INTO NALOZI (BrojPoduzeca, GodinaKnj, BrojNaloga) VALUES (?, ?, ?)", r);
        // Firm 1 in 2024 has 5 and 7, hence 7. This needs BrojPoduzeća to be 1 on entry and the
        // year set by init.
        QCOMPARE(OpćeProcedure::ZadnjiBrojNaloga(conn), 7);
        DefVarijabli::GodinaKnj = 2025;
        QCOMPARE(OpćeProcedure::ZadnjiBrojNaloga(conn), 11);
        DefVarijabli::BrojPoduzeća = 2;
        // Firm 2 has just journal 9 of 2024, and the year is 2025 by now, so nothing matches and
        // the result falls back to 0.
        QCOMPARE(OpćeProcedure::ZadnjiBrojNaloga(conn), 0);
        QCOMPARE(poruke.Prikazane().size(), 0);
    }

    void zadnjiBrojNalogaGreska()
    {
        SkriptiranePoruke poruke;
        // No text is given here because the part after the prefix comes from the failure itself;
        // the prefix is checked below.
        poruke.Odgovori();
        QCOMPARE(OpćeProcedure::ZadnjiBrojNaloga(TestBaza::NepostojećaBaza()), 0);
        QVERIFY(poruke.Tekstovi().first().startsWith("Desila se greška: "));
        // Something must follow the prefix, so that the user sees the cause and not an empty
        // error.
        QVERIFY(poruke.Tekstovi().first().size() > QString("Desila se greška: ").size());
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Nema);
    }

    // Ordinals restart with every firm, shop and calendar year of the booking date.
    void zadnjiRedniBrojKnjige_data() { TestBaza::DodajPogone(); }
    // The rows are firm, shop, ordinal and booking date. They are chosen so that a missing
    // condition shows up: for firm 1, shop 5, year 2025 the answer is 1, while dropping the year
    // would give 40 and dropping the firm 50.
    void zadnjiRedniBrojKnjige()
    {
        NOVA_BAZA(conn);
        SkriptiranePoruke poruke;
        TestBaza::Izvrši(conn, "INSERT INTO CONFIG (BROJPODUZECA) VALUES (2)");
        const QString unos = "INSERT INTO TRGKNJIGANAMALO (BrojPoduzeca, BrojProd, RedniBroj, DatumKnjiž) VALUES (?, ?, ?, ?)";
        TestBaza::Izvrši(conn, unos, {1, 5, 40, QDate(2024, 12, 30)});
        TestBaza::Izvrši(conn, unos, {1, 5, 1, QDate(2025, 1, 2)});
        TestBaza::Izvrši(conn, unos, {1, 6, 9, QDate(2025, 1, 5)});
        TestBaza::Izvrši(conn, unos, {2, 5, 50, QDate(2025, 3, 1)});
        DefVarijabli::GodinaKnj = 2024; // the book year plays no part
        QCOMPARE(DefVarijabli::ZadnjiRedniBrojKnjige(5, 2025, conn), 1);
        QCOMPARE(DefVarijabli::ZadnjiRedniBrojKnjige(5, 2024, conn), 40);
        // Shop 6 has a row in 2025 but none in 2024, and shop 7 has none at all; both answer 0, so
        // the first ordinal of a new year or shop can be 1.
        QCOMPARE(DefVarijabli::ZadnjiRedniBrojKnjige(6, 2024, conn), 0);
        QCOMPARE(DefVarijabli::ZadnjiRedniBrojKnjige(7, 2025, conn), 0);
        DefVarijabli::BrojPoduzeća = 2;
        QCOMPARE(DefVarijabli::ZadnjiRedniBrojKnjige(5, 2025, conn), 50);
        // The transaction below inserts for firm 1, so the lookup must be back on that firm to
        // find the row.
        DefVarijabli::BrojPoduzeća = 1;

        // Inside the transfer's transaction, on the held connection: it sees the rows not yet committed.
        cRadSaBazom &b = DefVarijabli::oRadSaBazom();
        QVERIFY(b.OtvoriVezu(conn));
        QVERIFY(b.ZapočniTransakciju());
        QVERIFY(b.IzvršiSQL(QString(), unos, {1, 5, 2, QDate(2025, 1, 3)}));
        // Of the committed ordinal 1 and the uncommitted 2 the higher one must come back;
        // otherwise a transfer that books several rows would use the same ordinal twice.
        QCOMPARE(DefVarijabli::ZadnjiRedniBrojKnjige(5, 2025, QString()), 2);
        QVERIFY(b.PoništiTransakciju());
        QVERIFY(b.ZatvoriVezu());
        // After the rollback ordinal 2 is gone and the answer is 1 again, now read through conn
        // because the held connection is closed.
        QCOMPARE(DefVarijabli::ZadnjiRedniBrojKnjige(5, 2025, conn), 1);
        QCOMPARE(poruke.Prikazane().size(), 0);
    }

    void zadnjiRedniBrojKnjigeGreska()
    {
        SkriptiranePoruke poruke;
        poruke.Očekuj("Desila se greška: u čitanju zadnjeg rednog broja. Ponovite!");
        QCOMPARE(DefVarijabli::ZadnjiRedniBrojKnjige(5, 2025, TestBaza::NepostojećaBaza()), 0);
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
    }

    void napuniListuOperatera_data() { TestBaza::DodajPogone(); }
    void napuniListuOperatera()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        QListWidget lista;
        // A leftover line shows whether the list is emptied before it is filled; it must vanish
        // even when there are no operators to put in.
        lista.addItem("staro");
        {
            // The inner scope destroys this message script before the second one is created, so
            // the later calls are judged by a script of their own.
            SkriptiranePoruke poruke;
            poruke.Očekuj("Još nema upisanih operatera! Prijavite novog operatera!");
            DefVarijabli::NapuniListuOperatera(&lista);
            QCOMPARE(poruke.Prikazane().size(), 1);
            QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Nema);
            QCOMPARE(lista.count(), 0);
        }
        const QString unos = "INSERT INTO OPERATERI (Ime, ImeIPrezime, Funkcija) VALUES (?, ?, ?)";
        TestBaza::Izvrši(conn, unos, {"ana", "Ana Anić", "voditeljica"});
        // This name is longer than 10 characters and has no function, which tests both the cutting
        // and the handling of NULL.
        TestBaza::Izvrši(conn, unos, {"Aleksandar12", "Aleksandar Ž", QVariant()});
        TestBaza::Izvrši(conn, unos, {"ivo", QVariant(), QVariant()});
        SkriptiranePoruke poruke;
        DefVarijabli::NapuniListuOperatera(&lista);
        QStringList redovi;
        for (int i = 0; i < lista.count(); ++i)
            redovi.append(lista.item(i)->text());
        // Sorting keeps the comparison independent of the order in which the database returns
        // rows. The capital A sorts before the small letters.
        redovi.sort();
        // A line is the name cut or padded to 10 characters, a blank, and then full name and
        // function in brackets. So "ana" is followed by 7 blanks of padding and the separator, and
        // NULL values leave just the comma.
        QCOMPARE(redovi, QStringList({"Aleksandar (Aleksandar Ž,)", "ana        (Ana Anić,voditeljica)", "ivo        (,)"}));
        QCOMPARE(lista.currentRow(), 0);
        // The operator key comes back as the line's first 10 characters without blanks.
        const auto aleksandar = lista.findItems("Aleksandar", Qt::MatchStartsWith);
        QCOMPARE(aleksandar.size(), 1);
        // Both sides must be "Aleksandar". Comparing with the full "Aleksandar12" would fail, so
        // code that looks up an operator from a line has to go through KljučOperatera.
        QCOMPARE(aleksandar.first()->text().left(10).trimmed(), DefVarijabli::KljučOperatera("Aleksandar12"));
    }

    void napuniListuOperateraGreska()
    {
        DefVarijabli::ConString = TestBaza::NepostojećaBaza();
        QListWidget lista;
        lista.addItem("staro");
        SkriptiranePoruke poruke;
        poruke.Očekuj("Desila se greška u pristupu podacima o operaterima!");
        DefVarijabli::NapuniListuOperatera(&lista);
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
        // The old line is gone even though reading failed, so no stale operator can be picked.
        QCOMPARE(lista.count(), 0);
    }

    // The update brings an empty database to the full structure, silently in both modes.
    void uskladiBazu_data() { TestBaza::DodajPogone(); }
    void uskladiBazu()
    {
        NOVA_BAZA_S(conn, false);
        DefVarijabli::ConString = conn;
        SkriptiranePoruke poruke;
        qint16 način = -1;
        OpćeProcedure::UskladiBazu(način);
        QCOMPARE(poruke.Prikazane().size(), 0);
        cRadSaBazom b;
        Recordset rs;
        // The query succeeds only if the update has created CONFIG, and the count of 1 shows that
        // it also puts in a first row.
        QVERIFY2(b.OtvoriRecordset(conn, "SELECT COUNT(*) FROM CONFIG", rs), qPrintable(b.OpisGreške()));
        QCOMPARE(rs.Polje(0).toInt(), 1);

        // The database is already up to date here, so this also covers a repeated update. The
        // success message belongs to the menu command, as the direct call above showed none.
        poruke.Očekuj("Izvršena izmjena/prilagođenje baze podataka za najnovije vezije programa!");
        OpćeProcedure::IzmjenaBazeIzIzbornika();
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Informacija);
    }

    // A failed update is reported as a failure by the menu command, never as success; the
    // routine itself stays silent.
    void uskladiBazuNeuspjeh_data() { TestBaza::DodajPogone(); }
    void uskladiBazuNeuspjeh()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        qint16 način = 0;
        {
            // A database newer than the program is refused.
            TestBaza::Izvrši(conn, "INSERT INTO DBVERZIJA (Podsustav, Verzija) VALUES ('Jezgra', 999)");
            SkriptiranePoruke poruke;
            // Version 999 for Jezgra is above what the program knows. The refusal comes back in
            // the return value, so a caller that ignores it learns nothing.
            QCOMPARE(OpćeProcedure::UskladiBazu(način).vrsta, VrstaGreške::Struktura);
            QCOMPARE(poruke.Prikazane().size(), 0);
            poruke.Odgovori();
            OpćeProcedure::IzmjenaBazeIzIzbornika();
            QCOMPARE(poruke.Prikazane().size(), 1);
            cRadSaBazom b;
            // The same update is run directly to get the error text, so the message can be
            // compared in full without repeating its wording here.
            const Greška ishod = StrukturaBaze::Uskladi(b, conn);
            QCOMPARE(ishod.vrsta, VrstaGreške::Struktura);
            QCOMPARE(ishod.broj, long(StrukturaBaze::Novija));
            QCOMPARE(poruke.Tekstovi().first(), ishod.tekst);
            QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
            // Without this the next block would be refused for the version before its failing
            // migration had a chance to run.
            TestBaza::Izvrši(conn, "DELETE FROM DBVERZIJA WHERE Verzija = 999");
        }
        {
            // A migration that fails.
            StrukturaBaze::Registriraj({"TestKvar", 1, "kvar", StrukturaBaze::Skripta("CREATE TABLE ne valja ovo;")});
            SkriptiranePoruke poruke;
            QCOMPARE(OpćeProcedure::UskladiBazu(način).vrsta, VrstaGreške::Ostalo);
            QCOMPARE(poruke.Prikazane().size(), 0);
            poruke.Odgovori();
            OpćeProcedure::IzmjenaBazeIzIzbornika();
            // The removal comes before the text check, because a failing QVERIFY2 returns at once
            // and would leave the broken migration registered for later tests.
            StrukturaBaze::Ukloni("TestKvar");
            QVERIFY2(poruke.Tekstovi().first().startsWith("Desila se greška: Usklađivanje strukture baze nije uspjelo"),
                     qPrintable(poruke.Tekstovi().first()));
        }
        {
            // No database at all.
            DefVarijabli::ConString = TestBaza::NepostojećaBaza();
            SkriptiranePoruke poruke;
            OpćeProcedure::UskladiBazu(način);
            poruke.Odgovori();
            OpćeProcedure::IzmjenaBazeIzIzbornika();
            QVERIFY(poruke.Tekstovi().first().startsWith("Desila se greška: "));
        }
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output must be included below;
// without it the test doesn't link.
QTEST_MAIN(TestOpceProcedure)
#include "tst_opceprocedure.moc"
