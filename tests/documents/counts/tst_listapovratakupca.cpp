#include "BazaPovrata.h"
#include "KljuceviPostavki.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"
#include "documents/counts/PovratKupcaZaglavlje.h"
#include "documents/counts/frmMalPovratKupcaPregled.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/lists/frmMalDokumenti.h"

#include <QPointer>
#include <QtTest>

using namespace BazaPrijema;
using namespace BazaPovrata;
using namespace TestBaza;

namespace {

using P = PovratKupcaZaglavlje;

// The rows of the list as "number/shop", in the list's order.
QStringList Redovi(const frmMalDokumenti &f)
{
    QStringList r;
    for (int i = 0; i < f.Model()->rowCount(); ++i) {
        const QVariantList k = f.Model()->Ključ(i);
        r << QStringLiteral("%1/%2").arg(k.value(0).toInt()).arg(k.value(1).toInt());
    }
    return r;
}

// Runs a dialog step once the dialog is shown and active.
ModalniPrikaz::ObrađivačDijaloga Na(std::function<void(frmMalPovratKupcaPregled &)> korak)
{
    return [korak](QDialog &d) {
        auto &f = dynamic_cast<frmMalPovratKupcaPregled &>(d);
        if (!QTest::qWaitForWindowActive(&f))
            return 1;
        korak(f);
        return 0;
    };
}

void Tipke(const QString &tekst, Qt::Key tipka)
{
    QTest::keyClicks(QApplication::focusWidget(), tekst);
    QTest::keyClick(QApplication::focusWidget(), tipka);
}

} // namespace

class TestListaPovrataKupca : public TestPrograma {
    Q_OBJECT
private slots:
    void cleanup()
    {
        clsMalSt::ZamijeniOtvaranje(nullptr);
        TestPrograma::cleanup();
    }

    void lista_data() { DodajPogone(); }
    // The list of returns from customers with its own editor: a filter on the customer alone
    // (no shop term, the book year and its range by default), a new return opening its items,
    // a change, and the delete of a return without items.
    void lista()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja) VALUES (8, 'Kupac Horvat', 'N')"));
        for (const char *p : {"Pristup", "UpisNovog", "Izmjena", "Brisanje", "Filtriranje"})
            DodajPravo(conn, DefVarijabli::ImeOperatera.left(10), QStringLiteral("Mal.PovratOdKupca"), QString::fromLatin1(p));
        for (const char *s : {"12", "5"})
            DodajPravo(conn, DefVarijabli::ImeOperatera.left(10), QStringLiteral("MALOPROBJEKT"), QString::fromLatin1(s));
        Povrat(conn, 12, 1);
        Povrat(conn, 5, 2);
        Izvrši(conn, QStringLiteral("UPDATE PPOVROBE SET ŠifraKom = 8 WHERE BrojPovrat = 2"));
        Povrat(conn, 12, 3);
        Izvrši(conn, QStringLiteral("UPDATE PPOVROBE SET DatumPovrata = ? WHERE BrojPovrat = 3"), {QDate(2024, 3, 16)});
        KljučeviPostavki::PostaviFilterNaPočetku(QStringLiteral("Povrat robe od kupca")).Spremi(QStringLiteral("True"));

        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj(Na([](frmMalPovratKupcaPregled &f) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Filtriranje povrata od kupca"));
            f.Kontrola(P::Kupac)->setFocus();
            Tipke(QStringLiteral("7"), Qt::Key_Return);
            f.Spremi();
        }));
        QPointer<frmMalDokumenti> lista = Lista(conn, TipDokumenta::PovratKupca);
        QVERIFY(lista);
        QVERIFY2(lista->StrFilter.contains(QStringLiteral("Kupac: 7 Kupac Ivić")), qPrintable(lista->StrFilter));
        QVERIFY(!lista->StrFilter.contains(QStringLiteral("Maloprodaja")));
        // Customer 7, this year, up to today: return 3 is dated tomorrow.
        QCOMPARE(Redovi(*lista), QStringList{QStringLiteral("1/12")});

        dijalozi.Dodaj(Na([](frmMalPovratKupcaPregled &f) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Upis novog povrata od kupca"));
            Tipke(QStringLiteral("12"), Qt::Key_Return);
            Tipke(QString(), Qt::Key_Return);
            Tipke(QStringLiteral("7"), Qt::Key_PageDown);
        }));
        QVERIFY(lista->Izvrši(frmMalDokumenti::Novi));
        QCOMPARE(g_stavke, QStringList{QStringLiteral("4/12/7/7")});
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVROBE WHERE BrojPovrat = 4 AND BrojSklad = 12 AND ŠifraKom = 7")), 1L);

        const int red = int(Redovi(*lista).indexOf(QStringLiteral("1/12")));
        lista->OdaberiRed(red);
        dijalozi.Dodaj(Na([](frmMalPovratKupcaPregled &f) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Izmjena povrata od kupca"));
            f.Kontrola(P::Primjedba)->setFocus();
            QCoreApplication::processEvents(); // entering a box selects its text
            Tipke(QStringLiteral("X"), Qt::Key_PageUp);
        }));
        QVERIFY(lista->Izvrši(frmMalDokumenti::Izmjena));
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT Primjedba FROM PPOVROBE WHERE BrojPovrat = 1")).toString(), QStringLiteral("X"));

        lista->OdaberiRed(int(Redovi(*lista).indexOf(QStringLiteral("1/12"))));
        dijalozi.Dodaj(Na([](frmMalPovratKupcaPregled &f) {
            QCOMPARE(f.windowTitle(), QStringLiteral("Brisanje povrata od kupca"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        }));
        QVERIFY(lista->Izvrši(frmMalDokumenti::Brisanje));
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVROBE WHERE BrojPovrat = 1")), 0L);
        QVERIFY(!Redovi(*lista).contains(QStringLiteral("1/12")));
        QCOMPARE(dijalozi.Preostalo(), 0);
        QVERIFY(!dijalozi.Neočekivan());
        lista->ZatvoriFormu();
    }
};

QTEST_MAIN(TestListaPovrataKupca)
#include "tst_listapovratakupca.moc"
