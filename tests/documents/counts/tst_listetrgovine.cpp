#include "BazaPovrata.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"
#include "documents/editors/DijalogStavke.h"
#include "documents/editors/DijalogZaglavlja.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/lists/frmMalDokumenti.h"

#include "KljuceviPostavki.h"

#include <QDir>
#include <QPointer>
#include <QtTest>

using namespace BazaPrijema;
using namespace BazaPovrata;
using namespace TestBaza;

namespace {

const QString Opis = QStringLiteral("txtOpis");

QStringList Redovi(const frmMalDokumenti &f)
{
    QStringList r;
    for (int i = 0; i < f.Model()->rowCount(); ++i) {
        const QVariantList k = f.Model()->Ključ(i);
        r << QStringLiteral("%1/%2").arg(k.value(0).toInt()).arg(k.value(1).toInt());
    }
    return r;
}

// Runs a step in an editor once it is shown and active.
ModalniPrikaz::ObrađivačDijaloga Na(std::function<void(DijalogUredivaca &)> korak)
{
    return [korak](QDialog &d) {
        auto &f = dynamic_cast<DijalogUredivaca &>(d);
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

void Dokument(const QString &conn, const VrstaDokumenta &v, int skladište, int broj)
{
    const bool partner = v.tip == TipDokumenta::PovratDobavljaču;
    Izvrši(conn, QStringLiteral("INSERT INTO %1 (BrojPoduzeca, GodinaKnj, BrojSklad, %2, %3, Opis%4) VALUES (1, 2024, ?, ?, ?, 'a'%5)")
                     .arg(v.tablicaZaglavlja, v.stupacBroja, v.stupacDatuma, partner ? QStringLiteral(", ŠifraKom") : QString(),
                          partner ? QStringLiteral(", 100") : QString()),
           {skladište, broj, QDate(2024, 2, 1)});
}

} // namespace

class TestListeTrgovine : public TestPrograma {
    Q_OBJECT
private slots:
    void init() { KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10")); }
    void cleanup()
    {
        KljučeviPostavki::MalPorSif().Obriši();
        clsMalSt::ZamijeniOtvaranje(nullptr);
        TestPrograma::cleanup();
    }

    void lista_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("novi");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QByteArray p(pogon);
            QTest::newRow(p + " inventura") << pogon << int(TipDokumenta::Inventura) << "Filtriranje inventure" << "Upis nove  inventure";
            QTest::newRow(p + " višak") << pogon << int(TipDokumenta::VišakManjak) << "Filtriranje višak-manjak-popisa"
                                        << "Upis novog  višak-manjak-popisa";
            QTest::newRow(p + " otpis") << pogon << int(TipDokumenta::Otpis) << "Filtriranje otpisa-kala-rastura-loma"
                                        << "Upis novog  otpis-kalo-rastur-lom";
            QTest::newRow(p + " povrat dobavljaču") << pogon << int(TipDokumenta::PovratDobavljaču)
                                                    << "Filtriranje povr.robe dobavljaču" << "Upis novog povr.robe dobavljaču";
        }
    }
    // Each list with its own editors: a cancelled filter changes nothing, a confirmed one keeps
    // the defaults; a new document typed in opens its items; a change and a delete.
    void lista()
    {
        QFETCH(int, tip); QFETCH(QString, filter); QFETCH(QString, novi);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(tip);
        for (const char *p : {"Pristup", "UpisNovog", "Izmjena", "Brisanje", "Filtriranje"})
            DodajPravo(conn, DefVarijabli::ImeOperatera.left(10), v.programPrava, QString::fromLatin1(p));
        for (const char *s : {"12", "5"})
            DodajPravo(conn, DefVarijabli::ImeOperatera.left(10), QStringLiteral("MALOPROBJEKT"), QString::fromLatin1(s));
        Dokument(conn, v, 12, 1);
        Dokument(conn, v, 5, 2);

        // The list asks for its filter as it opens: the defaults taken.
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj(Na([&](DijalogUredivaca &f) {
            QCOMPARE(f.windowTitle(), filter);
            f.Spremi();
        }));
        QPointer<frmMalDokumenti> lista = Lista(conn, tip);
        QVERIFY(lista);
        QVERIFY2(lista->StrFilter.contains(QStringLiteral("Godina: 2024")), qPrintable(lista->StrFilter));
        QCOMPARE(Redovi(*lista).size(), 2);

        const QString prije = lista->StrFilter;
        dijalozi.Dodaj(Na([&](DijalogUredivaca &f) {
            QCOMPARE(f.windowTitle(), filter);
            f.Prekini();
        }));
        lista->Izvrši(frmMalDokumenti::Filter);
        QCOMPARE(lista->StrFilter, prije);
        QCOMPARE(Redovi(*lista).size(), 2);

        dijalozi.Dodaj(Na([&](DijalogUredivaca &f) {
            QCOMPARE(f.windowTitle(), novi);
            Tipke(QStringLiteral("12"), Qt::Key_Return);
            if (tip == TipDokumenta::PovratDobavljaču) {
                Tipke(QString(), Qt::Key_Return);
                Tipke(QStringLiteral("100"), Qt::Key_Return);
            }
            Snimi(f, QStringLiteral("zaglavlje-%1.png").arg(tip));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        }));
        QVERIFY(lista->Izvrši(frmMalDokumenti::Novi));
        QCOMPARE(g_stavke.size(), 1);
        QVERIFY2(g_stavke.first().startsWith(QStringLiteral("2/12/%1/").arg(tip)), qPrintable(g_stavke.first()));

        lista->OdaberiRed(int(Redovi(*lista).indexOf(QStringLiteral("1/12"))));
        dijalozi.Dodaj(Na([](DijalogUredivaca &f) {
            f.Kontrola(Opis)->setFocus();
            QCoreApplication::processEvents();
            Tipke(QStringLiteral("X"), Qt::Key_PageUp);
        }));
        QVERIFY(lista->Izvrši(frmMalDokumenti::Izmjena));
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT Opis FROM %1 WHERE %2 = 1").arg(v.tablicaZaglavlja, v.stupacBroja)).toString(),
                 QStringLiteral("X"));

        lista->OdaberiRed(int(Redovi(*lista).indexOf(QStringLiteral("1/12"))));
        dijalozi.Dodaj(Na([](DijalogUredivaca &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown); }));
        QVERIFY(lista->Izvrši(frmMalDokumenti::Brisanje));
        QVERIFY(!Redovi(*lista).contains(QStringLiteral("1/12")));
        QCOMPARE(dijalozi.Preostalo(), 0);
        QVERIFY(!dijalozi.Neočekivan());
        lista->ZatvoriFormu();

        // The item editor as its items window opens it, pictured.
        std::unique_ptr<PregledStavke> st = TvornicaUređivača::Stavka(tip);
        QVERIFY(st);
        st->PostaviTipRada(TipRada::Upis);
        st->TekBrojDokumenta = 2;
        st->BrojSkladišta = 12;
        st->rsTekStavka = Otvori(QStringLiteral("SELECT * FROM %1 WHERE RedniBroj = -1").arg(v.tablicaStavki), {});
        dijalozi.Dodaj(Na([&](DijalogUredivaca &f) {
            QVERIFY(f.windowTitle().startsWith(QStringLiteral("Nova stavka")));
            Snimi(f, QStringLiteral("stavka-%1.png").arg(tip));
            f.Prekini();
        }));
        st->Prikaži(1);
        QVERIFY(st->IzišaoSaPrekidom);
    }
};

QTEST_MAIN(TestListeTrgovine)
#include "tst_listetrgovine.moc"
