/*
 * Checks the hand-over of goods from one shop to another: its header, its items and the dialogs
 * for both, on SQLite and PostgreSQL. The header's and the item's logic are first driven directly,
 * box by box, then the same steps are made with keys in the real windows. A saved header leads on
 * to its items, and the tests note that request in g_stavke instead of opening a window. The last
 * test passes the same values to a real items window and follows the amount from the item to the
 * totals row and into the header's row.
 */
#include "BazaPrijema.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"
#include "documents/editors/IndeksCijena.h"
#include "documents/incoming/PrimopredajnicaStavka.h"
#include "documents/incoming/PrimopredajnicaZaglavlje.h"
#include "documents/incoming/frmMalPrimopPregled.h"
#include "documents/incoming/frmMalPrimopStPregled.h"
#include "documents/lists/FilterDokumenata.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/lists/frmMalDokumentiST.h"

#include "KljuceviPostavki.h"
#include "UnosBroja.h"

#include <QDir>
#include <QTableWidget>
#include <QtTest>

using namespace BazaPrijema;
using namespace TestBaza;

namespace {

using Z = PrimopredajnicaZaglavlje;
using S = PrimopredajnicaStavka;

// Inserts a header directly, past the editor and its checks. Company 1 and year 2024 are fixed, so
// the row is found only while the test works in that company and year. The flag goes in as the
// literal TRUE or FALSE, the other values as parameters.
void Primopredajnica(const QString &conn, int predaje, int prima, int broj, bool knjižen = false)
{
    Izvrši(conn, QStringLiteral("INSERT INTO PPRIMOP (BrojPoduzeca, GodinaKnj, SifSklad1, SifSklad2, BrojPrimop, DatumPrimo, Opis, "
                                "Knjižen) VALUES (1, 2024, ?, ?, ?, ?, 'Premještaj', %1)")
                     .arg(knjižen ? QStringLiteral("TRUE") : QStringLiteral("FALSE")),
           {predaje, prima, broj, QDate(2024, 2, 1)});
}

// The key is year, company, number and the giving shop. The receiving shop isn't part of it, so
// one number can't be used twice by a giving shop even for different receivers.
std::shared_ptr<Recordset> Zaglavlja(int predaje, int broj)
{
    return Otvori(QStringLiteral("SELECT * FROM PPRIMOP WHERE GodinaKnj = ? AND BrojPoduzeca = ? AND BrojPrimop = ? AND SifSklad1 = ?"),
                  {DefVarijabli::GodinaKnj, DefVarijabli::BrojPoduzeća, broj, predaje});
}

void Postavi(Z &z, int tipRada, std::shared_ptr<Recordset> rs = {})
{
    z.PostaviITipDokumenta(TipDokumenta::Primopredajnica);
    z.PostaviTipRada(tipRada);
    // Without a recordset the editor gets one that matches nothing, so a new hand-over still has
    // the table's columns to write into.
    z.rsZapisi = rs ? std::move(rs) : Zaglavlja(99999999, 99999999);
    // The boxes are filled from the row only where there is one, and only after the recordset has
    // been set.
    if (tipRada == TipRada::Izmjena || tipRada == TipRada::Brisanje)
        z.PopuniIzZapisa();
}

// Types the shop into its box and leaves it.
IshodProvjere Skladište(Z &z, const QString &polje, const char *šifra)
{
    // Setting the text alone checks nothing. The look-up of the name, the proposed number and the
    // comparison of the two shops are seen only after ProvjeriPolje, whose outcome also names the
    // box to stay in.
    z.polja.PostaviTekst(polje, QString::fromLatin1(šifra));
    return z.ProvjeriPolje(polje);
}

// The items windows opened, with the receiving shop handed to them: "number/shop/kind>receiving".
QStringList g_stavke;
// Empties the list and replaces the opening of items windows by a note. The lambda captures
// nothing and writes to a global, so it stays valid after this function has returned. Call it
// before the first save whose opening is to be checked.
void BilježiStavke()
{
    g_stavke.clear();
    clsMalSt::ZamijeniOtvaranje([](const clsMalSt &s) {
        // For example "8/5/6>6" is hand-over 8 of giving shop 5, document kind 6, received by shop
        // 6. The two sixes mean different things.
        g_stavke << QStringLiteral("%1/%2/%3>%4").arg(s.BrojDokumenta()).arg(s.BrojSkladišta()).arg(s.TipDokumenta()).arg(s.ŠifraKupca());
    });
}

} // namespace

class TestPrimopredajnica : public TestPrograma {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row, so this start and its counterpart in
    // cleanup stay paired even when a check fails.
    void init() { PočniStavke(); }
    void cleanup()
    {
        ZavršiStavke();
        TestPrograma::cleanup();
    }

    void isteTrgovine_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<int>("tipRada");
        // Two databases and three modes make six rows. The mode is cast to int, the type of its
        // column, and its number keeps the tags apart.
        for (const char *pogon : {"sqlite", "postgresql"})
            for (int tip : {int(TipRada::Upis), int(TipRada::Izmjena), int(TipRada::Filtriranje)})
                QTest::newRow(QByteArray(pogon) + ' ' + QByteArray::number(tip)) << pogon << tip;
    }
    // One shop in both boxes is refused on leaving either box, with the focus kept, in every
    // mode; the look-up left holding it still can't be saved or set as a filter.
    void isteTrgovine()
    {
        QFETCH(int, tipRada);
        NOVA_BAZA(conn);
        Pripremi(conn);
        BilježiStavke();
        // Only the change needs this row, but it is there in all modes. The count at the end isn't
        // disturbed by it, as its shops differ.
        Primopredajnica(conn, 5, 6, 7);
        Z z;
        // In the other modes a null recordset goes in, and Postavi turns it into an empty one.
        Postavi(z, tipRada, tipRada == TipRada::Izmjena ? Zaglavlja(5, 7) : nullptr);
        z.Aktiviraj();
        // Shop 5 passes here because the receiving box is still empty or, in a change, holds the 6
        // of the stored row.
        QVERIFY(Skladište(z, Z::SkladištePredaje, "5").prolazi);
        SkriptiranePoruke poruke;
        poruke.Očekuj(Z::PorukaIstihSkladišta);
        // The refused 5 stays in the box. Only the outcome says that the focus may not leave it.
        const IshodProvjere i = Skladište(z, Z::SkladištePrima, "5");
        QVERIFY(!i.prolazi);
        QCOMPARE(i.fokus, Z::SkladištePrima);
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Upozorenje);
        // The other way round: the receiving shop is there first.
        QVERIFY(Skladište(z, Z::SkladištePrima, "6").prolazi);
        poruke.Očekuj(Z::PorukaIstihSkladišta);
        // Now 6 meets 6 from the other side. The focus belongs to the box just left, so it is the
        // giving shop this time.
        QCOMPARE(Skladište(z, Z::SkladištePredaje, "6").fokus, Z::SkladištePredaje);
        // Saved or set as a filter without leaving the box (the focus was kept in it).
        poruke.Očekuj(Z::PorukaIstihSkladišta);
        // Both boxes still hold 6. Spremi has to compare them again itself and, whichever was
        // typed last, sends the focus to the receiving shop.
        const IshodSpremanja spremanje = z.Spremi();
        QVERIFY(!spremanje.zatvori);
        QCOMPARE(spremanje.fokus, Z::SkladištePrima);
        // Three messages were announced, and each of the three refusals must have used one.
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIMOP WHERE SifSklad1 = SifSklad2")), 0L);
        QVERIFY(g_stavke.isEmpty());
    }

    void novaIDuplikat_data() { DodajPogone(); }
    // A new hand-over: the giving shop proposes its next hand-over number (receipts play no
    // part, and leaving the receiving shop proposes none), a missing shop is refused, the
    // duplicate number is named with the year and the editor stays; the corrected save writes
    // one row and opens the items with the receiving shop.
    void novaIDuplikat()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        BilježiStavke();
        // The proposed number must be 7 + 1 = 8. The 30 given out by shop 6 would lead to 31 and
        // the receipt 50 to 51, so a wrong source of numbers shows at once.
        Primopredajnica(conn, 5, 6, 7);
        Primopredajnica(conn, 6, 5, 30);
        Zaglavlje(conn, 5, 50); // a receipt of the giving shop
        Z z;
        Postavi(z, TipRada::Upis);
        QCOMPARE(z.Naslov(), QStringLiteral("Upis nove primopredajnice"));
        QCOMPARE(z.NatpisSpremi(), QStringLiteral("Spremi i idi na stavke"));
        QCOMPARE(z.Aktiviraj(), QString());
        QVERIFY(Skladište(z, Z::SkladištePredaje, "5").prolazi);
        QCOMPARE(z.polja.Tekst(Z::Broj), QStringLiteral("8"));
        QCOMPARE(z.polja[Z::SkladištePredaje].naziv, QStringLiteral("Dućan Centar"));
        {
            // These messages live only inside the braces. The next object starts with an empty
            // list, so its first message is the one about the duplicate.
            SkriptiranePoruke poruke;
            poruke.Očekuj(QStringLiteral("Mora se upisati maloprodaja!"));
            const IshodSpremanja i = z.Spremi();
            QVERIFY(!i.zatvori);
            QCOMPARE(i.fokus, Z::SkladištePrima);
        }
        // The number is emptied so that a proposal on leaving the receiving shop would be visible.
        // With the rows above it would be the 31 of shop 6.
        z.polja.PostaviTekst(Z::Broj, QString());
        QVERIFY(Skladište(z, Z::SkladištePrima, "6").prolazi);
        QCOMPARE(z.polja.Tekst(Z::Broj), QString());
        QCOMPARE(z.polja[Z::SkladištePrima].naziv, QStringLiteral("Dućan Luka"));
        // Number 7 of shop 5 is taken, so the database will refuse the insert.
        z.polja.PostaviTekst(Z::Broj, QStringLiteral("7"));
        z.polja.PostaviTekst(Z::Opis, QStringLiteral("Višak robe"));

        SkriptiranePoruke poruke;
        // The end of the message comes from the database, so it is answered without naming a text,
        // and only its beginning is compared.
        poruke.Odgovori();
        const IshodSpremanja i = z.Spremi();
        QVERIFY(!i.zatvori);
        QCOMPARE(i.fokus, Z::Broj);
        const QString tekst = poruke.Prikazane().first().tekst;
        QVERIFY2(tekst.startsWith(QStringLiteral("Greška! Već postoji dokument: 7/2024 ili postoje podaci koji su u relaciji "
                                                 "sa ovom šifrom !\n-2147217873 ")),
                 qPrintable(tekst));
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Nema);
        z.polja.PostaviTekst(Z::Broj, QStringLiteral("8"));
        // The editor that was refused saves again, so the failed row must not be written a second
        // time along with the corrected one. Three rows are right: the two prepared ones and
        // number 8.
        QVERIFY(z.Spremi().zatvori);
        QCOMPARE(g_stavke, QStringList{QStringLiteral("8/5/6>6")});
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIMOP")), 3L);
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT SifSklad2 || '|' || Opis FROM PPRIMOP WHERE BrojPrimop = 8 AND SifSklad1 = 5"))
                     .toString(),
                 QStringLiteral("6|Višak robe"));
        // The date was never touched, so the stored value is the proposed working day. It is read
        // apart from the texts because databases write dates in different ways.
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT DatumPrimo FROM PPRIMOP WHERE BrojPrimop = 8")).toDate(), QDate(2024, 3, 15));
    }

    void filterIzmjenaBrisanje_data() { DodajPogone(); }
    // Filter mode takes an empty or unknown shop and hands over the boxes and the shops found;
    // a posted hand-over is read-only and its save only opens the items; a change into another
    // hand-over's number is refused and leaves the row, a corrected one re-numbers it; a
    // hand-over is deleted.
    void filterIzmjenaBrisanje()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        BilježiStavke();
        // Hand-over 7 is posted and 8 is open, both from shop 5, so 7 also serves as the taken
        // number further down.
        Primopredajnica(conn, 5, 6, 7, true);
        Primopredajnica(conn, 5, 6, 8);

        Z filter;
        Postavi(filter, TipRada::Filtriranje);
        QCOMPARE(filter.Naslov(), QStringLiteral("Filtriranje primopredajnice"));
        QCOMPARE(filter.NatpisSpremi(), QStringLiteral("Postavi filter"));
        QCOMPARE(filter.Aktiviraj(), Z::GodinaKnj);
        QCOMPARE(filter.polja.Datum(Z::Datum), QDate(2024, 1, 1));
        QCOMPARE(filter.polja.Datum(Z::DatumDo), QDate(2024, 3, 15));
        QVERIFY(filter.polja[Z::PoDatumima].oznaka && filter.polja[Z::PoDatumima].vidljivo);
        QVERIFY(Skladište(filter, Z::SkladištePredaje, "5").prolazi);
        // In a filter an unknown shop passes on leaving the box, while a new hand-over is refused
        // without a valid one.
        QVERIFY(Skladište(filter, Z::SkladištePrima, "999").prolazi);
        QCOMPARE(filter.polja.Tekst(Z::Broj), QString());
        filter.polja.PostaviTekst(Z::Opis, QStringLiteral("višak"));
        QVERIFY(filter.Spremi().zatvori);
        QCOMPARE(filter.cSkladište1Šifra(), 5);
        QCOMPARE(filter.cSkladište1Naziv(), QStringLiteral("Dućan Centar"));
        // The number is that of the shop found, and nothing was found for 999, so it is 0 with an
        // empty name. The typed 999 isn't lost: UlazFiltera hands it on as text, as the next
        // comparison shows.
        QCOMPARE(filter.cSkladište2Šifra(), 0);
        QCOMPARE(filter.cSkladište2Naziv(), QString());
        const UlazFilteraZaglavlja u = filter.UlazFiltera();
        QCOMPARE(u.skladište1 + u'|' + u.skladište1Naziv + u'|' + u.skladište2 + u'|' + u.skladište2Naziv,
                 QStringLiteral("5|Dućan Centar|999|"));
        QCOMPARE(u.tekstovi.value(QStringLiteral("Opis")), QStringLiteral("višak"));
        // What the list's filter makes of it.
        const QString opis = FilterDokumenata::Izgradi(*VrstaDokumentaZaTip(TipDokumenta::Primopredajnica), u).tekst;
        // The list's description names a known shop by code and name, and an unknown one by its
        // code alone.
        QVERIFY2(opis.contains(QStringLiteral(" Maloprodaja predaje: 5 Dućan Centar")) && opis.contains(QStringLiteral(" Maloprodaja prima: 999 "))
                     && opis.contains(QStringLiteral(" Opis: 'višak...' ")),
                 qPrintable(opis));

        Z prebačena;
        Postavi(prebačena, TipRada::Izmjena, Zaglavlja(5, 7));
        prebačena.SetEdit(true);
        QCOMPARE(prebačena.Naslov(), QStringLiteral("Izmjena primopredajnice"));
        // All boxes of a posted hand-over are closed, so the save button gets the focus.
        QCOMPARE(prebačena.Aktiviraj(), GumbSpremi);
        for (const Polje &p : prebačena.polja.Sva())
            QVERIFY2(!p.omogućeno, qPrintable(p.ime));
        QCOMPARE(prebačena.polja[Z::SkladištePrima].naziv, QStringLiteral("Dućan Luka"));
        QVERIFY(prebačena.Spremi().zatvori);
        // The entry carries the receiving shop from the stored row, although nothing was typed in
        // this editor.
        QCOMPARE(g_stavke, QStringList{QStringLiteral("7/5/6>6")});

        Z izmjena;
        Postavi(izmjena, TipRada::Izmjena, Zaglavlja(5, 8));
        izmjena.SetEdit(true);
        QCOMPARE(izmjena.Aktiviraj(), QString());
        QCOMPARE(izmjena.polja.Tekst(Z::Opis), QStringLiteral("Premještaj"));
        // The number can be changed although it is part of the key, so a save may collide with
        // another row of the same giving shop.
        izmjena.polja.PostaviTekst(Z::Broj, QStringLiteral("7"));
        {
            SkriptiranePoruke poruke;
            poruke.Odgovori();
            QVERIFY(!izmjena.Spremi().zatvori);
            QVERIFY(poruke.Prikazane().first().tekst.startsWith(QStringLiteral("Greška! Već postoji dokument: 7/2024 ")));
        }
        // The refused change must leave the row under its old number, neither lost nor half
        // renumbered.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIMOP WHERE BrojPrimop = 8")), 1L);
        izmjena.polja.PostaviTekst(Z::Broj, QStringLiteral("9"));
        // The same editor goes on after the refusal, so its recordset must still point at row 8
        // and accept the new number.
        QVERIFY(izmjena.Spremi().zatvori);
        // Finding both 7 and 9 shows that the row was renumbered, and that the posted one was left
        // alone.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIMOP WHERE BrojPrimop IN (7, 9)")), 2L);

        Z brisanje;
        // The row is now found only under its new number 9. After its deletion just the posted
        // hand-over 7 remains.
        Postavi(brisanje, TipRada::Brisanje, Zaglavlja(5, 9));
        brisanje.SetEdit(false);
        QCOMPARE(brisanje.Naslov(), QStringLiteral("Brisanje primopredajnice"));
        QCOMPARE(brisanje.NatpisSpremi(), QStringLiteral("Obriši"));
        QCOMPARE(brisanje.Aktiviraj(), GumbSpremi);
        QVERIFY(brisanje.Spremi().zatvori);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIMOP")), 1L);
    }

    void stavka_data() { DodajPogone(); }
    // A new item starts with quantity 1, "kom" and the remembered tariff in the giving shop's
    // decimals; 3 × 12.50 shows 37.50, a negative quantity passes and 0 is refused on leaving
    // and on saving; the item is stored under the giving shop, the price index untouched.
    void stavka()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Primopredajnica(conn, 6, 5, 7);
        // The remembered tariff must be stored before Aktiviraj, which proposes it for the new
        // item. Code 10 shows up as "PDV 25%" below.
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));
        cIndexCijena indeks;
        // The index knows the article with its own unit, tariff 5 and price 9.99. It feeds the
        // choice of the article here and later shows whether the save changed the price.
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("Sok od jabuke"), QStringLiteral("l"), QStringLiteral("5"), N("9.99")).Uspjeh());
        S s;
        s.PostaviTipRada(TipRada::Upis);
        // The item gets its context from outside before Aktiviraj: the number and the giving shop
        // form its key, and the receiving shop travels in ŠifraKupca.
        s.TekBrojDokumenta = 7;
        s.BrojSkladišta = 6;
        s.ŠifraKupca = 5;
        s.rsTekStavka = StavkaVrste(TipDokumenta::Primopredajnica, 0);
        QCOMPARE(s.Naslov(), QStringLiteral("Nova stavka"));
        QCOMPARE(s.Aktiviraj(), QString());
        QCOMPARE(s.polja.Iznos(S::Količina), N("1"));
        QCOMPARE(s.polja.Tekst(S::JedMjere), QStringLiteral("kom"));
        QCOMPARE(s.polja[S::Tarifa].naziv, QStringLiteral("PDV 25%"));
        // Shop 6 shows quantities without decimals and prices with one. The price's decimals also
        // end up in a global, so another window can see the setting of the last shop used.
        QCOMPARE(s.polja[S::Količina].decimala, 0);
        QCOMPARE(s.polja[S::JedCijena].decimala, 1);
        QCOMPARE(DefVarijabliMal::BrojDecCijena, 1);

        s.polja.PostaviTekst(S::Naziv, QStringLiteral("Sok od"));
        // The suggestions are looked up when the text changes, so this must come before
        // UzmiArtikal, which takes one of them by its position.
        s.PromjenaTeksta(S::Naziv);
        // Taking the article fills in its full name, unit and tariff and returns the box to go on
        // with. The tariff changes from the remembered 10 to the article's 5.
        QCOMPARE(s.UzmiArtikal(0), S::Količina);
        QCOMPARE(s.polja[S::Tarifa].naziv, QStringLiteral("PDV snižena 13%"));
        s.polja.PostaviIznos(S::Količina, N("3"));
        s.polja.PostaviIznos(S::JedCijena, N("12.5"));
        // The total is worked out on leaving the box, not on setting the amount: 3 × 12.5 = 37.50.
        // Leaving the quantity does the same, so -3 gives -37.50 below.
        QVERIFY(s.ProvjeriPolje(S::JedCijena).prolazi);
        QCOMPARE(s.polja.Iznos(S::UkupanIznos).UTekst(2), QStringLiteral("37.50"));
        s.polja.PostaviIznos(S::Količina, N("-3"));
        QVERIFY(s.ProvjeriPolje(S::Količina).prolazi);
        QCOMPARE(s.polja.Iznos(S::UkupanIznos).UTekst(2), QStringLiteral("-37.50"));
        {
            SkriptiranePoruke poruke;
            // An empty amount counts as zero. Leaving the box and saving refuse it with different
            // texts, so both have to be announced, each just before its step.
            s.polja.PostaviIznos(S::Količina, {});
            poruke.Očekuj(QStringLiteral("Nije upisana količina!"));
            QVERIFY(!s.ProvjeriPolje(S::Količina).prolazi);
            poruke.Očekuj(QStringLiteral("Mora se upisati količina!"));
            QCOMPARE(s.Spremi().fokus, S::Količina);
            // The quantity is put right first. Otherwise the save would stop at it and never get
            // to the missing price.
            s.polja.PostaviIznos(S::Količina, N("3"));
            s.polja.PostaviIznos(S::JedCijena, {});
            poruke.Očekuj(QStringLiteral("Cijena ne može biti nula!"));
            QVERIFY(!s.ProvjeriPolje(S::JedCijena).prolazi);
            // A zero price is reported with the information icon, yet it still keeps the box from
            // being left.
            QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Informacija);
            poruke.Očekuj(QStringLiteral("Jedinična cijena nije upisana!"));
            QCOMPARE(s.Spremi().fokus, S::JedCijena);
            QCOMPARE(poruke.Preostalo(), 0);
        }
        s.polja.PostaviIznos(S::JedCijena, N("12.5"));
        QVERIFY(s.Spremi().zatvori);
        // The row lies under giving shop 6. The unit l and tariff 5 come from the article taken,
        // not from the "kom" and 10 proposed at the start.
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT BrojPoduzeca || '|' || BrojPrimop || '|' || GodinaKnj || '|' || BrojSklad || '|' "
                                                 "|| Naziv || '|' || JedMjere || '|' || TBroj || '|' || Operater FROM PPRIMOPS"))
                     .toString(),
                 QStringLiteral("1|7|2024|6|Sok od jabuke|l|5|Aleksandar"));
        // Amounts are compared as amounts, so zeros that a database adds at the end don't matter.
        QCOMPARE(Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT JedCijena FROM PPRIMOPS"))), N("12.5"));
        QCOMPARE(Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT Količina FROM PPRIMOPS"))), N("3"));
        // The item was saved at 12.5, but the index must keep its 9.99: a hand-over doesn't set
        // prices.
        QCOMPARE(Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT Cijena FROM PINDEXCIJENA"))), N("9.99"));
        // Saving remembers the tariff just used, so the next new item will be offered 5 instead of
        // 10.
        QCOMPARE(KljučeviPostavki::MalPorSif().Pročitaj(), QStringLiteral("5"));
    }

    void dijalozi_data() { DodajPogone(); }
    // The real editors from the factory: the receiving shop equal to the giving one is refused
    // also by Page Down before the box was left; the saved header opens its items with the
    // receiving shop; in the items window a new item of 3 × 12.50 shows 37.50, and the
    // window's totals row and the header's IznosPrimo follow.
    void dijalozi()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        BilježiStavke();
        // The rights below are stored under this name, so it has to be set first and stay the same
        // until the items window is used.
        DefVarijabli::ImeOperatera = QStringLiteral("Ana");
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(TipDokumenta::Primopredajnica);
        for (const char *pravo : {"Pristup", "UpisNovog", "Izmjena", "Brisanje"})
            DodajPravo(conn, DefVarijabli::ImeOperatera, v.programPrava, QString::fromLatin1(pravo));
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));

        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        std::unique_ptr<PregledZaglavlja> zaglavlje = TvornicaUređivača::Zaglavlje(TipDokumenta::Primopredajnica);
        QVERIFY(dynamic_cast<frmMalPrimopPregled *>(zaglavlje.get()));
        // Kind, recordset and mode are all set before the dialog is shown, since its title and
        // first box already depend on them.
        zaglavlje->PostaviITipDokumenta(TipDokumenta::Primopredajnica);
        zaglavlje->rsZapisi = Zaglavlja(99999999, 99999999);
        zaglavlje->PostaviTipRada(TipRada::Upis);
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmMalPrimopPregled &>(d);
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&f));
                QCOMPARE(f.windowTitle(), QStringLiteral("Upis nove primopredajnice"));
                QCOMPARE(Fokusirano(), Z::SkladištePredaje);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), Z::Broj);
                // The table is still empty here, so the giving shop's first number is 1.
                QCOMPARE(Okvir(f, Z::Broj)->text(), QStringLiteral("1"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QCOMPARE(Fokusirano(), Z::SkladištePrima);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
                // The message comes up inside the key press that follows, so it has to be
                // announced first.
                poruke.Očekuj(Z::PorukaIstihSkladišta);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                QVERIFY(f.isVisible());
                QCOMPARE(Fokusirano(), Z::SkladištePrima);
                // The refused 5 is still in the box. Without selecting it, the 6 would be added to
                // it and give another code.
                Okvir(f, Z::SkladištePrima)->selectAll();
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), Z::Datum);
                QCOMPARE(f.NazivPolja(Z::SkladištePrima)->text(), QStringLiteral("Dućan Luka"));
                // Enter passes the proposed date unchanged, and the text typed next goes into the
                // description.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Sezonska roba"));
                Snimi(f, QStringLiteral("zaglavlje-primopredajnice.png"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                QVERIFY(!f.isVisible());
            }();
            return 0;
        });
        zaglavlje->Prikaži(1);
        QVERIFY(!zaglavlje->IzišaoSaPrekidom);
        // One entry only: the first Page Down was refused and must not have led on to the items.
        QCOMPARE(g_stavke, QStringList{QStringLiteral("1/5/6>6")});
        QCOMPARE(poruke.Preostalo(), 0);

        // The save only noted its request, so the items window is set up here by hand with the
        // same values: number 1, giving shop 5, receiving shop 6.
        auto stavke = std::make_unique<frmMalDokumentiST>();
        stavke->PostaviTipSifarnika(TipDokumenta::Primopredajnica);
        stavke->TekBrojDokumenta = 1;
        stavke->BrojSkladišta = 5;
        stavke->ŠifraKupca = 6;
        // Unlike the header's Prikaži(1), this call returns with the window still in use, so the
        // test can go on giving it commands.
        QVERIFY(stavke->Prikaži(0));
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmMalPrimopStPregled &>(d);
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&f));
                QCOMPARE(f.windowTitle(), QStringLiteral("Nova stavka"));
                // The items window must pass the receiving shop on to the editor of a single item.
                QCOMPARE(f.Stavka().ŠifraKupca, 6);
                QCOMPARE(Fokusirano(), S::Naziv);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kruh polubijeli"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::JedMjere);
                QCOMPARE(Okvir(f, S::JedMjere)->text(), QStringLiteral("kom"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                // The typed 3 has to replace the proposed quantity of 1. If it were added to it,
                // the total below would not be 37,50.
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::JedCijena);
                // The boxes take and show a decimal comma, whereas the amounts written in the test
                // with N use a point.
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12,5"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::Tarifa);
                QCOMPARE(qobject_cast<UnosBroja *>(f.Kontrola(S::UkupanIznos))->text(), QStringLiteral("37,50"));
                Snimi(f, QStringLiteral("stavka-primopredajnice.png"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                QVERIFY(!f.isVisible());
            }();
            return 0;
        });
        // The command opens the item's editor and runs the script queued above before it returns,
        // so the list can be checked right after it.
        QVERIFY(stavke->Izvrši(frmMalDokumentiST::Novi));
        QCOMPARE(dijalozi.Preostalo(), 0);
        // The same 37.5 must arrive in three steps: the new row in the list, the totals row above
        // its column, and IznosPrimo in the stored header. A later change to the saving of items
        // has to keep all three in step.
        QCOMPARE(stavke->Model()->rowCount(), 1);
        QCOMPARE(stavke->lvSuma->item(0, 1)->text(), QStringLiteral("37,50"));
        QCOMPARE(Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT IznosPrimo FROM PPRIMOP WHERE BrojPrimop = 1"))), N("37.5"));
        // The article was typed by hand and isn't in the index, and saving the item must not add
        // it.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PINDEXCIJENA")), 0L);
    }
};

// Both test sources define main through this macro, so each has to be built as a program of its
// own.
QTEST_MAIN(TestPrimopredajnica)
#include "tst_primopredajnica.moc"
