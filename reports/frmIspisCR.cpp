/*
 * Shows a report in a print preview and offers printing, PDF export, sending the PDF by e-mail,
 * Excel export and a grid of the records. The caller sets Report before the window is shown, and
 * the first showEvent builds the preview unless PrikažiIzvještaj has already run. Preview and
 * printing draw through IscrtajIzvještaj on the same m_pisač, so a change of printer settings
 * reaches both. The PDF buttons all end in IzveziUPDF: the whole-report ones pass 0 and 0 as the
 * range, while the page-range ones first show a small frame and keep in GenEmail whether to send
 * the file afterwards.
 */
#include "reports/frmIspisCR.h"
#include "reports/IscrtavanjeIzvjestaja.h"
#include "reports/IzvozZapisa.h"
#include "reports/frmPrikazZapisa.h"
#include "export/frmSlanjeeMaila.h"

#include "core/pokretanje/DefVarijabliTekst.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "core/pokretanje/PostaviIzgledForme.h"

#include "KljuceviPostavki.h"
#include "KursorCekanja.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "Twips.h"
#include "VelicinaProzora.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

frmIspisCR::frmIspisCR(QWidget *vlasnik)
    : QDialog(vlasnik)
    , m_pisač(QPrinter::HighResolution)
{
    setWindowTitle(QStringLiteral("Izvještaj"));
    // Replaces the usual dialog flags, so the window gets minimise and maximise buttons although
    // it has an owner.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    const auto gumb = [this](const char *natpis, void (frmIspisCR::*radnja)()) {
        auto *g = new QPushButton(QString::fromUtf8(natpis), this);
        g->setAutoDefault(false);
        // The row keeps every caption whole, on a narrow screen too.
        g->setMinimumWidth(g->sizeHint().width());
        connect(g, &QPushButton::clicked, this, radnja);
        return g;
    };
    cmdIzlaz = gumb("Izlaz", &frmIspisCR::cmdIzlaz_Click);
    cmdIspis = gumb("Ispis", &frmIspisCR::cmdIspis_Click);
    cmdPostaviPrinter = gumb("Postavka printera", &frmIspisCR::cmdPostaviPrinter_Click);
    cmdUPDF = gumb("Export u PDF", &frmIspisCR::cmdUPDF_Click);
    cmdEmail = gumb("Slanje e-mail PDF", &frmIspisCR::cmdEmail_Click);
    cmdExcel = gumb("Export u MS Excel", &frmIspisCR::cmdExcel_Click);
    cmdUPDFstr = gumb("Export u PDF str.", &frmIspisCR::cmdUPDFstr_Click);
    cmdEmailStr = gumb("Slanje e-mail PDF str.", &frmIspisCR::cmdEmailStr_Click);
    gmbPregledZapisa = gumb("Pregled zapisa", &frmIspisCR::gmbPregledZapisa_Click);
    // E-mail is not offered until the e-mail window is there to take the PDF.

    CRVRadnici = new QPrintPreviewWidget(&m_pisač, this);
    // The preview asks for its pages anew at each update and Report is read at that moment, so a
    // report set or released later is taken into account without reconnecting.
    connect(CRVRadnici, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *pisač) {
        if (Report)
            IscrtajIzvještaj(*Report, *pisač);
    });

    auto *red = new QHBoxLayout;
    for (QPushButton *g : {cmdIzlaz, cmdIspis, cmdPostaviPrinter, cmdUPDF, cmdEmail, cmdExcel, cmdUPDFstr, cmdEmailStr, gmbPregledZapisa})
        red->addWidget(g);
    red->addStretch(1);
    auto *glavni = new QVBoxLayout(this);
    glavni->setContentsMargins(0, 0, 0, 0);
    glavni->setSpacing(2);
    glavni->addLayout(red);
    glavni->addWidget(CRVRadnici, 1);

    // The page range lies over the preview while it is shown.
    fraOpsegStrana = new QFrame(this);
    // The style sheet selects by this name, so the background colour applies to the frame alone
    // and is not inherited by the labels and boxes in it.
    fraOpsegStrana->setObjectName(QStringLiteral("fraOpsegStrana"));
    fraOpsegStrana->setFrameShape(QFrame::Box);
    fraOpsegStrana->setStyleSheet(QStringLiteral("#fraOpsegStrana { background-color: #ffc0c0; }"));
    auto *naslov = new QLabel(QStringLiteral("Opseg stranica"), fraOpsegStrana);
    ubOd = new QSpinBox(fraOpsegStrana);
    ubDo = new QSpinBox(fraOpsegStrana);
    for (QSpinBox *ub : {ubOd, ubDo}) {
        // 0 can be typed, while the arrow keys handled in eventFilter stop at 1.
        ub->setRange(0, 999999);
        ub->setValue(1);
        ub->installEventFilter(this);
    }
    cmdOdDoExport = new QPushButton(QStringLiteral("Export u PDF"), fraOpsegStrana);
    cmdOdDoIzlaz = new QPushButton(QStringLiteral("Prekid"), fraOpsegStrana);
    connect(cmdOdDoExport, &QPushButton::clicked, this, &frmIspisCR::cmdOdDoExport_Click);
    connect(cmdOdDoIzlaz, &QPushButton::clicked, this, &frmIspisCR::cmdOdDoIzlaz_Click);
    auto *okvir = new QGridLayout(fraOpsegStrana);
    okvir->addWidget(naslov, 0, 0, 1, 2);
    okvir->addWidget(new QLabel(QStringLiteral("Od stranice:"), fraOpsegStrana), 1, 0);
    okvir->addWidget(ubOd, 1, 1);
    okvir->addWidget(new QLabel(QStringLiteral("Do stranice:"), fraOpsegStrana), 2, 0);
    okvir->addWidget(ubDo, 2, 1);
    okvir->addWidget(cmdOdDoExport, 3, 0);
    okvir->addWidget(cmdOdDoIzlaz, 3, 1);
    // The frame is in no layout, so it has to be sized here and placed by PrikažiOpseg.
    fraOpsegStrana->adjustSize();
    fraOpsegStrana->hide();

    DefVarijabli::PostaviIzgledForme(this, false, false);
}

frmIspisCR::~frmIspisCR() = default;

// Returns the folder with a closing slash, so that a file name can be appended directly; an empty
// setting gives "/".
QString frmIspisCR::MapaPDF()
{
    QString mapa = KljučeviPostavki::MapaPDF().Pročitaj();
    if (!mapa.endsWith(u'/'))
        mapa += u'/';
    return mapa;
}

void frmIspisCR::PrikažiIzvještaj()
{
    // Set even when there is no report, so that showEvent does not call this again.
    m_prikazan = true;
    if (!Report)
        return;
    KursorČekanja kursor(this);
    // The report's page layout must be on the printer before the preview is updated, because the
    // preview takes paper size and margins from it.
    m_pisač.setPageLayout(RasporedStraniceIzvještaja(*Report));
    CRVRadnici->setOrientation(m_pisač.pageLayout().orientation());
    CRVRadnici->updatePreview();
}

// A window also gets show events later, for example when it is restored after being minimised;
// m_prikazan keeps those from rebuilding the preview.
void frmIspisCR::showEvent(QShowEvent *e)
{
    if (!m_prikazan)
        PrikažiIzvještaj();
    QDialog::showEvent(e);
}

int frmIspisCR::PrikažiModalno()
{
    VeličinaProzora::Maksimiziraj(*this);
    return ModalniPrikaz::Izvrši(*this);
}

void frmIspisCR::PrikažiUzVlasnika()
{
    // The window deletes itself when closed, so it must be created with new, and the caller's
    // pointer is dead after that.
    setAttribute(Qt::WA_DeleteOnClose);
    VeličinaProzora::Maksimiziraj(*this);
    show();
}

void frmIspisCR::PrilagodiVeličinu()
{
    if (!SpremiVeličinu)
        return;
    // Half the screen width, in twips, becomes the default for left, width and height, while the
    // top keeps its own. On a screen 1920 pixels wide at 96 dpi that is 960 pixels, or 14400
    // twips.
    const QString pola = QString::number(Twips::UTwipse(screen()->size().width() / 2, this));
    auto položaj = KljučeviPostavki::PoložajIspisa();
    položaj.lijevo.zadano = položaj.širina.zadano = položaj.visina.zadano = pola;
    OkvirDijaloga::UčitajPoložaj(*this, položaj);
}

void frmIspisCR::cmdIzlaz_Click()
{
    // The report is released before the window closes. The handlers that use Report test it for
    // null, so a late repaint of the preview draws nothing.
    Report.reset();
    close();
}

// A printer set to write into a file has an output file name and needs no system printer, so the
// choice is skipped for it. Cancelling the choice ends the method without printing.
void frmIspisCR::cmdIspis_Click()
{
    if (!Report)
        return;
    // Without a printer of the system's own the user picks one first.
    if (QPrinterInfo::defaultPrinter().isNull() && m_pisač.outputFileName().isEmpty()
        && !ModalniPrikaz::PostaviPisač(m_pisač, this))
        return;
    m_pisač.setDocName(windowTitle());
    const Greška g = IscrtajIzvještaj(*Report, m_pisač);
    if (g.Postoji())
        Poruke::PrikažiGrešku(g);
}

void frmIspisCR::cmdPostaviPrinter_Click()
{
    // The choice stays in m_pisač and so holds for the next print as well; the preview is redrawn
    // because paper or orientation may have changed.
    if (ModalniPrikaz::PostaviPisač(m_pisač, this))
        CRVRadnici->updatePreview();
}

// Returns true only when the PDF has been written; what happens in the e-mail step afterwards does
// not change the result.
bool frmIspisCR::IzveziUPDF(bool poslati, int od, int doStranice)
{
    if (!Report)
        return false;
    QString ime = windowTitle();
    const QString prijedlog = MapaPDF() + DefVarijabli::OčistiImeDatoteke(ime) + QStringLiteral(".PDF");
    const QString put = ModalniPrikaz::SpremiDatoteku(QStringLiteral("Izaberite direktoriju i ime datoteke gdje se sprema PDF datoteka"),
                                                      prijedlog, QStringLiteral("PDF datoteka (*.pdf)"), this, true);
    if (put.isEmpty())
        return false;
    // The chosen folder (made if missing, one level) is the next proposal, whatever follows.
    const QString mapa = QFileInfo(put).absolutePath();
    if (!QFileInfo::exists(mapa))
        QDir().mkdir(mapa);
    KljučeviPostavki::MapaPDF().Spremi(mapa + u'/');
    // Only the last three letters and the length are tested: "a.pdf" passes with five characters,
    // "racun.txt" is refused.
    if (put.size() <= 4 || put.right(3).compare(QStringLiteral("PDF"), Qt::CaseInsensitive) != 0) {
        Poruke::Prikaži(QStringLiteral("Ime datoteke nije ispravno!"), Poruke::Ikona::Informacija);
        return false;
    }
    if (!SmijePisati(put))
        return false;
    // Declared outside the inner block, so the result survives while the wait cursor ends before a
    // message box or the e-mail window opens.
    Greška g;
    {
        KursorČekanja kursor(this);
        g = IzvještajUPDF(*Report, put, windowTitle(), od, doStranice);
    }
    if (g.Postoji()) {
        Poruke::Prikaži(QStringLiteral("PDF datoteka nije spremljena: ") + g.tekst, Poruke::Ikona::Upozorenje);
        return false;
    }
    if (poslati)
        PonudiEmail(put);
    return true;
}

void frmIspisCR::PonudiEmail(const QString &put)
{
    // The e-mail window deletes its first attachment when it is left, so it gets a copy under
    // the same name and the PDF the user saved stays. Mail programs take copies of their own.
    QTemporaryDir mapa;
    const QString kopija = mapa.filePath(QFileInfo(put).fileName());
    // When the temporary folder or the copy cannot be made, no e-mail window opens; the saved PDF
    // is not touched.
    if (!mapa.isValid() || !QFile::copy(put, kopija))
        return;
    // The temporary folder and the copy in it are removed when this method returns, so the
    // attachment's path is of no use after that.
    frmSlanjeeMaila eMail(this);
    eMail.Prikaži(windowTitle(), EMail, QString(), QString(), QString(), kopija, QString(), QString());
}

void frmIspisCR::cmdUPDF_Click()
{
    IzveziUPDF(false, 0, 0);
}

void frmIspisCR::cmdEmail_Click()
{
    IzveziUPDF(true, 0, 0);
}

// The caption differs between the two uses, so the frame is resized after the text is set. It is a
// sibling of the preview and must be raised to lie above it.
void frmIspisCR::PrikažiOpseg(const QString &natpis)
{
    cmdOdDoExport->setText(natpis);
    fraOpsegStrana->adjustSize();
    fraOpsegStrana->move(CRVRadnici->x() + 20, CRVRadnici->y() + 20);
    fraOpsegStrana->show();
    fraOpsegStrana->raise();
    ubOd->setFocus(Qt::OtherFocusReason);
}

void frmIspisCR::cmdUPDFstr_Click()
{
    // Remembered until cmdOdDoExport_Click, which serves both page-range buttons and passes the
    // flag on to IzveziUPDF.
    GenEmail = false;
    PrikažiOpseg(QStringLiteral("Export to PDF"));
}

void frmIspisCR::cmdEmailStr_Click()
{
    GenEmail = true;
    PrikažiOpseg(QStringLiteral("Slanje e-mail to PDF"));
}

void frmIspisCR::cmdOdDoExport_Click()
{
    // Equal numbers are allowed: 3 to 3 exports one page. A reversed range leaves the frame open
    // for correction, whereas after IzveziUPDF the frame is hidden whether or not a file was
    // written.
    if (ubOd->value() > ubDo->value()) {
        Poruke::Prikaži(QStringLiteral("Prvi broj stranice veći od drugog! Ispravite."), Poruke::Ikona::Upozorenje,
                        Poruke::Gumbi::URedu, QStringLiteral("Greška"));
        ubOd->setFocus(Qt::OtherFocusReason);
        return;
    }
    IzveziUPDF(GenEmail, ubOd->value(), ubDo->value());
    fraOpsegStrana->hide();
}

void frmIspisCR::cmdOdDoIzlaz_Click()
{
    fraOpsegStrana->hide();
}

bool frmIspisCR::eventFilter(QObject *o, QEvent *e)
{
    auto *ub = qobject_cast<QSpinBox *>(o);
    // Selecting is put off until the event loop runs again, because a mouse click that gives the
    // focus would otherwise place the cursor and drop the selection.
    if (ub && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, ub, &QSpinBox::selectAll);
    if (ub && e->type() == QEvent::KeyPress) {
        int korak = 0;
        switch (static_cast<QKeyEvent *>(e)->key()) {
        case Qt::Key_Left: case Qt::Key_Down: korak = -1; break;
        case Qt::Key_Up: case Qt::Key_Right: korak = 1; break;
        default: break;
        }
        if (korak != 0) {
            // All four arrow keys change the number, so Left and Right do not move the cursor in
            // the box. At 1 a step down stays at 1, and the upper end is held by the spin box's
            // own range.
            ub->setValue(std::max(1, ub->value() + korak));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// The field types are taken over only when the records have the same field names as the report's
// data, so they do not land on columns of another query. Without records the result is a default
// Recordset.
Recordset frmIspisCR::ZapisiSVrstama() const
{
    Recordset rs = rsZapisi.value_or(Recordset());
    // Rows the report took carry its field types; the grid formats by them.
    if (Report && rs.Otvoren() && Report->Podaci().ImenaPolja() == rs.ImenaPolja())
        rs.PostaviVrste(Report->Podaci().Vrste());
    return rs;
}

void frmIspisCR::cmdExcel_Click()
{
    // The export takes the rows as the caller gave them, without the types that ZapisiSVrstama
    // adds for the grid.
    const Recordset rs = rsZapisi.value_or(Recordset());
    if (!rs.Otvoren())
        return;
    PrebaciUExcel(rs);
}

void frmIspisCR::gmbPregledZapisa_Click()
{
    frmPrikazZapisa::Prikaži(windowTitle(), ZapisiSVrstama(), -1, -1, -1, QString());
}
