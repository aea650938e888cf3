#include "BazaPrijema.h"
#include "DrugoRadnoMjesto.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TipkanjeUPolje.h"
#include "TestPrograma.h"
#include "documents/editors/IndeksCijena.h"
#include "documents/incoming/NivelacijaStavka.h"
#include "documents/incoming/NivelacijaZaglavlje.h"
#include "documents/editors/frmMalIzborIndexa.h"
#include "documents/incoming/frmMalNivelacijePregled.h"
#include "documents/incoming/frmMalNivelacijeStPregled.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/lists/frmMalDokumentiST.h"

#include "KljuceviPostavki.h"
#include "Sat.h"
#include "UnosBroja.h"
#include "UnosDatuma.h"

#include <QClipboard>
#include <QDir>
#include <QScopeGuard>
#include <QTableWidget>
#include <QtTest>

using namespace BazaPrijema;
using namespace TestBaza;

namespace {

using Z = NivelacijaZaglavlje;
using S = NivelacijaStavka;

void Nivelacija(const QString &conn, int skladište, int broj, bool knjižen = false)
{
    Izvrši(conn, QStringLiteral("INSERT INTO PNIVELAC (BrojPoduzeca, GodinaKnj, BrojSklad, RbNivelac, DatumNivel, SvrhaNivel, Knjižen) "
                                "VALUES (1, 2024, ?, ?, ?, 'Akcija', %1)")
                     .arg(knjižen ? QStringLiteral("TRUE") : QStringLiteral("FALSE")),
           {skladište, broj, QDate(2024, 2, 1)});
}

// Price change 3 of shop 5 with an operator who may do everything with its items and tariff 10
// as the items' default.
void PripremiStavkeNivelacije(const QString &conn)
{
    Pripremi(conn);
    Nivelacija(conn, 5, 3);
    DefVarijabli::ImeOperatera = QStringLiteral("Ana");
    const VrstaDokumenta &v = *VrstaDokumentaZaTip(TipDokumenta::Nivelacija);
    for (const char *pravo : {"Pristup", "UpisNovog", "Izmjena", "Brisanje"})
        DodajPravo(conn, DefVarijabli::ImeOperatera, v.programPrava, QString::fromLatin1(pravo));
    KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));
}

// The items window of that price change, opened (nullptr when it would not open).
std::unique_ptr<frmMalDokumentiST> OtvoriStavkeNivelacije()
{
    auto f = std::make_unique<frmMalDokumentiST>();
    f->PostaviTipSifarnika(TipDokumenta::Nivelacija);
    f->TekBrojDokumenta = 3;
    f->BrojSkladišta = 5;
    return f->Prikaži(0) ? std::move(f) : nullptr;
}

std::shared_ptr<Recordset> Zaglavlja(int skladište, int broj)
{
    return Otvori(QStringLiteral("SELECT * FROM PNIVELAC WHERE GodinaKnj = ? AND BrojPoduzeca = ? AND RbNivelac = ? AND BrojSklad = ?"),
                  {DefVarijabli::GodinaKnj, DefVarijabli::BrojPoduzeća, broj, skladište});
}

// The program's own header editor of a new price change, as the list's "Nova" opens it.
std::unique_ptr<PregledZaglavlja> NovaNivelacija()
{
    std::unique_ptr<PregledZaglavlja> zaglavlje = TvornicaUređivača::Zaglavlje(TipDokumenta::Nivelacija);
    zaglavlje->rsZapisi = Zaglavlja(99999999, 99999999);
    zaglavlje->PostaviTipRada(TipRada::Upis);
    return zaglavlje;
}

// A new price change entered through that editor: doOpisa works the window from its first
// field to the description, then "Akcija" and Page Down save it. spremljen: the date of the
// saved header.
void UnesiNovuNivelaciju(const QString &conn, const std::function<void(QDialog &)> &doOpisa, QDate &spremljen)
{
    SkriptiraniDijalozi dijalozi;
    std::unique_ptr<PregledZaglavlja> zaglavlje = NovaNivelacija();
    dijalozi.Dodaj([&](QDialog &d) {
        [&] {
            QVERIFY(QTest::qWaitForWindowActive(&d));
            doOpisa(d);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Akcija"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            QVERIFY(!d.isVisible());
        }();
        return 0;
    });
    zaglavlje->Prikaži(1);
    QVERIFY(!zaglavlje->IzišaoSaPrekidom);
    QCOMPARE(dijalozi.Preostalo(), 0);
    spremljen = Vrijednost(conn, QStringLiteral("SELECT DatumNivel FROM PNIVELAC WHERE RbNivelac = 1 AND BrojSklad = 5")).toDate();
}

void Postavi(Z &z, int tipRada, std::shared_ptr<Recordset> rs)
{
    z.PostaviTipRada(tipRada);
    z.rsZapisi = std::move(rs);
    if (tipRada == TipRada::Izmjena || tipRada == TipRada::Brisanje)
        z.PopuniIzZapisa();
}

// An item editor's logic as the items window sets it up for price change 3 of shop 5.
void Postavi(S &s, int tipRada, int redniBroj = 0)
{
    PostaviStavku(s, TipDokumenta::Nivelacija, tipRada, 3, 5, redniBroj);
}

void Cijene(S &s, const char *količina, const char *stara, const char *nova)
{
    s.polja.PostaviIznos(S::Količina, N(količina));
    s.polja.PostaviIznos(S::StaraCijena, N(stara));
    s.polja.PostaviIznos(S::NovaCijena, N(nova));
}

QString Razlika(const S &s)
{
    return s.polja.Iznos(S::Razlika).UTekst(2) + u'|' + s.polja.Iznos(S::UkupanIznos).UTekst(2);
}

// The index price of a name, with 2 decimals ("" when the name is not there).
QString CijenaUIndeksu(const QString &conn, const QString &naziv)
{
    const QVariant v = Vrijednost(conn, QStringLiteral("SELECT Cijena FROM PINDEXCIJENA WHERE Naziv = ?"), {naziv});
    return v.isValid() && !v.isNull() ? Novac::Iz(v).UTekst(2) : QString();
}

} // namespace

class TestNivelacija : public TestPrograma {
    Q_OBJECT
private slots:
    void init() { PočniStavke(); }
    void cleanup()
    {
        ZavršiStavke();
        TestPrograma::cleanup();
    }

    void novaIDuplikat_data() { DodajPogone(); }
    // A new price change: the shop proposes its next price-change number (other kinds' numbers
    // play no part), a missing shop is refused with its own text, the duplicate number is named
    // with the year and the editor stays; the corrected number saves one row and opens its items.
    void novaIDuplikat()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Nivelacija(conn, 5, 3);
        Zaglavlje(conn, 5, 40); // a receipt of the shop
        Z z;
        Postavi(z, TipRada::Upis, Zaglavlja(99999999, 99999999));
        QCOMPARE(z.Naslov(), QStringLiteral("Upis nove nivelacije"));
        QCOMPARE(z.NatpisSpremi(), QStringLiteral("Spremi i idi na stavke"));
        QCOMPARE(z.Aktiviraj(), QString());
        z.polja.PostaviTekst(Z::Broj, QStringLiteral("4"));
        {
            SkriptiranePoruke poruke;
            poruke.Očekuj(QStringLiteral("Mora se upisati skladište!"));
            const IshodSpremanja i = z.Spremi();
            QVERIFY(!i.zatvori);
            QCOMPARE(i.fokus, Z::Skladište);
            QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
        }
        z.polja.PostaviTekst(Z::Broj, QString());
        z.polja.PostaviTekst(Z::Skladište, QStringLiteral("5"));
        QVERIFY(z.ProvjeriPolje(Z::Skladište).prolazi);
        QCOMPARE(z.polja[Z::Skladište].naziv, QStringLiteral("Dućan Centar"));
        QCOMPARE(z.polja.Tekst(Z::Broj), QStringLiteral("4"));
        // Another shop keeps the number already there.
        z.polja.PostaviTekst(Z::Skladište, QStringLiteral("6"));
        QVERIFY(z.ProvjeriPolje(Z::Skladište).prolazi);
        QCOMPARE(z.polja.Tekst(Z::Broj), QStringLiteral("4"));
        z.polja.PostaviTekst(Z::Skladište, QStringLiteral("5"));
        QVERIFY(z.ProvjeriPolje(Z::Skladište).prolazi);
        z.polja.PostaviTekst(Z::Broj, QStringLiteral("3"));
        z.polja[Z::Datum].datum = QDate(2024, 3, 10);
        z.polja.PostaviTekst(Z::Opis, QStringLiteral("Sniženje"));

        SkriptiranePoruke poruke;
        poruke.Odgovori();
        const IshodSpremanja i = z.Spremi();
        QVERIFY(!i.zatvori);
        QCOMPARE(i.fokus, Z::Broj);
        const QString tekst = poruke.Prikazane().first().tekst;
        QVERIFY2(tekst.startsWith(QStringLiteral("Greška! Već postoji nivelacija: 3/2024 ili postoje podaci koji su u relaciji "
                                                 "sa ovom šifrom !\n-2147217873 ")),
                 qPrintable(tekst));
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Nema);
        QVERIFY(g_otvoreneStavke.isEmpty());
        z.polja.PostaviTekst(Z::Broj, QStringLiteral("4"));
        QVERIFY(z.Spremi().zatvori);
        QCOMPARE(g_otvoreneStavke, QStringList{QStringLiteral("4/5/4")});
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PNIVELAC")), 2L);
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT SvrhaNivel FROM PNIVELAC WHERE RbNivelac = 4 AND BrojSklad = 5")).toString(),
                 QStringLiteral("Sniženje"));
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT DatumNivel FROM PNIVELAC WHERE RbNivelac = 4")).toDate(), QDate(2024, 3, 10));
    }

    void izmjenaFilterBrisanje_data() { DodajPogone(); }
    // A posted price change is shown read-only and its save only opens the items; the filter
    // takes an empty shop and hands over what was typed; a delete removes the header.
    void izmjenaFilterBrisanje()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Nivelacija(conn, 5, 3, true);

        Z prebačena;
        Postavi(prebačena, TipRada::Izmjena, Zaglavlja(5, 3));
        prebačena.SetEdit(true);
        QCOMPARE(prebačena.Naslov(), QStringLiteral("Izmjena nivelacije"));
        QCOMPARE(prebačena.polja.Tekst(Z::Opis), QStringLiteral("Akcija"));
        QCOMPARE(prebačena.Aktiviraj(), GumbSpremi);
        for (const Polje &p : prebačena.polja.Sva())
            QVERIFY2(!p.omogućeno, qPrintable(p.ime));
        QVERIFY(prebačena.Spremi().zatvori);
        QCOMPARE(g_otvoreneStavke, QStringList{QStringLiteral("3/5/4")});

        Z filter;
        filter.PostaviTipRada(TipRada::Filtriranje);
        QCOMPARE(filter.Naslov(), QStringLiteral("Filtriranje nivelacija"));
        QCOMPARE(filter.Aktiviraj(), Z::GodinaKnj);
        QCOMPARE(filter.polja.Datum(Z::Datum), QDate(2024, 1, 1));
        QCOMPARE(filter.polja.Datum(Z::DatumDo), QDate(2024, 3, 15));
        QVERIFY(filter.polja[Z::PoDatumima].oznaka && filter.polja[Z::PoDatumima].vidljivo);
        QVERIFY(filter.ProvjeriPolje(Z::Skladište).prolazi);
        filter.polja.PostaviTekst(Z::Opis, QStringLiteral("akc"));
        QVERIFY(filter.Spremi().zatvori);
        const UlazFilteraZaglavlja u = filter.UlazFiltera();
        QCOMPARE(u.skladište1, QString());
        QCOMPARE(u.tekstovi.value(QStringLiteral("SvrhaNivel")), QStringLiteral("akc"));
        QCOMPARE(filter.cSkladište.Šifra(), 0);

        Z brisanje;
        Postavi(brisanje, TipRada::Brisanje, Zaglavlja(5, 3));
        QCOMPARE(brisanje.Naslov(), QStringLiteral("Brisanje nivelacije"));
        QCOMPARE(brisanje.Aktiviraj(), GumbSpremi);
        QVERIFY(brisanje.Spremi().zatvori);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PNIVELAC")), 0L);
    }

    void razlika_data() { DodajPogone(); }
    // The difference and its total follow the boxes as they are left: 10.00 → 12.50 × 4 gives
    // 2.50 and 10.00, a lower price a negative difference; the old price is the start of a new
    // price not yet typed, equal prices are refused on leaving and on saving with their own
    // texts, and a 0 price or quantity can't be left.
    void razlika()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Nivelacija(conn, 5, 3);
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));
        S s;
        Postavi(s, TipRada::Upis);
        QCOMPARE(s.Naslov(), QStringLiteral("Nova stavka nivelacije"));
        s.Aktiviraj();
        QCOMPARE(s.polja[S::StaraCijena].decimala, 2);
        QCOMPARE(s.polja[S::NovaCijena].decimala, 2);
        s.polja.PostaviTekst(S::Naziv, QStringLiteral("Kava"));
        Cijene(s, "4", "10", "0");
        QVERIFY(s.ProvjeriPolje(S::StaraCijena).prolazi);
        QCOMPARE(s.polja.Iznos(S::NovaCijena), N("10"));
        QCOMPARE(Razlika(s), QStringLiteral("0.00|0.00"));

        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Ista stara i nova cijena. Greška. Ispravite!"));
        QCOMPARE(s.ProvjeriPolje(S::NovaCijena).fokus, S::NovaCijena);
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Informacija);
        poruke.Očekuj(QStringLiteral("Stara i nova cijena jednake. Moraju biti različite, inače nivelacija nema smisla. "));
        const IshodSpremanja jednake = s.Spremi();
        QVERIFY(!jednake.zatvori);
        QCOMPARE(jednake.fokus, S::NovaCijena);
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Upozorenje);

        // Both refusals in turn when the new price is 0 and so is the old one.
        Cijene(s, "4", "0", "0");
        poruke.Očekuj(QStringLiteral("Nova cijena ne može biti nula!"));
        poruke.Očekuj(QStringLiteral("Ista stara i nova cijena. Greška. Ispravite!"));
        QVERIFY(!s.ProvjeriPolje(S::NovaCijena).prolazi);
        poruke.Očekuj(QStringLiteral("Cijena ne može biti nula!"));
        QCOMPARE(s.ProvjeriPolje(S::StaraCijena).fokus, S::StaraCijena);
        poruke.Očekuj(QStringLiteral("Nije upisana količina!"));
        Cijene(s, "0", "10", "12.5");
        QCOMPARE(s.ProvjeriPolje(S::Količina).fokus, S::Količina);
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Upozorenje);
        QCOMPARE(poruke.Preostalo(), 0);

        Cijene(s, "4", "10", "12.5");
        QVERIFY(s.ProvjeriPolje(S::NovaCijena).prolazi);
        QCOMPARE(Razlika(s), QStringLiteral("2.50|10.00"));
        s.polja.PostaviIznos(S::NovaCijena, N("8"));
        QVERIFY(s.ProvjeriPolje(S::NovaCijena).prolazi);
        QCOMPARE(Razlika(s), QStringLiteral("-2.00|-8.00"));
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PNIVESTA")), 0L);
    }

    void spremanjeIIndeks_data() { DodajPogone(); }
    // An article taken from the list brings its index price, rounded to 2 decimals, as the old
    // price and its tariff as the item's; the saved item's columns; the new price becomes the
    // index price (proposed as the old price next time). A write the database refuses keeps the
    // editor and leaves the index as it was.
    void spremanjeIIndeks()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Nivelacija(conn, 5, 3);
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));
        cIndexCijena indeks;
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("Kava mljevena"), QStringLiteral("kg"), QStringLiteral("5"), N("12.3456")).Uspjeh());

        S neuspjeh;
        Postavi(neuspjeh, TipRada::Upis);
        neuspjeh.TekBrojDokumenta = 99; // no such price change
        neuspjeh.Aktiviraj();
        neuspjeh.polja.PostaviTekst(S::Naziv, QStringLiteral("Kava mljevena"));
        Cijene(neuspjeh, "2", "12.35", "14");
        {
            SkriptiranePoruke poruke;
            poruke.Odgovori();
            QVERIFY(!neuspjeh.Spremi().zatvori);
            QCOMPARE(poruke.Prikazane().first().tekst, QStringLiteral("Dokument više ne postoji. Stavke se ne mogu mijenjati!"));
        }
        QCOMPARE(CijenaUIndeksu(conn, QStringLiteral("Kava mljevena")), QStringLiteral("12.35"));

        S s;
        Postavi(s, TipRada::Upis);
        s.Aktiviraj();
        s.polja.PostaviTekst(S::Naziv, QStringLiteral("kava"));
        s.PromjenaTeksta(S::Naziv);
        QCOMPARE(s.UzmiArtikal(0), S::Količina);
        QCOMPARE(s.polja.Iznos(S::StaraCijena).UTekst(4), QStringLiteral("12.3500"));
        QCOMPARE(s.polja[S::Tarifa].naziv, QStringLiteral("PDV snižena 13%"));
        s.polja.PostaviIznos(S::Količina, N("2.5"));
        s.polja.PostaviIznos(S::NovaCijena, N("13.2"));
        QVERIFY(s.ProvjeriPolje(S::NovaCijena).prolazi);
        QCOMPARE(Razlika(s), QStringLiteral("0.85|2.12")); // 2.125 to even
        QVERIFY(s.Spremi().zatvori);
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT BrojPoduzeca || '|' || RbNivelac || '|' || GodinaKnj || '|' || BrojSklad || '|' "
                                                 "|| Naziv || '|' || JedMjere || '|' || TBroj || '|' || Operater FROM PNIVESTA"))
                     .toString(),
                 QStringLiteral("1|3|2024|5|Kava mljevena|kg|5|Aleksandar"));
        QCOMPARE(Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT StaraCijena FROM PNIVESTA"))), N("12.35"));
        QCOMPARE(Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT NovaCijena FROM PNIVESTA"))), N("13.2"));
        QCOMPARE(Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT Količina FROM PNIVESTA"))), N("2.5"));
        QCOMPARE(CijenaUIndeksu(conn, QStringLiteral("Kava mljevena")), QStringLiteral("13.20"));
        QCOMPARE(KljučeviPostavki::MalPorSif().Pročitaj(), QStringLiteral("5"));

        S sljedeća;
        Postavi(sljedeća, TipRada::Upis);
        sljedeća.Aktiviraj();
        sljedeća.polja.PostaviTekst(S::Naziv, QStringLiteral("Kava"));
        sljedeća.PromjenaTeksta(S::Naziv);
        sljedeća.UzmiArtikal(0);
        QCOMPARE(sljedeća.polja.Iznos(S::StaraCijena), N("13.2"));

        const int redniBroj = int(Broj(conn, QStringLiteral("SELECT MAX(RedniBroj) FROM PNIVESTA")));
        S izmjena;
        Postavi(izmjena, TipRada::Izmjena, redniBroj);
        izmjena.SetEdit(true);
        izmjena.Aktiviraj();
        QCOMPARE(izmjena.Naslov(), QStringLiteral("Izmjena stavke nivelacije"));
        QCOMPARE(Razlika(izmjena), QStringLiteral("0.85|2.12"));
    }

    void zbrojeviUIstomUpisu_data() { DodajPogone(); }
    // The header's totals go into the item's own write: a header that refuses them takes the
    // item back too, the editor says why and stays open with the item pending, and the same
    // save, once the header takes them, writes the item and its totals together.
    void zbrojeviUIstomUpisu()
    {
        NOVA_BAZA(conn);
        QFETCH(QString, pogon);
        PripremiStavkeNivelacije(conn);
        auto stavke = OtvoriStavkeNivelacije();
        QVERIFY(stavke);
        Odbijaj(conn, QStringLiteral("UPDATE"), QStringLiteral("PNIVELAC"), QStringLiteral("zaglavlje zaključano"));

        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<DijalogUredivaca &>(d);
            [&] {
                Upiši(f, S::Naziv, QStringLiteral("Čaj"));
                Upiši(f, S::Količina, QStringLiteral("2"));
                Upiši(f, S::StaraCijena, QStringLiteral("10"));
                Upiši(f, S::NovaCijena, QStringLiteral("12,5"));
                f.Spremi();
                QVERIFY(f.isVisible());
                QCOMPARE(poruke.Prikazane().size(), 1);
                QVERIFY2(poruke.Prikazane().first().tekst.contains(QStringLiteral("zaglavlje zaključano")),
                         qPrintable(poruke.Prikazane().first().tekst));
                QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PNIVESTA")), 0L);
                Izvrši(conn, QStringLiteral("DROP TRIGGER odbij_update_pnivelac")
                                 + (pogon == QLatin1String("postgresql") ? QStringLiteral(" ON PNIVELAC") : QString()));
                f.Spremi();
                QVERIFY(!f.isVisible());
            }();
            if (f.isVisible())
                f.Prekini();
            return 0;
        });
        QVERIFY(stavke->Izvrši(frmMalDokumentiST::Novi));
        QCOMPARE(dijalozi.Preostalo(), 0);
        QCOMPARE(poruke.Prikazane().size(), 1);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PNIVESTA")), 1L);
        QCOMPARE(stavke->Model()->rowCount(), 1);
        QCOMPARE(Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT IznosNivel FROM PNIVELAC"))), N("5"));
    }

    void dvaRadnaMjesta_data() { DodajPogone(); }
    // Two workplaces' items windows on one price change (1 × (30 − 10)), each open before the
    // other writes: whatever one adds, changes or deletes, the header's IznosNivel and IznosPP
    // are those of every item the document holds (a 25 % tariff: the tax is a fifth), and the
    // window that wrote lists them all. A load whose header the other workplace holds, an item
    // and wrong totals written and not yet committed, waits for it within the lock wait and
    // writes the totals of every item, the other's included.
    void dvaRadnaMjesta()
    {
        NOVA_BAZA(conn);
        QFETCH(QString, pogon);
        PripremiStavkeNivelacije(conn);
        const QString novaStavka = QStringLiteral("INSERT INTO PNIVESTA (BrojPoduzeca, RbNivelac, GodinaKnj, BrojSklad, Naziv, JedMjere, "
                                                  "Količina, TBroj, StaraCijena, NovaCijena) VALUES (1, 3, 2024, 5, 'Kava', 'kom', 1, "
                                                  "'10', 10, 30)");
        Izvrši(conn, novaStavka);
        auto a = OtvoriStavkeNivelacije();
        auto b = OtvoriStavkeNivelacije();
        QVERIFY(a && b);

        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        poruke.Odgovori(Poruke::Odgovor::Da);
        // The item editor: the boxes given filled in (none for a deletion), then saved.
        const auto urednik = [&](QList<QPair<QString, QString>> okviri) {
            dijalozi.Dodaj([&, okviri](QDialog &d) {
                auto &f = dynamic_cast<DijalogUredivaca &>(d);
                for (const auto &[ime, tekst] : okviri)
                    Upiši(f, ime, tekst);
                f.Spremi();
                if (f.isVisible())
                    f.Prekini();
                return 0;
            });
        };
        const QList<QPair<QString, QString>> čaj{{S::Naziv, QStringLiteral("Čaj")}, {S::Količina, QStringLiteral("1")},
                                                  {S::StaraCijena, QStringLiteral("5")}, {S::NovaCijena, QStringLiteral("15")}};
        const auto stanje = [&] {
            const Novac stavke = Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT SUM((NovaCijena - StaraCijena) * Količina) FROM PNIVESTA")));
            return QStringLiteral("stavke %1, zaglavlje %2, porez %3")
                .arg(stavke.UTekst(2),
                     Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT IznosNivel FROM PNIVELAC"))).UTekst(2),
                     Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT IznosPP FROM PNIVELAC"))).UTekst(2));
        };
        const auto očekuj = [&](const frmMalDokumentiST &f, const char *stavke, const char *porez, int redova) {
            QCOMPARE(stanje(), QStringLiteral("stavke %1, zaglavlje %1, porez %2").arg(QLatin1String(stavke), QLatin1String(porez)));
            QCOMPARE(f.Model()->rowCount(), redova);
            QCOMPARE(f.Sume().SumaIznos, N(stavke));
        };

        urednik(čaj);
        QVERIFY(b->Izvrši(frmMalDokumentiST::Novi));
        očekuj(*b, "30.00", "6.00", 2);
        urednik(čaj);
        QVERIFY(a->Izvrši(frmMalDokumentiST::Novi));
        očekuj(*a, "40.00", "8.00", 3);

        // B changes the first item's quantity, then A adds.
        b->OdaberiRed(0);
        urednik({{S::Količina, QStringLiteral("3")}});
        QVERIFY(b->Izvrši(frmMalDokumentiST::Izmjena));
        očekuj(*b, "80.00", "16.00", 3);
        urednik(čaj);
        QVERIFY(a->Izvrši(frmMalDokumentiST::Novi));
        očekuj(*a, "90.00", "18.00", 4);

        // B deletes an item, then A deletes another.
        b->OdaberiRed(1);
        urednik({});
        QVERIFY(b->Izvrši(frmMalDokumentiST::Brisanje));
        očekuj(*b, "80.00", "16.00", 3);
        a->OdaberiRed(3);
        urednik({});
        QVERIFY(a->Izvrši(frmMalDokumentiST::Brisanje));
        očekuj(*a, "70.00", "14.00", 2);
        QCOMPARE(dijalozi.Preostalo(), 0);

        // The other workplace: the header locked as a write of items locks it, an item added and
        // wrong totals written, committed once this window's load is seen waiting. The load read
        // what the other committed, and its totals are those of the items.
        const int bilo = cRadSaBazom().VrijemeČekanjaVeze();
        const auto vratiČekanje = qScopeGuard([bilo] { cRadSaBazom().PostaviVrijemeČekanjaVeze(bilo); });
        cRadSaBazom().PostaviVrijemeČekanjaVeze(120);
        DrugoRadnoMjesto drugo(conn, [&](cRadSaBazom &baza) {
            return baza.IzvršiSQL(QString(), QStringLiteral("SELECT Knjižen FROM PNIVELAC") + baza.DijalektZa(QString()).ZaključajRedove())
                && baza.IzvršiSQL(QString(), novaStavka) && baza.IzvršiSQL(QString(), QStringLiteral("UPDATE PNIVELAC SET IznosNivel = 999, IznosPP = 1"));
        });
        QVERIFY(drugo.Drži());
        const qsizetype prikazano = poruke.Prikazane().size();
        QVERIFY(b->Izvrši(frmMalDokumentiST::Osvjezi));
        QVERIFY(drugo.PotvrdaPoslana());
        QVERIFY(drugo.Završi());
        očekuj(*b, "90.00", "18.00", 3);
        QCOMPARE(poruke.Prikazane().size(), prikazano);
    }

    void zaglavljeDrugogaRadnogMjesta_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<bool>("prebačen");
        QTest::addColumn<bool>("prebacuje");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            QTest::addRow("%s prebačen", pogon) << QString::fromLatin1(pogon) << true << false;
            QTest::addRow("%s otvoren", pogon) << QString::fromLatin1(pogon) << false << false;
            QTest::addRow("%s prebačen dok čeka", pogon) << QString::fromLatin1(pogon) << false << true;
        }
    }
    // Another workplace holds the header (a posting run or a transfer keeps it locked until it
    // ends; on the embedded engine any write holds the whole database). Opening the items window
    // reads a transferred document's items without waiting for that lock: they are shown with no
    // message while the other still holds it. An open document's items are shown too once the
    // lock wait (1 s) has passed, with the information that the totals weren't written, once; the
    // header keeps its old totals until "Osvježi", after the other has let go, writes those of
    // the items. One the other transfers while the load waits for it is caught under the lock:
    // its items are shown, its header keeps what it was booked with.
    void zaglavljeDrugogaRadnogMjesta()
    {
        NOVA_BAZA(conn);
        QFETCH(bool, prebačen);
        QFETCH(bool, prebacuje);
        PripremiStavkeNivelacije(conn);
        // 1 × (30 − 10) and 2 × (15 − 5) at 25 %: 40.00, the tax a fifth of it.
        for (const char *stavka : {"'Kava', 'kom', 1, '10', 10, 30", "'Čaj', 'kom', 2, '10', 5, 15"})
            Izvrši(conn, QStringLiteral("INSERT INTO PNIVESTA (BrojPoduzeca, RbNivelac, GodinaKnj, BrojSklad, Naziv, JedMjere, Količina, "
                                        "TBroj, StaraCijena, NovaCijena) VALUES (1, 3, 2024, 5, %1)")
                             .arg(QLatin1String(stavka)));
        Izvrši(conn, QStringLiteral("UPDATE PNIVELAC SET IznosNivel = 7, IznosPP = 1, Knjižen = %1")
                         .arg(prebačen ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
        const auto zaglavlje = [&] {
            return Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT IznosNivel FROM PNIVELAC"))).UTekst(2) + u'|'
                + Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT IznosPP FROM PNIVELAC"))).UTekst(2);
        };
        const auto ukupno = [](const frmMalDokumentiST &f) {
            QStringList red;
            for (int c = 0; c < f.lvSuma->columnCount(); ++c)
                red.append(f.lvSuma->item(0, c) ? f.lvSuma->item(0, c)->text() : QString());
            return red;
        };
        const QStringList zbrojStavki{QStringLiteral("Novi+Proknjiženo"), N("40").ULokalniTekst(2), N("8").ULokalniTekst(2), QStringLiteral("2")};
        const QString nijeSpremljeno = QStringLiteral("Nije uspjelo spremanje iznosa u dokumentu. Ponovo uđite u stavke da bi se "
                                                      "ažurirali iznosi u knjizi dokumenta!");
        const QStringList poruka = prebačen || prebacuje ? QStringList{} : QStringList{nijeSpremljeno};
        const int bilo = cRadSaBazom().VrijemeČekanjaVeze();
        const auto vratiČekanje = qScopeGuard([bilo] { cRadSaBazom().PostaviVrijemeČekanjaVeze(bilo); });
        // The transfer lets go once the load waits, well within the wait.
        cRadSaBazom().PostaviVrijemeČekanjaVeze(prebacuje ? 120 : 1);

        DrugoRadnoMjesto drugo(
            conn,
            [prebacuje](cRadSaBazom &baza) {
                return baza.IzvršiSQL(QString(), QStringLiteral("SELECT Knjižen FROM PNIVELAC") + baza.DijalektZa(QString()).ZaključajRedove())
                    && (!prebacuje || baza.IzvršiSQL(QString(), QStringLiteral("UPDATE PNIVELAC SET Knjižen = TRUE")));
            },
            prebacuje ? DrugoRadnoMjesto::KadNetkoČeka : DrugoRadnoMjesto::DržiDoZavršetka);
        QVERIFY(drugo.Drži());
        SkriptiranePoruke poruke;
        for (const QString &p : poruka)
            poruke.Očekuj(p);
        auto stavke = OtvoriStavkeNivelacije();
        // Held all along while the load ran, or let go only once the load waited.
        QCOMPARE(drugo.PotvrdaPoslana(), prebacuje);
        QVERIFY(stavke);
        QCOMPARE(poruke.Tekstovi(), poruka);
        QCOMPARE(stavke->Model()->rowCount(), 2);
        QCOMPARE(ukupno(*stavke), zbrojStavki);
        QCOMPARE(zaglavlje(), QStringLiteral("7.00|1.00"));

        QVERIFY(drugo.Završi());
        QVERIFY(stavke->Izvrši(frmMalDokumentiST::Osvjezi));
        QCOMPARE(poruke.Tekstovi(), poruka);
        QCOMPARE(stavke->Model()->rowCount(), 2);
        QCOMPARE(ukupno(*stavke), zbrojStavki);
        QCOMPARE(zaglavlje(), prebačen || prebacuje ? QStringLiteral("7.00|1.00") : QStringLiteral("40.00|8.00"));
    }

    void datumTipkama_data() { DodajPogone(); }
    // The date of a new price change typed as people type it. A date that reads as none, left by
    // Tab or Enter, keeps the focus with its message said once, though the message's own loop
    // runs what the window left for later; typed over as the lists show a date, "10. 5." and
    // Enter go on to the description and the saved header holds 10.05. of the date shown.
    void datumTipkama()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Sat::Postavi(QDateTime(QDate(2024, 6, 20), QTime(9, 0)));
        const auto vratiSat = qScopeGuard([] { Sat::Postavi(QDateTime()); });
        SkriptiranePoruke poruke;
        poruke.PokrećiDogađaje();
        QDate spremljen;
        UnesiNovuNivelaciju(conn, [&](QDialog &d) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
            for (int i = 0; i < 2; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(Fokusirano(), Z::Datum);
            auto *datum = qobject_cast<UnosDatuma *>(dynamic_cast<DijalogUredivaca &>(d).Kontrola(Z::Datum));
            QCOMPARE(datum->text(), QStringLiteral("20.06.2024"));
            const QString nemoguć = QStringLiteral("Nije valjan datum dokumenta :31.11.2026");
            for (const Qt::Key izlaz : {Qt::Key_Tab, Qt::Key_Return}) {
                poruke.Očisti();
                poruke.Očekuj(nemoguć);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("31.11.2026"));
                QTest::keyClick(QApplication::focusWidget(), izlaz);
                QCOMPARE(poruke.Tekstovi(), QStringList{nemoguć});
                QCOMPARE(Fokusirano(), Z::Datum);
                QCOMPARE(datum->date(), QDate(2024, 6, 20));
            }
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10. 5."));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(Fokusirano(), Z::Opis);
            QCOMPARE(datum->date(), QDate(2024, 5, 10));
        }, spremljen);
        QCOMPARE(spremljen, QDate(2024, 5, 10));
    }

    void datumSvakimUlazom_data() { DodajPogone(); }
    // The date of a new price change typed through the window's own keys, wherever the box was
    // entered or clicked: each way in, each form of 11.06.2024, left by Enter or by Tab, gives
    // that date without a word and goes on to the description; the saved header holds it.
    // (Qt would type the digits into the month or year under the cursor.)
    void datumSvakimUlazom()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Sat::Postavi(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
        const auto vratiSat = qScopeGuard([] { Sat::Postavi(QDateTime()); });
        SkriptiranePoruke poruke;
        QDate spremljen;
        UnesiNovuNivelaciju(conn, [&](QDialog &d) {
            const auto &dijalog = dynamic_cast<DijalogUredivaca &>(d);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(Fokusirano(), Z::Broj);
            auto *datum = qobject_cast<UnosDatuma *>(dijalog.Kontrola(Z::Datum));
            // A click at a character of the box's text: 1 the day, 4 the month, 8 the year.
            const auto klikni = [&](int položaj) { QVERIFY(KlikniNaZnak(datum, položaj)); };
            const std::pair<const char *, std::function<void()>> ulazi[]{
                {"Enter iz broja", [&] { QTest::mouseClick(Okvir(dijalog, Z::Broj), Qt::LeftButton);
                                         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
                {"Tab iz broja", [&] { QTest::mouseClick(Okvir(dijalog, Z::Broj), Qt::LeftButton);
                                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
                {"Shift+Tab iz opisa", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier); }},
                {"Up iz opisa", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); }},
                {"klik u dan", [&] { klikni(1); }},
                {"klik u mjesec", [&] { klikni(4); }},
                {"klik u godinu", [&] { klikni(8); }},
            };
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(Fokusirano(), Z::Opis);
            // Every way that did not give the date, with what the box and the window did.
            QStringList pogrešni;
            for (const auto &[ulaz, uđi] : ulazi)
                for (const QString upis : {"11.6.2024", "11. 6. 2024.", "11062024"})
                    for (const Qt::Key izlaz : {Qt::Key_Return, Qt::Key_Tab}) {
                        datum->setDate(QDate(2024, 5, 10));
                        uđi();
                        QVERIFY(Fokusirano() == Z::Datum);
                        QTest::keyClicks(QApplication::focusWidget(), upis);
                        QTest::keyClick(QApplication::focusWidget(), izlaz);
                        if (datum->date() != QDate(2024, 6, 11) || Fokusirano() != Z::Opis || !poruke.Tekstovi().isEmpty())
                            pogrešni << QStringLiteral("%1, %2, %3: %4 %5 %6")
                                            .arg(QString::fromUtf8(ulaz), upis, izlaz == Qt::Key_Tab ? "Tab" : "Enter",
                                                 datum->text(), Fokusirano(), poruke.Tekstovi().join(u'|'));
                        poruke.Očisti();
                        if (Fokusirano() != Z::Opis)
                            QTest::mouseClick(Okvir(dijalog, Z::Opis), Qt::LeftButton);
                    }
            QVERIFY2(pogrešni.isEmpty(), qPrintable(pogrešni.join(u'\n')));
        }, spremljen);
        QCOMPARE(spremljen, QDate(2024, 6, 11));
    }

    void datumKljucevima_data() { DodajPogone(); }
    // The date of a new price change is what its box shows, key by key. Each row types its keys
    // into the box showing 20.06.2024 (reached by Up from the description, "Akcija" typed there),
    // then Page Down saves where the window is still open. What each row ends with: where the
    // focus went after its keys ("" the editor closed), every message said (the save's own check
    // of a refused text included) and the date saved (none when nothing was saved).
    void datumKljucevima()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Sat::Postavi(QDateTime(QDate(2024, 6, 20), QTime(9, 0)));
        const auto vratiSat = qScopeGuard([] { Sat::Postavi(QDateTime()); });
        struct Red {
            const char *ime;
            QStringList tipke;
            QString fokus;
            QStringList poruke;
            QDate spremljen;
            QString međuspremnik = {};
        };
        const auto nije = [](const char *t) { return QStringLiteral("Nije valjan datum dokumenta :") + QString::fromUtf8(t); };
        // A refused text: said as the box is left and again by the save, which saves nothing.
        const auto odbijen = [&](const char *t) { return QStringList{nije(t), nije(t)}; };
        const QDate ništa;
        const Red redovi[]{
            {"Shift sam", {"10.5.", "{Shift}", "2024", "{Enter}"}, Z::Opis, {}, QDate(2024, 5, 10)},
            {"kosa crta sa Shift", {"10", "{Shift+/}", "5", "{Shift+/}", "2024", "{Enter}"}, Z::Opis, {}, QDate(2024, 5, 10)},
            {"Delete na kraju", {"11.6.2024", "{Delete}", "{Enter}"}, Z::Opis, {}, QDate(2024, 6, 11)},
            {"točka prva", {".8", "{Enter}"}, Z::Datum, odbijen(".8"), ništa},
            {"lijepljenje", {"{Ctrl+V}", "{Enter}"}, Z::Opis, {}, QDate(2024, 5, 10), QStringLiteral("10.5.2024")},
            {"slovo odbijeno", {"31.11.2024", "x", "{Enter}"}, Z::Datum, odbijen("31.11.2024"), ništa},
            {"Left pa Enter", {"31.11.2024", "{Left}", "{Enter}"}, Z::Datum, odbijen("31.11.2024"), ništa},
            {"Shift+Tab s nedatumom", {"31.11.2024", "{Shift+Tab}"}, Z::Datum, odbijen("31.11.2024"), ništa},
            {"klik u odbijeni pa ispravak", {"31.4.2024", "{Enter}", "{klik 2}", "{Backspace}", "0", "{Enter}"}, Z::Opis,
             {nije("31.4.2024")}, QDate(2024, 4, 30)},
            {"Down", {"{Down}"}, Z::Datum, {}, QDate(2024, 6, 19)},
            {"Down u mjesecu", {"{klik 4}", "{Down}"}, Z::Datum, {}, QDate(2024, 5, 20)},
            {"Down nakon upisa", {"11.6.2024", "{Down}"}, Z::Datum, {}, QDate(2024, 6, 10)},
            {"Down s nedatumom", {"31.11.2024", "{Down}"}, Z::Datum, odbijen("31.11.2024"), ništa},
            {"Up", {"{Up}"}, Z::Broj, {}, QDate(2024, 6, 20)},
            {"Up nakon upisa", {"11.6.2024", "{Up}"}, Z::Broj, {}, QDate(2024, 6, 11)},
            {"Up s nedatumom", {"31.11.2024", "{Up}"}, Z::Datum, odbijen("31.11.2024"), ništa},
            {"Tab", {"11.6.2024", "{Tab}"}, Z::Opis, {}, QDate(2024, 6, 11)},
            {"Page Down", {"11.6.2024", "{PgDown}"}, QString(), {}, QDate(2024, 6, 11)},
            {"Page Down s nedatumom", {"31.11.2024", "{PgDown}"}, Z::Datum, odbijen("31.11.2024"), ništa},
            {"prazno", {"{Backspace}", "{Enter}"}, Z::Datum, odbijen(""), ništa},
            {"Esc", {"11.6.2024", "{Esc}"}, QString(), {}, ništa},
        };
        QStringList pogrešni;
        for (const Red &r : redovi) {
            QApplication::clipboard()->setText(r.međuspremnik);
            SkriptiranePoruke poruke;
            poruke.PokrećiDogađaje();
            for (int i = 0; i < 4; ++i)
                poruke.Odgovori();
            QString fokus;
            SkriptiraniDijalozi dijalozi;
            std::unique_ptr<PregledZaglavlja> zaglavlje = NovaNivelacija();
            dijalozi.Dodaj([&](QDialog &d) {
                [&] {
                    QVERIFY(QTest::qWaitForWindowActive(&d));
                    auto &dijalog = dynamic_cast<DijalogUredivaca &>(d);
                    QWidget *datum = dijalog.Kontrola(Z::Datum);
                    for (const char *korak : {"5", "{Enter}", "{Enter}", "{Enter}", "Akcija", "{Up}"})
                        QVERIFY(Utipkaj(datum, QString::fromUtf8(korak)));
                    QCOMPARE(Fokusirano(), Z::Datum);
                    for (const QString &korak : r.tipke)
                        QVERIFY(Utipkaj(datum, korak));
                    QCoreApplication::processEvents();
                    fokus = d.isVisible() ? Fokusirano() : QString();
                    if (d.isVisible())
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                    // A refused date: the window is left without saving.
                    if (d.isVisible())
                        dijalog.Prekini();
                }();
                return 0;
            });
            zaglavlje->Prikaži(1);
            const QDate spremljen = Vrijednost(conn, QStringLiteral("SELECT DatumNivel FROM PNIVELAC WHERE RbNivelac = 1 AND BrojSklad = 5")).toDate();
            Izvrši(conn, QStringLiteral("DELETE FROM PNIVELAC WHERE BrojSklad = 5"));
            if (QTest::currentTestFailed())
                return;
            if (fokus != r.fokus || poruke.Tekstovi() != r.poruke || spremljen != r.spremljen)
                pogrešni << QStringLiteral("%1: %2 [%3] %4").arg(QString::fromUtf8(r.ime), fokus, poruke.Tekstovi().join(u'|'),
                                                                  spremljen.toString(QStringLiteral("dd.MM.yyyy")));
        }
        QVERIFY2(pogrešni.isEmpty(), qPrintable(pogrešni.join(u'\n')));
    }

    void dijalozi_data() { DodajPogone(); }
    // The real editors from the factory: the header proposes the number as the shop box is
    // left; in the items window of the saved document a new item is picked from the price
    // index and worked with the keys (leaving the new price equal to the old is refused), Page
    // Down saves, and the window's totals row and the header's IznosNivel show its 10.00.
    void dijalozi()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        DefVarijabli::ImeOperatera = QStringLiteral("Ana");
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(TipDokumenta::Nivelacija);
        for (const char *pravo : {"Pristup", "UpisNovog", "Izmjena", "Brisanje"})
            DodajPravo(conn, DefVarijabli::ImeOperatera, v.programPrava, QString::fromLatin1(pravo));
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));
        cIndexCijena indeks;
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("Jabuke zlatne"), QStringLiteral("kg"), QStringLiteral("10"), N("10")).Uspjeh());

        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        std::unique_ptr<PregledZaglavlja> zaglavlje = NovaNivelacija();
        QVERIFY(dynamic_cast<frmMalNivelacijePregled *>(zaglavlje.get()));
        dijalozi.Dodaj([&](QDialog &d) {
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&d));
                QCOMPARE(d.windowTitle(), QStringLiteral("Upis nove nivelacije"));
                QCOMPARE(Fokusirano(), Z::Skladište);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), Z::Broj);
                QCOMPARE(Okvir(dynamic_cast<DijalogUredivaca &>(d), Z::Broj)->text(), QStringLiteral("1"));
                for (int i = 0; i < 2; ++i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), Z::Opis);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Akcija jabuka"));
                Snimi(d, QStringLiteral("zaglavlje-nivelacije.png"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                QVERIFY(!d.isVisible());
            }();
            return 0;
        });
        zaglavlje->Prikaži(1);
        QVERIFY(!zaglavlje->IzišaoSaPrekidom);
        QCOMPARE(g_otvoreneStavke, QStringList{QStringLiteral("1/5/4")});

        auto stavke = std::make_unique<frmMalDokumentiST>();
        stavke->PostaviTipSifarnika(TipDokumenta::Nivelacija);
        stavke->TekBrojDokumenta = 1;
        stavke->BrojSkladišta = 5;
        QVERIFY(stavke->Prikaži(0));
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmMalNivelacijeStPregled &>(d);
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&f));
                QCOMPARE(f.windowTitle(), QStringLiteral("Nova stavka nivelacije"));
                QCOMPARE(Fokusirano(), S::Naziv);
                dijalozi.Dodaj([](QDialog &izbor) {
                    auto &i = dynamic_cast<frmMalIzborIndexa &>(izbor);
                    i.OdaberiRed(0);
                    i.Potvrdi();
                    return 0;
                });
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ja"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                QCOMPARE(Okvir(f, S::Naziv)->text(), QStringLiteral("Jabuke zlatne"));
                QCOMPARE(Fokusirano(), S::Količina);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::StaraCijena);
                QCOMPARE(qobject_cast<UnosBroja *>(f.Kontrola(S::StaraCijena))->text(), QStringLiteral("10,00"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::Tarifa);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::NovaCijena);
                QCOMPARE(qobject_cast<UnosBroja *>(f.Kontrola(S::NovaCijena))->text(), QStringLiteral("10,00"));
                poruke.Očekuj(QStringLiteral("Ista stara i nova cijena. Greška. Ispravite!"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::NovaCijena);
                qobject_cast<UnosBroja *>(f.Kontrola(S::NovaCijena))->selectAll();
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12,5"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(qobject_cast<UnosBroja *>(f.Kontrola(S::Razlika))->text(), QStringLiteral("2,50"));
                QCOMPARE(qobject_cast<UnosBroja *>(f.Kontrola(S::UkupanIznos))->text(), QStringLiteral("10,00"));
                Snimi(f, QStringLiteral("stavka-nivelacije.png"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                QVERIFY(!f.isVisible());
            }();
            return 0;
        });
        QVERIFY(stavke->Izvrši(frmMalDokumentiST::Novi));
        QCOMPARE(dijalozi.Preostalo(), 0);
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(stavke->Model()->rowCount(), 1);
        QCOMPARE(stavke->lvSuma->item(0, 1)->text(), QStringLiteral("10,00"));
        QCOMPARE(Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT IznosNivel FROM PNIVELAC WHERE RbNivelac = 1"))), N("10"));
        QCOMPARE(CijenaUIndeksu(conn, QStringLiteral("Jabuke zlatne")), QStringLiteral("12.50"));
    }
};

QTEST_MAIN(TestNivelacija)
#include "tst_nivelacija.moc"
