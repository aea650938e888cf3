#include "../procedures/BazaKnjiga.h"
#include "BazaPrijema.h"
#include "BrojacNaredbi.h"
#include "IspisDokumenta.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestPrograma.h"
#include "documents/editors/IndeksCijena.h"
#include "documents/incoming/frmMalPrijemniceStPregled.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/lists/frmMalDokumentiST.h"
#include "reports/frmIspisCR.h"

#include "KljuceviPostavki.h"

#include <QtTest>

// What a user's action costs the database on a network: the statements sent (each a round trip
// to the server) and the connections opened, the second time the action runs, when whatever it
// keeps is warm. A workplace on a LAN feels every round trip.

namespace {

// The most statements one action of a user may send.
constexpr qint64 Najviše = 15;

struct Trošak {
    qint64 naredbi = 0, veza = 0, redaka = 0;
    static Trošak Sada() { return {BrojacNaredbi::Naredbi(), BrojacNaredbi::OtvorenihVeza(), BrojacNaredbi::Redaka()}; }
    Trošak Od(const Trošak &prije) const { return {naredbi - prije.naredbi, veza - prije.veza, redaka - prije.redaka}; }
};

void Provjeri(const char *radnja, const Trošak &t)
{
    qInfo("%s: %lld statements, %lld connections", radnja, t.naredbi, t.veza);
    QVERIFY2(t.naredbi <= Najviše, qPrintable(QStringLiteral("%1: %2 statements").arg(QLatin1String(radnja)).arg(t.naredbi)));
    QVERIFY2(t.veza == 0, qPrintable(QStringLiteral("%1: %2 connections").arg(QLatin1String(radnja)).arg(t.veza)));
}

// The items window of receipt 12 of shop 5, shown modeless.
std::unique_ptr<frmMalDokumentiST> ProzorStavki()
{
    auto f = std::make_unique<frmMalDokumentiST>();
    f->PostaviTipSifarnika(TipDokumenta::Prijemnica);
    f->TekBrojDokumenta = 12;
    f->BrojSkladišta = 5;
    if (!f->Prikaži(0))
        return nullptr;
    return f;
}

} // namespace

class tst_NaredbeRadnji : public TestPrograma {
    Q_OBJECT
private slots:
    void init() { BazaPrijema::PočniStavke(); }
    void cleanup()
    {
        BazaPrijema::ZavršiStavke();
        TestPrograma::cleanup();
    }

    // The item editor opened from the items window for a new item, and the item typed there
    // saved (the window showing it with the new totals).
    void stavka_data() { TestBaza::DodajPogone(); }
    void stavka()
    {
        NOVA_BAZA(conn);
        BazaPrijema::Pripremi(conn);
        BazaPrijema::Zaglavlje(conn, 5, 12);
        DefVarijabli::ImeOperatera = QStringLiteral("Ana");
        for (const char *pravo : {"Pristup", "UpisNovog", "Izmjena", "Brisanje"})
            TestBaza::DodajPravo(conn, DefVarijabli::ImeOperatera, VrstaDokumentaZaTip(TipDokumenta::Prijemnica)->programPrava,
                                 QLatin1String(pravo));
        KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("5"));
        QVERIFY(cIndexCijena().AžurirajNovi(QStringLiteral("Jabuke zlatne"), QStringLiteral("kg"), QStringLiteral("10"),
                                            BazaPrijema::N("1.2")).Uspjeh());
        auto f = ProzorStavki();
        QVERIFY(f);

        SkriptiraniDijalozi dijalozi;
        Trošak otvaranje, spremanje;
        for (int krug = 0; krug < 2; ++krug) {
            const Trošak prije = Trošak::Sada();
            dijalozi.Dodaj([&](QDialog &d) {
                auto &s = dynamic_cast<frmMalPrijemniceStPregled &>(d);
                otvaranje = Trošak::Sada().Od(prije);
                [&] {
                    QVERIFY(QTest::qWaitForWindowActive(&s));
                    BazaPrijema::PrviIzIndeksa(dijalozi);
                    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ja"));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                    QCOMPARE(BazaPrijema::Fokusirano(), PrijemnicaStavka::Količina);
                    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                }();
                spremanje = Trošak::Sada();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                return 0;
            });
            QVERIFY(f->Izvrši(frmMalDokumentiST::Novi));
            spremanje = Trošak::Sada().Od(spremanje);
            QCOMPARE(dijalozi.Preostalo(), 0);
            QCOMPARE(f->Model()->rowCount(), krug + 1);
        }
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS WHERE Količina = 10")), 2L);
        QFETCH(QString, pogon);
        if (pogon != QLatin1String("postgresql"))
            return;
        Provjeri("open the item editor", otvaranje);
        Provjeri("save an item", spremanje);
    }

    // A receipt printed with its transfer into the books, then printed again. The transfer reads
    // the document's items once more, inside its transaction.
    void prijenosIIspis_data() { TestBaza::DodajPogone(); }
    void prijenosIIspis()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
        BazaKnjiga::Pripremi(conn);
        ProcMal::RegistrirajIspisDokumenata();
        const qint64 stavki = 30, tarifa = 3;
        Trošak prijenos, ispis;
        for (int broj : {7, 8}) {
            BazaKnjiga::Zaglavlje(conn, TipDokumenta::Prijemnica, 3, broj);
            for (int i = 0; i < stavki; ++i)
                BazaKnjiga::Stavka(conn, TipDokumenta::Prijemnica, 3, broj, QStringLiteral("Kava %1").arg(i), 2, 125,
                                   QString::number(i % tarifa + 1));
            SkriptiraniDijalozi dijalozi;
            int prikazano = 0;
            for (int i = 0; i < 2; ++i)
                dijalozi.Dodaj([&](QDialog &d) {
                    prikazano += dynamic_cast<frmIspisCR *>(&d) != nullptr;
                    return 0;
                });
            // The transfer runs from the answer to its question on.
            QStringList poruke;
            Trošak pitanje;
            Poruke::PostaviObrađivač([&](const Poruke::Poruka &p) {
                poruke << p.tekst;
                pitanje = Trošak::Sada();
                return Poruke::Odgovor::Da;
            });
            const bool ispisan = ProcMal::IspišiDokument(TipDokumenta::Prijemnica, broj, 3);
            prijenos = Trošak::Sada().Od(pitanje);
            Poruke::PostaviObrađivač(nullptr);
            QVERIFY(ispisan);
            QCOMPARE(poruke.size(), 1);
            QVERIFY(BazaKnjiga::Knjižen(conn, TipDokumenta::Prijemnica, 3, broj));
            // The header, the items and the tariffs once, the trade book's last number.
            QVERIFY2(prijenos.redaka <= 1 + stavki + tarifa + 1,
                     qPrintable(QStringLiteral("%1 rows for %2 items").arg(prijenos.redaka).arg(stavki)));

            const Trošak prijeIspisa = Trošak::Sada();
            QVERIFY(ProcMal::IspišiDokument(TipDokumenta::Prijemnica, broj, 3));
            ispis = Trošak::Sada().Od(prijeIspisa);
            QCOMPARE(prikazano, 2);
        }
        QFETCH(QString, pogon);
        if (pogon != QLatin1String("postgresql"))
            return;
        Provjeri("transfer a receipt", prijenos);
        Provjeri("print a receipt", ispis);
    }
};

QTEST_MAIN(tst_NaredbeRadnji)
#include "tst_naredberadnji.moc"
