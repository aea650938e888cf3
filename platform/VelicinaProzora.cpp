#include "VelicinaProzora.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QTableView>

namespace VeličinaProzora {

namespace {

// Names mix capitals and small letters: the mean width of both alphabets stands for a character.
int ŠirinaZnaka(const QFontMetrics &fm)
{
    static const QString abeceda = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return (fm.horizontalAdvance(abeceda) + int(abeceda.size()) - 1) / int(abeceda.size());
}

// What lies beside the widget up to the window on the left and right: the margins of the
// layouts and widgets around it and the frames of those that draw one.
int ŠirinaOkoline(const QWidget &w, const QWidget &prozor)
{
    int okolo = 0;
    for (const QWidget *p = w.parentWidget(); p; p = p->parentWidget()) {
        if (auto *pod = qobject_cast<const QMdiSubWindow *>(p)) {
            // A sub-window sets the margins of its frame only once shown.
            okolo += 2 * pod->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, pod);
            break;
        }
        if (const QLayout *l = p->layout()) {
            const QMargins m = l->contentsMargins();
            okolo += m.left() + m.right();
        }
        const QMargins m = p->contentsMargins();
        okolo += m.left() + m.right();
        if (p == &prozor)
            break;
    }
    return okolo;
}

// The spacer that keeps its window as wide as the caption needs.
class ČuvarŠirineNaslova : public QObject {
public:
    explicit ČuvarŠirineNaslova(QWidget &prozor) : QObject(&prozor), m_prozor(prozor)
    {
        Prilagodi();
        prozor.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override
    {
        if (objekt != &m_prozor)
            return false;
        const QEvent::Type vrsta = događaj->type();
        // A message box builds its layout anew (on a new icon, text or style) and deletes the
        // old one with the spacer in it: the new one gets a spacer of its own.
        if (m_prozor.layout() != m_raspored || vrsta == QEvent::WindowTitleChange || vrsta == QEvent::FontChange
            || vrsta == QEvent::StyleChange || vrsta == QEvent::LayoutRequest)
            Prilagodi();
        return false;
    }

private:
    void Prilagodi()
    {
        QLayout *raspored = m_prozor.layout();
        if (!raspored)
            return;
        if (raspored != m_raspored) {
            // The spacer belongs to the layout it was added to, and went with it.
            m_raspored = raspored;
            m_razmak = nullptr;
        }
        if (!m_razmak) {
            m_razmak = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            // In a grid (the message box's) a row of its own across all columns, so that no
            // column widens alone.
            if (auto *mreža = qobject_cast<QGridLayout *>(raspored))
                mreža->addItem(m_razmak, mreža->rowCount(), 0, 1, qMax(1, mreža->columnCount()));
            else
                raspored->addItem(m_razmak);
        }
        const QMargins rub = raspored->contentsMargins();
        const int širina = qMax(0, ŠirinaZaNaslov(m_prozor) - rub.left() - rub.right());
        if (širina == m_razmak->sizeHint().width())
            return;
        m_razmak->changeSize(širina, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        raspored->invalidate();
    }

    QWidget &m_prozor;
    QPointer<QLayout> m_raspored; // the layout that owns m_razmak
    QSpacerItem *m_razmak = nullptr;
};

const QMdiSubWindow *PodProzor(const QWidget &prozor)
{
    if (auto *pod = qobject_cast<const QMdiSubWindow *>(&prozor))
        return pod;
    return qobject_cast<const QMdiSubWindow *>(prozor.parentWidget());
}

} // namespace

int ŠirinaZaZnakove(const QLineEdit &okvir, int znakova)
{
    const QFontMetrics fm = okvir.fontMetrics();
    // The box's own wish is 17 "x" wide; the rest of it is frame and margins.
    const int okolo = okvir.sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
    return okolo + znakova * ŠirinaZnaka(fm);
}

void ŠirinaPoDuljini(QLineEdit &okvir)
{
    // 32767 is the box's own limit, i.e. none set.
    if (okvir.maxLength() <= 0 || okvir.maxLength() >= 32767)
        return;
    okvir.setMinimumWidth(ŠirinaZaZnakove(okvir, qMin(okvir.maxLength(), NajvišeZnakova)));
}

int ŠirinaSvihStupaca(const QTableView &tablica)
{
    tablica.ensurePolished();
    int širina = tablica.horizontalHeader()->length() + 2 * tablica.frameWidth();
    if (!tablica.verticalHeader()->isHidden())
        širina += qMax(tablica.verticalHeader()->width(), tablica.verticalHeader()->sizeHint().width());
    if (tablica.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        širina += tablica.verticalScrollBar()->sizeHint().width();
    return širina;
}

int ŠirinaZaNaslov(const QWidget &prozor)
{
    const QString naslov = prozor.windowTitle();
    if (naslov.isEmpty())
        return 0;
    // The window manager draws the bar in a font of its own: the desktop's title font as Qt
    // knows it (without a desktop theme a heading size, larger than most title bars use), or
    // the program's font where that is the wider.
    int tekst = 0;
    for (QFont slova : {QFontDatabase::systemFont(QFontDatabase::TitleFont), QApplication::font()}) {
        slova.setBold(true);
        tekst = qMax(tekst, QFontMetrics(slova).horizontalAdvance(naslov));
    }
    const QStyle *stil = prozor.style();
    // The icon and the buttons are about as wide as the bar is high.
    const int traka = stil->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &prozor);
    const int okvir = stil->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &prozor);
    return tekst + 4 * traka + 2 * okvir;
}

void DržiŠirinuZaNaslov(QWidget &prozor)
{
    new ČuvarŠirineNaslova(prozor);
}

QSize Prostor(const QWidget &prozor)
{
    if (const QMdiSubWindow *pod = PodProzor(prozor); pod && pod->mdiArea()) {
        const QSize područje = pod->mdiArea()->viewport()->size();
        // An area not laid out yet has no size to go by.
        if (područje.width() > 100 && područje.height() > 100)
            return područje;
    }
    const QScreen *zaslon = prozor.screen() ? prozor.screen() : QGuiApplication::primaryScreen();
    return zaslon ? zaslon->availableGeometry().size() : QSize(1024, 768);
}

QSize PrvaVeličina(const QWidget &prozor, QSize zadano)
{
    prozor.ensurePolished();
    QSize želja = prozor.sizeHint().expandedTo(zadano);
    const QWidget *sadržaj = &prozor;
    if (auto *pod = qobject_cast<const QMdiSubWindow *>(&prozor); pod && pod->widget())
        sadržaj = pod->widget();
    for (const QTableView *t : sadržaj->findChildren<QTableView *>()) {
        if (t->isHidden())
            continue;
        želja.setWidth(qMax(želja.width(), ŠirinaSvihStupaca(*t) + ŠirinaOkoline(*t, prozor)));
    }
    return želja.boundedTo(Prostor(prozor));
}

void Maksimiziraj(QWidget &prozor)
{
    const QScreen *zaslon = prozor.screen() ? prozor.screen() : QGuiApplication::primaryScreen();
    if (zaslon)
        prozor.setGeometry(zaslon->availableGeometry());
    prozor.setWindowState(prozor.windowState() | Qt::WindowMaximized);
}

} // namespace VeličinaProzora
