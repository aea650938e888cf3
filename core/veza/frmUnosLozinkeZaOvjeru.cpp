/*
 * Prompts for a password in a small modal window and leaves the result in the program-wide
 * UnesenaLozinka. Keys and buttons lead to one of two ends: Potvrdi stores the typed text,
 * Odustani clears it. Both share m_zatvara with the event filter, so that focus changes caused by
 * a message or by closing don't confirm again. Meanwhile three timers blink the clock, move the
 * window and bounce the logo.
 */
#include "core/veza/frmUnosLozinkeZaOvjeru.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "ModalniPrikaz.h"
#include "core/pokretanje/PostaviIzgledForme.h"
#include "core/pokretanje/SlikaLoga.h"
#include "Poruke.h"
#include "Sat.h"
#include "Tekst.h"
#include "Twips.h"
#include "VelicinaProzora.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>

namespace {

// Sizes in twips, 15 to a pixel at 96 dpi: the window is 367 by 170 pixels. The logo has 90 twips
// of play across and 1020 down.
constexpr int ŠirinaTw = 5505;
constexpr int VisinaTw = 2550;
constexpr int ŠirinaLogaTw = 5415;
constexpr int VisinaLogaTw = 1530;
constexpr int KorakTw = 20;

} // namespace

frmUnosLozinkeZaOvjeru::frmUnosLozinkeZaOvjeru(QWidget *vlasnik)
    : QDialog(vlasnik, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Unos lozinke"));
    setFixedSize(Twips::UPiksele(ŠirinaTw, this), Twips::UPiksele(VisinaTw, this));

    const auto px = [this](int twips) { return Twips::UPiksele(twips, this); };

    picDorvel = new QLabel(this);
    picDorvel->setGeometry(0, 0, px(ŠirinaLogaTw), px(VisinaLogaTw));
    picDorvel->setPixmap(SlikaLoga::ZaLozinku(picDorvel->size()));
    picDorvel->setFocusPolicy(Qt::NoFocus);

    // A child of the logo, so PomakniLogo moves the clock along with it.
    txtVrijeme = new QLineEdit(picDorvel);
    txtVrijeme->setFrame(false);
    txtVrijeme->setReadOnly(true);
    txtVrijeme->setFocusPolicy(Qt::NoFocus);
    txtVrijeme->setAlignment(Qt::AlignCenter);
    txtVrijeme->setFont(QFont(QStringLiteral("Arial"), 54, QFont::Bold));
    txtVrijeme->setGeometry(picDorvel->rect());

    auto *oznaka = new QLabel(QStringLiteral("Lozinka:"), this);
    oznaka->setGeometry(px(120), px(1680), px(900), px(300));

    txtLozinka = new QLineEdit(this);
    txtLozinka->setEchoMode(QLineEdit::Password);
    txtLozinka->setMaxLength(50);
    txtLozinka->setToolTip(QStringLiteral("Ovdje se treba upisati lozinka radnika ili učitati sa barcod čitačem"));
    txtLozinka->setGeometry(px(1080), px(1650), px(4300), px(330));
    txtLozinka->installEventFilter(this);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(px(1080), px(2070), px(1400), px(375));
    CancelButton = new QPushButton(QStringLiteral("Pre&kid (Esc)"), this);
    CancelButton->setGeometry(px(3980), px(2070), px(1400), px(375));
    for (QPushButton *gumb : {OKButton, CancelButton})
        gumb->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, [this] { Potvrdi(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { Odustani(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { OtkucajSat(); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(10000);
    connect(Timer2, &QTimer::timeout, this, [this] { PomakniProzor(); });
    Timer3 = new QTimer(this);
    Timer3->setInterval(100);
    connect(Timer3, &QTimer::timeout, this, [this] { PomakniLogo(); });

    // Loading: the clock hidden behind the logo, both steps forward, centred on the screen.
    txtVrijeme->setText(TrenutnoVrijeme());
    txtVrijeme->hide();
    picDorvel->show();
    if (const QScreen *zaslon = QGuiApplication::primaryScreen())
        move(zaslon->geometry().center() - rect().center());
    DefVarijabli::PostaviIzgledForme(this);
    txtLozinka->setFocus();
    Timer1->start();
    Timer2->start();
    Timer3->start();
}

QString frmUnosLozinkeZaOvjeru::Pitaj(const QString &pitanje, QWidget *vlasnik)
{
    // Cleared first so that a value left by an earlier prompt can't be returned as this answer.
    DefVarijabli::UnesenaLozinka.clear();
    {
        frmUnosLozinkeZaOvjeru prozor(vlasnik);
        prozor.setWindowTitle(pitanje);
        // The question is the caption: a longer one widens the window, which stays centred.
        const int širina = qMax(prozor.width(), VeličinaProzora::ŠirinaZaNaslov(prozor));
        // Half of the growth goes to the left, worked out before setFixedWidth changes the width:
        // from 367 to 467 pixels the window moves 50 to the left and so grows 50 on either side.
        prozor.move(prozor.x() - (širina - prozor.width()) / 2, prozor.y());
        prozor.setFixedWidth(širina);
        ModalniPrikaz::Izvrši(prozor);
    }
    QString lozinka = DefVarijabli::UnesenaLozinka;
    DefVarijabli::UnesenaLozinka.clear();
    return lozinka;
}

QString frmUnosLozinkeZaOvjeru::TrenutnoVrijeme()
{
    return QLocale().toString(Sat::Sada().time(), QLocale::ShortFormat);
}

// An entry of blanks counts as none and leads to the question; other text is stored untrimmed. The
// flag makes a second call during closing return at once.
void frmUnosLozinkeZaOvjeru::Potvrdi()
{
    if (m_zatvara)
        return;
    if (Tekst::Trim(txtLozinka->text()).isEmpty()) {
        m_zatvara = true; // the question takes the focus: that is no leaving of the box
        const auto odgovor = Poruke::Prikaži(QStringLiteral("Nije upisana lozinka!") + QStringLiteral(" Želite li prekinuti sa radom?"),
                                             Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QString(), Poruke::Odgovor::Ne);
        m_zatvara = false;
        if (odgovor == Poruke::Odgovor::Da)
            Odustani();
        else
            txtLozinka->setFocus();
        return;
    }
    // Set before accept(), since closing moves the focus and a confirmation may still be queued by
    // the event filter.
    m_zatvara = true;
    DefVarijabli::UnesenaLozinka = txtLozinka->text();
    accept();
}

// Calls QDialog::reject by its class name: the overridden reject() leads back here and would
// recurse without end.
void frmUnosLozinkeZaOvjeru::Odustani()
{
    m_zatvara = true;
    DefVarijabli::UnesenaLozinka.clear();
    QDialog::reject();
}

void frmUnosLozinkeZaOvjeru::reject()
{
    Odustani();
}

// Two ticks make one blink; the time is brought up to date when the clock reappears.
void frmUnosLozinkeZaOvjeru::OtkucajSat()
{
    if (txtVrijeme->isVisible()) {
        txtVrijeme->hide();
        return;
    }
    txtVrijeme->show();
    const QString sada = TrenutnoVrijeme();
    if (txtVrijeme->text() != sada) {
        txtVrijeme->setText(sada);
        txtVrijeme->update();
    }
}

// Draws a random corner, then limits it so the whole frame stays on the screen: with a screen 1920
// wide and a frame of 400, a draw of 1700 becomes 1520. A window larger than the screen is put at
// its top left corner.
void frmUnosLozinkeZaOvjeru::PomakniProzor()
{
    const QScreen *zaslon = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!zaslon)
        return;
    const QRect ekran = zaslon->geometry();
    auto *slučajni = QRandomGenerator::global();
    int lijevo = slučajni->bounded(ekran.width() + 1);
    int gore = slučajni->bounded(ekran.height() + 1);
    lijevo = qMax(0, qMin(lijevo, ekran.width() - frameGeometry().width()));
    gore = qMax(0, qMin(gore, ekran.height() - frameGeometry().height()));
    move(ekran.left() + lijevo, ekran.top() + gore);
}

// Moves first and then looks at the edges, so the logo may stand a step outside until a later
// tick. The side crossed sets the direction; merely reversing it could send a logo that is still
// outside further out.
void frmUnosLozinkeZaOvjeru::PomakniLogo()
{
    picDorvel->move(picDorvel->x() + Twips::UPiksele(m_korakX, this), picDorvel->y() + Twips::UPiksele(m_korakY, this));
    const QRect logo = picDorvel->geometry();
    const QRect unutra = rect();
    if (logo.left() < unutra.left())
        m_korakX = KorakTw;
    if (logo.right() > unutra.right())
        m_korakX = -KorakTw;
    if (logo.top() < unutra.top())
        m_korakY = KorakTw;
    if (logo.bottom() > unutra.bottom())
        m_korakY = -KorakTw;
    // Keeps the logo beneath the password box and the buttons when its path crosses them.
    picDorvel->lower();
}

// The listed keys confirm and are swallowed, so the focus doesn't move and the dialog doesn't see
// them.
bool frmUnosLozinkeZaOvjeru::eventFilter(QObject *objekt, QEvent *događaj)
{
    if (objekt == txtLozinka) {
        if (događaj->type() == QEvent::FocusIn) {
            DefVarijabli::OznačiSveUTextBoxu(txtLozinka);
        } else if (događaj->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent *>(događaj)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                Potvrdi();
                return true;
            default:
                break;
            }
        } else if (događaj->type() == QEvent::FocusOut) {
            // Leaving the box by the keyboard confirms; a click on a button runs that button's
            // own command, and the window losing the focus (a message over it, closing) is no
            // leaving.
            const auto razlog = static_cast<QFocusEvent *>(događaj)->reason();
            // Potvrdi is deferred to the event loop, so the focus change is finished before it may
            // open a question. With this window as the context object, a deleted window gets no
            // call.
            if ((razlog == Qt::TabFocusReason || razlog == Qt::BacktabFocusReason) && !m_zatvara)
                QTimer::singleShot(0, this, [this] { Potvrdi(); });
        }
    }
    return QDialog::eventFilter(objekt, događaj);
}
