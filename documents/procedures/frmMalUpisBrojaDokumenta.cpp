/*
 * Asks for a document's year, shop or warehouse, and number, and checks them before it closes with
 * OK. The caller sets TipDokumenta before PostaviTipRada, which makes the title from it; the first
 * activation then fills in the year and sets up the picker. The shop is held in cSkladište, and
 * the text box and name label are refreshed from it. Leaving the shop box resolves the typed code
 * and may propose a number. Both ways of closing set IzišaoSaPrekidom, which tells OK from cancel.
 */
#include "documents/procedures/frmMalUpisBrojaDokumenta.h"

#include "core/pokretanje/CijeliBrojIzUnosa.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/procedures/BrojeviDokumenata.h"
#include "Poruke.h"
#include "Tekst.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A typed code as a partner key: a text that is no number, or none a key can hold, names none.
qint32 Šifra(const QString &tekst)
{
    // The range is tested on 64 bits before narrowing: 4294967297 would otherwise turn into 1 and
    // name a real partner. 0 stands for no code.
    const qint64 n = DefVarijabli::CijeliBrojIzUnosa(tekst).value_or(0);
    return n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max() ? qint32(n) : 0;
}

// Asks whether the text is a number at all, which Šifra can't tell: it gives 0 both for "0" and
// for "abc".
bool JeBroj(const QLineEdit *okvir)
{
    return DefVarijabli::CijeliBrojIzUnosa(okvir->text()).has_value();
}

} // namespace

frmMalUpisBrojaDokumenta::frmMalUpisBrojaDokumenta(QWidget *roditelj) : DijalogSAktivacijom(roditelj)
{
    // With these flags the window has a title but no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    fraBroj = new QFrame(this);
    fraBroj->setFrameShape(QFrame::StyledPanel);
    auto *mreža = new QGridLayout(fraBroj);
    txtGodinaKnj = new QLineEdit(fraBroj);
    txtGodinaKnj->setObjectName(QStringLiteral("txtGodinaKnj"));
    const OkvirDijaloga::PoljeSNazivom skladište = OkvirDijaloga::NovoPoljeSNazivom(*fraBroj, QStringLiteral("txtSkladište"), 10);
    txtSkladište = skladište.okvir;
    cmdPrSkladište = skladište.izbor;
    lblSkladište = skladište.naziv;
    txtBroj = new QLineEdit(fraBroj);
    txtBroj->setObjectName(QStringLiteral("txtBroj"));
    txtBroj->setMaxLength(10);
    lblNatpisSkladišta = new QLabel(QStringLiteral("Maloprodaja:"), fraBroj);
    mreža->addWidget(new QLabel(QStringLiteral("Godina"), fraBroj), 0, 0, Qt::AlignRight);
    mreža->addWidget(txtGodinaKnj, 0, 1);
    mreža->addWidget(lblNatpisSkladišta, 1, 0, Qt::AlignRight);
    mreža->addWidget(txtSkladište, 1, 1);
    mreža->addWidget(cmdPrSkladište, 1, 2);
    mreža->addWidget(lblSkladište, 1, 3);
    mreža->addWidget(new QLabel(QStringLiteral("Broj:"), fraBroj), 2, 0, Qt::AlignRight);
    mreža->addWidget(txtBroj, 2, 1);
    // Stays hidden until PrvaAktivacija has the dialog on screen and shows it.
    fraBroj->hide();

    cmdSpremi = new QPushButton(QStringLiteral("&OK"), this);
    cmdSpremi->setToolTip(QStringLiteral("Spremi izmjene"));
    cmdPrekid = new QPushButton(QStringLiteral("Pre&kid"), this);
    cmdPrekid->setToolTip(QStringLiteral("Odustajanje od izmjena"));
    auto *sadržaj = new QVBoxLayout;
    sadržaj->addWidget(fraBroj);
    OkvirDijaloga::Složi(*this, sadržaj, cmdSpremi, cmdPrekid, [this] { Spremi(); }, true);

    // The picker's button comes last, so Tab goes from the shop code straight to the number.
    const QList<QWidget *> redoslijed{txtGodinaKnj, txtSkladište, txtBroj, cmdSpremi, cmdPrekid, cmdPrSkladište};
    for (qsizetype i = 1; i < redoslijed.size(); ++i)
        setTabOrder(redoslijed[i - 1], redoslijed[i]);
    m_praćenje.PostaviPrekid(cmdPrekid);
    m_praćenje.Prati(txtGodinaKnj);
    m_praćenje.Prati(txtSkladište, [this] { return IzlazIzSkladišta(); });
    m_praćenje.Prati(txtBroj);
    connect(cmdPrSkladište, &QPushButton::clicked, this, [this] { IzborSkladišta(); });
}

bool frmMalUpisBrojaDokumenta::Otpremnica() const
{
    // On the left the name is the member; before "::" C++ looks for a type or namespace only, so
    // the same name there means something else.
    return TipDokumenta == TipDokumenta::Otpremnica;
}

void frmMalUpisBrojaDokumenta::PostaviTipRada(qint16 tipRada)
{
    m_tipRada = tipRada;
    // A dispatch note takes its word from Otpremnice() and is tested first. A type found in
    // neither place leaves the title without a word.
    const VrstaDokumenta *v = VrstaDokumentaZaTip(TipDokumenta);
    setWindowTitle(QStringLiteral("Upis broja ") + (Otpremnica() ? Otpremnice().riječUpisaBroja
                                                   : v          ? v->riječUpisaBroja
                                                                : QString()));
}

void frmMalUpisBrojaDokumenta::Prikaži(qint32 vrstaPrikaza)
{
    PrikažiSAktivacijom(vrstaPrikaza, Aktivacija::NakonPrikaza);
}

void frmMalUpisBrojaDokumenta::PrvaAktivacija()
{
    fraBroj->show();
    // The connection and the filters are set before the code is resolved below, so that the lookup
    // already works with them.
    cSkladište.ConnString = DefVarijabli::ConString;
    cSkladište.Operater = DefVarijabli::ImeOperatera;
    // The picker lists retail shops, for a dispatch note the warehouses.
    cSkladište.SamoSkl = Otpremnica();
    cSkladište.SamoMalop = !Otpremnica();
    if (Otpremnica())
        lblNatpisSkladišta->setText(QStringLiteral("Skladište:"));
    // A code the caller put into the box before showing the dialog gets its name here.
    cSkladište.PostaviŠifru(Šifra(txtSkladište->text()));
    lblSkladište->setText(cSkladište.Naziv());
    txtGodinaKnj->setEnabled(true);
    // Replaces whatever year was in the box with the current book year.
    txtGodinaKnj->setText(QString::number(DefVarijabli::GodinaKnj));
    txtGodinaKnj->setFocus();
}

void frmMalUpisBrojaDokumenta::PrikažiSkladište()
{
    txtSkladište->setText(QString::number(cSkladište.Šifra()));
    lblSkladište->setText(cSkladište.Naziv());
}

// Returns false whenever the picker had to be opened, even if a shop was chosen in it. Say code 99
// is unknown and 12 is picked: the box then shows 12 and the result is false; the next leaving
// finds 12 valid, returns true and proposes a number.
bool frmMalUpisBrojaDokumenta::IzlazIzSkladišta()
{
    cSkladište.PostaviŠifru(Šifra(txtSkladište->text()));
    bool izlaz = true;
    if (cSkladište.Naziv().isEmpty() || cSkladište.Šifra() == 0) {
        cSkladište.Izbor = true;
        cSkladište.Prikaži(this);
        izlaz = false;
    }
    PrikažiSkladište();
    // The last document of the shop, as the place to start looking from.
    if (izlaz && Tekst::Trim(txtBroj->text()).isEmpty()) {
        // Reached with an empty number box alone, so a number already typed is never replaced.
        txtBroj->setText(QString::number(ProcMal::ZadnjiBrojDokumenta(cSkladište.Šifra(), TipDokumenta)));
        // The check runs once the focus has settled in the number box: what is typed there
        // replaces the proposal, as in any box just entered.
        if (txtBroj->hasFocus())
            DefVarijabli::OznačiSveUTextBoxu(txtBroj);
    }
    return izlaz;
}

void frmMalUpisBrojaDokumenta::IzborSkladišta()
{
    cSkladište.Izbor = true;
    if (cSkladište.Prikaži(this))
        PrikažiSkladište();
    // Focus returns to the shop box even after a cancelled choice, so the check on leaving it
    // still runs and can propose the number.
    txtSkladište->setFocus();
}

void frmMalUpisBrojaDokumenta::Spremi()
{
    // The focus is moved to the field at fault after the message is closed; a disabled field can't
    // take it.
    const auto odbij = [](const QString &poruka, QWidget *polje) {
        Poruke::Prikaži(poruka, Poruke::Ikona::Upozorenje);
        if (polje->isEnabled())
            polje->setFocus();
    };
    if (Tekst::Trim(txtGodinaKnj->text()).isEmpty() || !JeBroj(txtGodinaKnj))
        return odbij(QStringLiteral("Mora se upisati godina i mora biti broj !"), txtGodinaKnj);
    // Tests the resolved shop, not the text in the box, so it relies on IzlazIzSkladišta or the
    // picker having run since the last typing.
    if (cSkladište.Naziv().isEmpty() || cSkladište.Šifra() == 0)
        return odbij(QStringLiteral("Mora se upisati maloprodaja!"), txtSkladište);
    if (Tekst::Trim(txtBroj->text()).isEmpty() || !JeBroj(txtBroj))
        return odbij(QStringLiteral("Mora se upisati broj dokumenta i mora biti broj !"), txtBroj);
    // Set before done(), because the caller goes on as soon as the dialog ends.
    IzišaoSaPrekidom = false;
    hide();
    done(QDialog::Accepted);
}

// Ends with done(), not reject(): reject() is overridden to call this method, and the two would
// call each other without end.
void frmMalUpisBrojaDokumenta::Prekid()
{
    IzišaoSaPrekidom = true;
    hide();
    done(QDialog::Rejected);
}

// Qt calls this for Esc and for closing the window, so these count as a cancel too.
void frmMalUpisBrojaDokumenta::reject()
{
    Prekid();
}

bool frmMalUpisBrojaDokumenta::TipkaSpremi()
{
    Spremi();
    return true;
}

bool frmMalUpisBrojaDokumenta::TipkaOdustani()
{
    Prekid();
    return true;
}

bool frmMalUpisBrojaDokumenta::TipkaIzbor(QWidget *polje)
{
    // False leaves the key unhandled in the other fields, which have no picker.
    if (polje != txtSkladište)
        return false;
    IzborSkladišta();
    return true;
}

void frmMalUpisBrojaDokumenta::showEvent(QShowEvent *događaj)
{
    // The base class handles the event first; the dialog is centred after that.
    QDialog::showEvent(događaj);
    OkvirDijaloga::Centriraj(*this);
}
