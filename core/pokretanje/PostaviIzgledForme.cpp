#include "core/pokretanje/PostaviIzgledForme.h"
#include "RegistarProzora.h"
#include "UnosDatuma.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>

namespace {

// Marks a window whose keys follow the program's conventions.
constexpr char OznakaProzora[] = "orvedalTipkovnica";
// Set on a dialog when it is first shown: whether it chose a default button itself.
constexpr char OznakaVlastitogZadanog[] = "orvedalVlastitiZadaniGumb";

// The registered window a widget belongs to: the nearest marked ancestor within the same
// top-level window (a message box or a popup over the window has its own keys).
QWidget *ProzorOd(QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (w->property(OznakaProzora).toBool())
            return w;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

bool MožeFokus(const QWidget *w, const QWidget *prozor)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()
           && (w == prozor || prozor->isAncestorOf(w));
}

// The next (or previous) field of the window in the tab order.
void PomakniFokus(QWidget *od, QWidget *prozor, bool naprijed)
{
    QWidget *w = od;
    do {
        w = naprijed ? w->nextInFocusChain() : w->previousInFocusChain();
        if (MožeFokus(w, prozor)) {
            w->setFocus(naprijed ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (w && w != od);
}

// A button that runs a command (check boxes and radio buttons are fields).
QAbstractButton *GumbNaredbe(QWidget *w)
{
    auto *gumb = qobject_cast<QAbstractButton *>(w);
    return gumb && !qobject_cast<QCheckBox *>(gumb) && !qobject_cast<QRadioButton *>(gumb) ? gumb : nullptr;
}

// No field follows this one in the window's tab order, only command buttons.
bool JeZadnjePolje(QWidget *polje, QWidget *prozor)
{
    // The window heads its own focus chain, so the walk ends where the order starts again.
    for (QWidget *w = polje->nextInFocusChain(); w && w != polje && w != prozor; w = w->nextInFocusChain())
        if (MožeFokus(w, prozor) && !GumbNaredbe(w))
            return false;
    return true;
}

// Qt makes the first auto-default button the default of a dialog shown without one (often a
// picker beside the first field), so only a default the dialog had before it was first shown
// counts as the one Enter confirms with.
void ZapamtiVlastitiZadani(QObject *objekt)
{
    auto *dijalog = qobject_cast<QDialog *>(objekt);
    if (!dijalog || !dijalog->property(OznakaProzora).toBool() || dijalog->property(OznakaVlastitogZadanog).isValid())
        return;
    const auto gumbi = dijalog->findChildren<QPushButton *>();
    dijalog->setProperty(OznakaVlastitogZadanog,
                         std::any_of(gumbi.begin(), gumbi.end(), [](const QPushButton *g) { return g->isDefault(); }));
}

// The dialog's own default button, when it can be pressed now.
QPushButton *ZadaniGumb(QWidget *prozor)
{
    if (!prozor->property(OznakaVlastitogZadanog).toBool())
        return nullptr;
    for (QPushButton *gumb : prozor->findChildren<QPushButton *>())
        if (gumb->isDefault() && gumb->isVisible() && gumb->isEnabled())
            return gumb;
    return nullptr;
}

bool JeTekstualnoPolje(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
        return true;
    const auto *kombo = qobject_cast<const QComboBox *>(w);
    return kombo && kombo->isEditable();
}

// Widgets in which Enter, Up and Down keep their own meaning.
bool VišeRedaka(const QWidget *w)
{
    return qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QAbstractItemView *>(w);
}

// Widgets that take Up and Down themselves (the date box: Down steps its date, Up leaves it).
bool StrelicaJeVrijednost(const QWidget *w)
{
    return VišeRedaka(w) || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const UnosDatuma *>(w);
}

void ZatvoriProzor(QWidget *prozor)
{
    if (auto *pod = qobject_cast<QMdiSubWindow *>(prozor->parentWidget()))
        pod->close();
    else
        prozor->close();
}

class FilterTipkovnice : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override
    {
        if (događaj->type() == QEvent::Show)
            ZapamtiVlastitiZadani(objekt);
        if (događaj->type() != QEvent::KeyPress || !objekt->isWidgetType())
            return false;
        // A key travels up to the parents while nobody takes it; it is judged once, where it
        // first arrives (the field that has the focus, or the window itself).
        QWidget *cilj = static_cast<QWidget *>(objekt);
        QWidget *fokus = QApplication::focusWidget();
        if (fokus && cilj != fokus)
            return false;
        QWidget *prozor = ProzorOd(cilj);
        if (!prozor)
            return false;
        auto *tipka = static_cast<QKeyEvent *>(događaj);
        if ((tipka->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *naredbe = dynamic_cast<NaredbeTipkovnice *>(prozor);
        return naredbe && naredbe->JeLista() ? Lista(*naredbe, prozor, cilj, tipka->key())
                                             : Unos(naredbe, prozor, cilj, tipka->key());
    }

private:
    static bool Unos(NaredbeTipkovnice *naredbe, QWidget *prozor, QWidget *polje, int tipka)
    {
        switch (tipka) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (VišeRedaka(polje))
                return false;
            if (auto *gumb = GumbNaredbe(polje)) {
                gumb->click();
                return true;
            }
            if (naredbe && naredbe->ZadnjePoljeSprema()) {
                if (JeZadnjePolje(polje, prozor))
                    return naredbe->TipkaSpremi();
            } else if (ZadaniGumb(prozor) && (qobject_cast<QCheckBox *>(polje) || JeZadnjePolje(polje, prozor))) {
                // In a dialog with a default button, Enter on a check box or in the last field
                // confirms: the key goes on to the dialog, which presses that button.
                return false;
            }
            PomakniFokus(polje, prozor, true);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
            if (StrelicaJeVrijednost(polje))
                return false;
            if (tipka == Qt::Key_Down && naredbe && naredbe->TipkaDolje(polje))
                return true;
            PomakniFokus(polje, prozor, tipka == Qt::Key_Down);
            return true;
        case Qt::Key_Escape:
            return naredbe && naredbe->TipkaOdustani();
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return naredbe && naredbe->TipkaSpremi();
        case Qt::Key_F2:
        case Qt::Key_F3:
            return naredbe && naredbe->TipkaIzbor(polje);
        default:
            return false;
        }
    }

    static bool Lista(NaredbeTipkovnice &naredbe, QWidget *prozor, QWidget *polje, int tipka)
    {
        // Enter and Delete belong to a text field that has the focus.
        const bool uTekstu = JeTekstualnoPolje(polje);
        switch (tipka) {
        case Qt::Key_F9:
        case Qt::Key_Insert:
            return naredbe.TipkaNovi();
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return !uTekstu && naredbe.TipkaIzmjena();
        case Qt::Key_Delete:
            return !uTekstu && naredbe.TipkaBrisanje();
        case Qt::Key_F3:
            return naredbe.TipkaFilter();
        case Qt::Key_F10:
            return naredbe.TipkaPrijenos();
        case Qt::Key_Escape:
            if (!naredbe.TipkaOdustani())
                ZatvoriProzor(prozor);
            return true;
        default:
            return false;
        }
    }
};

void InstalirajFilter()
{
    static QPointer<FilterTipkovnice> filter;
    if (filter || !qApp)
        return;
    filter = new FilterTipkovnice(qApp);
    qApp->installEventFilter(filter);
}

} // namespace

namespace DefVarijabli {

void PostaviIzgledForme(QWidget *prozor, bool glavniProzor, bool posebanIzgled)
{
    if (!prozor)
        return;
    // The look itself is the desktop's style, which every window of the program shares; the
    // special look is used by no window.
    Q_UNUSED(posebanIzgled);
    InstalirajFilter();
    // The main window has no fields of its own; its child windows call this themselves.
    if (!glavniProzor)
        prozor->setProperty(OznakaProzora, true);
    RegistarProzora::Dodaj(prozor);
}

} // namespace DefVarijabli
