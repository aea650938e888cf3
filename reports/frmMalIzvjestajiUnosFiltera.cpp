/*
 * Asks for the shop, year and date range of a report, checks the year and the dates and leaves the
 * answers in its own fields for the caller. The constructor builds the fields and puts in the
 * starting dates; the first showing adds the year and prepares the shop lookup. Saving keeps the
 * dialog open until the year and both dates pass their checks, while cancelling checks nothing.
 * Both ways out hide the dialog and set IzišaoSaPrekidom, so a caller must look at that flag
 * before it uses the fields.
 */
#include "reports/frmMalIzvjestajiUnosFiltera.h"

#include "core/pokretanje/CijeliBrojIzUnosa.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "ModalniPrikaz.h"
#include "Sat.h"
#include "UnosDatuma.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

frmMalIzvještajiUnosFiltera::frmMalIzvještajiUnosFiltera(QWidget *roditelj) : QDialog(roditelj)
{
    setWindowTitle(QStringLiteral("Upis filtera"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *mreža = new QGridLayout;
    const OkvirDijaloga::PoljeSNazivom skladište = OkvirDijaloga::NovoPoljeSNazivom(*this, QStringLiteral("txtSkladište"), 10);
    txtSkladište = skladište.okvir;
    cmdPrSkladište = skladište.izbor;
    lblSkladište = skladište.naziv;
    txtGodina = new QLineEdit(this);
    txtGodina->setObjectName(QStringLiteral("txtGodina"));
    txtGodina->setMaxLength(4);
    UpDownGore = new QToolButton(this);
    UpDownGore->setArrowType(Qt::UpArrow);
    UpDownDolje = new QToolButton(this);
    UpDownDolje->setArrowType(Qt::DownArrow);
    // The arrows take no focus, so a click on them leaves the caret where it was and does not set
    // off the shop lookup.
    for (QToolButton *g : {UpDownGore, UpDownDolje})
        g->setFocusPolicy(Qt::NoFocus);
    auto *godina = new QHBoxLayout;
    godina->addWidget(txtGodina);
    godina->addWidget(UpDownGore);
    godina->addWidget(UpDownDolje);
    godina->addStretch();
    dpOdDatuma = new UnosDatuma(this);
    dpDoDatuma = new UnosDatuma(this);
    chkPoDatumima = new QCheckBox(QStringLiteral("Po datumima"), this);
    mreža->addWidget(new QLabel(QStringLiteral("Maloprodaja:"), this), 0, 0, Qt::AlignRight);
    mreža->addWidget(txtSkladište, 0, 1);
    mreža->addWidget(cmdPrSkladište, 0, 2);
    mreža->addWidget(lblSkladište, 0, 3);
    mreža->addWidget(new QLabel(QStringLiteral("Godina:"), this), 1, 0, Qt::AlignRight);
    mreža->addLayout(godina, 1, 1, 1, 3);
    mreža->addWidget(new QLabel(QStringLiteral("Od datuma:"), this), 2, 0, Qt::AlignRight);
    mreža->addWidget(dpOdDatuma, 2, 1);
    mreža->addWidget(new QLabel(QStringLiteral("Do:"), this), 2, 2, Qt::AlignRight);
    mreža->addWidget(dpDoDatuma, 2, 3, Qt::AlignLeft);
    mreža->addWidget(chkPoDatumima, 3, 1, 1, 3);

    cmdSpremi = new QPushButton(QStringLiteral("&Postavi filter"), this);
    cmdSpremi->setToolTip(QStringLiteral("Spremi izmjene"));
    cmdPrekid = new QPushButton(QStringLiteral("Pre&kid"), this);
    cmdPrekid->setToolTip(QStringLiteral("Odustajanje od izmjena"));
    OkvirDijaloga::Složi(*this, mreža, cmdSpremi, cmdPrekid, [this] { Spremi(); }, true);

    // Loading: the book year's range, up to today while the year is not over.
    const int godinaKnj = DefVarijabli::GodinaKnj;
    dpOdDatuma->setDate(QDate(godinaKnj, 1, 1));
    const QDate krajGodine(godinaKnj, 12, 31);
    // For book year 2023, a dialog opened on 10 May 2023 ends the range on 10 May, and one opened
    // in 2024 ends it on 31 December 2023.
    dpDoDatuma->setDate(Sat::Danas() > krajGodine ? krajGodine : Sat::Danas());
    // Connected after the starting dates are in, so that filling them does not tick "Po datumima";
    // a later change of either date does.
    for (UnosDatuma *d : {dpOdDatuma, dpDoDatuma})
        connect(d, &UnosDatuma::dateChanged, this, [this] { chkPoDatumima->setChecked(true); });
    for (QLineEdit *okvir : {txtSkladište, txtGodina})
        okvir->installEventFilter(this);
    connect(cmdPrSkladište, &QPushButton::clicked, this, [this] { IzborSkladišta(); });
    connect(UpDownGore, &QToolButton::clicked, this, [this] { GodinaGore(); });
    connect(UpDownDolje, &QToolButton::clicked, this, [this] { GodinaDolje(); });
}

// The modality is set before show(), because Qt does not apply it to a window already on the
// screen. The first-time setup runs after show() and only once, so showing the same object again
// keeps what was typed.
void frmMalIzvještajiUnosFiltera::Prikaži(qint32 vrstaPrikaza, qint32 tipIzvještaja)
{
    m_tipIzvještaja = tipIzvještaja;
    if (vrstaPrikaza == 1)
        setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    if (!m_aktiviran)
        PrvaAktivacija();
    if (vrstaPrikaza == 1 && isVisible())
        ModalniPrikaz::Izvrši(*this);
}

void frmMalIzvještajiUnosFiltera::PrvaAktivacija()
{
    m_aktiviran = true;
    // The calendar year, while the dates start from the book year.
    txtGodina->setText(QString::number(Sat::TekućaGodina()));
    cSkladište.ConnString = DefVarijabli::ConString;
    cSkladište.Operater = DefVarijabli::ImeOperatera;
    cSkladište.SamoSkl = false;
    cSkladište.SamoMalop = true;
    setWhatsThis(QStringLiteral("17012"));
    txtSkladište->setFocus();
}

// Only the input fields change; the shop and year buttons and the two command buttons stay as they
// are.
void frmMalIzvještajiUnosFiltera::SetEdit(bool edit)
{
    for (QWidget *w : std::initializer_list<QWidget *>{txtSkladište, txtGodina, dpOdDatuma, dpDoDatuma, chkPoDatumima})
        w->setEnabled(edit);
}

// Looks up the typed code in cSkladište and takes a non-empty name as proof that the shop exists.
// The box is then rewritten from the code read, which drops anything typed after the number.
void frmMalIzvještajiUnosFiltera::IzlazIzSkladišta()
{
    cSkladište.PostaviŠifru(DefVarijabli::CijeliBrojNaPočetku(txtSkladište->text()));
    // A code no shop has is not kept; the name shown before stays.
    if (cSkladište.Naziv().isEmpty()) {
        txtSkladište->clear();
        return;
    }
    txtSkladište->setText(QString::number(cSkladište.Šifra()));
    lblSkladište->setText(cSkladište.Naziv());
}

void frmMalIzvještajiUnosFiltera::IzborSkladišta()
{
    cSkladište.Izbor = true;
    if (cSkladište.Prikaži(this)) {
        txtSkladište->setText(QString::number(cSkladište.Šifra()));
        lblSkladište->setText(cSkladište.Naziv());
    }
    txtSkladište->setFocus();
}

// The number is widened to 64 bits before the step, so the sum cannot overflow; 2024 becomes 2025.
void frmMalIzvještajiUnosFiltera::GodinaGore()
{
    txtGodina->setText(QString::number(qint64(DefVarijabli::CijeliBrojNaPočetku(txtGodina->text())) + 1));
}

void frmMalIzvještajiUnosFiltera::GodinaDolje()
{
    txtGodina->setText(QString::number(qint64(DefVarijabli::CijeliBrojNaPočetku(txtGodina->text())) - 1));
}

void frmMalIzvještajiUnosFiltera::Spremi()
{
    // A year that is no number would filter by whatever digits it starts with.
    if (!DefVarijabli::ProvjeriCijeliBroj(txtGodina))
        return;
    if (!dpOdDatuma->Provjeri() || !dpDoDatuma->Provjeri())
        return;
    // Set here as well, since an earlier cancel of the same object would have left it true.
    IzišaoSaPrekidom = false;
    hide();
    done(QDialog::Accepted);
}

void frmMalIzvještajiUnosFiltera::Prekid()
{
    IzišaoSaPrekidom = true;
    hide();
    done(QDialog::Rejected);
}

// Qt calls this for Esc and for closing the window, so those ways out set IzišaoSaPrekidom too.
// Prekid ends in done(), not in reject(), so the two do not call each other endlessly.
void frmMalIzvještajiUnosFiltera::reject()
{
    Prekid();
}

bool frmMalIzvještajiUnosFiltera::TipkaSpremi()
{
    Spremi();
    return true;
}

bool frmMalIzvještajiUnosFiltera::TipkaOdustani()
{
    Prekid();
    return true;
}

bool frmMalIzvještajiUnosFiltera::TipkaIzbor(QWidget *polje)
{
    if (polje != txtSkladište)
        return false;
    IzborSkladišta();
    return true;
}

// Watches the shop and year boxes: entering either selects its text, leaving the shop box starts
// the lookup. The events still go on to the base class, so the boxes handle focus as usual.
bool frmMalIzvještajiUnosFiltera::eventFilter(QObject *objekt, QEvent *događaj)
{
    if (događaj->type() == QEvent::FocusIn) {
        if (auto *okvir = qobject_cast<QLineEdit *>(objekt))
            DefVarijabli::OznačiSveUTextBoxu(okvir);
    } else if (događaj->type() == QEvent::FocusOut && objekt == txtSkladište) {
        // Switching to another window or opening a popup menu is not leaving the field, so neither
        // starts the lookup.
        const Qt::FocusReason razlog = static_cast<QFocusEvent *>(događaj)->reason();
        if (razlog != Qt::ActiveWindowFocusReason && razlog != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                // The lookup waits until the focus change is over; by then a cancel may have
                // hidden the dialog, and nothing is looked up.
                if (isVisible())
                    IzlazIzSkladišta();
            });
    }
    return QDialog::eventFilter(objekt, događaj);
}

void frmMalIzvještajiUnosFiltera::showEvent(QShowEvent *događaj)
{
    QDialog::showEvent(događaj);
    OkvirDijaloga::Centriraj(*this);
}
