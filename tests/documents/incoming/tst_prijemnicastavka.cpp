/*
 * Qt Test cases for the goods-receipt item editor, run first on its logic object without a window
 * and then through the real dialog with simulated keys. The helpers set up an editor, fill its
 * boxes, and read the saved item and the price index back from the database as joined text. Each
 * test opens its own database with NOVA_BAZA and fills the receipt, remembered tariff or index it
 * depends on before the editor is activated, because activation already reads the remembered
 * tariff. Expected messages and dialog scripts must be queued before the call that shows them,
 * since that call does not return until they are answered.
 */
#include "BazaPrijema.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"
#include "core/sifarnici/frmSifarnik.h"
#include "documents/editors/IndeksCijena.h"
#include "documents/incoming/PrijemnicaStavka.h"
#include "documents/editors/frmMalIzborIndexa.h"
#include "documents/incoming/frmMalPrijemnicePregled.h"
#include "documents/incoming/frmMalPrijemniceStPregled.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"

#include "KljuceviPostavki.h"
#include "LokalPrograma.h"
#include "UnosBroja.h"

#include <QDir>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace BazaPrijema;
using namespace TestBaza;

namespace {

using S = PrijemnicaStavka;

// An item editor's logic as the items window sets it up for receipt 12 of shop 5.
void Postavi(S &s, int tipRada, int redniBroj = 0, int broj = 12)
{
    // A new item keeps redniBroj at 0, while a change or deletion passes the number read from
    // PPRIJEMS. The document number is left at 12 except where a test wants a receipt that does
    // not exist.
    PostaviStavku(s, TipDokumenta::Prijemnica, tipRada, broj, 5, redniBroj);
}

// Fills the boxes directly and does not call ProvjeriPolje, so the leave-the-box costing is
// skipped. Tests that go straight on to Spremi therefore depend on the save to work out the retail
// price: purchase 8 with margin 20 and 25 % tax is stored as 12.00.
void Upiši(S &s, const char *naziv, const char *količina, const char *nabavna, const char *marža)
{
    s.polja.PostaviTekst(S::Naziv, QString::fromUtf8(naziv));
    s.polja.PostaviIznos(S::Količina, N(količina));
    s.polja.PostaviIznos(S::JedCijena, N(nabavna));
    s.polja.PostaviIznos(S::Marža, N(marža));
}

// The index of the firm as "name|unit|tariff|price".
QStringList Indeks(const QString &conn)
{
    QStringList r;
    cRadSaBazom baza;
    Recordset rs;
    // The fixed order by name lets callers compare the whole list at once. An empty index gives an
    // empty list, which the tests use to show that a refused save left it alone.
    baza.OtvoriRecordset(conn, QStringLiteral("SELECT Naziv, JedMjere, TBroj, Cijena FROM PINDEXCIJENA ORDER BY Naziv"), rs);
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        r << rs.Polje(0).toString() + u'|' + rs.Polje(1).toString() + u'|' + rs.Polje(2).toString() + u'|'
                 + Novac::Iz(rs.Polje(3)).UTekst(2);
    return r;
}

// The saved item's fifteen columns, in the order they are written.
QString Stupci(const QString &conn)
{
    cRadSaBazom baza;
    Recordset rs;
    // There is no WHERE clause and just the first row is read, so call this while the table holds
    // a single item. The column order is part of the expected text; changing it means changing the
    // comparison in spremanje too.
    baza.OtvoriRecordset(conn, QStringLiteral("SELECT BrojPoduzeca, BrojPrijem, GodinaKnj, BrojSklad, Količina, JedCijena, Rabat, "
                                              "ZavisTroškovi1, ZavisTroškovi2, VelMarža, VeleProdCj, Naziv, JedMjere, TBroj, Operater "
                                              "FROM PPRIJEMS"),
                         rs);
    QStringList r;
    rs.MoveFirst();
    // Columns 4 to 10, from Količina to VeleProdCj, are amounts and get four fixed decimals, so
    // the text does not depend on how a database returns numbers. The remaining columns are
    // compared as plain text.
    for (int i = 0; i < rs.BrojPolja(); ++i)
        r << (i >= 4 && i <= 10 ? Novac::Iz(rs.Polje(i)).UTekst(4) : rs.Polje(i).toString());
    return r.join(u'|');
}

// Receipt 12 of shop 5 and a price index of one article, for the real item dialog.
bool PripremiDijalog(const QString &conn)
{
    Pripremi(conn);
    Zaglavlje(conn, 5, 12);
    // The remembered tariff is 5 while the article in the index carries 10. A tariff of 25 % in
    // the dialog therefore proves that it came from the picked article and not from memory.
    KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("5"));
    cIndexCijena indeks;
    return indeks.AžurirajNovi(QStringLiteral("Jabuke zlatne"), QStringLiteral("kg"), QStringLiteral("10"), N("1.2")).Uspjeh();
}

// A new item of receipt 12 as the items window opens it.
std::unique_ptr<PregledStavke> NovaStavka()
{
    // Goes through the factory for document kinds instead of building the editor directly, so the
    // dialog tests also cover the choice of the right editor for a receipt.
    return NovaStavkaVrste(TipDokumenta::Prijemnica, 12, 5);
}

} // namespace

// Each slot X has a partner X_data, which Qt Test calls first to get the data rows; X then runs
// once per row. init and cleanup surround every such run, so nothing may be carried from one row
// to the next.
class TestPrijemnicaStavka : public TestPrograma {
    Q_OBJECT
private slots:
    void init() { PočniStavke(); }
    void cleanup()
    {
        // The item setup is ended before the base class cleans up. The base cleanup has to be
        // called by hand because this slot hides it.
        ZavršiStavke();
        TestPrograma::cleanup();
    }

    void provjere_data() { DodajPogone(); }
    // The four checks in their order, each with its message and the box at fault; nothing written.
    void provjere()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Zaglavlje(conn, 5, 12);
        // Tariff 10 stands for 25 % tax, which the last case needs: 0.001 with no margin becomes
        // 0.00125 and rounds to 0.00.
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));
        struct Slučaj { const char *naziv, *količina, *nabavna, *cijena; QString poruka, fokus; };
        // Each row spoils one input and keeps the others valid, so the message identifies the
        // check. The third row also shows the order: a purchase price of 0 would give a retail
        // price of 0 as well, yet the purchase price is reported first.
        const Slučaj slučajevi[] = {
            {"  ", "1", "10", "", QStringLiteral("Mora se upisati naziv artikla-robe!"), S::Naziv},
            {"Kruh", "0", "10", "", QStringLiteral("Mora se upisati količina!"), S::Količina},
            {"Kruh", "1", "0", "", QStringLiteral("Jedinična cijena nije upisana!"), S::JedCijena},
            // A price that comes out 0 once the shop's two decimals round it.
            {"Kruh", "1", "0.001", "", QStringLiteral("Cijena nije upisana!"), S::Cijena},
        };
        for (const Slučaj &c : slučajevi) {
            // A new editor for each case, so that no value or state left by the previous refusal
            // can influence the next one.
            S s;
            Postavi(s, TipRada::Upis);
            s.Aktiviraj();
            Upiši(s, c.naziv, c.količina, c.nabavna, "0");
            SkriptiranePoruke poruke;
            poruke.Očekuj(c.poruka);
            const IshodSpremanja i = s.Spremi();
            QVERIFY(!i.zatvori);
            QCOMPARE(i.fokus, c.fokus);
            QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
        }
        // Counted after all the cases, so a row written by any of them would show up here.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS")), 0L);
        QVERIFY(Indeks(conn).isEmpty());
    }

    void spremanje_data() { DodajPogone(); }
    // A new item: the remembered tariff, the shop's decimals, the costing on leaving the boxes,
    // the fifteen columns with the operator's first 10 characters, then the price index and the
    // remembered tariff; a change; a posted item only shown, its save and delete refused.
    void spremanje()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Zaglavlje(conn, 5, 12);
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("5"));
        S s;
        Postavi(s, TipRada::Upis);
        QCOMPARE(s.Naslov(), QStringLiteral("Nova stavka prijemnice"));
        // An empty result means activation asks for no particular box. Compare prvaStavka, where
        // the tariff box is returned, and the posted item below, where it is the save button.
        QCOMPARE(s.Aktiviraj(), QString());
        QCOMPARE(s.polja.Tekst(S::Tarifa), QStringLiteral("5"));
        QCOMPARE(s.polja[S::Tarifa].naziv, QStringLiteral("PDV snižena 13%"));
        QCOMPARE(s.polja.Tekst(S::JedMjere), QStringLiteral("kom"));
        QCOMPARE(s.polja.Iznos(S::Količina), N("1"));
        QCOMPARE(s.polja[S::Količina].decimala, 3);
        QCOMPARE(s.polja[S::Cijena].decimala, 2);
        QCOMPARE(s.polja.Tekst(S::BrojDokumenta) + u'/' + s.polja.Tekst(S::BrojSkladištaPolje), QStringLiteral("12/5"));

        s.polja.PostaviTekst(S::Naziv, QStringLiteral("Kruh bijeli"));
        s.polja.PostaviIznos(S::Količina, N("2.5"));
        // The boxes are left in the order a user would pass them, and every step must pass. The
        // percentages compound: 100 less 10 % is 90, plus 5 % is 94.50, plus 2 % is 96.39, plus
        // the 25 % margin is 120.4875.
        for (const auto &[polje, vrijednost] : {std::pair{S::JedCijena, "100"}, std::pair{S::Rabat, "10"},
                                                std::pair{S::Ztr1, "5"}, std::pair{S::Ztr2, "2"}, std::pair{S::Marža, "25"}}) {
            s.polja.PostaviIznos(polje, N(vrijednost));
            QVERIFY(s.ProvjeriPolje(polje).prolazi);
        }
        // 120.4875 with 13 % tax is 136.150875, rounded to the shop's two decimals; the four
        // decimals printed here show that the rounding really took place.
        QCOMPARE(s.polja.Iznos(S::Cijena).UTekst(4), QStringLiteral("136.1500")); // 13 %
        // Changing the tariff must both fetch the new rate and cost the item again: 120.4875 with
        // 25 % tax is 150.609375, so 150.61.
        s.polja.PostaviTekst(S::Tarifa, QStringLiteral("10"));
        QVERIFY(s.ProvjeriPolje(S::Tarifa).prolazi);
        QCOMPARE(s.polja.Iznos(S::Cijena).UTekst(4), QStringLiteral("150.6100")); // 25 %, two decimals of the shop
        QVERIFY(s.Spremi().zatvori);
        QCOMPARE(Stupci(conn), QStringLiteral("1|12|2024|5|2.5000|100.0000|10.0000|5.0000|2.0000|25.0000|150.6100|Kruh bijeli|kom|10|Aleksandar"));
        QCOMPARE(Indeks(conn), QStringList{QStringLiteral("Kruh bijeli|kom|10|150.61")});
        // The remembered tariff was 5 at the start, so 10 here proves that the save replaced it
        // with the tariff of the saved item.
        QCOMPARE(KljučeviPostavki::MalPorSif().Pročitaj(), QStringLiteral("10"));

        // RedniBroj is not among the fifteen columns compared above, so it is read back from the
        // table to reopen the same item.
        const int redniBroj = int(Broj(conn, QStringLiteral("SELECT MAX(RedniBroj) FROM PPRIJEMS")));
        S izmjena;
        Postavi(izmjena, TipRada::Izmjena, redniBroj);
        izmjena.SetEdit(true);
        izmjena.Aktiviraj();
        QCOMPARE(izmjena.polja.Tekst(S::Naziv), QStringLiteral("Kruh bijeli"));
        // The fifteen columns hold the tariff code 10 and not its name, so loading an item has to
        // look the name up again.
        QCOMPARE(izmjena.polja[S::Tarifa].naziv, QStringLiteral("PDV 25%"));
        izmjena.polja.PostaviIznos(S::Količina, N("4"));
        QVERIFY(izmjena.Spremi().zatvori);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS WHERE Količina = 4")), 1L);

        // The flag is set on the item before the editor is activated, so the editor already knows
        // on opening that it may just show the item. In neuspjehPisanja the receipt changes after
        // opening, and the write itself has to notice.
        Izvrši(conn, QStringLiteral("UPDATE PPRIJEMS SET Proknjizen = TRUE"));
        for (int tip : {int(TipRada::Izmjena), int(TipRada::Brisanje)}) {
            S proknjižena;
            Postavi(proknjižena, tip, redniBroj);
            QCOMPARE(proknjižena.Aktiviraj(), GumbSpremi);
            QVERIFY(proknjižena.Proknjižena());
            QCOMPARE(proknjižena.polja.Tekst(S::Naziv), QStringLiteral("Kruh bijeli"));
            QCOMPARE(proknjižena.polja.Iznos(S::Cijena).UTekst(2), QStringLiteral("150.61"));
            QVERIFY(!proknjižena.polja[S::Naziv].omogućeno);
            SkriptiranePoruke poruke;
            poruke.Očekuj(S::PorukaProknjižene);
            QVERIFY(!proknjižena.Spremi().zatvori);
        }
        // The row with quantity 4 is still there, so neither the refused change nor the refused
        // deletion touched it.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS WHERE Količina = 4")), 1L);
    }

    void neuspjehPisanja_data() { DodajPogone(); }
    // A refused write (here: the receipt is gone) keeps the editor open with what was typed and
    // the index as it was; the next save writes the item once. A refused deletion likewise.
    void neuspjehPisanja()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Zaglavlje(conn, 5, 12);
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));
        S s;
        Postavi(s, TipRada::Upis, 0, 99); // no such receipt
        s.Aktiviraj();
        Upiši(s, "Mlijeko", "3", "8", "20");
        // Declared once for the whole test, because both refusals and the successful saves after
        // them are judged by the messages it collects.
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        QVERIFY(!s.Spremi().zatvori);
        QCOMPARE(poruke.Prikazane().first().tekst, QStringLiteral("Dokument više ne postoji. Stavke se ne mogu mijenjati!"));
        QCOMPARE(s.polja.Tekst(S::Naziv), QStringLiteral("Mlijeko"));
        QVERIFY(Indeks(conn).isEmpty());
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS")), 0L);
        // The same editor is pointed at the existing receipt and nothing is typed again. The save
        // that follows can succeed just because the failed one kept the values and left the editor
        // usable.
        s.TekBrojDokumenta = 12;
        QVERIFY(s.Spremi().zatvori);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS")), 1L);
        // 8 plus 20 % margin is 9.60, and 25 % tax makes it 12.00. The index gets its entry now
        // that the item has been written.
        QCOMPARE(Indeks(conn), QStringList{QStringLiteral("Mlijeko|kom|10|12.00")});

        // A deletion refused the same way keeps the editor open and the item; once the receipt
        // may change again the next press deletes it.
        const int redniBroj = int(Broj(conn, QStringLiteral("SELECT RedniBroj FROM PPRIJEMS")));
        S brisanje;
        Postavi(brisanje, TipRada::Brisanje, redniBroj);
        brisanje.Aktiviraj();
        // Done after Aktiviraj on purpose: the editor was opened while deletion was still allowed,
        // so the refusal has to come from the check made when deleting.
        Izvrši(conn, QStringLiteral("UPDATE PPRIJEM SET Knjižen = TRUE")); // transferred meanwhile
        // Forgets the message of the failed save, so that the count of one below belongs to the
        // deletion alone.
        poruke.Očisti();
        poruke.Odgovori();
        QVERIFY(!brisanje.Spremi().zatvori);
        QCOMPARE(poruke.Prikazane().size(), 1);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS")), 1L);
        Izvrši(conn, QStringLiteral("UPDATE PPRIJEM SET Knjižen = FALSE"));
        QVERIFY(brisanje.Spremi().zatvori);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS")), 0L);
    }

    void prvaStavka_data() { DodajPogone(); }
    // With no remembered tariff the picker opens at once; a pick is kept for the next item only
    // once an item is saved, so a cancelled item leaves the memory empty.
    void prvaStavka()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        SkriptiraniDijalozi dijalozi;
        // Queued before Aktiviraj, which opens the picker and waits for it. The cast to a
        // reference throws if some other dialog appears, so a wrong picker can't pass unnoticed.
        dijalozi.Dodaj([](QDialog &d) {
            auto &izbor = dynamic_cast<frmŠifarnik &>(d);
            if (izbor.IzaberiŠifru(QStringLiteral("5")))
                izbor.Izaberi();
            return izbor.result();
        });
        S s;
        Postavi(s, TipRada::Upis);
        QCOMPARE(s.Aktiviraj(), S::Tarifa);
        QCOMPARE(s.polja.Tekst(S::Tarifa), QStringLiteral("5"));
        QCOMPARE(s.polja[S::Tarifa].naziv, QStringLiteral("PDV snižena 13%"));
        // Cancelling after the pick is the point of the test: had the tariff been stored when
        // picked, the setting would exist here.
        s.Prekid();
        QVERIFY(s.IzišaoSaPrekidom);
        QVERIFY(!KljučeviPostavki::MalPorSif().Postoji());
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    void kalkulacija_data() { DodajPogone(); }
    // A typed retail price becomes the margin on leaving its box and the margin decides the
    // price saved; a price below cost warns; a purchase price of 0 is refused.
    void kalkulacija()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("5"));
        S s;
        Postavi(s, TipRada::Upis);
        s.Aktiviraj();
        Upiši(s, "Sok", "1", "7", "0");
        s.polja.PostaviIznos(S::Cijena, N("10"));
        QVERIFY(s.ProvjeriPolje(S::Cijena).prolazi);
        // The margin is worked backwards from the price: 10 without 13 % tax is 8.8496, and
        // divided by the cost of 7 that is 1.264223, a margin of 26.4223 %.
        QCOMPARE(s.polja.Iznos(S::Marža).UTekst(4), QStringLiteral("26.4223"));
        // Leaving the margin box costs forwards again. The rounded margin must give back the typed
        // price of 10, or a price would drift as the user moves through the boxes.
        QVERIFY(s.ProvjeriPolje(S::Marža).prolazi);
        QCOMPARE(s.polja.Iznos(S::Cijena).UTekst(4), QStringLiteral("10.0000"));

        SkriptiranePoruke poruke;
        // 7.56 without 13 % tax is 6.6903, below the cost of 7, which gives -4.4248 %. This is
        // just information: the check still passes and the user may keep the price.
        poruke.Očekuj(QStringLiteral("Marža je negativna i iznosi: -4,4248 Možda ste neke podatke upisali pogrešno!?"));
        s.polja.PostaviIznos(S::Cijena, N("7.56"));
        QVERIFY(s.ProvjeriPolje(S::Cijena).prolazi);
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Informacija);

        poruke.Očekuj(QStringLiteral("Cijena ne može biti nula!"));
        s.polja.PostaviIznos(S::JedCijena, {});
        const IshodProvjere nula = s.ProvjeriPolje(S::JedCijena);
        QVERIFY(!nula.prolazi);
        QCOMPARE(nula.fokus, S::JedCijena);
        // With a cost of 0 the margin can't be divided out. The margin becomes 0 and the focus
        // goes to the purchase price, the box that has to be corrected, though the retail price
        // box was the one being left.
        poruke.Očekuj(QStringLiteral("Greška u izračunavanju marže. Nab cijena je 0."));
        const IshodProvjere marža = s.ProvjeriPolje(S::Cijena);
        QVERIFY(!marža.prolazi);
        QCOMPARE(marža.fokus, S::JedCijena);
        QCOMPARE(s.polja.Iznos(S::Marža), Novac{});
        QCOMPARE(poruke.Preostalo(), 0);
    }

    void artikli_data() { DodajPogone(); }
    // The type-ahead list from the fourth character; a row taken brings its name, unit, tariff
    // and price, and the tariff's rate then costs the item; a message row is not taken.
    void artikli()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("5"));
        cIndexCijena indeks;
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("Kruh bijeli"), QStringLiteral("kg"), QStringLiteral("10"), N("2.5")).Uspjeh());
        S s;
        Postavi(s, TipRada::Upis);
        s.Aktiviraj();
        s.polja.PostaviTekst(S::Naziv, QStringLiteral("Kru"));
        s.PromjenaTeksta(S::Naziv);
        // Three characters are too few, so no search has run and the version of the list is still
        // 0.
        QCOMPARE(s.VerzijaArtikala(), 0);
        // Typed in lower case against the stored "Kruh bijeli", so the search must ignore case.
        s.polja.PostaviTekst(S::Naziv, QStringLiteral("kruh"));
        s.PromjenaTeksta(S::Naziv);
        QCOMPARE(s.Artikli().size(), 1);
        // The margin is entered before the article is taken, so that taking it costs a complete
        // item: 2.50 plus 20 % is 3.00, and the article's 25 % tax makes 3.75. The remembered 13 %
        // would give 3.39.
        s.polja.PostaviIznos(S::Marža, N("20"));
        QCOMPARE(s.UzmiArtikal(0), S::Količina);
        QCOMPARE(s.polja.Tekst(S::Naziv), QStringLiteral("Kruh bijeli"));
        QCOMPARE(s.polja.Tekst(S::JedMjere), QStringLiteral("kg"));
        QCOMPARE(s.polja.Tekst(S::Tarifa), QStringLiteral("10"));
        QCOMPARE(s.polja[S::Tarifa].naziv, QStringLiteral("PDV 25%"));
        QCOMPARE(s.polja.Iznos(S::JedCijena).UTekst(2), QStringLiteral("2.50"));
        QCOMPARE(s.polja.Iznos(S::Cijena).UTekst(2), QStringLiteral("3.75"));
        s.polja.PostaviTekst(S::Naziv, QStringLiteral("Xyzw"));
        s.PromjenaTeksta(S::Naziv);
        // A search without a match still fills the list, with a row that carries the message in
        // place of a name. Taking it must return no box and leave the typed text as it is.
        QCOMPARE(s.Artikli().first().naziv, QStringLiteral("Nema art.sa : Xyzw"));
        QCOMPARE(s.UzmiArtikal(0), QString());
        QCOMPARE(s.polja.Tekst(S::Naziv), QStringLiteral("Xyzw"));
    }

    void dijalog_data() { DodajPogone(); }
    // The real item dialog worked with the keys: F2 in the name box opens the price index,
    // Enter and Down move and cost, the blank name can't be left, Page Down saves; Esc cancels.
    void dijalog()
    {
        NOVA_BAZA(conn);
        QVERIFY(PripremiDijalog(conn));
        std::unique_ptr<PregledStavke> ur = NovaStavka();

        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmMalPrijemniceStPregled &>(d);
            // QVERIFY and QCOMPARE return from the enclosing function without a value when they
            // fail, so they can't stand directly in a script that returns a result. The inner
            // lambda gives them a void function to leave.
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&f));
                QCOMPARE(f.windowTitle(), QStringLiteral("Nova stavka prijemnice"));
                QCOMPARE(Fokusirano(), S::Naziv);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::Naziv); // a blank name holds the focus
                // F2 opens a second dialog from within this script, so its answer has to be in the
                // queue before the key is pressed.
                PrviIzIndeksa(dijalozi);
                // Two letters are below the four that start the type-ahead list, so the article
                // can come just from the index window.
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ja"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                QCOMPARE(Okvir(f, S::Naziv)->text(), QStringLiteral("Jabuke zlatne"));
                QCOMPARE(f.NazivPolja(S::Tarifa)->text(), QStringLiteral("PDV 25%"));
                QCOMPARE(Fokusirano(), S::Količina);
                // The box already holds a quantity of 1 for a new item. The 10 stored at the end
                // shows that typing replaces the old content on entering a box.
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QCOMPARE(Fokusirano(), S::JedCijena);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::Rabat);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                QCOMPARE(Fokusirano(), S::Količina);
                // Five presses lead from the quantity through purchase price, rebate and the two
                // cost boxes to the margin, each passing its check on the way.
                for (int i = 0; i < 5; ++i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::Marža);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::Tarifa);
                // The price from the index, 1.20, plus 20 % is 1.44, and 25 % tax makes 1.80,
                // shown with a decimal comma.
                QCOMPARE(qobject_cast<UnosBroja *>(f.Kontrola(S::Cijena))->text(), QStringLiteral("1,80"));
                Snimi(f, QStringLiteral("stavka-prijemnice.png"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                QVERIFY(!f.isVisible());
            }();
            return 0;
        });
        // Runs the dialog and the script queued for it, and returns once the dialog has closed;
        // what the user left behind is checked after that.
        ur->Prikaži(1);
        QVERIFY(!ur->IzišaoSaPrekidom);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS WHERE Količina = 10 AND VeleProdCj = 1.8")), 1L);

        auto drugi = NovaStavka();
        dijalozi.Dodaj([](QDialog &d) {
            if (QTest::qWaitForWindowActive(&d))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            return 0;
        });
        drugi->Prikaži(1);
        QVERIFY(drugi->IzišaoSaPrekidom);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS")), 1L);
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    void brojKojiNijeBroj_data() { DodajPogone(); }
    // On a machine without regional settings: a price that is no number is refused on leaving its
    // box and on saving, the box keeping its text and the focus; "0,80" is then read and stored.
    void brojKojiNijeBroj()
    {
        NOVA_BAZA(conn);
        QVERIFY(PripremiDijalog(conn));
        // Set before the editor and its dialog are made, because widgets take the default locale
        // when they are created. The comma must still be read as the decimal sign although the
        // system locale is plain C.
        QLocale::setDefault(LokalPrograma::Izaberi(QLocale::c()));
        std::unique_ptr<PregledStavke> ur = NovaStavka();

        const QString nijeBroj = QStringLiteral("Upisana vrijednost nije broj!");
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmMalPrijemniceStPregled &>(d);
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&f));
                PrviIzIndeksa(dijalozi);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ja"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                QCOMPARE(Fokusirano(), S::Količina);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::JedCijena);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0,8x"));
                poruke.Očekuj(nijeBroj);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(poruke.Preostalo(), 0);
                QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Upozorenje);
                QCOMPARE(Fokusirano(), S::JedCijena);
                // The text must stay exactly as typed, so the user can see and correct the
                // mistake; turning it into 0 or back into the old price would hide it.
                QCOMPARE(Okvir(f, S::JedCijena)->text(), QStringLiteral("0,8x"));
                // The save checks it too, and writes nothing.
                poruke.Očekuj(nijeBroj);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                QCOMPARE(poruke.Preostalo(), 0);
                QVERIFY(f.isVisible());
                QCOMPARE(Fokusirano(), S::JedCijena);
                QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS")), 0L);

                // The box was not entered anew and still holds "0,8x", so the text is selected
                // first; otherwise the new characters would be added to the old ones.
                Okvir(f, S::JedCijena)->selectAll();
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0,80"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::Rabat);
                // The purchase price is shown with four decimals, unlike the retail price, which
                // has the two of the shop.
                QCOMPARE(Okvir(f, S::JedCijena)->text(), QStringLiteral("0,8000"));
                Snimi(f, QStringLiteral("stavka-prijemnice-bez-regionalnih-postavki.png"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                QVERIFY(!f.isVisible());
            }();
            return 0;
        });
        ur->Prikaži(1);
        // Besides the two expected refusals no other message may have appeared, in particular none
        // on the final save.
        QVERIFY(!poruke.Neočekivana());
        QVERIFY(!ur->IzišaoSaPrekidom);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS WHERE Količina = 10 AND JedCijena = 0.8")), 1L);
    }
};

// Supplies main with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestPrijemnicaStavka)
#include "tst_prijemnicastavka.moc"
