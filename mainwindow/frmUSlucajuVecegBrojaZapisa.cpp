/*
 * Lets the user choose one of three ways of showing records, together with a threshold number, and
 * stores both as text in the user's settings. Prikaži loads the stored values into the controls
 * and runs the dialog; clicks and key releases pass through PostaviOpciju, which keeps m_opcija
 * and the threshold box in step with the buttons. Postavi writes from m_opcija and the box, so the
 * option must be synchronised before it runs.
 */
#include "frmUSlucajuVecegBrojaZapisa.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "KljuceviPostavki.h"
#include "KursorCekanja.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "Tekst.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A stored whole number; a text that is no number (or out of range) counts as missing.
std::optional<qint64> StoreniBroj(const PostavkaKorisnika &postavka)
{
    // The range is tested before the conversion, because casting a double that does not fit is
    // undefined; the limit also lets Prikaži narrow the result to int. Fractions are rounded, with
    // halves going to the even number by default: "1001.5" gives 1002 and "1000.5" gives 1000.
    bool ok = false;
    const double v = Tekst::Trim(postavka.Pročitaj()).toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::abs(v) > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint64(std::nearbyint(v));
}

// Works on its own copy, so the default set here applies to this dialog's reading only.
PostavkaKorisnika SaZadanim(PostavkaKorisnika postavka, const char *zadano)
{
    postavka.zadano = QString::fromLatin1(zadano);
    return postavka;
}

} // namespace

frmUSlučajuVećegBrojaZapisa::frmUSlučajuVećegBrojaZapisa(QWidget *vlasnik)
    : QDialog(vlasnik, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Postavke pri prikazu većeg broja zapisa"));
    const char *tekstovi[3] = {
        "Uvijek koristi brzi pregled/prikaz podataka (nema boje)",
        "Uvijek koristi popunjavanje podataka u listi radi boje i sortiranja",
        "Koristi prebacivanje sa jednog na drugi pregled za n zapisa (kada je broj zapisa veći od dole upisanog onda da "
        "program automatski prebaci na brzi pregled/prikaz podataka)"};
    auto *sadržaj = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        // A long option text wraps in a label beside its button.
        auto *red = new QHBoxLayout;
        // All three buttons have the dialog as parent, which makes them exclude one another
        // although each sits in a layout of its own.
        optOpcija[i] = new QRadioButton(this);
        auto *oznaka = new QLabel(QString::fromUtf8(tekstovi[i]), this);
        oznaka->setWordWrap(true);
        oznaka->setBuddy(optOpcija[i]);
        red->addWidget(optOpcija[i], 0, Qt::AlignTop);
        red->addWidget(oznaka, 1);
        sadržaj->addLayout(red);
        // The button itself has no text, so a screen reader gets the label's.
        optOpcija[i]->setAccessibleName(oznaka->text());
        connect(optOpcija[i], &QRadioButton::clicked, this, [this] { PostaviOpciju(); });
        optOpcija[i]->installEventFilter(this); // a key on a button applies it too
    }
    // Matches the initial m_opcija of 2 and the disabled threshold box below.
    optOpcija[1]->setChecked(true);
    auto *redBroja = new QHBoxLayout;
    auto *oznakaBroja = new QLabel(QStringLiteral("Broj zapisa:"), this);
    ubKolikoZapisa = new QSpinBox(this);
    ubKolikoZapisa->setObjectName(QStringLiteral("ubKolikoZapisa"));
    ubKolikoZapisa->setRange(0, std::numeric_limits<qint32>::max());
    ubKolikoZapisa->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ubKolikoZapisa->setToolTip(QStringLiteral("Broj zapisa kada se prebacuje na brzi prikaz podataka"));
    ubKolikoZapisa->setEnabled(false);
    ubKolikoZapisa->installEventFilter(this);
    oznakaBroja->setBuddy(ubKolikoZapisa);
    redBroja->addWidget(oznakaBroja);
    redBroja->addWidget(ubKolikoZapisa);
    redBroja->addStretch(1);
    sadržaj->addLayout(redBroja);

    cmdPostavi = new QPushButton(QStringLiteral("&Postavi"), this);
    cmdPrekid = new QPushButton(QStringLiteral("Pre&kid"), this);
    OkvirDijaloga::Složi(*this, sadržaj, cmdPostavi, cmdPrekid, [this] { Postavi(); }, false);
    resize(520, sizeHint().height());
    OkvirDijaloga::Centriraj(*this);
}

// Watches the threshold box and the buttons without consuming their events. Key release is used
// because the press, such as an arrow key, has by then moved the selection.
bool frmUSlučajuVećegBrojaZapisa::eventFilter(QObject *objekt, QEvent *događaj)
{
    if (objekt == ubKolikoZapisa && događaj->type() == QEvent::FocusOut) {
        // Only when the user moves on inside the dialog, not when another window takes over.
        const Qt::FocusReason razlog = static_cast<QFocusEvent *>(događaj)->reason();
        if (razlog != Qt::ActiveWindowFocusReason && razlog != Qt::PopupFocusReason)
            SavjetZaBrojZapisa();
    }
    else if (događaj->type() == QEvent::KeyRelease)
        for (QRadioButton *opcija : optOpcija)
            if (objekt == opcija)
                PostaviOpciju();
    return QDialog::eventFilter(objekt, događaj);
}

void frmUSlučajuVećegBrojaZapisa::Prikaži()
{
    {
        KursorČekanja čekanje(this);
        const auto opcija = StoreniBroj(SaZadanim(KljučeviPostavki::OpcijaPrikazaZapisa(), "2")).value_or(2);
        const auto prag = StoreniBroj(SaZadanim(KljučeviPostavki::KolikoZapisaTresh(), "1000")).value_or(1000);
        // A number outside 1 to 3, say 7, leaves the selected button as it was, which is the
        // second one in a new dialog.
        if (opcija >= 1 && opcija <= 3)
            optOpcija[opcija - 1]->setChecked(true);
        // The box clamps to its own range, so a stored negative number becomes 0.
        ubKolikoZapisa->setValue(int(prag));
        // setChecked does not emit clicked, so the option and the box's enabled state have to be
        // brought up to date here.
        PostaviOpciju();
    }
    ModalniPrikaz::Izvrši(*this);
}

void frmUSlučajuVećegBrojaZapisa::PostaviOpciju()
{
    for (int i = 0; i < 3; ++i)
        if (optOpcija[i]->isChecked())
            m_opcija = qint16(i + 1);
    ubKolikoZapisa->setEnabled(m_opcija == 3);
}

// Up to and including 100 the filled list is advised, from 2001 the fast view; 101 to 2000 give no
// message. The value itself is left unchanged.
void frmUSlučajuVećegBrojaZapisa::SavjetZaBrojZapisa()
{
    const int broj = ubKolikoZapisa->value();
    if (broj <= 100)
        Poruke::Prikaži(QStringLiteral("Za ovako mali broj zapisa preporučljivo je koristiti listu podataka,jer se dovoljno brzo učitava!"),
                        Poruke::Ikona::Informacija);
    else if (broj > 2000)
        Poruke::Prikaži(QStringLiteral("Za ovako veliki broj zapisa preporučljivo je koristiti brzi prikaz podataka,jer treba dosta "
                                       "vremena da se popuni lista!"),
                        Poruke::Ikona::Informacija);
}

void frmUSlučajuVećegBrojaZapisa::Postavi()
{
    {
        KursorČekanja čekanje(this);
        KljučeviPostavki::OpcijaPrikazaZapisa().Spremi(QString::number(m_opcija));
        // Stored even while the box is disabled, so the number is still there when option 3 is
        // chosen later.
        KljučeviPostavki::KolikoZapisaTresh().Spremi(QString::number(ubKolikoZapisa->value()));
    }
    accept();
}
