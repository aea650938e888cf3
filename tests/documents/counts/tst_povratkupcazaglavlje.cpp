/*
 * Tests saving, changing, deleting and filtering a customer return's header against a database
 * holding the test's own rows, with dialogs and message boxes answered by scripts queued
 * beforehand. Most tests drive the editor's logic without a window: set the mode and records,
 * activate, type into the boxes and check the partner boxes, then save and read the outcome, the
 * table row and the list of opened items windows. The last test sends real keys to the dialog
 * built by the factory. The list g_stavke and the replaced opening of the items window are shared
 * state, so each test cleans up after its run.
 */
#include "BazaPovrata.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"
#include "core/sifarnici/frmSifarnik.h"
#include "documents/counts/PovratKupcaZaglavlje.h"
#include "documents/counts/frmMalPovratKupcaPregled.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"

#include <QDir>
#include <QtTest>

using namespace BazaPrijema;
using namespace BazaPovrata;
using namespace TestBaza;

namespace {

using P = PovratKupcaZaglavlje;

// A header editor's logic in a mode, as the list sets it up and shows it.
void Postavi(P &z, int tipRada, std::shared_ptr<Recordset> rs)
{
    // The mode goes in first and the records second, because filling the boxes needs both. Only a
    // change and a deletion fill from the record; a new return starts with what the mode itself
    // set.
    z.PostaviTipRada(tipRada);
    z.rsZapisi = std::move(rs);
    if (tipRada == TipRada::Izmjena || tipRada == TipRada::Brisanje)
        z.PopuniIzZapisa();
}

// Types the boxes and leaves the partner boxes, as the dialog does.
void Popuni(P &z, const QString &skladište, const QString &broj, const QString &kupac, QDate datum)
{
    // The number goes in before the shop is checked: checking the shop proposes a number only when
    // this box is still empty, so a typed 5 stays 5 and an empty box becomes the next free number.
    z.polja.PostaviTekst(P::Broj, broj);
    z.polja.PostaviTekst(P::Skladište, skladište);
    z.polja.PostaviTekst(P::Kupac, kupac);
    // An empty partner box is skipped here, so a missing shop or customer is first met by Spremi,
    // which is what the rows of provjere count on.
    for (const QString &ime : {P::Skladište, P::Kupac})
        if (!z.polja.Tekst(ime).isEmpty())
            z.ProvjeriPolje(ime);
    // The date is set on the field itself as a QDate, so no date format plays a part.
    z.polja[P::Datum].datum = datum;
    z.polja.PostaviTekst(P::Opis, QStringLiteral("Reklamacija"));
    z.polja.PostaviTekst(P::Otpremnica, QStringLiteral("R-77/24"));
    z.polja.PostaviTekst(P::Primjedba, QStringLiteral("O'Neil"));
}

// Joins the row's columns with bars so that one compare covers them. In SQL a NULL in any part
// makes the whole result NULL, so a column left unset shows up as an empty text. The row is found
// by number alone, so a test must not use the same number in two shops.
QString Stupci(const QString &conn, int broj)
{
    return Vrijednost(conn, QStringLiteral("SELECT BrojPoduzeca || '|' || BrojPovrat || '|' || GodinaKnj || '|' || BrojSklad || '|' || "
                                           "ŠifraKom || '|' || Opis || '|' || Otpremnica || '|' || Primjedba FROM PPOVROBE "
                                           "WHERE BrojPovrat = ?"),
                      {broj})
        .toString();
}

} // namespace

// Each test builds its own database and editors, so the tests do not depend on the order they run
// in.
class TestPovratKupcaZaglavlje : public TestPrograma {
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row, even when a failed check has left the test early.
    // That is why the reset stands here and not at the end of the tests.
    void cleanup()
    {
        clsMalSt::ZamijeniOtvaranje(nullptr);
        TestPrograma::cleanup();
    }

    // Qt Test runs the slot named after a test with _data added first, then the test once for each
    // row it made.
    void novi_data() { DodajPogone(); }
    // A new return: the captions, one header row with its columns, the items window opened for
    // the shop, kind 7 and the customer.
    void novi()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        P z;
        Postavi(z, TipRada::Upis, NovoZaglavlje());
        QCOMPARE(z.Naslov(), QStringLiteral("Upis novog povrata od kupca"));
        QCOMPARE(z.NatpisSpremi(), QStringLiteral("Spremi i idi na stavke"));
        QCOMPARE(z.Aktiviraj(), QString());
        // The number is left empty on purpose: with no return stored yet, checking the shop must
        // put 1 in the box.
        Popuni(z, QStringLiteral("12"), QString(), QStringLiteral("7"), QDate(2024, 3, 10));
        QCOMPARE(z.polja.Tekst(P::Broj), QStringLiteral("1"));
        QCOMPARE(z.polja[P::Kupac].naziv, QStringLiteral("Kupac Ivić"));
        QVERIFY(z.Spremi().zatvori);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVROBE")), 1L);
        // The apostrophe in O'Neil has to arrive in the column as typed; it would end the text
        // early if the value were pasted unescaped into the SQL.
        QCOMPARE(Stupci(conn, 1), QStringLiteral("1|1|2024|12|7|Reklamacija|R-77/24|O'Neil"));
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT DatumPovrata FROM PPOVROBE")).toDate(), QDate(2024, 3, 10));
        // The entry reads number 1, shop 12, then the kind and the customer, which are both 7
        // here. A single entry also shows that the items window was opened once.
        QCOMPARE(g_stavke, QStringList{QStringLiteral("1/12/7/7")});
    }

    void prijedlogBroja_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<int>("tipRada");
        QTest::addColumn<QString>("skladiste");
        QTest::addColumn<QString>("upisano");
        QTest::addColumn<QString>("broj");
        // Four cases for two engines give eight rows; the engine's name in front keeps the row
        // names distinct.
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QByteArray p(pogon);
            QTest::newRow(p + " nakon 1-4") << pogon << int(TipRada::Upis) << "12" << "" << "5";
            // Shop 5 has no returns, so it starts at 1 although shops 12 and 6 already have
            // numbers.
            QTest::newRow(p + " prazna trgovina") << pogon << int(TipRada::Upis) << "5" << "" << "1";
            QTest::newRow(p + " upisan broj") << pogon << int(TipRada::Upis) << "12" << "9" << "9";
            // The same shop that would get 5 in a new return must leave the box empty in a filter,
            // where a number would narrow the results unasked.
            QTest::newRow(p + " filter") << pogon << int(TipRada::Filtriranje) << "12" << "" << "";
        }
    }
    // Leaving the shop box proposes the shop's next number, never over a typed one nor in a
    // filter; leaving the customer box proposes nothing.
    void prijedlogBroja()
    {
        QFETCH(int, tipRada); QFETCH(QString, skladiste); QFETCH(QString, upisano); QFETCH(QString, broj);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        for (int i = 1; i <= 4; ++i)
            Povrat(conn, 12, i);
        // A high number in another shop: if the proposal looked across shops, shop 12 would get 41
        // instead of 5.
        Povrat(conn, 6, 40);
        P z;
        Postavi(z, tipRada, NovoZaglavlje());
        z.Aktiviraj();
        z.polja.PostaviTekst(P::Broj, upisano);
        z.polja.PostaviTekst(P::Skladište, skladiste);
        QVERIFY(z.ProvjeriPolje(P::Skladište).prolazi);
        QCOMPARE(z.polja.Tekst(P::Broj), broj);
        // The box is emptied again so that a number proposed by the customer box would be seen;
        // with 5 or 9 still in it, the check below would prove nothing.
        z.polja.PostaviTekst(P::Broj, QString());
        z.polja.PostaviTekst(P::Kupac, QStringLiteral("7"));
        QVERIFY(z.ProvjeriPolje(P::Kupac).prolazi);
        QCOMPARE(z.polja.Tekst(P::Broj), QString());
    }

    void provjere_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<QString>("skladiste");
        QTest::addColumn<QString>("broj");
        QTest::addColumn<QString>("kupac");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("poruka");
        QTest::addColumn<QString>("fokus");
        const QString broja = QStringLiteral("Mora se upisati broj dokumenta i mora biti broj !");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QByteArray p(pogon);
            // Date, shop and customer are wrong in this row too, so getting the number's message
            // proves that the number is checked first. Each later group of rows mends one more
            // value and so reaches the next check.
            QTest::newRow(p + " 12a") << pogon << "" << "12a" << "" << QDate(2023, 12, 31) << broja << P::Broj;
            // Two spaces count as no number, not as text to be converted.
            QTest::newRow(p + " praznine") << pogon << "" << "  " << "" << QDate(2023, 12, 31) << broja << P::Broj;
            // The number is now good and the date is one day before the book year 2024; shop and
            // customer are still empty, so the year is checked ahead of them.
            QTest::newRow(p + " prošla godina") << pogon << "" << "12" << "" << QDate(2023, 12, 31)
                                                << "Godina datuma dokumenta ne odgovara tekućoj radnoj godini :2024" << P::Datum;
            QTest::newRow(p + " bez trgovine") << pogon << "" << "12" << "" << QDate(2024, 3, 1) << "Mora se upisati maloprodaja!"
                                               << P::Skladište;
            // A customer is no shop: the shop box takes retail shops only.
            QTest::newRow(p + " kupac kao trgovina") << pogon << "7" << "12" << "7" << QDate(2024, 3, 1)
                                                     << "Mora se upisati maloprodaja!" << P::Skladište;
            // Shop 12 is accepted here, which leaves the customer as the last thing missing.
            QTest::newRow(p + " bez kupca") << pogon << "12" << "12" << "" << QDate(2024, 3, 1) << "Mora se upisati kupac!" << P::Kupac;
        }
    }
    // The checks in their order: the first that fails gives its message and box; nothing written.
    void provjere()
    {
        QFETCH(QString, skladiste); QFETCH(QString, broj); QFETCH(QString, kupac); QFETCH(QDate, datum);
        QFETCH(QString, poruka); QFETCH(QString, fokus);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        P z;
        Postavi(z, TipRada::Upis, NovoZaglavlje());
        z.Aktiviraj();
        SkriptiraniDijalozi dijalozi; // the shop picker a customer's code opens, cancelled
        // Queued before the boxes are filled, because checking the shop box is what opens the
        // picker. Only the row with a customer's code as the shop uses it, so the other rows leave
        // it in the queue and nothing here counts what remains.
        dijalozi.Dodaj([](QDialog &d) { dynamic_cast<frmŠifarnik &>(d).Izlaz(); return 0; });
        Popuni(z, skladiste, broj, kupac, datum);
        // Set up after the filling, so the first message recorded is the one from saving.
        SkriptiranePoruke poruke;
        poruke.Očekuj(poruka);
        const IshodSpremanja i = z.Spremi();
        QVERIFY(!i.zatvori);
        QCOMPARE(i.fokus, fokus);
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVROBE")), 0L);
        QVERIFY(g_stavke.isEmpty());
    }

    void duplikat_data() { DodajPogone(); }
    // Another return's number: the kind's message with the number, the year and the error; the
    // editor stays, and the next number saves one row.
    void duplikat()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        // Takes number 5 in shop 12, the key that the new header is about to use.
        Povrat(conn, 12, 5);
        P z;
        Postavi(z, TipRada::Upis, NovoZaglavlje());
        z.Aktiviraj();
        // The typed 5 is not replaced by a proposal, so the clash is found only when the row is
        // written.
        Popuni(z, QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("7"), QDate(2024, 3, 1));
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        const IshodSpremanja i = z.Spremi();
        QVERIFY(!i.zatvori);
        QCOMPARE(i.fokus, P::Broj);
        const QString tekst = poruke.Prikazane().first().tekst;
        // Only the beginning is compared: what follows the error number is left open, so the test
        // does not depend on the engine's wording.
        QVERIFY2(tekst.startsWith(QStringLiteral("Greška! Već postoji povrat od kupca: 5/2024 ili postoje podaci koji su u relaciji "
                                                 "sa ovom šifrom !\n-2147217873 ")),
                 qPrintable(tekst));
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Nema);
        QVERIFY(g_stavke.isEmpty());
        // The same editor is used again, which shows that a failed insert leaves it fit for
        // another try.
        z.polja.PostaviTekst(P::Broj, QStringLiteral("6"));
        QVERIFY(z.Spremi().zatvori);
        // The two rows are the seeded 5 and the new 6; the refused attempt left none behind.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVROBE")), 2L);
        QCOMPARE(Stupci(conn, 6), QStringLiteral("1|6|2024|12|7|Reklamacija|R-77/24|O'Neil"));
        QCOMPARE(g_stavke, QStringList{QStringLiteral("6/12/7/7")});
    }

    void izmjena_data() { DodajPogone(); }
    // A change fills every box (a missing description leaves its box) and writes back; a header
    // with items keeps its key and can't be deleted; a transferred one is only shown and opens
    // its items unchanged.
    void izmjena()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Povrat(conn, 12, 3);
        // The last argument makes this return a transferred one, used at the end of the test.
        Povrat(conn, 12, 4, true);
        // A NULL description must give an empty box when the header is read.
        Izvrši(conn, QStringLiteral("UPDATE PPOVROBE SET Opis = NULL WHERE BrojPovrat = 3"));
        // The item ties return 3 to its key, which is why both the renumbering and the deletion
        // below are refused.
        StavkaPovrata(conn, 12, 3, QStringLiteral("Jogurt"));

        P z;
        Postavi(z, TipRada::Izmjena, ZaglavljePovrata(12, 3));
        // SetEdit comes after the boxes are filled and before Aktiviraj, which gives a different
        // result for an open header and a locked one.
        z.SetEdit(true);
        QCOMPARE(z.Naslov(), QStringLiteral("Izmjena povrata od kupca"));
        QCOMPARE(z.Aktiviraj(), QString());
        QCOMPARE(z.polja.Tekst(P::Opis), QString());
        QCOMPARE(z.polja.Tekst(P::Otpremnica) + u'|' + z.polja.Tekst(P::Primjedba), QStringLiteral("R-5|Vraćeno"));
        QCOMPARE(z.polja[P::Skladište].naziv + u'|' + z.polja[P::Kupac].naziv, QStringLiteral("Dućan Dvanaest|Kupac Ivić"));
        QCOMPARE(z.polja.Datum(P::Datum), QDate(2024, 2, 1));
        // Changing 3 to 30 would change the key under the item. Saving refuses it with the same
        // message as a deletion, although this is a change.
        z.polja.PostaviTekst(P::Broj, QStringLiteral("30"));
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Nije moguće obrisati podatak,jer je u vezi sa drugim podacima!"));
        const IshodSpremanja i = z.Spremi();
        QVERIFY(!i.zatvori);
        QCOMPARE(i.fokus, P::Broj);
        // With the old number back, the key is unchanged, so the new remark can be saved even
        // though the header has an item.
        z.polja.PostaviTekst(P::Broj, QStringLiteral("3"));
        z.polja.PostaviTekst(P::Primjedba, QStringLiteral("Oštećeno"));
        QVERIFY(z.Spremi().zatvori);
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT Primjedba FROM PPOVROBE WHERE BrojPovrat = 3")).toString(), QStringLiteral("Oštećeno"));

        P brisanje;
        Postavi(brisanje, TipRada::Brisanje, ZaglavljePovrata(12, 3));
        brisanje.SetEdit(false);
        QCOMPARE(brisanje.Naslov(), QStringLiteral("Brisanje povrata od kupca"));
        // A deletion leaves nothing to type, so activation names the save button instead of a box.
        QCOMPARE(brisanje.Aktiviraj(), GumbSpremi);
        poruke.Očekuj(QStringLiteral("Nije moguće obrisati podatak,jer je u vezi sa drugim podacima!"));
        QVERIFY(!brisanje.Spremi().zatvori);
        // The join matches number, shop and year, so 1 means that header 3 and its item are both
        // still there under the old key. Return 4 has no item and adds nothing to the count.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVROBE p JOIN PPOVRROBS s ON s.BrojPovrat = p.BrojPovrat "
                                           "AND s.BrojSklad = p.BrojSklad AND s.GodinaKnj = p.GodinaKnj")),
                 1L);

        P prebačen;
        Postavi(prebačen, TipRada::Izmjena, ZaglavljePovrata(12, 4));
        prebačen.SetEdit(true);
        QCOMPARE(prebačen.Aktiviraj(), GumbSpremi);
        // Goes through the whole set of boxes and names the first one still open if the check
        // fails.
        for (const Polje &p : prebačen.polja.Sva())
            QVERIFY2(!p.omogućeno, qPrintable(p.ime));
        // Saving a transferred header closes the editor as a success, yet the row read next must
        // hold the values it was seeded with.
        QVERIFY(prebačen.Spremi().zatvori);
        QCOMPARE(Stupci(conn, 4), QStringLiteral("1|4|2024|12|7|Reklamacija|R-5|Vraćeno"));
        // Two openings in this order: 3 from the accepted change, 4 from the transferred header.
        // The refused change and the refused deletion opened nothing.
        QCOMPARE(g_stavke, (QStringList{QStringLiteral("3/12/7/7"), QStringLiteral("4/12/7/7")}));
        // Both expected refusals were really shown; one that never came would still be waiting
        // here.
        QCOMPARE(poruke.Preostalo(), 0);
    }

    void filter_data() { DodajPogone(); }
    // Filter mode: the year box open and first, the range of the book year, a code no partner
    // has stays typed without a picker, and the results hold the partners found (none: 0, "").
    void filter()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        P z;
        // A filter has no record behind it, so the mode is set directly and no records are handed
        // over.
        z.PostaviTipRada(TipRada::Filtriranje);
        QCOMPARE(z.Naslov(), QStringLiteral("Filtriranje povrata od kupca"));
        QCOMPARE(z.NatpisSpremi(), QStringLiteral("Postavi filter"));
        QCOMPARE(z.polja.Datum(P::Datum), QDate(2024, 1, 1));
        // The range ends on 15 March 2024, not on the last day of the year.
        QCOMPARE(z.polja.Datum(P::DatumDo), QDate(2024, 3, 15));
        QCOMPARE(z.Aktiviraj(), P::GodinaKnj);
        z.polja.PostaviTekst(P::Skladište, QStringLiteral("12"));
        QVERIFY(z.ProvjeriPolje(P::Skladište).prolazi);
        // Emptied again: no shop is held any more.
        z.polja.PostaviTekst(P::Skladište, QString());
        QVERIFY(z.ProvjeriPolje(P::Skladište).prolazi);
        z.polja.PostaviTekst(P::Kupac, QStringLiteral("99999"));
        QVERIFY(z.ProvjeriPolje(P::Kupac).prolazi);
        // The unknown code stays visible in the box, while the result below still holds 0 for the
        // customer: what is typed and what is found are kept apart.
        QCOMPARE(z.polja.Tekst(P::Kupac), QStringLiteral("99999"));
        QVERIFY(z.Spremi().zatvori);
        // Shop 12 was found earlier and must be forgotten once its box is emptied, or the filter
        // would still be limited to it.
        QCOMPARE(z.cSkladište1Šifra, 0);
        QCOMPARE(z.cSkladište1Naziv, QString());
        QCOMPARE(z.cSkladište2Šifra, 0);
        QCOMPARE(z.cSkladište2Naziv, QString());
        // A fresh editor, so nothing held by the first filter can affect this result.
        P drugi;
        drugi.PostaviTipRada(TipRada::Filtriranje);
        drugi.Aktiviraj();
        drugi.polja.PostaviTekst(P::Kupac, QStringLiteral("7"));
        QVERIFY(drugi.ProvjeriPolje(P::Kupac).prolazi);
        QVERIFY(drugi.Spremi().zatvori);
        QCOMPARE(drugi.cSkladište2Šifra, 7);
        QCOMPARE(drugi.cSkladište2Naziv, QStringLiteral("Kupac Ivić"));
        const UlazFilteraZaglavlja u = drugi.UlazFiltera();
        // A shop that was not chosen goes to the filter as an empty text, not as the 0 held in the
        // editor.
        QCOMPARE(u.skladište1, QString());
        QCOMPARE(u.skladište2, QStringLiteral("7"));
        QCOMPARE(u.skladište2Naziv, QStringLiteral("Kupac Ivić"));
    }

    void biraci_data() { DodajPogone(); }
    // The shop's picker lists retail shops still in use, the customer's picker every partner,
    // inactive ones too; a pick fills the box and its name.
    void biraci()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        // Partner 13 is a retail shop and 9 is not; both are inactive. The shop's picker must
        // therefore leave out 13 and the customer's picker must still offer 9.
        Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja, Neaktivan) VALUES (13, 'Zatvoreni dućan', 'D', 1), "
                                    "(9, 'Stari kupac', 'N', 1)"));
        P z;
        Postavi(z, TipRada::Upis, NovoZaglavlje());
        z.Aktiviraj();
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &i = dynamic_cast<frmŠifarnik &>(d);
            // The order matters: 13 and 7 must not be found, and 12 comes last so that it is the
            // one selected when Izaberi is called. If the list is wrong, the script leaves without
            // picking and the checks on the box fail.
            if (i.IzaberiŠifru(13) || i.IzaberiŠifru(7) || !i.IzaberiŠifru(12))
                return 1;
            i.Izaberi();
            return i.result();
        });
        dijalozi.Dodaj([](QDialog &d) {
            auto &i = dynamic_cast<frmŠifarnik &>(d);
            // Here both codes must be found, and 9 is asked for last because it is the one to be
            // picked.
            if (!i.IzaberiŠifru(100) || !i.IzaberiŠifru(9))
                return 1;
            i.Izaberi();
            return i.result();
        });
        // The scripts are used in the order they were queued, so the shop has to be picked before
        // the customer. Izbor gives back the name of the box it was called for.
        QCOMPARE(z.Izbor(P::Skladište), P::Skladište);
        QCOMPARE(z.polja.Tekst(P::Skladište) + u'|' + z.polja[P::Skladište].naziv, QStringLiteral("12|Dućan Dvanaest"));
        QCOMPARE(z.Izbor(P::Kupac), P::Kupac);
        QCOMPARE(z.polja.Tekst(P::Kupac) + u'|' + z.polja[P::Kupac].naziv, QStringLiteral("9|Stari kupac"));
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    void dijalog_data() { DodajPogone(); }
    // The dialog from the factory worked with the keys: Enter moves in the kind's order (leaving
    // the shop proposes the number), an unknown customer opens the picker (its pick confirmed
    // with Enter), Up goes back, Page
    // Down saves; Esc cancels another without a check.
    void dijalog()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        // Number 4 is taken in shop 12, so the dialog has to propose 5.
        Povrat(conn, 12, 4);
        std::unique_ptr<PregledZaglavlja> ur = TvornicaUređivača::Zaglavlje(TipDokumenta::PovratKupca);
        // The factory hands back the base type, so the cast checks that this kind of document gets
        // its own dialog.
        QVERIFY(dynamic_cast<frmMalPovratKupcaPregled *>(ur.get()));
        ur->rsZapisi = NovoZaglavlje();
        ur->PostaviTipRada(TipRada::Upis);

        // Both scripts live to the end of the test, so the last two checks cover the saved dialog
        // and the cancelled one alike.
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmMalPovratKupcaPregled &>(d);
            // The checks sit in an inner lambda without a result because QVERIFY and QCOMPARE
            // leave with a bare return, which would not compile in a lambda that returns int. A
            // failed check ends only this inner part.
            [&] {
                // The keys go to the widget that has the focus, and there is one only once the
                // window is active, so the wait must come first.
                QVERIFY(QTest::qWaitForWindowActive(&f));
                QCOMPARE(f.windowTitle(), QStringLiteral("Upis novog povrata od kupca"));
                QCOMPARE(Fokusirano(), P::Skladište);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), P::Broj);
                QCOMPARE(Okvir(f, P::Broj)->text(), QStringLiteral("5"));
                QCOMPARE(f.NazivPolja(P::Skladište)->text(), QStringLiteral("Dućan Dvanaest"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), P::Kupac);
                // Queued from inside the running dialog, just before the unknown code 77 makes the
                // picker open. The pick of 7 then replaces the typed 77.
                dijalozi.Dodaj([](QDialog &izbor) {
                    auto &i = dynamic_cast<frmŠifarnik &>(izbor);
                    if (i.IzaberiŠifru(7))
                        i.Izaberi();
                    return i.result();
                });
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("77"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Okvir(f, P::Kupac)->text(), QStringLiteral("7"));
                QCOMPARE(f.NazivPolja(P::Kupac)->text(), QStringLiteral("Kupac Ivić"));
                // The pick stays in the box to be confirmed.
                QCOMPARE(Fokusirano(), P::Kupac);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), P::Datum);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), P::Opis);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), P::Otpremnica);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("R-9"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), P::Primjedba);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                QCOMPARE(Fokusirano(), P::Otpremnica);
                Snimi(f, QStringLiteral("zaglavlje-povrata-kupca.png"));
                // Page Down is pressed in the delivery note's box, before the end of the order, so
                // saving does not need the last box to be reached.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                QVERIFY(!f.isVisible());
            }();
            return 0;
        });
        // Runs the dialog through its script and returns once it is closed, so the results can be
        // read right after it.
        ur->Prikaži(1);
        QVERIFY(!ur->IzišaoSaPrekidom);
        QCOMPARE(g_stavke, QStringList{QStringLiteral("5/12/7/7")});
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT Otpremnica FROM PPOVROBE WHERE BrojPovrat = 5")).toString(), QStringLiteral("R-9"));
        QCOMPARE(dijalozi.Preostalo(), 0);

        auto drugi = TvornicaUređivača::Zaglavlje(TipDokumenta::PovratKupca);
        drugi->rsZapisi = NovoZaglavlje();
        drugi->PostaviTipRada(TipRada::Upis);
        dijalozi.Dodaj([](QDialog &d) {
            if (!QTest::qWaitForWindowActive(&d))
                return 1;
            // 77 belongs to no partner, so a check on leaving the box would open a picker. No
            // script is queued for one, and the test's closing checks would report it.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("77"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            // Gives 0 when Escape has closed the window and 1 when it is still open.
            return d.isVisible() ? 1 : 0;
        });
        drugi->Prikaži(1);
        QVERIFY(drugi->IzišaoSaPrekidom);
        // The two rows are the seeded 4 and the saved 5; the cancelled dialog wrote nothing.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVROBE")), 2L);
        QVERIFY(!dijalozi.Neočekivan());
        QVERIFY(!poruke.Neočekivana());
    }
};

// Supplies main with the application object that the dialogs need. The moc output is included
// below it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestPovratKupcaZaglavlje)
#include "tst_povratkupcazaglavlje.moc"
