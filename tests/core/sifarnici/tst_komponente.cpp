/*
 * Checks the code-list components, which turn a typed code into the name and other fields of one
 * table row. A component gets its connection and, where the list has them, its firm, year or
 * restriction; setting the code then does the lookup and the getters read what it loaded. These
 * settings must therefore be in place before the code is set, and changing one calls for setting
 * the code again. A well-formed code without a row counts as success and leaves the component
 * empty, while a malformed one returns the list's own message.
 */
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/sifarnici/Drzave.h"
#include "core/sifarnici/Grupe.h"
#include "core/sifarnici/Komitenti.h"
#include "core/sifarnici/KontniPlan.h"
#include "core/sifarnici/Mjesta.h"
#include "core/sifarnici/OpisKnjigPromjene.h"
#include "core/sifarnici/Regije.h"
#include "core/sifarnici/SifarnikMaterijala.h"
#include "core/sifarnici/TarifePoreza.h"

#include <QtTest>

namespace {

// Three partners, each for its own case: 7 is a shop with its own decimals, 8 is neither shop nor
// warehouse and has a postal code missing from PTTMJESTA, and 9 is a warehouse with NULL in its
// optional columns.
void UpišiKomitente(const QString &conn)
{
    TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO PTTMJESTA (PTTBROJKOM, MJESTOKOM) VALUES ('10000', 'Zagreb')"));
    TestBaza::Izvrši(conn, QStringLiteral(
        "INSERT INTO KOMITENT (SifKomit, ImeKomit1, AdresaKom, PTTBROJKOM, Maloprodaja, Skladište, BrojDecCijena, "
        "BrojDecKoličina, Upozorenje) VALUES "
        "(7, 'Dućan Centar', 'Ilica 1', '10000', 'D', 'N', 3, 4, NULL), "
        "(8, 'Dobavljač d.o.o.', 'Savska 2', '99999', 'N', 'N', 2, 3, 'Plaća kasno'), "
        "(9, 'Veleskladište', NULL, NULL, 'N', 'D', NULL, NULL, NULL)"));
}

} // namespace

class TestKomponente : public TestPrograma {
    Q_OBJECT
private slots:
    // A partner field looks the code up within its restriction: a shop field never takes a
    // supplier; what is not found reads as code 0 and name "", and a code that can't be one
    // gets the list's message.
    void komitenti_data() { TestBaza::DodajPogone(); }
    void komitenti()
    {
        NOVA_BAZA(conn);
        UpišiKomitente(conn);
        Komitenti k;
        k.ConnString = conn;
        k.SamoSkl = false;
        // Lets through only rows with D in Maloprodaja, which here means partner 7.
        k.SamoMalop = true;
        QVERIFY(k.PostaviŠifru(7).Uspjeh());
        QCOMPARE(k.Šifra(), 7);
        QCOMPARE(k.Naziv(), QStringLiteral("Dućan Centar"));
        QCOMPARE(k.Adresa(), QStringLiteral("Ilica 1"));
        QCOMPARE(k.Mjesto(), QStringLiteral("Zagreb"));
        QCOMPARE(k.BrojDecCijena(), qint16(3));
        QCOMPARE(k.BrojDecKoličina(), qint16(4));

        // Partners 8 and 9 exist but are not shops, and 999 doesn't exist; the caller can't tell
        // these apart. Partner 7 was loaded just before, so this also proves that a miss discards
        // the earlier data, its 3 price decimals included.
        for (const qint32 šifra : {8, 9, 999}) {
            QVERIFY(k.PostaviŠifru(šifra).Uspjeh());
            QCOMPARE(k.Šifra(), 0);
            QCOMPARE(k.Naziv(), QString());
            QCOMPARE(k.BrojDecCijena(), qint16(2)); // nothing loaded: the usual decimals
        }

        // With both restrictions off, the same code 8 that was just refused is found on the next
        // lookup.
        k.SamoMalop = false;
        QVERIFY(k.PostaviŠifru(8).Uspjeh());
        QCOMPARE(k.Naziv(), QStringLiteral("Dobavljač d.o.o."));
        QCOMPARE(k.Mjesto(), QString()); // a postal code without a place
        QCOMPARE(k.Upozorenje(), QStringLiteral("Plaća kasno"));
        k.SamoSkl = true;
        QVERIFY(k.PostaviŠifru(9).Uspjeh());
        QCOMPARE(k.Naziv(), QStringLiteral("Veleskladište"));
        // The column is NULL for this partner, so the 3 is the fallback for quantities; prices
        // fall back to 2.
        QCOMPARE(k.BrojDecKoličina(), qint16(3));

        // Text, a negative number, and 2147483648, one above the largest qint32. Partner 9 is
        // loaded when the loop starts, so the first refusal also has to empty the component.
        for (const QString &unos : {QStringLiteral("abc"), QStringLiteral("-7"), QStringLiteral("2147483648")}) {
            const Greška g = k.PostaviUnos(unos);
            QCOMPARE(g.tekst, Komitenti::PorukaNeispravneŠifre);
            QVERIFY(!k.Pronađen());
            QCOMPARE(k.Naziv(), QString());
        }
        // The numeric setter refuses a negative code with the same message as the typed entry.
        QCOMPARE(k.PostaviŠifru(-7).tekst, Komitenti::PorukaNeispravneŠifre);
    }

    // A tariff gives its rate as money and shows as its name, a blank, the rate and "%"; the
    // service taxes are their own table.
    void tarife_data() { TestBaza::DodajPogone(); }
    void tarife()
    {
        NOVA_BAZA(conn);
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO POREZI (TBROJ, NAZIV, STOPA, KONTO) VALUES "
                                              "('1', 'PDV', 25, '2400'), ('2', 'Snižena', 12.5, '2401')"));
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO POREZIUSL (TBROJ, NAZIV, STOPA) VALUES ('1', 'Usluge', 10)"));
        TarifePoreza t;
        t.ConnString = conn;
        t.BrojPoduzeća = 1;
        QVERIFY(t.PostaviTBroj(QStringLiteral("1")).Uspjeh());
        QCOMPARE(t.TBroj(), QStringLiteral("1"));
        QCOMPARE(t.Stopa(), Novac::IzCijelog(25));
        QCOMPARE(t.NazivSaStopom(), QStringLiteral("PDV 25%"));
        QCOMPARE(t.Konto(), QStringLiteral("2400"));
        QVERIFY(t.PostaviTBroj(QStringLiteral("2")).Uspjeh());
        // Novac counts ten-thousandths, so 12.5 is 125000 units.
        QCOMPARE(t.Stopa(), Novac::IzJedinica(125000));
        // The expected text comes from the locale, as the decimal sign may be a comma or a point.
        QCOMPARE(PoreziPoTarifama::TekstStope(t.Stopa()), QLocale().toString(12.5));
        // A missing tariff also gives an empty NazivSaStopom, without a stray blank or a percent
        // sign after a zero rate.
        QVERIFY(t.PostaviTBroj(QStringLiteral("9")).Uspjeh());
        QCOMPARE(t.Naziv(), QString());
        QCOMPARE(t.TBroj(), QString());
        QCOMPARE(t.Stopa(), Novac());
        QCOMPARE(t.NazivSaStopom(), QString());
        // Five characters are refused as malformed, where the unknown 9 was merely not found.
        QCOMPARE(t.PostaviTBroj(QStringLiteral("12345")).tekst, PoreziPoTarifama::PorukaNeispravneŠifre);

        // Code 1 is in both tables, so the name Usluge proves that this component reads POREZIUSL
        // and not POREZI.
        PoreziNaUsluge u;
        u.ConnString = conn;
        QVERIFY(u.PostaviTBroj(QStringLiteral("1")).Uspjeh());
        QCOMPARE(u.NazivSaStopom(), QStringLiteral("Usluge 10%"));
    }

    // Every other list finds its own rows by its own key; the chart of accounts and the
    // articles only within the firm (and year) given.
    void ostaliSifarnici_data() { TestBaza::DodajPogone(); }
    void ostaliSifarnici()
    {
        NOVA_BAZA(conn);
        for (const char *sql : {
                 "INSERT INTO KONTO (BROJPODUZECA, GODINAKNJ, SIFKONTA, NAZIVKONTA) VALUES (1, 2026, '1200', 'Kupci')",
                 "INSERT INTO OPISKPR (SifraOKPR, Opis) VALUES (3, 'Ulazni račun')",
                 "INSERT INTO SIFMAT (BrojPoduzeca, ŠifraMat, NazivMat, JedMjere) VALUES (1, 'A-1', 'Vijak', 'kom')",
                 "INSERT INTO GRUPE (Sifra, Naziv) VALUES ('G1', 'Alat')",
                 "INSERT INTO PTTMJESTA (PTTBROJKOM, MJESTOKOM) VALUES ('21000', 'Split')",
                 "INSERT INTO DRZAVE (SifDrzave, Naziv) VALUES ('HR', 'Hrvatska')",
                 "INSERT INTO REGIJE (SifRegije, Naziv) VALUES (4, 'Dalmacija')"})
            TestBaza::Izvrši(conn, QString::fromUtf8(sql));

        KontniPlan plan;
        plan.ConnString = conn;
        plan.BrojPoduzeća = 1;
        plan.RadnaGodina = 2026;
        plan.OpcijaA = true;
        plan.PostaviŠifru(QStringLiteral("1200"));
        QCOMPARE(plan.Naziv(), QStringLiteral("Kupci"));
        // The account exists for 2026 only. After the year changes, the same code finds nothing
        // and the code itself reads back empty.
        plan.RadnaGodina = 2027;
        plan.PostaviŠifru(QStringLiteral("1200"));
        QCOMPARE(plan.Šifra(), QString());

        // One component per box, kept in a list: a copy holds what the original loaded.
        QList<KontniPlan> okviri(2, plan);
        // Both copies were made with the year 2027 and nothing loaded. Changing the year in the
        // first must not touch the second, so the same code finds Kupci in one and nothing in the
        // other.
        okviri[0].RadnaGodina = 2026;
        for (KontniPlan &k : okviri)
            k.PostaviŠifru(QStringLiteral("1200"));
        QCOMPARE(okviri[0].Naziv(), QStringLiteral("Kupci"));
        QCOMPARE(okviri[1].Naziv(), QString());

        OpisKnjigPromjene opis;
        opis.ConnString = conn;
        opis.PostaviŠifru(3);
        QCOMPARE(opis.Šifra(), qint16(3));
        QCOMPARE(opis.Opis(), QStringLiteral("Ulazni račun"));
        // No row has the code 0, so the description loaded for 3 has to go.
        opis.PostaviŠifru(0);
        QCOMPARE(opis.Šifra(), qint16(0));
        QCOMPARE(opis.Opis(), QString());

        ŠifarnikMaterijala mat;
        mat.ConnString = conn;
        mat.BrojPoduzeća = 1;
        mat.RadnaGodina = 2030; // articles are kept per firm only
        mat.PostaviŠifru(QStringLiteral("A-1"));
        QCOMPARE(mat.Naziv(), QStringLiteral("Vijak"));
        QCOMPARE(mat.JedMjere(), QStringLiteral("kom"));
        // The article belongs to firm 1, so under firm 2 the same code finds nothing.
        mat.BrojPoduzeća = 2;
        mat.PostaviŠifru(QStringLiteral("A-1"));
        QCOMPARE(mat.Naziv(), QString());

        Grupe grupe;
        Mjesta mjesta;
        Države države;
        Regije regije;
        // The connection belongs to the common base class, so one loop can set it. The list type
        // is spelled out because four different pointer types give the compiler no common type to
        // deduce.
        for (KomponentaŠifarnika *k : std::initializer_list<KomponentaŠifarnika *>{&grupe, &mjesta, &države, &regije})
            k->ConnString = conn;
        grupe.PostaviŠifru(QStringLiteral("G1"));
        mjesta.PostaviŠifru(QStringLiteral("21000"));
        države.PostaviŠifru(QStringLiteral("HR"));
        regije.PostaviŠifru(4);
        QCOMPARE(grupe.Naziv(), QStringLiteral("Alat"));
        QCOMPARE(mjesta.Naziv(), QStringLiteral("Split"));
        QCOMPARE(države.Naziv(), QStringLiteral("Hrvatska"));
        QCOMPARE(regije.Naziv(), QStringLiteral("Dalmacija"));
        QCOMPARE(regije.Šifra(), 4);
        // Four letters are refused with the list's message instead of being looked up and reported
        // as not found.
        QCOMPARE(države.PostaviŠifru(QStringLiteral("HRVA")).tekst, Države::PorukaNeispravneŠifre);
    }
};

// These components show no windows, so the tests run on a QCoreApplication and need no display.
QTEST_GUILESS_MAIN(TestKomponente)
#include "tst_komponente.moc"
