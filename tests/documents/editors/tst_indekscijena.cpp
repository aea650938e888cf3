/*
 * Checks the price index end to end: entries go in through AžurirajNovi, are read back with plain
 * SQL, and are picked or deleted in the modal dialog that IzaberiNaziv opens. The connection
 * string and the firm number are globals in DefVarijabli that the index reads at the time of a
 * call, so a case sets them before it uses the index. IzaberiNaziv returns only once its dialog is
 * done, so the handler that plays the user, and the answers to expected messages, must be queued
 * before the call.
 */
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/pokretanje/DefVarijabli.h"
#include "documents/editors/IndeksCijena.h"
#include "documents/editors/frmMalIzborIndexa.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

using namespace TestBaza;

namespace {

// The parse result is dereferenced unchecked, so the argument has to be a literal that IzTeksta
// accepts, with a dot as the decimal separator.
Novac N(const char *t) { return *Novac::IzTeksta(QString::fromLatin1(t)); }

// The index of a firm as "name|unit|tariff|price", sorted.
QStringList Indeks(const QString &conn, int firma = 1)
{
    QStringList r;
    cRadSaBazom baza;
    Recordset rs;
    // A failed query comes back as a single row holding the error text, so a comparison with
    // expected rows fails with the database's reason in its output instead of looking like an
    // empty index.
    if (!baza.OtvoriRecordset(conn, QStringLiteral("SELECT Naziv, JedMjere, TBroj, Cijena FROM PINDEXCIJENA WHERE BrojPoduzeca = ?"),
                              rs, -1, 0, {firma}))
        return {QStringLiteral("greška: ") + baza.OpisGreške()};
    // The price is always written with four decimals, so a stored 2 reads "2.0000" on either
    // engine.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        r << rs.Polje(0).toString() + u'|' + rs.Polje(1).toString() + u'|' + rs.Polje(2).toString() + u'|'
                 + Novac::Iz(rs.Polje(3)).UTekst(4);
    // The query has no ORDER BY, so the order is fixed here. QString sorts by character code,
    // which puts "Č" after the ASCII letters; an expected list of several rows needs the same
    // sort.
    r.sort();
    return r;
}

} // namespace

class TestIndeksCijena : public TestPrograma {
    Q_OBJECT
private slots:
    // Croatian uses a decimal comma, yet the expected prices below have a dot: the text form of a
    // price must not follow the default locale.
    void init() { QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); TestPrograma::cleanup(); }

    void azurirajNovi_data() { DodajPogone(); }
    // One row per firm and name: found without regard to case and updated, else added; "%",
    // "_" and apostrophes only match themselves; another firm's entry stays.
    void azurirajNovi()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        // One object serves the whole case while the firm and the connection change around it,
        // which works because both are read when AžurirajNovi runs, not when the object is made.
        cIndexCijena indeks;
        DefVarijabli::BrojPoduzeća = 2;
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("Čokolada"), QStringLiteral("kom"), QStringLiteral("10"), N("3")).Uspjeh());
        // Firm 2 already has its "Čokolada" at this point, so an update in firm 1 that ignored the
        // firm would alter that row and show in the last comparison.
        DefVarijabli::BrojPoduzeća = 1;
        // The names come in pairs that a LIKE pattern would confuse: "Mlijeko 5%" would also match
        // "Mlijeko 5a", and "Ulje_1" would match "Ulje11". The second of each pair must keep its
        // first values.
        for (const char *n : {"Čokolada", "Mlijeko 5%", "Mlijeko 5a", "Ulje_1", "Ulje11", "O'Brien"})
            QVERIFY(indeks.AžurirajNovi(QString::fromUtf8(n), QStringLiteral("kom"), QStringLiteral("10"), N("1")).Uspjeh());
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("ČOKOLADA"), QStringLiteral("kg"), QStringLiteral("25"), N("12.3456")).Uspjeh());
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("Mlijeko 5%"), QStringLiteral("l"), QStringLiteral("5"), N("2")).Uspjeh());
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("Ulje_1"), QStringLiteral("l"), QStringLiteral("5"), N("4")).Uspjeh());
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("O'Brien"), QStringLiteral("kg"), QStringLiteral("5"), N("9")).Uspjeh());
        // Ten writes for firm 1 leave six rows: six adds and four updates. The updated entry also
        // takes over the new spelling, so "Čokolada" is now stored as "ČOKOLADA".
        QStringList očekivano{QStringLiteral("ČOKOLADA|kg|25|12.3456"), QStringLiteral("Mlijeko 5%|l|5|2.0000"),
                              QStringLiteral("Mlijeko 5a|kom|10|1.0000"), QStringLiteral("O'Brien|kg|5|9.0000"),
                              QStringLiteral("Ulje11|kom|10|1.0000"), QStringLiteral("Ulje_1|l|5|4.0000")};
        očekivano.sort();
        QCOMPARE(Indeks(conn), očekivano);
        QCOMPARE(Indeks(conn, 2), QStringList{QStringLiteral("Čokolada|kom|10|3.0000")});

        // A failure is handed back and changes nothing.
        DefVarijabli::ConString = NepostojećaBaza();
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("Kruh"), QStringLiteral("kom"), QStringLiteral("10"), N("1")).Postoji());
    }

    void izbor_data() { DodajPogone(); }
    // The keys build the search text; from 2 characters it lists the matches; the pick comes
    // back with its price as the list shows it.
    void izbor()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        cIndexCijena indeks;
        // Three of these names start with "Kr" and two with "Kruh", which gives the row counts 3
        // and 2 checked below.
        for (const char *n : {"Kruh bijeli", "Kruh crni", "Krumpir", "Kava"})
            QVERIFY(indeks.AžurirajNovi(QString::fromUtf8(n), QStringLiteral("kom"), QStringLiteral("10"), N("12.3456")).Uspjeh());
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("Šljive"), QStringLiteral("kg"), QStringLiteral("5"), N("2")).Uspjeh());

        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &izbor = dynamic_cast<frmMalIzborIndexa &>(d);
            // QCOMPARE and QVERIFY leave a failed check with a plain return, which a lambda
            // returning int can't contain. The checks therefore sit in an inner void lambda, and
            // the handler still returns its result after a failure.
            [&] {
                QCOMPARE(izbor.windowTitle(), QStringLiteral("Izbor artikla iz indeksa cijena"));
                QCOMPARE(izbor.BrojRedova(), 0); // one character: nothing searched
                QTest::keyClick(izbor.lvStanje, Qt::Key_R, Qt::ShiftModifier);
                QCOMPARE(izbor.TekstPretrage(), QStringLiteral("KR"));
                QCOMPARE(izbor.BrojRedova(), 3);
                QTest::keyClick(izbor.lvStanje, Qt::Key_U);
                QCOMPARE(izbor.BrojRedova(), 3);
                QTest::keyClick(izbor.lvStanje, Qt::Key_H);
                QCOMPARE(izbor.TekstPretrage(), QStringLiteral("KRUH"));
                QCOMPARE(izbor.BrojRedova(), 2);
                // Shortening the text searches again: "KRUH" goes back through "KRU" to "KR", and
                // Krumpir is listed once more.
                QTest::keyClick(izbor.lvStanje, Qt::Key_Backspace);
                QTest::keyClick(izbor.lvStanje, Qt::Key_Backspace);
                QCOMPARE(izbor.TekstPretrage(), QStringLiteral("KR"));
                QCOMPARE(izbor.BrojRedova(), 3);
                QTest::keyClick(izbor.lvStanje, Qt::Key_Backspace); // one left: the list stays
                QCOMPARE(izbor.BrojRedova(), 3);
                QTest::keyClick(izbor.lvStanje, Qt::Key_7, Qt::KeypadModifier); // the keypad adds nothing
                QCOMPARE(izbor.TekstPretrage(), QStringLiteral("K"));
                QTest::keyClick(izbor.lvStanje, Qt::Key_R);
                QTest::keyClick(izbor.lvStanje, Qt::Key_U);
                QTest::keyClick(izbor.lvStanje, Qt::Key_H);
                // A space belongs to the search text, so the keys since the lone "K" make "KRUH C"
                // and only "Kruh crni" remains.
                QTest::keyClick(izbor.lvStanje, Qt::Key_Space);
                QTest::keyClick(izbor.lvStanje, Qt::Key_C);
                QCOMPARE(izbor.BrojRedova(), 1);
                izbor.OdaberiRed(0);
                QTest::keyClick(izbor.lvStanje, Qt::Key_Return);
            }();
            return 0;
        });
        indeks.IzaberiNaziv(QStringLiteral("K"));
        QCOMPARE(indeks.Naziv, QStringLiteral("Kruh crni"));
        QCOMPARE(indeks.JedMjere, QStringLiteral("kom"));
        QCOMPARE(indeks.TBroj, QStringLiteral("10"));
        // The entry was saved as 12.3456, but the list shows two decimals and the pick takes its
        // price from there: 12.35, written as "12.3500".
        QCOMPARE(indeks.Cijena.UTekst(4), QStringLiteral("12.3500"));

        // A Croatian letter comes in lower case, whichever case its key gives.
        dijalozi.Dodaj([](QDialog &d) {
            auto &izbor = dynamic_cast<frmMalIzborIndexa &>(d);
            // The event is built by hand so that it carries both the key code and the text of "Š".
            // The search starts empty here, so this letter and the L are the two characters it
            // needs.
            QKeyEvent š(QEvent::KeyPress, 0x160, Qt::ShiftModifier, QString(QChar(0x160)));
            QApplication::sendEvent(izbor.lvStanje, &š);
            QTest::keyClick(izbor.lvStanje, Qt::Key_L);
            izbor.OdaberiRed(0);
            izbor.Potvrdi();
            return 0;
        });
        indeks.IzaberiNaziv(QString());
        QCOMPARE(indeks.Naziv, QStringLiteral("Šljive"));

        // The message row and Esc give an empty pick.
        dijalozi.Dodaj([](QDialog &d) {
            auto &izbor = dynamic_cast<frmMalIzborIndexa &>(d);
            izbor.OdaberiRed(0);
            QTest::keyClick(izbor.lvStanje, Qt::Key_Return);
            return 0;
        });
        indeks.IzaberiNaziv(QStringLiteral("Xy"));
        // The object still held "Šljive" from the previous pick, so an empty name shows that
        // closing without an article clears the old one.
        QVERIFY(indeks.Naziv.isEmpty());
        dijalozi.Dodaj([](QDialog &d) {
            auto &izbor = dynamic_cast<frmMalIzborIndexa &>(d);
            izbor.OdaberiRed(0);
            QTest::keyClick(izbor.lvStanje, Qt::Key_Escape);
            return 0;
        });
        indeks.IzaberiNaziv(QStringLiteral("Kava"));
        QVERIFY(indeks.Naziv.isEmpty());
        QCOMPARE(indeks.Cijena, Novac{});
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    void brisanje_data() { DodajPogone(); }
    // OK with no row says so and stays; Delete asks first, deletes only on Yes, leaves the row
    // listed; the deleted entry's row can still be picked.
    void brisanje()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        cIndexCijena indeks;
        for (const char *n : {"O'Brien sir", "Oblatne"})
            QVERIFY(indeks.AžurirajNovi(QString::fromUtf8(n), QStringLiteral("kom"), QStringLiteral("10"), N("1")).Uspjeh());
        // The same name under firm 2 shows whether the deletion keeps to the current firm.
        DefVarijabli::BrojPoduzeća = 2;
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("O'Brien sir"), QStringLiteral("kom"), QStringLiteral("10"), N("1")).Uspjeh());
        DefVarijabli::BrojPoduzeća = 1;

        SkriptiranePoruke poruke;
        // The messages are expected in this order: the refusal of an empty pick, then the question
        // answered No, then the same question answered Yes.
        poruke.Očekuj(QStringLiteral("Morate izabrati bar jednan artikal!"));
        poruke.Očekuj(QStringLiteral("Želite li obrisati 'O'Brien sir' iz indeksa cijena?"), Poruke::Odgovor::Ne);
        poruke.Očekuj(QStringLiteral("Želite li obrisati 'O'Brien sir' iz indeksa cijena?"), Poruke::Odgovor::Da);
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([conn](QDialog &d) {
            auto &izbor = dynamic_cast<frmMalIzborIndexa &>(d);
            [&] {
                izbor.Potvrdi();
                QVERIFY(izbor.isVisible() || !izbor.IzašaoSaPrekidom);
                QTest::keyClick(izbor.lvStanje, Qt::Key_Apostrophe); // not a key of the search text
                QCOMPARE(izbor.TekstPretrage(), QStringLiteral("O'B"));
                QCOMPARE(izbor.BrojRedova(), 1);
                izbor.OdaberiRed(0);
                QCOMPARE(izbor.IzabraniRed().naziv, QStringLiteral("O'Brien sir"));
                // The dialog acts on the release of Delete, so a release alone is sent. This first
                // one is answered No, and both entries stay in the table.
                QTest::keyRelease(izbor.lvStanje, Qt::Key_Delete);
                QCOMPARE(Indeks(conn).size(), 2);
                QTest::keyRelease(izbor.lvStanje, Qt::Key_Delete);
                QCOMPARE(Indeks(conn), QStringList{QStringLiteral("Oblatne|kom|10|1.0000")});
                QCOMPARE(Indeks(conn, 2).size(), 1);
                QCOMPARE(izbor.BrojRedova(), 1);
                // The row outlives its entry in the list, so confirming it still fills the pick
                // from what the row shows.
                izbor.Potvrdi();
            }();
            return 0;
        });
        indeks.IzaberiNaziv(QStringLiteral("O'B"));
        QCOMPARE(indeks.Naziv, QStringLiteral("O'Brien sir"));
        QCOMPARE(poruke.Preostalo(), 0);
    }

    void brisanjeOdbijeno_data() { DodajPogone(); }
    // A deletion the database refuses keeps the entry, and the message gives the database's
    // reason after the entry's name.
    void brisanjeOdbijeno()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        cIndexCijena indeks;
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("Kruh"), QStringLiteral("kom"), QStringLiteral("10"), N("1")).Uspjeh());
        // From here the database turns down deletions from the index table with this text, which
        // both the returned error and the message must carry.
        Odbijaj(conn, QStringLiteral("DELETE"), QStringLiteral("PINDEXCIJENA"), QStringLiteral("indeks je zaključan"));
        const Greška g = ObrišiIzIndeksaCijena(QStringLiteral("KRUH"));
        QVERIFY(g.Postoji());
        QVERIFY2(g.tekst.contains(QStringLiteral("indeks je zaključan")), qPrintable(g.tekst));

        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Želite li obrisati 'Kruh' iz indeksa cijena?"), Poruke::Odgovor::Da);
        // This answers the error message that follows the question. Its text isn't fixed in
        // advance because it includes the database's own wording; it is checked piece by piece
        // after the dialog.
        poruke.Odgovori();
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &izbor = dynamic_cast<frmMalIzborIndexa &>(d);
            izbor.OdaberiRed(0);
            izbor.ObrišiOdabrani();
            // A deletion, failed or not, leaves the dialog open, so the handler closes it itself.
            izbor.Prekini();
            return 0;
        });
        indeks.IzaberiNaziv(QStringLiteral("Kr"));
        // The question is text 0 and the error is text 1, so the count has to be checked before
        // at(1) is read.
        QCOMPARE(poruke.Tekstovi().size(), 2);
        const QString poruka = poruke.Tekstovi().at(1);
        QVERIFY2(poruka.startsWith(QStringLiteral("Desila se greška:  u brisanju Kruh\n")), qPrintable(poruka));
        QVERIFY2(poruka.contains(QStringLiteral("indeks je zaključan")), qPrintable(poruka));
        QCOMPARE(Indeks(conn), QStringList{QStringLiteral("Kruh|kom|10|1.0000")});
    }
};

// The dialogs need the application object that this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestIndeksCijena)
#include "tst_indekscijena.moc"
