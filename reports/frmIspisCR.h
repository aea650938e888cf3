#pragma once
// The report viewer: one new window per report, showing it page by page, with printing, the
// printer set-up, a PDF of all pages or of a page range, the spreadsheet export of its rows and
// the record grid. The caller creates the window, sets Report (first), gives the report its rows,
// texts and formula fields, sets the caption and rsZapisi, then shows it: PrikažiModalno for
// document and text prints, PrikažiUzVlasnika for books and the recapitulation.
#include "reports/Izvjestaj.h"

#include "Recordset.h"

#include <QDialog>
#include <QPrinter>
#include <memory>
#include <optional>

class QFrame;
class QPrintPreviewWidget;
class QPushButton;
class QSpinBox;

class frmIspisCR : public QDialog {
    Q_OBJECT
public:
    explicit frmIspisCR(QWidget *vlasnik = nullptr);
    ~frmIspisCR() override;

    // Set by the caller before the window is shown.
    std::unique_ptr<Izvještaj> Report;
    std::optional<Recordset> rsZapisi; // only the spreadsheet export and the record grid use it
    QString EMail;                     // recipient proposed for the PDF by e-mail
    bool GenEmail = false;             // set by the window: the page range goes on to e-mail
    bool SpremiVeličinu = false;

    // Hands the report to the preview (also done when the window is first shown).
    void PrikažiIzvještaj();
    // Modal for document and text prints; returns when the window closes.
    int PrikažiModalno();
    // Beside its owner (books, the recapitulation); the window deletes itself when closed.
    void PrikažiUzVlasnika();

    // Writes the report into a PDF file the user picks: all pages when od is 0, else od..do.
    // True when the file was written. Poslati: the PDF then goes on to the e-mail window.
    bool IzveziUPDF(bool poslati, int od, int doStranice);
    void PostaviAlwaysOnTop() {}
    // Places the window from the settings "KIFModal*" when SpremiVeličinu is set.
    void PrilagodiVeličinu();
    // The folder of PDF files ("DirektorijaGenPDF"; the user's documents folder at first).
    static QString MapaPDF();

    QPushButton *cmdIzlaz = nullptr;
    QPushButton *cmdIspis = nullptr;
    QPushButton *cmdPostaviPrinter = nullptr;
    QPushButton *cmdUPDF = nullptr;
    QPushButton *cmdEmail = nullptr;
    QPushButton *cmdExcel = nullptr;
    QPushButton *cmdUPDFstr = nullptr;
    QPushButton *cmdEmailStr = nullptr;
    QPushButton *gmbPregledZapisa = nullptr;
    QPrintPreviewWidget *CRVRadnici = nullptr;
    QFrame *fraOpsegStrana = nullptr;
    QSpinBox *ubOd = nullptr;
    QSpinBox *ubDo = nullptr;
    QPushButton *cmdOdDoExport = nullptr;
    QPushButton *cmdOdDoIzlaz = nullptr;
    QPrinter &Pisač() { return m_pisač; }

public slots:
    void cmdIzlaz_Click();
    void cmdIspis_Click();
    void cmdPostaviPrinter_Click();
    void cmdUPDF_Click();
    void cmdEmail_Click();
    void cmdExcel_Click();
    void cmdUPDFstr_Click();
    void cmdEmailStr_Click();
    void gmbPregledZapisa_Click();
    void cmdOdDoExport_Click();
    void cmdOdDoIzlaz_Click();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void PrikažiOpseg(const QString &natpis);
    // The e-mail window with the written PDF; the e-mail road wires it.
    void PonudiEmail(const QString &pdf);
    Recordset ZapisiSVrstama() const;

    QPrinter m_pisač;
    bool m_prikazan = false;
};
