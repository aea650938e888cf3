#include "BazaPovrata.h"
#include "DrugoRadnoMjesto.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"
#include "documents/counts/PovratKupcaStavka.h"
#include "documents/counts/frmMalPovratKupcaStPregled.h"
#include "documents/editors/IndeksCijena.h"
#include "documents/editors/frmMalIzborIndexa.h"
#include "documents/lists/StanjeDokumenta.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"

#include "KljuceviPostavki.h"
#include "UnosBroja.h"

#include <QDir>
#include <QTreeWidget>
#include <QtTest>

using namespace BazaPrijema;
using namespace BazaPovrata;
using namespace TestBaza;

namespace {

using S = PovratKupcaStavka;

// An item editor's logic as the items window sets it up for return 5 of shop 12.
void Postavi(S &s, int tipRada, int redniBroj = 0, int broj = 5)
{
    PostaviStavku(s, TipDokumenta::PovratKupca, tipRada, broj, 12, redniBroj);
    s.ŠifraKupca = 7;
}

int ZadnjaStavka(const QString &conn) { return int(Broj(conn, QStringLiteral("SELECT MAX(RedniBroj) FROM PPOVRROBS"))); }

// The saved items' ten columns, in the order they are written.
QStringList Stupci(const QString &conn)
{
    cRadSaBazom baza;
    Recordset rs;
    baza.OtvoriRecordset(conn, QStringLiteral("SELECT BrojPoduzeca, BrojPovrat, GodinaKnj, BrojSklad, Količina, JedCijena, Naziv, "
                                              "JedMjere, TBroj, Operater FROM PPOVRROBS ORDER BY RedniBroj"),
                         rs);
    QStringList redovi;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList r;
        for (int i = 0; i < rs.BrojPolja(); ++i)
            r << (i == 4 || i == 5 ? Novac::Iz(rs.Polje(i)).UTekst(4) : rs.Polje(i).toString());
        redovi << r.join(u'|');
    }
    return redovi;
}

QString Ukupno(const S &s) { return s.polja.Iznos(S::UkupanIznos).UTekst(2); }

// Return 5 of shop 12 and tariff "10" remembered for a new item.
void PovratSTarifom(const QString &conn)
{
    PripremiPovrate(conn);
    Povrat(conn, 12, 5);
    KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));
}

// A new item "Jogurt" at 10 typed into the editor of the given return.
void NovaStavka(S &s, int broj = 5)
{
    Postavi(s, TipRada::Upis, 0, broj);
    s.Aktiviraj();
    s.polja.PostaviTekst(S::Naziv, QStringLiteral("Jogurt"));
    s.polja.PostaviIznos(S::JedCijena, N("10"));
}

} // namespace

class TestPovratKupcaStavka : public TestPrograma {
    Q_OBJECT
private slots:
    void init() { PočniStavke(); }
    void cleanup()
    {
        ZavršiStavke();
        TestPrograma::cleanup();
    }

    void spremanje_data() { DodajPogone(); }
    // A new item: the remembered tariff, unit "kom", quantity 1, the shop's decimals; 2.5 × 10
    // gives 25.00 as the boxes are left; the ten columns and the tariff remembered. A change
    // loads and recomputes; Page Down in delete mode deletes at once.
    void spremanje()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Povrat(conn, 12, 5);
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("5"));
        S s;
        Postavi(s, TipRada::Upis);
        QCOMPARE(s.Naslov(), QStringLiteral("Nova stavka povrata robe od kupca"));
        QCOMPARE(s.NatpisSpremi(), QStringLiteral("Spremi"));
        QCOMPARE(s.Aktiviraj(), QString());
        QCOMPARE(s.polja[S::Tarifa].naziv, QStringLiteral("PDV snižena 13%"));
        QCOMPARE(s.polja.Tekst(S::JedMjere), QStringLiteral("kom"));
        QCOMPARE(s.polja.Iznos(S::Količina), N("1"));
        QCOMPARE(s.polja[S::Količina].decimala, 3);
        QCOMPARE(s.polja[S::JedCijena].decimala, 2);
        QCOMPARE(s.polja.Tekst(S::BrojDokumenta) + u'/' + s.polja.Tekst(S::GodinaKnj) + u'-' + s.polja.Tekst(S::BrojSkladištaPolje),
                 QStringLiteral("5/2024-12"));
        QVERIFY(!s.polja[S::UkupanIznos].omogućeno);

        s.polja.PostaviTekst(S::Naziv, QStringLiteral("Jogurt"));
        s.polja.PostaviIznos(S::Količina, N("2.5"));
        QVERIFY(s.ProvjeriPolje(S::Količina).prolazi);
        s.polja.PostaviIznos(S::JedCijena, N("10"));
        QVERIFY(s.ProvjeriPolje(S::JedCijena).prolazi);
        QCOMPARE(Ukupno(s), QStringLiteral("25.00"));
        s.polja.PostaviTekst(S::Tarifa, QStringLiteral("10"));
        QVERIFY(s.ProvjeriPolje(S::Tarifa).prolazi);
        QVERIFY(s.Spremi().zatvori);
        QCOMPARE(Stupci(conn), QStringList{QStringLiteral("1|5|2024|12|2.5000|10.0000|Jogurt|kom|10|Aleksandar")});
        QCOMPARE(KljučeviPostavki::MalPorSif().Pročitaj(), QStringLiteral("10"));

        S izmjena;
        Postavi(izmjena, TipRada::Izmjena, ZadnjaStavka(conn));
        izmjena.SetEdit(true);
        QCOMPARE(izmjena.Naslov(), QStringLiteral("Izmjena stavke povrata robe od kupca"));
        izmjena.Aktiviraj();
        QCOMPARE(izmjena.polja[S::Tarifa].naziv, QStringLiteral("PDV 25%"));
        QCOMPARE(Ukupno(izmjena), QStringLiteral("25.00"));
        izmjena.polja.PostaviIznos(S::Količina, N("-1"));
        QVERIFY(izmjena.ProvjeriPolje(S::Količina).prolazi);
        QCOMPARE(Ukupno(izmjena), QStringLiteral("-10.00"));
        QVERIFY(izmjena.Spremi().zatvori);
        QCOMPARE(Stupci(conn), QStringList{QStringLiteral("1|5|2024|12|-1.0000|10.0000|Jogurt|kom|10|Aleksandar")});

        S brisanje;
        Postavi(brisanje, TipRada::Brisanje, ZadnjaStavka(conn));
        brisanje.SetEdit(false);
        QCOMPARE(brisanje.NatpisSpremi(), QStringLiteral("Obriši"));
        QCOMPARE(brisanje.Aktiviraj(), GumbSpremi);
        QVERIFY(brisanje.Spremi().zatvori);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVRROBS")), 0L);
    }

    void izlazIzPolja_data() { DodajPogone(); }
    // Leaving a box at zero: the quantity keeps the focus and the total, the price keeps the
    // focus and recomputes; a product out of the money range gives the kind's message and the
    // total stays as it was. The save checks follow in their order.
    void izlazIzPolja()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));
        S s;
        Postavi(s, TipRada::Upis);
        s.Aktiviraj();
        s.polja.PostaviIznos(S::JedCijena, N("4"));
        QVERIFY(s.ProvjeriPolje(S::JedCijena).prolazi);
        QCOMPARE(Ukupno(s), QStringLiteral("4.00"));
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Nije upisana količina!"));
        s.polja.PostaviIznos(S::Količina, {});
        QCOMPARE(s.ProvjeriPolje(S::Količina).prolazi, false);
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Upozorenje);
        QCOMPARE(Ukupno(s), QStringLiteral("4.00"));
        s.polja.PostaviIznos(S::Količina, N("3"));
        poruke.Očekuj(QStringLiteral("Cijena ne može biti nula!"));
        s.polja.PostaviIznos(S::JedCijena, {});
        const IshodProvjere cijena = s.ProvjeriPolje(S::JedCijena);
        QVERIFY(!cijena.prolazi);
        QCOMPARE(cijena.fokus, S::JedCijena);
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Informacija);
        QCOMPARE(Ukupno(s), QStringLiteral("0.00"));

        s.polja.PostaviIznos(S::JedCijena, N("2"));
        QVERIFY(s.ProvjeriPolje(S::JedCijena).prolazi);
        s.polja.PostaviIznos(S::Količina, N("1000000000"));
        s.polja.PostaviIznos(S::JedCijena, N("1000000000"));
        poruke.Očekuj(QStringLiteral("Desila se greška:  u izračunavanju ukupnog iznosa. Rezultat je izvan dopuštenog raspona."));
        QVERIFY(s.ProvjeriPolje(S::JedCijena).prolazi);
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Nema);
        QCOMPARE(Ukupno(s), QStringLiteral("6.00"));

        struct Slučaj { const char *naziv, *količina, *cijena; QString poruka, fokus; };
        const Slučaj slučajevi[] = {
            {" ", "1", "1", QStringLiteral("Mora se upisati naziv artikla-robe!"), S::Naziv},
            {"Jogurt", "0", "1", QStringLiteral("Mora se upisati količina!"), S::Količina},
            {"Jogurt", "1", "0", QStringLiteral("Jedinična cijena nije upisana!"), S::JedCijena},
        };
        for (const Slučaj &c : slučajevi) {
            s.polja.PostaviTekst(S::Naziv, QString::fromUtf8(c.naziv));
            s.polja.PostaviIznos(S::Količina, N(c.količina));
            s.polja.PostaviIznos(S::JedCijena, N(c.cijena));
            poruke.Očekuj(c.poruka);
            const IshodSpremanja i = s.Spremi();
            QVERIFY(!i.zatvori);
            QCOMPARE(i.fokus, c.fokus);
        }
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVRROBS")), 0L);
        QCOMPARE(poruke.Preostalo(), 0);
    }

    void artikli_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("redova");
        QTest::addColumn<QString>("prvi");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QByteArray p(pogon);
            QTest::newRow(p + " tri slova") << pogon << "Mli" << -1 << "";
            QTest::newRow(p + " više od 30") << pogon << "Mlij" << 1 << "Ima više od 30 art. saMlij";
            QTest::newRow(p + " dio") << pogon << "Mlijeko 2" << 10 << "Mlijeko 20";
            QTest::newRow(p + " nema") << pogon << "Zzzz" << 1 << "Nema art.sa : Zzzz";
        }
    }
    // The type-ahead list from the fourth character, the limit of 30 and the miss.
    void artikli()
    {
        QFETCH(QString, tekst); QFETCH(int, redova); QFETCH(QString, prvi);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));
        cIndexCijena indeks;
        for (int i = 1; i <= 31; ++i)
            QVERIFY(indeks.AžurirajNovi(QStringLiteral("Mlijeko %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("l"),
                                        QStringLiteral("5"), N("1.1")).Uspjeh());
        S s;
        Postavi(s, TipRada::Upis);
        s.Aktiviraj();
        s.polja.PostaviTekst(S::Naziv, tekst);
        s.PromjenaTeksta(S::Naziv);
        if (redova < 0) {
            QCOMPARE(s.VerzijaArtikala(), 0);
            return;
        }
        QCOMPARE(s.Artikli().size(), redova);
        QCOMPARE(s.Artikli().first().naziv, prvi);
        if (s.Artikli().first().poruka)
            QCOMPARE(s.UzmiArtikal(0), QString());
    }

    void cijenaIzIndeksa_data() { DodajPogone(); }
    // An index price of four decimals comes in with two, from the list and from the picker; the
    // label, the saved tariff and the remembered one follow the picked tariff.
    void cijenaIzIndeksa()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Povrat(conn, 12, 5);
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("5"));
        cIndexCijena indeks;
        QVERIFY(indeks.AžurirajNovi(QStringLiteral("Mlijeko 1l"), QStringLiteral("kom"), QStringLiteral("10"), N("12.3456")).Uspjeh());
        S s;
        Postavi(s, TipRada::Upis);
        s.Aktiviraj();
        s.polja.PostaviTekst(S::Naziv, QStringLiteral("Mlij"));
        s.PromjenaTeksta(S::Naziv);
        QCOMPARE(s.UzmiArtikal(0), S::Količina);
        QCOMPARE(s.polja.Iznos(S::JedCijena).UTekst(4), QStringLiteral("12.3500"));
        QCOMPARE(s.polja[S::Tarifa].naziv, QStringLiteral("PDV 25%"));
        QCOMPARE(Ukupno(s), QStringLiteral("12.35"));

        S izPopisa;
        Postavi(izPopisa, TipRada::Upis);
        izPopisa.Aktiviraj();
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &i = dynamic_cast<frmMalIzborIndexa &>(d);
            i.OdaberiRed(0);
            i.Potvrdi();
            return 0;
        });
        izPopisa.polja.PostaviTekst(S::Naziv, QStringLiteral("Ml"));
        QCOMPARE(izPopisa.Izbor(S::Naziv), S::Količina);
        QCOMPARE(izPopisa.polja.Tekst(S::Naziv), QStringLiteral("Mlijeko 1l"));
        QCOMPARE(izPopisa.polja.Iznos(S::JedCijena).UTekst(4), QStringLiteral("12.3500"));
        QCOMPARE(izPopisa.polja.Tekst(S::Tarifa), QStringLiteral("10"));
        QVERIFY(izPopisa.Spremi().zatvori);
        QCOMPARE(Stupci(conn), QStringList{QStringLiteral("1|5|2024|12|1.0000|12.3500|Mlijeko 1l|kom|10|Aleksandar")});
        QCOMPARE(KljučeviPostavki::MalPorSif().Pročitaj(), QStringLiteral("10"));
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    void samoPrikaz_data() { DodajPogone(); }
    // A posted item (marked, or its mark empty) and every item of a transferred return open
    // with their stored values, read-only; save and delete are refused and nothing changes.
    void samoPrikaz()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Povrat(conn, 12, 5);
        Povrat(conn, 12, 6, true);
        StavkaPovrata(conn, 12, 5, QStringLiteral("Kefir"), true);
        const int proknjižena = ZadnjaStavka(conn);
        StavkaPovrata(conn, 12, 5, QStringLiteral("Sir"));
        Izvrši(conn, QStringLiteral("UPDATE PPOVRROBS SET Proknjizen = NULL WHERE Naziv = 'Sir'"));
        const int bezOznake = ZadnjaStavka(conn);
        StavkaPovrata(conn, 12, 6, QStringLiteral("Maslac"));
        const int prebačena = ZadnjaStavka(conn);
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));

        struct Slučaj { int redniBroj, broj, tipRada; QString naziv, poruka; };
        const QList<Slučaj> slučajevi{
            {proknjižena, 5, TipRada::Izmjena, QStringLiteral("Kefir"), S::PorukaProknjižene},
            {proknjižena, 5, TipRada::Brisanje, QStringLiteral("Kefir"), S::PorukaProknjižene},
            {bezOznake, 5, TipRada::Izmjena, QStringLiteral("Sir"), S::PorukaProknjižene},
            {prebačena, 6, TipRada::Izmjena, QStringLiteral("Maslac"), StanjeDokumenta::PorukaPrebačenog()},
            {prebačena, 6, TipRada::Brisanje, QStringLiteral("Maslac"), StanjeDokumenta::PorukaPrebačenog()},
            {0, 6, TipRada::Upis, QString(), StanjeDokumenta::PorukaPrebačenog()},
        };
        for (const Slučaj &c : slučajevi) {
            S s;
            Postavi(s, c.tipRada, c.redniBroj, c.broj);
            QCOMPARE(s.Aktiviraj(), GumbSpremi);
            QCOMPARE(s.polja.Tekst(S::Naziv), c.naziv);
            if (c.redniBroj) {
                QCOMPARE(s.polja.Iznos(S::JedCijena).UTekst(2), QStringLiteral("4.50"));
                QCOMPARE(Ukupno(s), QStringLiteral("0.00")); // shown as stored, nothing computed
            }
            for (const Polje &p : s.polja.Sva())
                QVERIFY2(!p.omogućeno, qPrintable(p.ime));
            s.polja.PostaviTekst(S::Naziv, QStringLiteral("Promijenjeno"));
            SkriptiranePoruke poruke;
            poruke.Očekuj(c.poruka);
            QVERIFY(!s.Spremi().zatvori);
        }
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVRROBS WHERE Naziv IN ('Kefir', 'Sir', 'Maslac')")), 3L);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVRROBS")), 3L);
    }

    void neuspjehPisanja_data() { DodajPogone(); }
    // A refused write (no such return) keeps the editor open with what was typed; the next
    // save writes the item once.
    void neuspjehPisanja()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Povrat(conn, 12, 5);
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));
        S s;
        Postavi(s, TipRada::Upis, 0, 99); // no such return
        s.Aktiviraj();
        s.polja.PostaviTekst(S::Naziv, QStringLiteral("Jogurt"));
        s.polja.PostaviIznos(S::JedCijena, N("10"));
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        QVERIFY(!s.Spremi().zatvori);
        QCOMPARE(poruke.Prikazane().first().tekst, StanjeDokumenta::PorukaNepostojećeg());
        QCOMPARE(s.polja.Tekst(S::Naziv), QStringLiteral("Jogurt"));
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVRROBS")), 0L);
        s.TekBrojDokumenta = 5;
        QVERIFY(s.Spremi().zatvori);
        QCOMPARE(Stupci(conn), QStringList{QStringLiteral("1|5|2024|12|1.0000|10.0000|Jogurt|kom|10|Aleksandar")});
    }

    void umnozakIzvanRaspona_data() { DodajPogone(); }
    // A line result out of the money range is said again on the save and the item is not written.
    void umnozakIzvanRaspona()
    {
        NOVA_BAZA(conn);
        PovratSTarifom(conn);
        S s;
        NovaStavka(s);
        s.polja.PostaviIznos(S::Količina, N("999999999"));
        s.polja.PostaviIznos(S::JedCijena, N("999999999"));
        SkriptiranePoruke poruke;
        const QString izvan = QStringLiteral("Desila se greška:  u izračunavanju ukupnog iznosa. Rezultat je izvan dopuštenog raspona.");
        poruke.Očekuj(izvan);
        QVERIFY(s.ProvjeriPolje(S::JedCijena).prolazi);
        poruke.Očekuj(izvan);
        const IshodSpremanja i = s.Spremi();
        QVERIFY(!i.zatvori);
        QCOMPARE(i.fokus, S::Količina);
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVRROBS")), 0L);
    }

    void drugoRadnoMjesto_data() { DodajPogone(); }
    // Another workplace (a second database component) transfers the return, posts the item or
    // deletes the header after the editor opened: the save, the change and the delete are
    // refused with the message of that state and nothing is written.
    void drugoRadnoMjesto()
    {
        NOVA_BAZA(conn);
        PovratSTarifom(conn);
        Povrat(conn, 12, 6);
        StavkaPovrata(conn, 12, 5, QStringLiteral("Kefir"));
        const int kefir = ZadnjaStavka(conn);
        cRadSaBazom drugo;
        const auto NaDrugom = [&](const QString &sql) { QVERIFY2(drugo.IzvršiSQL(conn, sql), qPrintable(drugo.OpisGreške())); };
        const QString prebaci = QStringLiteral("UPDATE PPOVROBE SET Knjižen = TRUE WHERE BrojPovrat = 5");
        const QString proknjiži = QStringLiteral("UPDATE PPOVRROBS SET Proknjizen = TRUE");
        const QString obriši = QStringLiteral("DELETE FROM PPOVROBE WHERE BrojPovrat = 6");

        struct Slučaj { int tipRada, redniBroj, broj; QString naDrugom, poruka; };
        const QList<Slučaj> slučajevi{
            {TipRada::Upis, 0, 5, prebaci, StanjeDokumenta::PorukaPrebačenog()},
            {TipRada::Izmjena, kefir, 5, prebaci, StanjeDokumenta::PorukaPrebačenog()},
            {TipRada::Brisanje, kefir, 5, prebaci, StanjeDokumenta::PorukaPrebačenog()},
            {TipRada::Izmjena, kefir, 5, proknjiži, StanjeDokumenta::PorukaProknjižene()},
            {TipRada::Brisanje, kefir, 5, proknjiži, StanjeDokumenta::PorukaProknjižene()},
            {TipRada::Upis, 0, 6, obriši, StanjeDokumenta::PorukaNepostojećeg()},
        };
        for (const Slučaj &c : slučajevi) {
            S s;
            Postavi(s, c.tipRada, c.redniBroj, c.broj);
            s.SetEdit(c.tipRada != TipRada::Brisanje);
            s.Aktiviraj();
            QVERIFY(!s.DokumentPrebačen() && !s.Proknjižena());
            s.polja.PostaviTekst(S::Naziv, QStringLiteral("Jogurt"));
            s.polja.PostaviIznos(S::JedCijena, N("10"));
            NaDrugom(c.naDrugom);
            SkriptiranePoruke poruke;
            poruke.Očekuj(c.poruka);
            s.Spremi();
            QCOMPARE(poruke.Preostalo(), 0);
            QCOMPARE(Stupci(conn), QStringList{QStringLiteral("1|5|2024|12|3.0000|4.5000|Kefir|kom|10|")});
            NaDrugom(QStringLiteral("UPDATE PPOVROBE SET Knjižen = FALSE"));
            NaDrugom(QStringLiteral("UPDATE PPOVRROBS SET Proknjizen = FALSE"));
        }
    }

    void zakljucavanjeZaglavlja_data() { DodajPogone(); }
    // The item's save waits for the transfer that holds the header (its mark set, not yet
    // committed) and then sees the mark: nothing is written after the transfer has read the items.
    void zakljucavanjeZaglavlja()
    {
        NOVA_BAZA(conn);
        PovratSTarifom(conn);
        S s;
        NovaStavka(s);

        DrugoRadnoMjesto prijenos(conn, [](cRadSaBazom &b) {
            return b.IzvršiSQL(QString(), QStringLiteral("UPDATE PPOVROBE SET Knjižen = TRUE WHERE BrojPovrat = 5 AND "
                                                         "BrojSklad = 12 AND (Knjižen IS NULL OR Knjižen = FALSE)"));
        });
        QVERIFY(prijenos.Drži());
        SkriptiranePoruke poruke;
        poruke.Odgovori();
        const bool zatvori = s.Spremi().zatvori;
        QVERIFY(prijenos.PotvrdaPoslana());
        QVERIFY(prijenos.Završi());
        QVERIFY(!zatvori);
        QCOMPARE(poruke.Tekstovi(), QStringList{StanjeDokumenta::PorukaPrebačenog()});
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVRROBS")), 0L);
    }

    void dijalog_data() { DodajPogone(); }
    // The dialog from the factory worked with the keys: Enter in the order name, unit, quantity,
    // price, tariff, Spremi; Up back; the total shown with two decimals; Page Down saves; Esc
    // cancels another.
    void dijalog()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Povrat(conn, 12, 5);
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10"));
        std::unique_ptr<PregledStavke> ur = NovaStavkaVrste(TipDokumenta::PovratKupca, 5, 12);
        QVERIFY(dynamic_cast<frmMalPovratKupcaStPregled *>(ur.get()));

        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmMalPovratKupcaStPregled &>(d);
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&f));
                QCOMPARE(f.windowTitle(), QStringLiteral("Nova stavka povrata robe od kupca"));
                QCOMPARE(Fokusirano(), S::Naziv);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Jogurt"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::JedMjere);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::Količina);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2,5"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::JedCijena);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), S::Tarifa);
                QCOMPARE(qobject_cast<UnosBroja *>(f.Kontrola(S::UkupanIznos))->text(), QStringLiteral("25,00"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                QCOMPARE(Fokusirano(), S::JedCijena);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), GumbSpremi);
                Snimi(f, QStringLiteral("stavka-povrata-kupca.png"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                QVERIFY(!f.isVisible());
            }();
            return 0;
        });
        ur->Prikaži(1);
        QVERIFY(!ur->IzišaoSaPrekidom);
        QCOMPARE(Stupci(conn), QStringList{QStringLiteral("1|5|2024|12|2.5000|10.0000|Jogurt|kom|10|Aleksandar")});

        auto drugi = NovaStavkaVrste(TipDokumenta::PovratKupca, 5, 12);
        dijalozi.Dodaj([](QDialog &d) {
            if (QTest::qWaitForWindowActive(&d))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            return 0;
        });
        drugi->Prikaži(1);
        QVERIFY(drugi->IzišaoSaPrekidom);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVRROBS")), 1L);
        QCOMPARE(dijalozi.Preostalo(), 0);
    }
};

QTEST_MAIN(TestPovratKupcaStavka)
#include "tst_povratkupcastavka.moc"
