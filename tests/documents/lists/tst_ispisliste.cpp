/*
 * Drives the print menu of a document list from a freshly filled database: once for receipts, once
 * for returns to a supplier. Each test grants rights, opens the list, compares the visible menu
 * items and triggers them by index. What comes out is caught in one of three ways: a print hook
 * records the call, an exported PDF is read back as text, or a scripted dialog reads the report's
 * records. The settings in DefVarijabli and the print hook are static, so they are set before a
 * test uses them and the hook is cleared after it.
 */
#include "KljuceviPostavki.h"
#include "LazniUredivaci.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "VrsteDokumenata.h"
#include "clsMal.h"
#include "core/pokretanje/DefVarijabli.h"
#include "frmMalDokumenti.h"
#include "reports/frmIspisCR.h"

#include <QAction>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace TestBaza;

namespace {

// The rights are stored under this name and init() logs in with it; the two must agree or the list
// opens without rights.
const QString Operater = QStringLiteral("Ana");

// Shop 3 (the operator's), supplier 50 in Zagreb; receipt 42 and a return to the supplier 42
// of shop 3 in 2024, the return with two items.
void Pripremi(const QString &conn)
{
    // The only place on record, so postal code 99999 later finds none.
    Izvrši(conn, QStringLiteral("INSERT INTO PTTMJESTA (PTTBROJKOM, MJESTOKOM) VALUES ('10000', 'Zagreb')"));
    Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja, PTTBROJKOM, BrojDecCijena, BrojDecKoličina) "
                                "VALUES (3, 'Dućan Centar', 'D', '10000', 2, 3), (50, 'Dobavljač d.o.o.', 'N', '10000', 2, 3)"));
    // The two dates differ on purpose: 2 March belongs to receipt 7 alone, so its presence in a
    // printed book shows whether that receipt was listed.
    Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, SifDobavlj, DatPrijem) "
                                "VALUES (1, 2024, 3, 42, 50, ?), (1, 2024, 3, 7, 50, ?)"),
           {QDate(2024, 3, 1), QDate(2024, 3, 2)});
    Izvrši(conn, QStringLiteral("INSERT INTO PPOVDOB (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPovr, ŠifraKom, DatumPovr) "
                                "VALUES (1, 2024, 3, 42, 50, ?)"),
           {QDate(2024, 3, 1)});
    // The names hold letters outside ASCII, hence fromUtf8. Two items here give the two report
    // rows expected for the supplier's copy.
    for (const char *naziv : {"Jabuke", "Kruške"})
        Izvrši(conn, QStringLiteral("INSERT INTO PPOVDOBS (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPovr, Naziv, Količina) "
                                    "VALUES (1, 2024, 3, 42, ?, 1)"),
               {QString::fromUtf8(naziv)});
    for (const char *program : {"Mal.Prijemnice", "Mal.PovratDobavljaču"})
        for (const char *pravo : {"Pristup", "Filtriranje", "Ispis"})
            DodajPravo(conn, Operater, QString::fromUtf8(program), QString::fromLatin1(pravo));
    DodajPravo(conn, Operater, QStringLiteral("MALOPROBJEKT"), QStringLiteral("3"));
}

// The window outlives the local clsMal, so the caller closes it with ZatvoriFormu(). The QPointer
// turns null once the window is destroyed, and callers check it before use.
QPointer<frmMalDokumenti> Lista(const QString &conn, int tip)
{
    clsMal mal;
    mal.PostaviConString(conn);
    mal.PostaviGodinaKnj(2024);
    mal.PostaviTipDokumenta(tip);
    return mal.Show(nullptr);
}

// The print menu's visible items, in order; a separator is "-" (followed by any text it would
// show beside its line).
QStringList Izbornik(const frmMalDokumenti &f)
{
    QStringList r;
    // Hidden items are skipped, so a position in the result equals the menu index only while no
    // hidden item comes before it.
    for (int i = 0; i < 10; ++i)
        if (f.mnuispis(i)->isVisible())
            r << (f.mnuispis(i)->isSeparator() ? QStringLiteral("-") + f.mnuispis(i)->text() : f.mnuispis(i)->text());
    return r;
}

// The last "-" sends the text to standard output. If the tool can't start or needs more than 30
// seconds the result is empty, which fails the callers' checks for expected text.
QString TekstPDF(const QString &putanja)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), putanja, QStringLiteral("-")});
    return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// Qt appends children in the order they are added, so the last viewer is the newest even if an
// earlier, closed one still exists. Null when none was opened.
frmIspisCR *Knjiga(const frmMalDokumenti &f)
{
    const QList<frmIspisCR *> knjige = f.findChildren<frmIspisCR *>();
    return knjige.isEmpty() ? nullptr : knjige.last();
}

} // namespace

// The _data slots add the engines as rows, so each test body, with init() and cleanup() around it,
// runs once per row on its own database.
class tst_IspisListe : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::ImeOperatera = Operater;
        DefVarijabli::NazivFirme = QStringLiteral("Trgovina d.o.o.");
        for (const char *naslov : {"Prijemnice - kalkulacije", "Povrat robe dobavljaču", "Rekapitulacija zaduženja i poreza po tarifama"})
            KljučeviPostavki::PostaviFilterNaPočetku(QString::fromUtf8(naslov)).Spremi(QStringLiteral("False"));
    }
    void cleanup()
    {
        // The hook set in prijemnice() refers to a local list of that test. Clearing it here also
        // covers a test that stopped early at a failed check.
        frmMalDokumenti::PostaviIspisDokumenta(nullptr);
        TestPrograma::cleanup();
    }

    // The receipts' menu with its separators; a single document goes to the printing of the
    // selected row in the item's layout, nothing without a row; the recapitulation opens beside
    // the list; the book carries "Filter : Sve", after a filter its text, and the list's rows.
    void prijemnice_data() { DodajPogone(); }
    void prijemnice()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        QStringList ispisi;
        frmMalDokumenti::PostaviIspisDokumenta([&](int tip, qint32 broj, qint32 skladište, int izgled, qint16 godina) {
            // The hook gets the number before the shop, but the text puts the shop first: kind 2,
            // shop 3, number 42, year 2024, layout 1 reads "2 3-42/2024 1".
            ispisi << QStringLiteral("%1 %2-%3/%4 %5").arg(tip).arg(skladište).arg(broj).arg(godina).arg(izgled);
            return true;
        });
        // Answers the filter command further down with number 42 and no date range, so it must
        // stay alive until then.
        LažnaTvornica tvornica([](LažnoZaglavlje &z) {
            z.ulaz.broj = QStringLiteral("42");
            z.ulaz.poDatumima = false;
        });
        QPointer<frmMalDokumenti> f = Lista(conn, TipDokumenta::Prijemnica);
        QVERIFY(f);
        QCOMPARE(Izbornik(*f), (QStringList{"Ispis selektirane prijemnice", "-", "Is&pis knjige prijemnica", "-",
                                            "Rekapitulacija zaduženja i poreza po tarifama",
                                            "Ispis selektirane prijemnice samo po pravilniku FBiH",
                                            "Ispis selektirane prijemnice po starom (do 2015)"}));
        f->OdaberiRed(-1);
        f->mnuispis(0)->trigger();
        QCOMPARE(ispisi, QStringList());
        // Receipt 7 comes first in the list, which puts 42 in row 1.
        f->OdaberiRed(1);
        f->mnuispis(0)->trigger();
        f->mnuispis(5)->trigger();
        f->mnuispis(6)->trigger();
        QCOMPARE(ispisi, (QStringList{"2 3-42/2024 0", "2 3-42/2024 1", "2 3-42/2024 2"}));

        // The receipts have no items yet: the recapitulation says it found nothing.
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Ne postoje zapisi sa zadanim uvjetima !"));
        f->mnuispis(4)->trigger();
        QCOMPARE(poruke.Tekstovi().size(), 1);
        bool rekapitulacija = false;
        // The recapitulation doesn't block the trigger, so it is looked for among the list's child
        // dialogs by caption while still open.
        for (QDialog *d : f->findChildren<QDialog *>())
            rekapitulacija |= d->isVisible() && d->windowTitle() == QStringLiteral("Rekapitulacija zaduženja i poreza po tarifama");
        QVERIFY(rekapitulacija);

        QTemporaryDir mapa;
        SkriptiraniDijalozi dijalozi;
        const auto knjiga = [&](const QString &ime) {
            f->mnuispis(2)->trigger();
            frmIspisCR *k = Knjiga(*f);
            if (!k)
                return QString();
            const QString pdf = mapa.filePath(ime);
            // The path must be queued before the export, which takes it as the answer to its file
            // dialog.
            dijalozi.DodajDatoteku(pdf);
            k->IzveziUPDF(false, 0, 0);
            k->close();
            return TekstPDF(pdf);
        };
        // Printed before the filter runs, as the full book is the reference for the filtered one.
        const QString sve = knjiga(QStringLiteral("sve.pdf"));
        QVERIFY2(sve.contains(QStringLiteral("Filter : Sve")) && sve.contains(QStringLiteral("Trgovina d.o.o.")), qPrintable(sve));
        QVERIFY(sve.contains(QStringLiteral("Knjiga prijemnica-kalkulacija")));
        QVERIFY(f->Izvrši(frmMalDokumenti::Filter));
        QCOMPARE(f->Model()->rowCount(), 1);
        const QString filtrirano = knjiga(QStringLiteral("filter.pdf"));
        QVERIFY2(filtrirano.contains(QStringLiteral("Filter : Broj prijemnice=42")), qPrintable(filtrirano));
        // An empty text would also lack the date; the check above has already ruled that out.
        QVERIFY2(!filtrirano.contains(QStringLiteral("02.03.2")) && sve.contains(QStringLiteral("02.03.2")), qPrintable(filtrirano));
        f->ZatvoriFormu();
    }

    // Returns to suppliers: the two document items without a separator, then the book; the
    // supplier's copy of the selected return, one row per item, under its caption.
    void povratDobavljacu_data() { DodajPogone(); }
    void povratDobavljacu()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        QPointer<frmMalDokumenti> f = Lista(conn, TipDokumenta::PovratDobavljaču);
        QVERIFY(f);
        QCOMPARE(Izbornik(*f), (QStringList{"Ispis selektiranog povrata dobavljaču za knjigovodstvo",
                                            "Ispis selektiranog povrata dobavljaču za dobavljača", "Is&pis knjige povrata dobavljaču"}));
        SkriptiraniDijalozi dijalozi;
        f->OdaberiRed(-1);
        // No dialog is scripted for this call; the count of two at the end, one per postal code,
        // shows that it opened none.
        f->mnuispis(1)->trigger();
        f->OdaberiRed(0);
        // A supplier whose postal code the places lack still gets its copy, the place empty.
        for (const char *pošta : {"10000", "99999"}) {
            Izvrši(conn, QStringLiteral("UPDATE KOMITENT SET PTTBROJKOM = ? WHERE SifKomit = 50"), {QString::fromLatin1(pošta)});
            // Stays -1 if the handler never runs, which tells a missing dialog from an empty
            // report.
            int redova = -1;
            QString naslov, mjesto;
            // The handler runs while the trigger below is still waiting on the dialog, so the
            // captured locals are filled when it returns. The cast to a reference throws if some
            // other dialog appears.
            dijalozi.Dodaj([&](QDialog &d) {
                auto &v = dynamic_cast<frmIspisCR &>(d);
                naslov = v.windowTitle();
                Recordset rs = v.Report->Podaci();
                redova = rs.RecordCount();
                rs.MoveFirst();
                mjesto = rs.Polje(QStringLiteral("MJESTOKOM")).toString();
                return 0;
            });
            f->mnuispis(1)->trigger();
            QCOMPARE(naslov, QStringLiteral("Ispis povrata robe dobavljaču br. 3-42/2024"));
            QCOMPARE(redova, 2);
            QCOMPARE(mjesto, pošta == QLatin1String("10000") ? QStringLiteral("Zagreb") : QString());
        }
        QCOMPARE(dijalozi.Naslovi().size(), 2);
        f->ZatvoriFormu();
    }
};

QTEST_MAIN(tst_IspisListe)
#include "tst_ispisliste.moc"
