#include "core/firme/frmUnosRadneGodine.h"
#include "core/pokretanje/DefVarijabli.h"
#include "Poruke.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "Sat.h"
#include "Tekst.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The box read as a number: text that is no number counts as 0.
double BrojIzOkvira(const QString &tekst)
{
    const QString t = Tekst::Trim(tekst);
    bool ok = false;
    double broj = t.toDouble(&ok);
    if (!ok)
        broj = QLocale().toDouble(t, &ok);
    return ok && std::isfinite(broj) ? broj : 0.0;
}

// Plain decimal form: no exponent, no group separators.
QString ObičanBroj(double broj)
{
    if (broj == std::floor(broj) && std::abs(broj) < 1e15)
        return QString::number(qint64(broj));
    return QString::number(broj, 'g', 15);
}

} // namespace

StrelicePromjene::StrelicePromjene(QWidget *roditelj)
    : QWidget(roditelj)
    , gore(new QToolButton(this))
    , dolje(new QToolButton(this))
{
    auto *raspored = new QVBoxLayout(this);
    raspored->setContentsMargins(0, 0, 0, 0);
    raspored->setSpacing(0);
    for (QToolButton *gumb : {gore, dolje}) {
        gumb->setFocusPolicy(Qt::NoFocus);
        gumb->setAutoRepeat(true);
        gumb->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        raspored->addWidget(gumb);
    }
    gore->setArrowType(Qt::UpArrow);
    dolje->setArrowType(Qt::DownArrow);
}

frmUnosRadneGodine::frmUnosRadneGodine(QWidget *vlasnik)
    : QDialog(vlasnik, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Upis tekuće radne godine"));

    auto *oznaka = new QLabel(QStringLiteral("Godina:"), this);
    txtGodina = new QLineEdit(this);
    // At most 4 typed characters; the arrows may still make a longer number.
    txtGodina->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{0,4}")), txtGodina));
    txtGodina->setText(QString::number(DefVarijabli::GodinaKnj));
    oznaka->setBuddy(txtGodina);
    UpDown1 = new StrelicePromjene(this);
    cmdSpremi = new QPushButton(QStringLiteral("&Postavi"), this);
    cmdPrekid = new QPushButton(QStringLiteral("Pre&kid (Esc)"), this);
    for (QPushButton *gumb : {cmdSpremi, cmdPrekid})
        gumb->setAutoDefault(false);

    auto *redGodine = new QHBoxLayout;
    redGodine->addWidget(oznaka);
    redGodine->addWidget(txtGodina);
    redGodine->addWidget(UpDown1);

    connect(UpDown1->gore, &QToolButton::clicked, this, [this] { Gore(); });
    connect(UpDown1->dolje, &QToolButton::clicked, this, [this] { Dolje(); });

    OkvirDijaloga::Složi(*this, redGodine, cmdSpremi, cmdPrekid, [this] { Postavi(); }, true);
    // Installed after the program's keyboard filter, so this dialog sees its keys before it.
    qApp->installEventFilter(this);
}

frmUnosRadneGodine::~frmUnosRadneGodine()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void frmUnosRadneGodine::PromijeniZa(int korak)
{
    txtGodina->setText(ObičanBroj(BrojIzOkvira(txtGodina->text()) + korak));
}

void frmUnosRadneGodine::Gore() { PromijeniZa(1); }
void frmUnosRadneGodine::Dolje() { PromijeniZa(-1); }

bool frmUnosRadneGodine::ProvjeriGodinu()
{
    ++m_brojProvjera;
    const double godina = BrojIzOkvira(txtGodina->text());
    const char *odbijena = godina < 1990 ? "Radna godina ne može biti manja od 1990 !"
                         : godina > 2999 ? "Radna godina ne može biti veća od 2999 !"
                                         : nullptr;
    if (odbijena) {
        Poruke::Prikaži(QString::fromUtf8(odbijena), Poruke::Ikona::Informacija);
        txtGodina->setFocus();
        return false;
    }
    const int tekuća = Sat::TekućaGodina();
    if (godina > tekuća)
        Poruke::Prikaži(QStringLiteral("Radna godina ne može biti veća od tekuće godine %1 !").arg(tekuća));
    m_imaPrihvaćenu = true;
    m_prihvaćena = txtGodina->text();
    return true;
}

void frmUnosRadneGodine::Postavi()
{
    const bool većPrihvaćena = m_imaPrihvaćenu && m_prihvaćena == txtGodina->text();
    if (!većPrihvaćena && !ProvjeriGodinu())
        return;
    // Rounded half to even, as the whole-number rounding of the program does.
    DefVarijabli::GodinaKnj = qint16(std::nearbyint(BrojIzOkvira(txtGodina->text())));
    accept();
}

void frmUnosRadneGodine::reject()
{
    IzišaoSaPrekidom = true;
    QDialog::reject();
}

void frmUnosRadneGodine::showEvent(QShowEvent *događaj)
{
    QDialog::showEvent(događaj);
    OkvirDijaloga::Centriraj(*this);
}

void frmUnosRadneGodine::ProvjeriNakonIzlaska(int provjera)
{
    // Another check came first ("&Postavi"), the dialog is closing, the focus is back in the
    // box, or it went to "Pre&kid (Esc)", which leaves without the year.
    if (provjera != m_brojProvjera || !isVisible())
        return;
    const QWidget *fokus = focusWidget();
    if (fokus == txtGodina || fokus == cmdPrekid)
        return;
    ProvjeriGodinu();
}

bool frmUnosRadneGodine::eventFilter(QObject *objekt, QEvent *događaj)
{
    if (događaj->type() == QEvent::FocusOut && objekt == txtGodina) {
        // Only a move to another control of the dialog leaves the box (not a message box or
        // another program taking the focus). The check runs once the focus has settled.
        const Qt::FocusReason razlog = static_cast<QFocusEvent *>(događaj)->reason();
        if (razlog != Qt::ActiveWindowFocusReason && razlog != Qt::PopupFocusReason) {
            const int provjera = m_brojProvjera;
            QTimer::singleShot(0, this, [this, provjera] { ProvjeriNakonIzlaska(provjera); });
        }
        return false;
    }
    if (događaj->type() != QEvent::KeyPress || !objekt->isWidgetType()
        || static_cast<QWidget *>(objekt)->window() != this)
        return false;
    switch (static_cast<QKeyEvent *>(događaj)->key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Up:
        Gore();
        return true;
    case Qt::Key_Down:
        Dolje();
        return true;
    default:
        return false;
    }
}
