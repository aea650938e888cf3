#include "Novac.h"
#include "RadSaBazom.h"
#include "StrogaPolja.h"
#include "TestBaza.h"
#include "TestPlatforme.h"

#include <QtTest>

#include <functional>

namespace {

// An items-like table: a key of the document, a number the database assigns, money, a default.
bool NapraviStavke(cRadSaBazom &b, const QString &conn)
{
    const Dijalekt &d = b.DijalektZa(conn);
    return b.IzvršiSQL(conn, QStringLiteral("CREATE TABLE STAVKE (RedniBroj %1, Broj INTEGER NOT NULL, Naziv VARCHAR(35), "
                                            "Količina NUMERIC(19,4) DEFAULT 0, Cijena NUMERIC(19,4) DEFAULT 0, "
                                            "Knjižen SMALLINT DEFAULT 0, Podaci %2)")
                                 .arg(d.IdentitetKolona(), d.Bajtovi()));
}

QStringList Nazivi(cRadSaBazom &b, const QString &conn)
{
    Recordset rs;
    b.OtvoriRecordset(conn, QStringLiteral("SELECT Naziv FROM STAVKE ORDER BY RedniBroj"), rs);
    QStringList l;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        l << rs.Polje(0).toString();
    return l;
}

} // namespace

class TestRecordset : public TestPlatforme {
    Q_OBJECT
private slots:
    void kursor_data() { TestBaza::DodajPogone(); }
    void kursor()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY(NapraviStavke(b, conn));
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM STAVKE WHERE RedniBroj = 0"), rs));
        QVERIFY(rs.Bof() && rs.Eof());
        QCOMPARE(rs.RecordCount(), 0);
        QVERIFY(!rs.Polje(QStringLiteral("Naziv")).isValid());
        // Field names ignore case, Croatian letters included, on both engines.
        QVERIFY(rs.IndeksPolja(QStringLiteral("KOLIČINA")) >= 0);
        QVERIFY(rs.IndeksPolja(QStringLiteral("knjižen")) >= 0);
        QCOMPARE(rs.IndeksPolja(QStringLiteral("nema")), -1);

        for (int i = 1; i <= 3; ++i)
            QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO STAVKE (Broj, Naziv) VALUES (1, ?)"), {QStringLiteral("N%1").arg(i)}));
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM STAVKE ORDER BY RedniBroj"), rs));
        QCOMPARE(rs.RecordCount(), 3);
        QVERIFY(!rs.Bof() && !rs.Eof());
        QCOMPARE(rs.Polje(QStringLiteral("NAZIV")).toString(), QStringLiteral("N1"));
        rs.MovePrevious();
        QVERIFY(rs.Bof());
        rs.MoveLast();
        QCOMPARE(rs.Polje(QStringLiteral("naziv")).toString(), QStringLiteral("N3"));
        rs.MoveNext();
        QVERIFY(rs.Eof());
        QVERIFY(!rs.PostaviPolje(QStringLiteral("Naziv"), QStringLiteral("x"))); // no current row
        QVERIFY(rs.Find(QStringLiteral("Naziv"), QStringLiteral("n2")));
        QCOMPARE(rs.Polje(QStringLiteral("Naziv")).toString(), QStringLiteral("N2"));
        // A deleted row is skipped and no longer counted.
        QVERIFY(rs.Delete());
        QCOMPARE(rs.RecordCount(), 2);
        rs.MoveFirst();
        rs.MoveNext();
        QCOMPARE(rs.Polje(QStringLiteral("Naziv")).toString(), QStringLiteral("N3"));
    }

    // A misspelt field is a programming error that fails the test run; a field that may rightly
    // be missing is read with its default, unreported.
    void nepoznatoPolje_data() { TestBaza::DodajPogone(); }
    void nepoznatoPolje()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY(NapraviStavke(b, conn));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO STAVKE (Broj, Naziv, Količina) VALUES (1, 'N1', 2)")));
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM STAVKE"), rs));
        rs.PostaviTablicu(QStringLiteral("STAVKE"));

        const QList<std::pair<QString, std::function<bool()>>> pogrešni{
            {QStringLiteral("Nazvi"), [&] { return !rs.Polje(QStringLiteral("Nazvi")).isValid(); }},
            {QStringLiteral("Kolicina"), [&] { return !rs.PostaviPolje(QStringLiteral("Kolicina"), 5); }},
            {QStringLiteral("Cjena"), [&] { return !rs.Find(QStringLiteral("Cjena"), 0) && rs.Eof(); }},
        };
        for (const auto &[ime, poziv] : pogrešni) {
            rs.MoveFirst();
            StrogaPolja::Očekivana očekivana;
            QVERIFY2(poziv(), qPrintable(ime));
            QCOMPARE(očekivana.Poruke().size(), 1);
            QVERIFY2(očekivana.Poruke().first().contains(QLatin1Char('\'') + ime + QLatin1Char('\'')),
                     qPrintable(očekivana.Poruke().first()));
            QVERIFY2(očekivana.Poruke().first().contains(QStringLiteral("STAVKE"))
                         && očekivana.Poruke().first().contains(QStringLiteral("Naziv"), Qt::CaseInsensitive),
                     qPrintable(očekivana.Poruke().first()));
        }
        rs.MoveFirst();
        QCOMPARE(rs.StanjeReda(), Recordset::Stanje::Nepromijenjen); // nothing set by the misspelt name

        // Several fields: the misspelt one is named and the ones after it stay as they were.
        {
            StrogaPolja::Očekivana očekivana;
            const Greška g = rs.PostaviPolja({{QStringLiteral("Naziv"), QStringLiteral("N2")},
                                              {QStringLiteral("Kolicina"), 5},
                                              {QStringLiteral("Cijena"), 7}});
            QVERIFY(g.Postoji());
            QVERIFY2(g.tekst.contains(QStringLiteral("Kolicina")), qPrintable(g.tekst));
            QCOMPARE(očekivana.Poruke().size(), 1);
            QCOMPARE(rs.Polje(QStringLiteral("Naziv")).toString(), QStringLiteral("N2"));
            QCOMPARE(Novac::Iz(rs.Polje(QStringLiteral("Cijena"))), Novac());
        }

        // The optional read: the default where the field is missing, the value where it is not.
        {
            StrogaPolja::Očekivana očekivana;
            QCOMPARE(rs.PoljeAkoPostoji(QStringLiteral("StaraKolona"), 0).toInt(), 0);
            QVERIFY(!rs.PoljeAkoPostoji(QStringLiteral("StaraKolona")).isValid());
            QCOMPARE(rs.PoljeAkoPostoji(QStringLiteral("naziv"), QStringLiteral("x")).toString(), QStringLiteral("N2"));
            QVERIFY(očekivana.Poruke().isEmpty());
        }

        // Unexpected, the report fails the running test.
        QEXPECT_FAIL("", "an unknown field fails the test", Continue);
        QVERIFY(!rs.Polje(QStringLiteral("Nazvi")).isValid());
    }

    void imenaKaoUUpitu_data() { TestBaza::DodajPogone(); }
    // Field names as the statement writes them on both engines (PostgreSQL folds unquoted names,
    // SQLite gives a column's declared name), whatever stands between the statement's SELECT
    // and FROM; a flag column's type is a flag on both.
    void imenaKaoUUpitu()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("CREATE TABLE T (DatPrijem DATE, Knjižen BOOLEAN, TBroj VARCHAR(4), Naziv VARCHAR(20))")));
        const QList<std::pair<QString, QStringList>> slučajevi = {
            {"SELECT P.DatPrijem, P.Knjižen, P.Tbroj FROM T P", {"DatPrijem", "Knjižen", "Tbroj"}},
            {"SELECT DISTINCT P.Naziv AS Opis, P.TBroj Tarifa, 'a, b FROM T' AS Tekst, (SELECT MAX(Naziv) FROM T) AS NajveciNaziv, "
             "COUNT(*) AS BrojRedova FROM T P GROUP BY P.Naziv, P.TBroj",
             {"Opis", "Tarifa", "Tekst", "NajveciNaziv", "BrojRedova"}},
            {"WITH Z (Broj) AS (SELECT 1) SELECT Z.Broj, /* a, b */ COALESCE(NULL, 2) AS \"Drugi\" -- , c\n FROM Z",
             {"Broj", "Drugi"}},
            {"SELECT Naziv AS Ime FROM T UNION SELECT 'x' FROM T", {"Ime"}},
            {"SELECT 1 AS Jedan, CASE WHEN 1 = 1 THEN 'a' END AS Slučaj", {"Jedan", "Slučaj"}},
        };
        for (const auto &[sql, imena] : slučajevi) {
            Recordset rs;
            QVERIFY2(b.OtvoriRecordset(conn, sql, rs), qPrintable(b.OpisGreške()));
            QCOMPARE(rs.ImenaPolja(), imena);
        }
        // Beside a "*" the items no longer pair with the columns: a name an item gives still counts.
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT T.*, T.Naziv AS NazivDrugi FROM T"), rs));
        QCOMPARE(rs.ImenaPolja().size(), 5);
        QCOMPARE(rs.ImenaPolja().last(), QStringLiteral("NazivDrugi"));
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT Knjižen FROM T"), rs));
        QCOMPARE(rs.Vrsta(0), Recordset::VrstaPolja::Bool);
    }

    void vrstePolja_data() { TestBaza::DodajPogone(); }
    void vrstePolja()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY(NapraviStavke(b, conn));
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT Broj, Naziv, Cijena FROM STAVKE"), rs));
        // As far as the engine tells: a whole number, a text and a number with decimals.
        QVERIFY(rs.Vrsta(0) == Recordset::VrstaPolja::Cijeli32 || rs.Vrsta(0) == Recordset::VrstaPolja::Cijeli64);
        QCOMPARE(rs.Vrsta(1), Recordset::VrstaPolja::Tekst);
        QCOMPARE(rs.Vrsta(3), Recordset::VrstaPolja::Nepoznata);

        // Rows held in memory only: the fields and types given, rows added, nothing to write back.
        Recordset m;
        m.Otvori({QStringLiteral("A"), QStringLiteral("B")}, {Recordset::VrstaPolja::Cijeli16});
        QVERIFY(m.Otvoren() && m.Eof());
        QCOMPARE(m.Vrste(), (QList<Recordset::VrstaPolja>{Recordset::VrstaPolja::Cijeli16, Recordset::VrstaPolja::Nepoznata}));
        m.AddNew();
        QVERIFY(m.PostaviPolje(QStringLiteral("b"), QStringLiteral("x")));
        QCOMPARE(m.RecordCount(), 1);
        QVERIFY(m.Tablica().isEmpty());
    }

    void spremanje_data() { TestBaza::DodajPogone(); }
    void spremanje()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY(NapraviStavke(b, conn));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO STAVKE (Broj, Naziv) VALUES (1, 'prva'), (1, 'druga'), (1, 'treća')")));
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM STAVKE ORDER BY RedniBroj"), rs));
        QVERIFY(rs.PostaviPolje(QStringLiteral("Naziv"), QStringLiteral("Prva's 100%")));
        QVERIFY(rs.PostaviPolje(QStringLiteral("Cijena"), Novac::IzDouble(10.135).UVarijantu()));
        rs.MoveNext();
        QVERIFY(rs.Delete());
        rs.AddNew();
        QCOMPARE(rs.StanjeReda(), Recordset::Stanje::Dodan);
        QVERIFY(rs.PostaviPolje(QStringLiteral("Broj"), 1));
        QVERIFY(rs.PostaviPolje(QStringLiteral("Naziv"), QStringLiteral("Čokolada")));
        const QByteArray bajtovi("\x00\x01\xff\x9a", 4);
        QVERIFY(rs.PostaviPolje(QStringLiteral("Podaci"), bajtovi));
        QVERIFY(rs.Update());
        QVERIFY(rs.ImaPromjena());
        QVERIFY2(b.SpremiRecordset(conn, rs), qPrintable(b.OpisGreške()));
        QVERIFY(!rs.ImaPromjena());
        // The new row came back with the number the database gave and the table's defaults.
        QVERIFY(rs.Find(QStringLiteral("Naziv"), QStringLiteral("Čokolada")));
        QCOMPARE(rs.Polje(QStringLiteral("RedniBroj")).toInt(), 4);
        QCOMPARE(rs.Polje(QStringLiteral("Knjižen")).toInt(), 0);
        QCOMPARE(Novac::Iz(rs.Polje(QStringLiteral("Količina"))), Novac());

        QCOMPARE(Nazivi(b, conn), (QStringList{QStringLiteral("Prva's 100%"), QStringLiteral("treća"), QStringLiteral("Čokolada")}));
        Recordset provjera;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT Cijena, Podaci FROM STAVKE WHERE RedniBroj = ?"), provjera, -1, 0, {1}));
        // Money comes back exact to 4 decimals and rounds half to even to 2.
        QCOMPARE(Novac::Iz(provjera.Polje(0)).UTekst(4), QStringLiteral("10.1350"));
        QCOMPARE(Novac::Iz(provjera.Polje(0)).Zaokruži(2).UTekst(2), QStringLiteral("10.14"));
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT Podaci FROM STAVKE WHERE RedniBroj = 4"), provjera));
        QCOMPARE(provjera.Polje(0).toByteArray(), bajtovi);
    }

    // Two workplaces change one row: the second write fails instead of overwriting the first.
    void tudjaPromjena_data() { TestBaza::DodajPogone(); }
    void tudjaPromjena()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY(NapraviStavke(b, conn));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO STAVKE (Broj, Naziv, Cijena) VALUES (1, 'a', 5)")));
        Recordset prvi, drugi;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM STAVKE"), prvi));
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM STAVKE"), drugi));
        QVERIFY(prvi.PostaviPolje(QStringLiteral("Naziv"), QStringLiteral("prvi")));
        QVERIFY(b.SpremiRecordset(conn, prvi));
        QVERIFY(drugi.PostaviPolje(QStringLiteral("Naziv"), QStringLiteral("drugi")));
        QVERIFY(!b.SpremiRecordset(conn, drugi));
        QCOMPARE(b.Vrsta(), cRadSaBazom::VrstaGreške::RedPromijenjen);
        QVERIFY(drugi.ImaPromjena()); // kept for a retry
        QCOMPARE(Nazivi(b, conn), QStringList{QStringLiteral("prvi")});
        // A change of another column is no conflict.
        Recordset treći;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM STAVKE"), treći));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("UPDATE STAVKE SET Cijena = 6")));
        QVERIFY(treći.PostaviPolje(QStringLiteral("Naziv"), QStringLiteral("treći")));
        QVERIFY2(b.SpremiRecordset(conn, treći), qPrintable(b.OpisGreške()));
        // Deleting a row someone else deleted fails too.
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("DELETE FROM STAVKE")));
        treći.MoveFirst();
        treći.Delete();
        QVERIFY(!b.SpremiRecordset(conn, treći));
        QCOMPARE(b.BrojGreške(), cRadSaBazom::GreškaRedPromijenjen);
    }

    // All rows or none: a duplicate key among the new rows leaves the table as it was.
    void sveIliNista_data() { TestBaza::DodajPogone(); }
    void sveIliNista()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("CREATE TABLE ZAG (Broj INTEGER NOT NULL PRIMARY KEY, Naziv VARCHAR(20))")));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO ZAG VALUES (1, 'jedan')")));
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM ZAG"), rs));
        QVERIFY(rs.PostaviPolje(QStringLiteral("Naziv"), QStringLiteral("promijenjen")));
        rs.AddNew();
        QVERIFY(rs.PostaviPolje(QStringLiteral("Broj"), 2));
        rs.AddNew();
        QVERIFY(rs.PostaviPolje(QStringLiteral("Broj"), 1));
        QVERIFY(!b.SpremiRecordset(conn, rs));
        QCOMPARE(b.BrojGreške(), cRadSaBazom::GreškaDuplikat);
        QVERIFY(rs.ImaPromjena());
        QCOMPARE(rs.RecordCount(), 3);
        Recordset provjera;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT Naziv FROM ZAG"), provjera));
        QCOMPARE(provjera.RecordCount(), 1);
        QCOMPARE(provjera.Polje(0).toString(), QStringLiteral("jedan"));
        // Mended, the same recordset saves.
        rs.MoveLast();
        QVERIFY(rs.PostaviPolje(QStringLiteral("Broj"), 3));
        QVERIFY2(b.SpremiRecordset(conn, rs), qPrintable(b.OpisGreške()));
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT Naziv FROM ZAG ORDER BY Broj"), provjera));
        QCOMPARE(provjera.RecordCount(), 3);
        QCOMPARE(provjera.Polje(0).toString(), QStringLiteral("promijenjen"));
    }

    // On the held connection every Update is written at once, inside the open transaction.
    void naVezi_data() { TestBaza::DodajPogone(); }
    void naVezi()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY(NapraviStavke(b, conn));
        QVERIFY(b.OtvoriVezu(conn));
        QVERIFY(b.ZapočniTransakciju());
        Recordset rs;
        QVERIFY(b.OtvoriRecordsetNaVezi(QStringLiteral("SELECT * FROM STAVKE WHERE RedniBroj = 0"), rs, 3, -1));
        rs.AddNew();
        QVERIFY(rs.PostaviPolje(QStringLiteral("Broj"), 7));
        QVERIFY(rs.PostaviPolje(QStringLiteral("Naziv"), QStringLiteral("odmah")));
        QVERIFY2(rs.Update(), qPrintable(b.OpisGreške()));
        QCOMPARE(rs.StanjeReda(), Recordset::Stanje::Nepromijenjen);
        QCOMPARE(rs.Polje(QStringLiteral("RedniBroj")).toInt(), 1);
        QCOMPARE(Nazivi(b, QString()), QStringList{QStringLiteral("odmah")});
        QVERIFY(rs.PostaviPolje(QStringLiteral("Naziv"), QStringLiteral("promijenjen")));
        QVERIFY(rs.Update());
        QCOMPARE(Nazivi(b, QString()), QStringList{QStringLiteral("promijenjen")});
        QVERIFY(b.PoništiTransakciju());
        QCOMPARE(Nazivi(b, QString()), QStringList{});
        // Without a transaction each write stands on its own.
        rs.AddNew();
        QVERIFY(rs.PostaviPolje(QStringLiteral("Broj"), 8));
        QVERIFY(rs.Update());
        QVERIFY(b.ZatvoriVezu());
        QCOMPARE(Nazivi(b, conn).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
