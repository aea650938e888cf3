/*
 * Checks the deletion of retail documents for a year or for one shop, first through the main
 * window with scripted answers, then by calling the delete procedure directly. Two helpers do the
 * groundwork: one stores a header and an item for each of the 8 document kinds, 16 rows per call,
 * and the other counts what is left, so the expected totals are multiples of 16. The window test
 * sets the global connection, year, firm and operator first. Inside a test the blocks can't be
 * reordered, because each deletion starts from the rows the previous one left.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "KorisnikSustava.h"
#include "MDIMal.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "VrsteDokumenata.h"
#include "documents/procedures/BrisanjeDokumenata.h"

#include <QProgressBar>
#include <QtTest>

namespace {

// Closing sentence of a failed deletion's message. The tests match only the start and this end,
// since the database's own error text stands between them and differs by engine.
const QString Neuspjeh = QStringLiteral("Brisanje nije uspjelo. Svi podaci su vraćeni na početak!");

// One header with one item of every kind; the hand-over's receiving shop is given apart.
void DodajDokumente(const QString &conn, int firma, int godina, int maloprodaja, int broj, int prima = 0)
{
    for (const VrstaDokumenta &v : VrsteDokumenata()) {
        // Only the hand-over names a second shop, so its header takes a fifth column and value;
        // for the other kinds prima is ignored.
        const bool primopredaja = v.tip == TipDokumenta::Primopredajnica;
        // Table and column names can't be bound as parameters, so they are put into the text,
        // while the values are bound.
        QString zaglavlje = QStringLiteral("INSERT INTO %1 (BrojPoduzeca, GodinaKnj, %2, %3").arg(v.tablicaZaglavlja, v.stupacSkladišta,
                                                                                              v.stupacBroja);
        QVariantList parametri{firma, godina, maloprodaja, broj};
        if (primopredaja) {
            zaglavlje += QStringLiteral(", ") + v.stupacPartnera;
            parametri.append(prima);
        }
        zaglavlje += primopredaja ? QStringLiteral(") VALUES (?, ?, ?, ?, ?)") : QStringLiteral(") VALUES (?, ?, ?, ?)");
        TestBaza::Izvrši(conn, zaglavlje, parametri);
        // The header's shop column varies by kind (the hand-over uses SifSklad1), but the items
        // are stored with BrojSklad for each kind.
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO %1 (BrojPoduzeca, GodinaKnj, BrojSklad, %2) VALUES (?, ?, ?, ?)")
                                   .arg(v.tablicaStavki, v.stupacBroja),
                         {firma, godina, maloprodaja, broj});
    }
}

// Rows of every document table that match the condition.
long Redova(const QString &conn, const QString &uvjet = QStringLiteral("1 = 1"))
{
    long ukupno = 0;
    // The condition is pasted as SQL into the query of each header and item table, so it may use
    // only columns that they all have, such as BrojPoduzeca and GodinaKnj.
    for (const VrstaDokumenta &v : VrsteDokumenata())
        for (const QString &t : {v.tablicaZaglavlja, v.tablicaStavki})
            ukupno += TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(t, uvjet));
    return ukupno;
}

} // namespace

// Qt Test runs the private slots as tests, apart from init, which runs before each of them, and
// the _data slots, which supply the rows for the test of the same name. A test runs once per row,
// here once per database engine.
class TestBrisanje : public TestPrograma {
    Q_OBJECT
private slots:
    // Fixes the system user's name, so that the outcome doesn't depend on the account running the
    // tests.
    void init() { KorisnikSustava::PostaviZaTest(QStringLiteral("blagajna")); }

    void brisanje_data() { TestBaza::DodajPogone(); }
    void brisanje()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::ImeOperatera = QStringLiteral("ANA");
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO CONFIG (BROJPODUZECA) VALUES (2)"));
        for (const char *pravo : {"BRISGOD", "BRISSKL"})
            TestBaza::DodajPravo(conn, QStringLiteral("ANA"), QStringLiteral("Orvedal"), QString::fromLatin1(pravo));
        // Shop rights are stored one row per shop number. Shop 7 gets none, which the refusal
        // further down relies on.
        for (const char *maloprodaja : {"12", "5"})
            TestBaza::DodajPravo(conn, QStringLiteral("ANA"), QStringLiteral("MALOPROBJEKT"), QString::fromLatin1(maloprodaja));
        DodajDokumente(conn, 1, 2024, 12, 1);
        DodajDokumente(conn, 1, 2024, 5, 1, 12); // the hand-over gives shop 5's goods to shop 12
        DodajDokumente(conn, 1, 2023, 12, 1);
        DodajDokumente(conn, 2, 2024, 12, 1);
        const long sve = Redova(conn);
        // Four calls of 8 kinds with 2 rows each give 64. A new document kind changes this number
        // and the other fixed totals and step counts below.
        QCOMPARE(sve, 64L);

        MDIMal mdi;
        SkriptiranePoruke poruke;
        // The shop run: nothing for no number, a number below 1 or a cancel; "12abc" is shop 12.
        for (const char *unos : {"0", "", "abc", "-3"}) {
            poruke.Unesi(QString::fromLatin1(unos));
            mdi.BrisanjePodatakaZaMaloprodaju();
        }
        // None of the four inputs may lead to a message; only the prompt for the number was shown.
        QCOMPARE(poruke.Prikazane().size(), 0);
        QCOMPARE(poruke.Upiti().value(0), QStringLiteral("Upišite broj maloprodaje za koje želite izbrisati podatke:"));
        // A shop the operator may not work with is refused before any question.
        poruke.Unesi(QStringLiteral("7"));
        poruke.Očekuj(QStringLiteral("Nemate pravo rada sa maloprodajom br. 7 !"));
        mdi.BrisanjePodatakaZaMaloprodaju();
        // No at either question deletes nothing.
        for (int ne = 0; ne < 2; ++ne) {
            poruke.Unesi(QStringLiteral("12abc"));
            // The first pass answers No at once; the second answers Yes and then No, so the
            // refusal falls on the second question.
            if (ne == 1)
                poruke.Odgovori(Poruke::Odgovor::Da);
            poruke.Odgovori(Poruke::Odgovor::Ne);
            mdi.BrisanjePodatakaZaMaloprodaju();
        }
        QCOMPARE(Redova(conn), sve);
        // Drops the messages recorded so far, so that positions 0, 1 and 2 below mean the two
        // questions and the result of this run.
        poruke.Očisti();
        poruke.Unesi(QStringLiteral("12abc"));
        poruke.Očekuj(QStringLiteral("Želite li izbrisati sve podatke u knjigovodstvu maloprodaje za 2024 godinu i za skladište br. 12 ?\r\n"
                                     "Pažljivo sa ovom opcijom, jer poslije izvršenja ove opcije gubite sve podatke. Preporučljivo je "
                                     "prije napraviti kopiju podataka!"),
                      Poruke::Odgovor::Da);
        poruke.Očekuj(QStringLiteral("Morate još jednom potvrditi da li želite obristi sve podatke u malopr. knjigovodstvu za 2024 "
                                     "godinu i za maloprodaju br. 12.\r\n Jeste li sigurni ?"),
                      Poruke::Odgovor::Da);
        poruke.Očekuj(QStringLiteral("Uspješno izbrisani podaci u radnoj godini 2024 i za maloprodaju br. 12"));
        mdi.BrisanjePodatakaZaMaloprodaju();
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(poruke.Prikazane().value(2).ikona, Poruke::Ikona::Upozorenje);
        // A stray Enter answers No to either question.
        for (int i : {0, 1})
            QCOMPARE(poruke.Prikazane().value(i).zadani, Poruke::Odgovor::Ne);
        // The run has 16 statements, two for each of the 8 kinds, and the bar ends one higher, at
        // 17. It keeps that value after it is hidden.
        QCOMPARE(mdi.PrBar()->value(), 17);
        QVERIFY(mdi.PrBar()->isHidden());
        // Only the 16 rows shop 12 owns in firm 1 and year 2024 go: 64 - 16 = 48.
        QCOMPARE(Redova(conn), sve - 16);
        QCOMPARE(TestBaza::Broj(conn, "SELECT COUNT(*) FROM PPRIJEM WHERE BrojPoduzeca = 1 AND GodinaKnj = 2024 AND BrojSklad = 12"), 0L);
        QCOMPARE(TestBaza::Broj(conn, "SELECT COUNT(*) FROM PPRIMOP WHERE BrojPoduzeca = 1 AND GodinaKnj = 2024 AND SifSklad1 = 12"), 0L);
        // The hand-over shop 12 only received stays, with its items; shop 5, 2023 and firm 2 too.
        QCOMPARE(TestBaza::Broj(conn, "SELECT COUNT(*) FROM PPRIMOP WHERE BrojPoduzeca = 1 AND GodinaKnj = 2024 AND SifSklad2 = 12"), 1L);
        // These 16 are shop 5's documents: firm 1 had 32 rows in 2024 and shop 12's 16 are gone.
        QCOMPARE(Redova(conn, "BrojPoduzeca = 1 AND GodinaKnj = 2024"), 16L);

        // A statement the database refuses: every table as it was, and the message.
        TestBaza::Izvrši(conn, "CREATE TABLE VEZA_VISMAN (BrojPoduzeca SMALLINT, GodinaKnj SMALLINT, BrojSklad INTEGER, Broj INTEGER, "
                               "FOREIGN KEY (BrojPoduzeca, GodinaKnj, BrojSklad, Broj) REFERENCES PVISMAN (BrojPoduzeca, GodinaKnj, "
                               "BrojSklad, Broj))");
        // The row must point at shop 5, as shop 12's PVISMAN header is already deleted and the
        // foreign key would refuse it. While it exists, the header it points at can't be deleted.
        TestBaza::Izvrši(conn, "INSERT INTO VEZA_VISMAN VALUES (1, 2024, 5, 1)");
        poruke.Očisti();
        poruke.Odgovori(Poruke::Odgovor::Da);
        poruke.Odgovori(Poruke::Odgovor::Da);
        // The third answer is for the error message that follows the two confirmations.
        poruke.Odgovori();
        mdi.BrisanjePodatakaZaGodinu();
        QCOMPARE(poruke.Tekstovi().value(0), QStringLiteral("Želite li izbrisati sve podatke u maloprodaji za 2024 godinu?\r\nPažljivo sa "
                                                          "ovom opcijom, jer poslije izvšenja ove opcije gubite sve podatke. "
                                                          "Preporučljivo je prije napraviti kopiju podataka!"));
        QVERIFY(poruke.Tekstovi().value(2).startsWith(QStringLiteral("Desila se greška: ")));
        QVERIFY(poruke.Tekstovi().value(2).endsWith(QStringLiteral("\r\n") + Neuspjeh));
        QCOMPARE(poruke.Prikazane().value(2).ikona, Poruke::Ikona::Informacija);
        QVERIFY(mdi.PrBar()->isHidden());
        // Still 48: whatever was deleted before the refused statement has been rolled back.
        QCOMPARE(Redova(conn), sve - 16);

        // The year run: No at the second question, then the whole year of firm 1.
        TestBaza::Izvrši(conn, "DELETE FROM VEZA_VISMAN");
        poruke.Očisti();
        poruke.Odgovori(Poruke::Odgovor::Da);
        poruke.Očekuj(QStringLiteral("Morate još jednom potvrditi da li želite obristi sve podatke u maloprodaji za 2024 godinu.\r\n"
                                     "Jeste li sigurni ?"),
                      Poruke::Odgovor::Ne);
        mdi.BrisanjePodatakaZaGodinu();
        QCOMPARE(Redova(conn), sve - 16);
        // The recorded messages are not cleared here, so the refused run holds positions 0 and 1
        // and this run's questions come at 2 and 3.
        poruke.Odgovori(Poruke::Odgovor::Da);
        poruke.Odgovori(Poruke::Odgovor::Da);
        poruke.Očekuj(QStringLiteral("Uspješno izbrisani podaci u radnoj godini 2024"));
        mdi.Stavka("mnuBrisanje(0)")->trigger();
        QCOMPARE(poruke.Preostalo(), 0);
        for (int i : {2, 3})
            QCOMPARE(poruke.Prikazane().value(i).zadani, Poruke::Odgovor::Ne);
        QCOMPARE(Redova(conn, "BrojPoduzeca = 1 AND GodinaKnj = 2024"), 0L);
        // 48 rows less shop 5's 16 leave 32, which is 16 for 2023 and 16 for firm 2.
        QCOMPARE(Redova(conn), 32L); // 2023 and firm 2 untouched

        // Without the right, from anywhere: refused, nothing asked.
        TestBaza::Izvrši(conn, "UPDATE PRAVA SET DOZVOLJENO = 0 WHERE PRAVO IN ('BRISGOD', 'BRISSKL')");
        poruke.Očisti();
        poruke.Očekuj(QStringLiteral("Nemate pravo pristupa !"));
        poruke.Očekuj(QStringLiteral("Nemate pravo pristupa !"));
        mdi.BrisanjePodatakaZaGodinu();
        mdi.BrisanjePodatakaZaMaloprodaju();
        QCOMPARE(poruke.Preostalo(), 0);
        // The right is checked before the shop number is asked for, so no prompt appears.
        QVERIFY(poruke.Upiti().isEmpty());
    }

    // The deletion itself, without the window: one step per statement, all or nothing, and the
    // message of each failure.
    void izbrisiDokumenteGodine_data() { TestBaza::DodajPogone(); }
    void izbrisiDokumenteGodine()
    {
        // The engine's name is needed below, where the syntax for dropping a trigger differs.
        QFETCH(QString, pogon);
        NOVA_BAZA(conn);
        DodajDokumente(conn, 1, 2024, 12, 1);
        DodajDokumente(conn, 1, 2024, 5, 1, 12);
        DodajDokumente(conn, 1, 2023, 12, 1);
        const long sve = Redova(conn);
        const long brojNaredbi = 2 * long(VrsteDokumenata().size());

        // Makes deletes on the receipts' items fail with a known text, so the test can find the
        // database's own message inside the returned error.
        TestBaza::Odbijaj(conn, QStringLiteral("DELETE"), QStringLiteral("PPRIJEMS"), QStringLiteral("zaštićene stavke"));
        long koraka = 0;
        Greška g = ProcMal::IzbrišiDokumenteGodine(conn, 2024, 1, std::nullopt, [&] { ++koraka; });
        QVERIFY(g.Postoji());
        QVERIFY2(g.tekst.startsWith(QStringLiteral("Desila se greška: ")) && g.tekst.contains(QStringLiteral("zaštićene stavke"))
                     && g.tekst.endsWith(QStringLiteral("\r\n") + Neuspjeh),
                 qPrintable(g.tekst));
        // The run stops at the refused statement, so fewer than 16 steps are reported, and the row
        // count shows that the earlier deletes were undone.
        QVERIFY(koraka < brojNaredbi);
        QCOMPARE(Redova(conn), sve);

        koraka = 0;
        // The trigger made by Odbijaj must go before the next run. SQLite takes its name alone;
        // the other engine also needs the table.
        TestBaza::Izvrši(conn, QStringLiteral("DROP TRIGGER odbij_delete_pprijems")
                                   + (pogon == QLatin1String("sqlite") ? QString() : QStringLiteral(" ON PPRIJEMS")));
        QVERIFY(ProcMal::IzbrišiDokumenteGodine(conn, 2024, 1, 12, [&] { ++koraka; }).Uspjeh());
        QCOMPARE(koraka, brojNaredbi);
        QCOMPARE(Redova(conn, "BrojPoduzeca = 1 AND GodinaKnj = 2024"), 16L);
        // Without a shop the whole year goes. The step callback may be left out. Of 48 rows, shop
        // 12's 16 went first and shop 5's 16 go now, leaving 2023.
        QVERIFY(ProcMal::IzbrišiDokumenteGodine(conn, 2024, 1, std::nullopt).Uspjeh());
        QCOMPARE(Redova(conn), 16L);

        // When the connection can't be opened, the message stands alone, without the usual
        // beginning or the sentence about restored data.
        g = ProcMal::IzbrišiDokumenteGodine(TestBaza::NepostojećaBaza(), 2024, 1, std::nullopt);
        QCOMPARE(g.tekst, QStringLiteral("Nije uspelo otvaranje konekcije sa serverom! Pokušajte kasnije."));
    }

    // Another workplace widens the receipts' items' tariff column after a deletion kept its
    // statements: the next deletion goes through at the first call, one step for each statement,
    // and deletes its year alone (its statements give back no rows, which the server plans anew).
    void promjenaTipaStupca_data() { TestBaza::DodajPogone(); }
    void promjenaTipaStupca()
    {
        NOVA_BAZA(conn);
        for (int godina : {2022, 2023, 2024})
            DodajDokumente(conn, 1, godina, 12, 1);
        // This first run has to come before the column change, so that the next one meets
        // statements prepared for the old type.
        QVERIFY(ProcMal::IzbrišiDokumenteGodine(conn, 2022, 1, std::nullopt).Uspjeh());
        QVERIFY(TestBaza::PromijeniTipStupca(conn, QStringLiteral("PPRIJEMS"), QStringLiteral("TBroj"), QStringLiteral("VARCHAR(10)")));

        long koraka = 0;
        const Greška g = ProcMal::IzbrišiDokumenteGodine(conn, 2023, 1, std::nullopt, [&] { ++koraka; });
        QVERIFY2(g.Uspjeh(), qPrintable(g.tekst));
        QCOMPARE(koraka, 2 * long(VrsteDokumenata().size()));
        QCOMPARE(Redova(conn, QStringLiteral("GodinaKnj <> 2024")), 0L);
        // Of the three years stored only 2024 is left, with one header and one item per kind.
        QCOMPARE(Redova(conn), 2 * long(VrsteDokumenata().size()));
    }
};

// Supplies main. The moc file is included after it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestBrisanje)
#include "tst_brisanje.moc"
