#include "BazaPovrata.h"
#include "SkriptiranePoruke.h"
#include "TestPrograma.h"
#include "documents/counts/PovratDobavljacuZaglavlje.h"
#include "documents/lists/FilterDokumenata.h"
#include "documents/lists/VrsteDokumenata.h"

#include <QtTest>

using namespace BazaPrijema;
using namespace BazaPovrata;
using namespace TestBaza;

namespace {

using P = PovratDobavljačuZaglavlje;

void Novi(P &z)
{
    z.PostaviTipRada(TipRada::Upis);
    z.rsZapisi = Otvori(QStringLiteral("SELECT * FROM PPOVDOB WHERE BrojPovr = -1"), {});
    z.Aktiviraj();
}

void Upiši(P &z, const QString &ime, const QString &tekst)
{
    z.polja.PostaviTekst(ime, tekst);
    if (z.polja[ime].vrsta == VrstaPolja::Šifra)
        QVERIFY(z.ProvjeriPolje(ime).prolazi);
}

} // namespace

class TestPovratDobavljacuZaglavlje : public TestPrograma {
    Q_OBJECT
private slots:
    void cleanup()
    {
        clsMalSt::ZamijeniOtvaranje(nullptr);
        TestPrograma::cleanup();
    }

    void spremanje_data() { DodajPogone(); }
    // The supplier is checked before the shop; the saved row's columns; the items window gets
    // the shop, kind 8 and the supplier.
    void spremanje()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        P z;
        Novi(z);
        QCOMPARE(z.Naslov(), QStringLiteral("Upis novog povr.robe dobavljaču"));
        z.polja.PostaviTekst(P::Broj, QStringLiteral("3"));
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Mora se upisati šifra dobavljača!"));
        QCOMPARE(z.Spremi().fokus, P::Komit);
        QCOMPARE(poruke.Prikazane().size(), 1);
        Upiši(z, P::Komit, QStringLiteral("100"));
        poruke.Očekuj(QStringLiteral("Mora se upisati maloprodaja!"));
        QCOMPARE(z.Spremi().fokus, P::Skladište);
        Upiši(z, P::Skladište, QStringLiteral("12"));
        Upiši(z, P::Opis, QString(60, u'o'));
        Upiši(z, P::AdresaOtp, QStringLiteral("Obala 5, Split"));
        QVERIFY(z.Spremi().zatvori);
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT BrojPoduzeca || '|' || BrojPovr || '|' || GodinaKnj || '|' || BrojSklad || '|' || "
                                                 "ŠifraKom || '|' || AdresaOtpr || '|' || Opis FROM PPOVDOB"))
                     .toString(),
                 QStringLiteral("1|3|2024|12|100|Obala 5, Split|") + QString(60, u'o'));
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT DatumPovr FROM PPOVDOB")).toDate(), QDate(2024, 3, 15));
        QCOMPARE(g_stavke, QStringList{QStringLiteral("3/12/8/100")});
    }

    void filter_data() { DodajPogone(); }
    // A filter with only the shipping address: its beginning, bound, and no partner terms; the
    // list names the supplier from the editor's component.
    void filter()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        P z;
        z.PostaviTipRada(TipRada::Filtriranje);
        z.Aktiviraj();
        QCOMPARE(z.Naslov(), QStringLiteral("Filtriranje povr.robe dobavljaču"));
        Upiši(z, P::AdresaOtp, QStringLiteral("Obala"));
        z.polja[P::PoDatumima].oznaka = false;
        z.polja.PostaviTekst(P::GodinaKnj, QString());
        QVERIFY(z.Spremi().zatvori);
        const UvjetListe u = FilterDokumenata::Izgradi(*VrstaDokumentaZaTip(TipDokumenta::PovratDobavljaču), z.UlazFiltera());
        QVERIFY2(u.uvjet.contains(QStringLiteral("AdresaOtpr")) && !u.uvjet.contains(QStringLiteral("ŠifraKom")), qPrintable(u.uvjet));
        QCOMPARE(u.tekst, QStringLiteral("Adresa otpr.: 'Obala...' "));
        QVERIFY(std::any_of(u.parametri.cbegin(), u.parametri.cend(), [](const QVariant &p) { return p.toString().startsWith(QStringLiteral("Obala")); }));
        Upiši(z, P::Komit, QStringLiteral("100"));
        QCOMPARE(z.cKomit.Naziv(), QStringLiteral("Dobavljač d.o.o."));
    }
};

QTEST_MAIN(TestPovratDobavljacuZaglavlje)
#include "tst_povratdobavljacuzaglavlje.moc"
