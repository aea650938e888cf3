/*
 * Checks the lookup under the code lists without any window: Pronađi by code and Traži by name. An
 * OpisŠifarnika gives the table, the columns, the kind of code and the condition, while the
 * Šifarnik made from it adds the connection and, where needed, the firm and year. The caller
 * passes in the database object and gets two separate answers, an error and a found flag. A valid
 * code with no row is thus no error, and both have to be looked at.
 */
#include "RadSaBazom.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/sifarnici/Sifarnik.h"

#include <QtTest>

namespace {

// Shared by the description and the expected results, so a change of wording can't make the two
// differ.
const QString NeispravanKomitent = QStringLiteral("Šifra komitenta mora biti cijeli broj!");

// The shops: partners marked as retail, their price decimals read along.
OpisŠifarnika Maloprodaje()
{
    // The kind of code is left at its default, which the cases below show to be a whole number up
    // to 2147483647.
    OpisŠifarnika o;
    o.tablica = QStringLiteral("KOMITENT");
    o.stupacŠifre = QStringLiteral("SifKomit");
    o.stupacNaziva = QStringLiteral("ImeKomit1");
    o.dodatniStupci = {QStringLiteral("BrojDecCijena")};
    o.uvjet = QStringLiteral("Maloprodaja = 'D'");
    o.porukaNeispravneŠifre = NeispravanKomitent;
    return o;
}

OpisŠifarnika KontniPlan()
{
    // Codes are text here, so "K1" is valid, and a length of 8 is the limit. Naming the firm and
    // year columns makes the lookup filter by the BrojPoduzeća and RadnaGodina set on the
    // Šifarnik.
    OpisŠifarnika o;
    o.tablica = QStringLiteral("KONTO");
    o.stupacŠifre = QStringLiteral("SIFKONTA");
    o.vrstaŠifre = VrstaŠifre::Tekst;
    o.duljinaŠifre = 8;
    o.stupacNaziva = QStringLiteral("NAZIVKONTA");
    o.stupacPoduzeća = QStringLiteral("BROJPODUZECA");
    o.stupacGodine = QStringLiteral("GODINAKNJ");
    return o;
}

OpisŠifarnika OpisiKnjiženja()
{
    // No message of its own is set for a bad code, so the general "Neispravna šifra!" is the one
    // to expect.
    OpisŠifarnika o;
    o.tablica = QStringLiteral("OPISKPR");
    o.stupacŠifre = QStringLiteral("SifraOKPR");
    o.vrstaŠifre = VrstaŠifre::Cijeli16;
    o.stupacNaziva = QStringLiteral("Opis");
    return o;
}

// Goes back to the first row before reading, so the result doesn't depend on where the recordset
// stood.
QStringList Nazivi(Recordset &rs, const QString &stupac)
{
    QStringList n;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        n << rs.Polje(stupac).toString();
    return n;
}

} // namespace

class TestSifarnik : public TestPrograma {
    Q_OBJECT
private slots:
    // A typed code is looked up as the list's key within the list's condition; what can't be a
    // code of the list is answered with its message before any SQL runs.
    void pronadjiPoSifri_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<QString>("unos");
        QTest::addColumn<QString>("greska");
        QTest::addColumn<QString>("naziv");
        const QString pogoni[] = {QStringLiteral("sqlite"), QStringLiteral("postgresql")};
        // Message and name together tell three outcomes apart: a name means found, a message means
        // refused, and both empty means a valid code that the list doesn't hold.
        struct Slučaj { const char *ime, *unos; QString greška; const char *naziv; };
        // Surrounding spaces and leading zeros are dropped, so "  7 " and "007" both find 7, but a
        // sign, a decimal point or any letter is refused. The limit is tried from both sides:
        // 2147483647 fits a 32-bit integer and is merely not found, while 2147483648 is an error.
        // Code 8 is in the table but is no shop, so it too is not found.
        const Slučaj slučajevi[] = {
            {"trgovina", "7", {}, "Dućan Centar"},
            {"razmaci oko broja", "  7 ", {}, "Dućan Centar"},
            {"vodeće nule", "007", {}, "Dućan Centar"},
            {"nije maloprodaja", "8", {}, ""},
            {"nepostojeća", "999", {}, ""},
            {"najveća šifra", "2147483647", {}, ""},
            {"riječ", "abc", NeispravanKomitent, ""},
            {"broj pa slova", "7a", NeispravanKomitent, ""},
            {"navodnik", "7' OR '1'='1", NeispravanKomitent, ""},
            {"negativna", "-7", NeispravanKomitent, ""},
            {"s predznakom", "+7", NeispravanKomitent, ""},
            {"decimalna", "7.0", NeispravanKomitent, ""},
            {"preduga", "2147483648", NeispravanKomitent, ""},
            {"vrlo preduga", "99999999999999999999999", NeispravanKomitent, ""},
            {"prazna", "   ", NeispravanKomitent, ""},
        };
        // Every case runs on both engines, 15 cases each; the engine's name in the row title tells
        // which one failed.
        for (const QString &p : pogoni)
            for (const Slučaj &s : slučajevi)
                QTest::addRow("%s: %s", qPrintable(p), s.ime) << p << QString::fromUtf8(s.unos) << s.greška
                                                             << QString::fromUtf8(s.naziv);
    }
    void pronadjiPoSifri()
    {
        QFETCH(QString, unos);
        QFETCH(QString, greska);
        QFETCH(QString, naziv);
        NOVA_BAZA(conn);
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja, BrojDecCijena) "
                                              "VALUES (7, 'Dućan Centar', 'D', 3), (8, 'Dobavljač', 'N', 2)"));
        Šifarnik š(Maloprodaje());
        š.ConnString = conn;
        cRadSaBazom b;
        // Starts as true, so the check below proves that Pronađi clears the flag itself, also when
        // it refuses the text.
        bool pronađen = true;
        const Greška g = š.Pronađi(b, unos, pronađen);
        QCOMPARE(g.tekst, greska);
        QCOMPARE(g.Postoji(), !greska.isEmpty());
        QCOMPARE(pronađen, !naziv.isEmpty());
        QCOMPARE(š.Naziv(), naziv);
        // Every case that finds a row finds shop 7, however it was typed. The extra column is
        // asked for in lower case on purpose: field names are matched without regard to case.
        if (pronađen) {
            QCOMPARE(š.Šifra().toLongLong(), 7LL);
            QCOMPARE(š.Polje(QStringLiteral("brojdeccijena")).toInt(), 3);
        } else {
            // With no row the values are null, not 0 or empty text, so a caller can't take them
            // for a real code or number of decimals.
            QVERIFY(š.Šifra().isNull());
            QVERIFY(š.Polje(QStringLiteral("BrojDecCijena")).isNull());
        }
    }

    // Text codes are compared exactly and may not exceed the column; a list kept per firm and
    // year finds a code only in the firm and year it was given; 16-bit codes stop at 32767.
    void sifreTekstomIPoFirmiIGodini_data() { TestBaza::DodajPogone(); }
    void sifreTekstomIPoFirmiIGodini()
    {
        NOVA_BAZA(conn);
        // The values are bound to the placeholders in order. Code 1200 is then stored three times,
        // differing only in firm or year, so a lookup that left out either one could bring back
        // the wrong name.
        const QString konto = QStringLiteral("INSERT INTO KONTO (BROJPODUZECA, GODINAKNJ, SIFKONTA, NAZIVKONTA) VALUES (?, ?, ?, ?)");
        TestBaza::Izvrši(conn, konto, {1, 2026, QStringLiteral("1200"), QStringLiteral("Kupci 2026")});
        TestBaza::Izvrši(conn, konto, {1, 2027, QStringLiteral("1200"), QStringLiteral("Kupci 2027")});
        TestBaza::Izvrši(conn, konto, {2, 2026, QStringLiteral("1200"), QStringLiteral("Kupci druge firme")});
        TestBaza::Izvrši(conn, konto, {1, 2026, QStringLiteral("K1"), QStringLiteral("Slovima")});
        cRadSaBazom b;
        Šifarnik plan(KontniPlan());
        plan.ConnString = conn;
        plan.BrojPoduzeća = 1;
        plan.RadnaGodina = 2027;
        bool pronađen = false;
        // Spaces around a text code are trimmed as well, though letter case is kept: K1 is found
        // further down and k1 is not.
        QVERIFY(plan.Pronađi(b, QStringLiteral(" 1200 "), pronađen).Uspjeh());
        QVERIFY(pronađen);
        QCOMPARE(plan.Naziv(), QStringLiteral("Kupci 2027"));
        QVERIFY(plan.Pronađi(b, QStringLiteral("K1"), pronađen).Uspjeh());
        QVERIFY(!pronađen); // another year
        plan.RadnaGodina = 2026;
        QVERIFY(plan.Pronađi(b, QStringLiteral("K1"), pronađen).Uspjeh());
        QVERIFY(pronađen);
        QVERIFY(plan.Pronađi(b, QStringLiteral("k1"), pronađen).Uspjeh());
        QVERIFY(!pronađen);
        // Nine characters exceed the width of 8 and give an error; the eight on the next line are
        // accepted and simply find nothing.
        QVERIFY(plan.Pronađi(b, QStringLiteral("123456789"), pronađen).Postoji());
        QVERIFY(plan.Pronađi(b, QStringLiteral("12345678"), pronađen).Uspjeh()); // the column's width
        // The year is still 2026 from above, so only the firm changes and the third 1200 is the
        // one to be found.
        plan.BrojPoduzeća = 2;
        QVERIFY(plan.Pronađi(b, QStringLiteral("1200"), pronađen).Uspjeh());
        QCOMPARE(plan.Naziv(), QStringLiteral("Kupci druge firme"));

        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO OPISKPR (SifraOKPR, Opis) VALUES (32767, 'Zadnji')"));
        Šifarnik opisi(OpisiKnjiženja());
        opisi.ConnString = conn;
        QVERIFY(opisi.Pronađi(b, QStringLiteral("32767"), pronađen).Uspjeh());
        QCOMPARE(opisi.Naziv(), QStringLiteral("Zadnji"));
        // One above the 16-bit maximum. Without this check the number would go on to a column that
        // can't hold it.
        const Greška g = opisi.Pronađi(b, QStringLiteral("32768"), pronađen);
        QCOMPARE(g.tekst, QStringLiteral("Neispravna šifra!"));
        QVERIFY(!pronađen);
    }

    // The name is searched without regard to case, Croatian letters too, with ', % and _ taken
    // as plain characters; only the list's rows come back, in Croatian order.
    void trazenjePoNazivu_data() { TestBaza::DodajPogone(); }
    void trazenjePoNazivu()
    {
        NOVA_BAZA(conn);
        const QString k = QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja) VALUES (?, ?, ?)");
        const QList<QPair<int, QString>> trgovine = {
            {1, QStringLiteral("ČAVLIĆ")}, {2, QStringLiteral("Cigle")}, {3, QStringLiteral("čavli i žica")},
            {4, QStringLiteral("Ćup")},    {5, QStringLiteral("100% pamuk")}, {6, QStringLiteral("O'Brien")},
            {7, QStringLiteral("a_b")},    {8, QStringLiteral("Dasa")}};
        for (const auto &[šifra, ime] : trgovine)
            TestBaza::Izvrši(conn, k, {šifra, ime, QStringLiteral("D")});
        // Matches "ČAVLI" by name but is no shop, so it must be missing from the results: the
        // list's condition applies to searches as well.
        TestBaza::Izvrši(conn, k, {9, QStringLiteral("Čavli veleprodaja"), QStringLiteral("N")});
        Šifarnik š(Maloprodaje());
        š.ConnString = conn;
        cRadSaBazom b;
        Recordset rs;
        // An empty text lists all eight shops and so shows the whole order: digits first, then
        // letters with Č and Ć between C and D. By character code čavli and Ćup would land after
        // O'Brien. In the first case "čavli i žica" precedes "ČAVLIĆ" because a space sorts before
        // a letter.
        const QList<QPair<QString, QStringList>> slučajevi = {
            {QStringLiteral("ČAVLI"), {QStringLiteral("čavli i žica"), QStringLiteral("ČAVLIĆ")}},
            {QStringLiteral("ŽIC"), {QStringLiteral("čavli i žica")}},
            {QStringLiteral("%"), {QStringLiteral("100% pamuk")}},
            {QStringLiteral("_"), {QStringLiteral("a_b")}},
            {QStringLiteral("'"), {QStringLiteral("O'Brien")}},
            {QStringLiteral("nema"), {}},
            {QString(), {QStringLiteral("100% pamuk"), QStringLiteral("a_b"), QStringLiteral("Cigle"),
                         QStringLiteral("čavli i žica"), QStringLiteral("ČAVLIĆ"), QStringLiteral("Ćup"),
                         QStringLiteral("Dasa"), QStringLiteral("O'Brien")}},
        };
        for (const auto &[tekst, očekivano] : slučajevi) {
            // The same recordset serves every case, so each search has to replace the rows of the
            // one before.
            const Greška g = š.Traži(b, tekst, rs);
            QVERIFY2(g.Uspjeh(), qPrintable(g.tekst));
            QCOMPARE(Nazivi(rs, QStringLiteral("ImeKomit1")), očekivano);
        }
        // The code, the name and the one extra column; Maloprodaja is used in the condition but
        // not returned.
        QCOMPARE(rs.ImenaPolja().size(), 3);
    }

    // A database that can't be read gives an error with its text, never a found row.
    void greskaBaze()
    {
        Šifarnik š(Maloprodaje());
        š.ConnString = TestBaza::NepostojećaBaza();
        cRadSaBazom b;
        // Set to true beforehand, so that a failed connection has to turn it off and can't leave a
        // caller with a stale "found".
        bool pronađen = true;
        const Greška g = š.Pronađi(b, QStringLiteral("7"), pronađen);
        QVERIFY(g.Postoji());
        QVERIFY(!g.tekst.isEmpty());
        QVERIFY(!pronađen);
        Recordset rs;
        QVERIFY(š.Traži(b, QStringLiteral("x"), rs).Postoji());
    }
};

// Nothing here opens a window, so the application object is made without a GUI.
QTEST_GUILESS_MAIN(TestSifarnik)
#include "tst_sifarnik.moc"
