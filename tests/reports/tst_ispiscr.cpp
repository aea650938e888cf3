// The report viewer: caption and proposed PDF name, the PDF of all pages or a range with its
// checks, replacing a file, a PDF that can't be written, printing, and the record grid it opens.
#include "MaskaPrava.h"
#include "PomocIzvjestaja.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"

#include "reports/frmIspisCR.h"
#include "reports/frmPrikazZapisa.h"
#include "export/frmSlanjeeMaila.h"
#include "reports/FilterZapisa.h"

#include "KljuceviPostavki.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A book of 140 listed write-offs: four pages.
std::unique_ptr<frmIspisCR> Knjiga()
{
    QList<QVariantMap> redovi;
    for (int i = 1; i <= 140; ++i)
        redovi << QVariantMap{{"Broj", i}, {"Prod", 2}, {"God", 2024}, {"Malopr", "Rijeka"}, {"Opis", QStringLiteral("Otpis %1").arg(i)},
                              {"Iznos", 2}};
    // One recordset feeds both the report and rsZapisi, so the PDF and the record grid are filled
    // from the same 140 rows. PrikažiIzvještaj comes last, when the report, its texts, the caption
    // and the rows are all in place.
    const Recordset rs = ZapisiPredloška(QStringLiteral("CRMalOtpisKnjigaŠiroka"), redovi);
    auto f = std::make_unique<frmIspisCR>();
    f->Report = Izvještaj::Novi(QStringLiteral("CRMalOtpisKnjigaŠiroka"));
    f->Report->SetDataSource(rs, 3);
    f->Report->SetText(QStringLiteral("NazivFirme"), QStringLiteral("Firma"));
    f->Report->SetText(QStringLiteral("Filter"), QStringLiteral("Filter : Sve"));
    f->setWindowTitle(QStringLiteral("Knjiga otpisa-kala-rastura-loma"));
    f->rsZapisi = rs;
    f->PrikažiIzvještaj();
    return f;
}

} // namespace

// Drives the viewer's click handlers and IzveziUPDF directly, with queued answers in place of the
// user's dialogs and messages, and judges the result mostly by the files left on disk. The tests
// share one temporary folder, so each uses file names of its own; a reused name would bring up the
// question about overwriting.
class TestIspisCR : public TestPrograma {
    Q_OBJECT
    QTemporaryDir m_mapa;

private slots:
    // Expected texts such as "2,00" hold only with a comma for decimals, so the default locale is
    // set here; QtTest runs init before each test function and each data row.
    void init() { QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia)); }

    void proposedFileFromCaption_data()
    {
        QTest::addColumn<QString>("naslov");
        QTest::addColumn<QString>("ime");
        // A slash can't stand in a file name, so "12-5/2024" is proposed as "12-5_2024". The
        // second row gives no caption: the title is left unset and the proposal falls back to
        // "Izvještaj.PDF".
        QTest::newRow("document print") << "Ispis povrata robe od kupca br. 12-5/2024" << "Ispis povrata robe od kupca br. 12-5_2024.PDF";
        QTest::newRow("text print") << "" << "Izvještaj.PDF";
    }
    void proposedFileFromCaption()
    {
        QFETCH(QString, naslov);
        QFETCH(QString, ime);
        frmIspisCR f;
        f.Report = Izvještaj::Novi(QStringLiteral("CRIspisPrikTeksta"));
        if (!naslov.isEmpty())
            f.setWindowTitle(naslov);
        SkriptiraniDijalozi dijalozi;
        dijalozi.DodajDatoteku(QString()); // cancelled: nothing written, nothing said
        QVERIFY(!f.IzveziUPDF(false, 0, 0));
        // value(0) gives an empty query when no dialog was opened, so the comparisons below fail
        // instead of reading past the end of the list.
        const ModalniPrikaz::DatotečniUpit u = dijalozi.DatotečniUpiti().value(0);
        QCOMPARE(u.imeDatoteke, ime);
        QCOMPARE(u.mapa + u'/', QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/');
        QCOMPARE(u.naslov, QStringLiteral("Izaberite direktoriju i ime datoteke gdje se sprema PDF datoteka"));
        // Without records the spreadsheet export does nothing (no rows, no message).
        f.cmdExcel_Click();
        // isHidden tells whether the button itself was hidden. The window isn't on the screen
        // here, so isVisible would be false for its buttons in any case.
        QVERIFY(!f.cmdEmail->isHidden() && !f.cmdEmailStr->isHidden());
    }

    void fileNameMustEndInPdf_data()
    {
        QTest::addColumn<QString>("ime");
        QTest::addColumn<bool>("prihvaćen");
        QTest::newRow("lower case") << "izvjestaj.pdf" << true;
        QTest::newRow("upper case") << "IZVJESTAJ.PDF" << true;
        QTest::newRow("point pd") << "izvjestaj.pd" << false;
        QTest::newRow("txt") << "izvjestaj.txt" << false;
    }
    void fileNameMustEndInPdf()
    {
        QFETCH(QString, ime);
        QFETCH(bool, prihvaćen);
        // Under a mask of 022 a plainly created file would get 0644, so the 0600 checked below can
        // only come from the export itself.
        const MaskaPrava umask(022);
        auto f = Knjiga();
        // The row's tag without its blanks names the folder, as in "lowercase/izvjestaj.pdf", so
        // the rows can't meet each other's files and the folder doesn't exist before the export.
        const QString put = m_mapa.filePath(QString::fromLatin1(QTest::currentDataTag()).remove(u' ') + u'/' + ime);
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        dijalozi.DodajDatoteku(put);
        if (!prihvaćen)
            poruke.Očekuj(QStringLiteral("Ime datoteke nije ispravno!"));
        QCOMPARE(f->IzveziUPDF(false, 0, 0), prihvaćen);
        QCOMPARE(QFile::exists(put), prihvaćen);
        if (prihvaćen) {
            QCOMPARE(BrojStranicaPDF(put), 4);
            QCOMPARE(NačinDatoteke(put), 0600); // the firm's data: its user's alone
        } else
            QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Informacija);
        // The chosen folder, made when missing, is the next proposal either way.
        QCOMPARE(frmIspisCR::MapaPDF(), QFileInfo(put).absolutePath() + u'/');
    }

    void pageRangeFrame()
    {
        auto f = Knjiga();
        f->cmdUPDFstr_Click();
        QVERIFY(!f->fraOpsegStrana->isHidden());
        QCOMPARE(f->cmdOdDoExport->text(), QStringLiteral("Export to PDF"));
        QVERIFY(!f->GenEmail);
        // The arrows step the number and never below 1.
        f->ubOd->setValue(1);
        QTest::keyClick(f->ubOd, Qt::Key_Down);
        QCOMPARE(f->ubOd->value(), 1);
        QTest::keyClick(f->ubOd, Qt::Key_Up);
        QTest::keyClick(f->ubOd, Qt::Key_Right);
        QCOMPARE(f->ubOd->value(), 3);

        const QString treća = m_mapa.filePath(QStringLiteral("treca.pdf"));
        {
            // 4..3 is refused: the frame stays, nothing is asked or written.
            SkriptiranePoruke poruke;
            poruke.Očekuj(QStringLiteral("Prvi broj stranice veći od drugog! Ispravite."));
            f->ubOd->setValue(4);
            f->ubDo->setValue(3);
            f->cmdOdDoExport_Click();
            QCOMPARE(poruke.Prikazane().value(0).naslov, QStringLiteral("Greška"));
            QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Upozorenje);
            QVERIFY(!f->fraOpsegStrana->isHidden());
            QVERIFY(!QFile::exists(treća));
        }
        SkriptiraniDijalozi dijalozi;
        dijalozi.DodajDatoteku(treća);
        // ubDo still holds 3 from the refused attempt, so this makes the range 3..3, a single
        // page.
        f->ubOd->setValue(3);
        f->cmdOdDoExport_Click();
        QVERIFY(f->fraOpsegStrana->isHidden());
        QCOMPARE(BrojStranicaPDF(treća), 1);
        const QString t = TekstPDF(treća);
        // The page keeps its number and the total of the whole report: "3 od 4" in a file of one
        // page.
        QVERIFY(t.contains(QStringLiteral("Stranica 3 od 4")));
        QVERIFY(t.contains(QStringLiteral("Otpis 100")) && !t.contains(QStringLiteral("Otpis 140")));

        // A first page of 0 means every page; the numbers stay for the next use of the frame.
        const QString sve = m_mapa.filePath(QStringLiteral("sve.pdf"));
        dijalozi.DodajDatoteku(sve);
        f->cmdEmailStr_Click();
        QCOMPARE(f->cmdOdDoExport->text(), QStringLiteral("Slanje e-mail to PDF"));
        QVERIFY(f->GenEmail);
        QCOMPARE(f->ubDo->value(), 3);
        // ubDo is still 3 here, so 0..3 giving all four pages below shows that the last page is
        // ignored when the first is 0.
        f->ubOd->setValue(0);
        // The range for e-mail goes on to the e-mail window, left here without sending.
        dijalozi.Dodaj([](QDialog &d) {
            // The cast is to a reference, so another kind of dialog throws std::bad_cast instead
            // of being passed over.
            dynamic_cast<frmSlanjeeMaila &>(d).cmdPrekid_Click();
            return int(QDialog::Rejected);
        });
        f->cmdOdDoExport_Click();
        QCOMPARE(BrojStranicaPDF(sve), 4);
    }

    void existingFileAndFailedWrite()
    {
        auto f = Knjiga();
        const QString put = m_mapa.filePath(QStringLiteral("postoji.pdf"));
        {
            // The block closes the file, so "staro" is on disk before the export looks for it.
            QFile d(put);
            QVERIFY(d.open(QIODevice::WriteOnly));
            d.write("staro");
        }
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        const QString pitanje = QStringLiteral("Datoteka: \r\n") + put + QStringLiteral("\r\nveć postoji. Prepisati?");
        dijalozi.DodajDatoteku(put);
        poruke.Očekuj(pitanje, Poruke::Odgovor::Ne);
        QVERIFY(!f->IzveziUPDF(false, 0, 0));
        // "staro" is no PDF, so pdftotext fails and TekstPDF gives ""; any text here would mean
        // that the file was replaced in spite of the answer Ne.
        QCOMPARE(TekstPDF(put), QString());
        dijalozi.DodajDatoteku(put);
        poruke.Očekuj(pitanje, Poruke::Odgovor::Da);
        QVERIFY(f->IzveziUPDF(false, 0, 0));
        QCOMPARE(BrojStranicaPDF(put), 4);

        // A folder that is a file: reported, nothing else follows.
        QFile zapreka(m_mapa.filePath(QStringLiteral("zapreka")));
        QVERIFY(zapreka.open(QIODevice::WriteOnly));
        zapreka.close();
        dijalozi.DodajDatoteku(zapreka.fileName() + QStringLiteral("/x.pdf"));
        // The end of the message isn't fixed here, so it is answered without an expected text and
        // only its beginning is compared below.
        poruke.Odgovori();
        QVERIFY(!f->IzveziUPDF(true, 0, 0));
        QVERIFY2(poruke.Prikazane().last().tekst.startsWith(QStringLiteral("PDF datoteka nije spremljena: ")),
                 qPrintable(poruke.Prikazane().last().tekst));
        // A range that begins past the last page is no file either.
        dijalozi.DodajDatoteku(m_mapa.filePath(QStringLiteral("peta.pdf")));
        poruke.Odgovori();
        QVERIFY(!f->IzveziUPDF(false, 5, 6));
        QVERIFY(!QFile::exists(m_mapa.filePath(QStringLiteral("peta.pdf"))));
    }

    // "Slanje e-mail PDF": the PDF goes to the e-mail window as its first attachment, with the
    // caption as subject and the viewer's address; leaving the window keeps the saved PDF.
    void pdfByEmail()
    {
        auto f = Knjiga();
        f->setWindowTitle(QStringLiteral("Knjiga"));
        f->EMail = QStringLiteral("kupac@example.com");
        const QString put = m_mapa.filePath(QStringLiteral("poslati.pdf"));
        SkriptiraniDijalozi dijalozi;
        dijalozi.DodajDatoteku(put);
        // QCOMPARE leaves by a plain return, which a lambda returning int can't hold; the values
        // are carried out by reference and compared once the click is over.
        QString predmet, primatelj, prilog;
        bool prilogPostoji = false;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &e = dynamic_cast<frmSlanjeeMaila &>(d);
            predmet = e.txtPredmet->text();
            primatelj = e.txtPrimatelj->text();
            prilog = e.txtPrilog[0]->text();
            // Looked up while the window is open: the attachment has the saved file's name but
            // another path, and nothing here requires it to stay once the window closes.
            prilogPostoji = QFile::exists(prilog);
            e.cmdPrekid_Click();
            return int(QDialog::Rejected);
        });
        f->cmdEmail->click();
        QCOMPARE(predmet, QStringLiteral("Knjiga"));
        QCOMPARE(primatelj, QStringLiteral("kupac@example.com"));
        QCOMPARE(QFileInfo(prilog).fileName(), QStringLiteral("poslati.pdf"));
        QVERIFY(prilogPostoji && prilog != put);
        QCOMPARE(BrojStranicaPDF(put), 4);
    }

    void printsOnTheChosenPrinter()
    {
        auto f = Knjiga();
        const QString put = m_mapa.filePath(QStringLiteral("pisac.pdf"));
        // The handler points the chosen printer at a PDF file, so that printing leaves pages that
        // can be counted.
        ModalniPrikaz::PostaviObrađivačPisača([put](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(put);
            return true;
        });
        f->cmdPostaviPrinter_Click();
        // Taken away before printing, so the output can reach the file only through the printer
        // chosen above. The handler is set statically and would otherwise stay in force for later
        // tests too.
        ModalniPrikaz::PostaviObrađivačPisača(nullptr);
        f->cmdIspis_Click();
        QCOMPARE(BrojStranicaPDF(put), 4);
        QVERIFY(TekstPDF(put).contains(QStringLiteral("Knjiga otpisa-kala-rastura-loma")));
    }

    void recordViewLeavesTheViewersRows()
    {
        auto f = Knjiga();
        SkriptiraniDijalozi dijalozi;
        int redova = -1;
        QString naslov, iznos;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &p = dynamic_cast<frmPrikazZapisa &>(d);
            naslov = p.windowTitle();
            redova = p.prikaz->rowCount();
            // Column 6 is Iznos, after Broj, Prod, God, Malopr, Datum and Opis. The row gave a
            // whole 2, and the grid shows "2,00".
            iznos = p.prikaz->index(0, 6).data().toString(); // money by the template's type
            // The search text and the two clicks on the first header work on the grid while it is
            // open; the checks after the dialog show that rsZapisi still has 140 rows beginning
            // with Broj 1.
            p.txtFind->setText(QStringLiteral("Otpis 7"));
            p.fg_HeaderClick(0);
            p.fg_HeaderClick(0);
            p.cmdIzlaz_Click();
            return int(QDialog::Accepted);
        });
        f->gmbPregledZapisa_Click();
        QCOMPARE(naslov, QStringLiteral("Knjiga otpisa-kala-rastura-loma"));
        QCOMPARE(redova, 140);
        QCOMPARE(iznos, QStringLiteral("2,00"));
        // What the viewer exports is still every row in its order.
        QCOMPARE(f->rsZapisi->RecordCount(), 140);
        Recordset rs = *f->rsZapisi;
        rs.MoveFirst();
        QCOMPARE(rs.Polje(QStringLiteral("Broj")).toInt(), 1);
    }
};

QTEST_MAIN(TestIspisCR)
#include "tst_ispiscr.moc"
