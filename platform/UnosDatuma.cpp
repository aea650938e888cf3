#include "UnosDatuma.h"
#include "LokalPrograma.h"
#include "Poruke.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace {

const QString PorukaNijeDatum = QStringLiteral("Nije valjan datum dokumenta :");
// The range a date of the program may take (as the database's date columns hold it).
const QDate Najraniji(1752, 9, 14);
const QDate Najkasniji(9999, 12, 31);

bool JeZnakDatuma(QChar c) { return c.isDigit() || c == u'.' || c == u',' || c == u'/' || c == u'-' || c == u' '; }

bool SamoZnamenke(const QString &dio)
{
    return std::all_of(dio.cbegin(), dio.cend(), [](QChar c) { return c.isDigit(); });
}

std::optional<int> Broj(const QString &dio, int najviše)
{
    if (dio.isEmpty() || dio.size() > najviše || !SamoZnamenke(dio))
        return std::nullopt;
    bool ok = false;
    const int n = dio.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Only what a date can be written with gets into the box: another character typed changes
// nothing. A paste copied with its line break (a cell of a sheet) loses it.
class ZnakoviDatuma : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &tekst, int &položaj) const override
    {
        while (tekst.endsWith(u'\n') || tekst.endsWith(u'\r'))
            tekst.chop(1);
        položaj = std::min<int>(položaj, tekst.size());
        return std::all_of(tekst.cbegin(), tekst.cend(), JeZnakDatuma) ? Acceptable : Invalid;
    }
};

// The parts of the date as the box shows it (dd.MM.yyyy): where each starts and how long it is.
struct Dio {
    int početak;
    int duljina;
};
constexpr Dio Dan{0, 2}, Mjesec{3, 2}, Godina{6, 4};

Dio DioNaPoložaju(int položaj)
{
    return položaj <= Dan.početak + Dan.duljina ? Dan : položaj <= Mjesec.početak + Mjesec.duljina ? Mjesec : Godina;
}

} // namespace

UnosDatuma::UnosDatuma(QWidget *roditelj) : QLineEdit(roditelj), m_datum(2000, 1, 1)
{
    setValidator(new ZnakoviDatuma(this));
    PrikažiDatum();
    QAction *kalendar = addAction(QIcon::fromTheme(QStringLiteral("x-office-calendar"), style()->standardIcon(QStyle::SP_ArrowDown)),
                                  QLineEdit::TrailingPosition);
    kalendar->setToolTip(QStringLiteral("Kalendar"));
    connect(kalendar, &QAction::triggered, this, &UnosDatuma::OtvoriKalendar);
    // Any change the user makes to the text is a typing, whatever key or paste made it.
    connect(this, &QLineEdit::textEdited, this, [this] { m_upisTraje = true; });
}

std::optional<QDate> UnosDatuma::Pročitaj(const QString &upis, const QDate &osnova)
{
    static const QRegularExpression razdjelnik(QStringLiteral("[.,/\\-]"));
    QString tekst = upis.trimmed();
    // "10.11.2026." as written in Croatian.
    if (tekst.endsWith(u'.'))
        tekst.chop(1);
    QStringList dijelovi = tekst.split(razdjelnik);
    // "10. 5. 2026." as the lists show it: blanks beside a separator belong to it.
    for (QString &dio : dijelovi)
        dio = dio.trimmed();
    if (dijelovi.size() == 1) {
        // Digits only: the day, the day and month, or all three with a short or full year.
        const QString &z = dijelovi.first();
        if (!SamoZnamenke(z))
            return std::nullopt;
        switch (z.size()) {
        case 1:
        case 2: break;
        case 4: dijelovi = {z.left(2), z.mid(2)}; break;
        case 6:
        case 8: dijelovi = {z.left(2), z.mid(2, 2), z.mid(4)}; break;
        default: return std::nullopt;
        }
    }
    if (dijelovi.size() > 3)
        return std::nullopt;
    const std::optional<int> dan = Broj(dijelovi[0], 2);
    const std::optional<int> mjesec = dijelovi.size() > 1 ? Broj(dijelovi[1], 2) : std::optional<int>(osnova.month());
    std::optional<int> godina = osnova.year();
    if (dijelovi.size() > 2) {
        const QString &g = dijelovi[2];
        if (g.size() != 2 && g.size() != 4)
            return std::nullopt;
        godina = Broj(g, 4);
        if (godina && g.size() == 2)
            *godina += 2000;
    }
    if (!dan || !mjesec || !godina)
        return std::nullopt;
    const QDate datum(*godina, *mjesec, *dan);
    return datum.isValid() && datum >= Najraniji && datum <= Najkasniji ? std::optional<QDate>(datum) : std::nullopt;
}

void UnosDatuma::setDate(const QDate &datum)
{
    if (!datum.isValid() || datum == m_datum)
        return;
    m_datum = std::clamp(datum, Najraniji, Najkasniji);
    m_upisTraje = false;
    PrikažiDatum();
    emit dateChanged(m_datum);
}

void UnosDatuma::PrikažiDatum()
{
    setText(m_datum.toString(LokalPrograma::FormatDatuma));
}

bool UnosDatuma::PreuzmiUpis()
{
    const std::optional<QDate> datum = Pročitaj(text(), m_datum);
    if (!datum)
        return false;
    m_upisTraje = false;
    if (*datum == m_datum)
        PrikažiDatum();
    else
        setDate(*datum);
    return true;
}

bool UnosDatuma::Provjeri()
{
    if (!m_upisTraje || PreuzmiUpis())
        return true;
    // The message's own loop may run the box's later check of a focus that left: it is the
    // same refusal, said once.
    if (m_porukaTraje)
        return false;
    {
        const QScopedValueRollback poruka(m_porukaTraje, true);
        Poruke::Prikaži(PorukaNijeDatum + text(), Poruke::Ikona::Upozorenje);
    }
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}

void UnosDatuma::PočniUpis()
{
    if (!m_upisTraje)
        selectAll();
}

void UnosDatuma::KorakNatrag()
{
    const Dio dio = DioNaPoložaju(hasSelectedText() ? selectionStart() : cursorPosition());
    const QDate novi = dio.početak == Dan.početak      ? m_datum.addDays(-1)
                       : dio.početak == Mjesec.početak ? m_datum.addMonths(-1)
                                                       : m_datum.addYears(-1);
    setDate(novi);
    // The part stepped stays marked, for the next step.
    setSelection(dio.početak, dio.duljina);
}

void UnosDatuma::OtvoriKalendar()
{
    if (!Provjeri())
        return;
    if (!m_kalendar) {
        m_kalendar = new QCalendarWidget(this);
        m_kalendar->setWindowFlags(Qt::Popup);
        m_kalendar->setDateRange(Najraniji, Najkasniji);
        m_kalendar->setFirstDayOfWeek(Qt::Monday);
        const auto izabran = [this](QDate datum) {
            m_kalendar->hide();
            setDate(datum);
        };
        connect(m_kalendar, &QCalendarWidget::activated, this, izabran);
        connect(m_kalendar, &QCalendarWidget::clicked, this, izabran);
    }
    m_kalendar->setSelectedDate(m_datum);
    m_kalendar->adjustSize();
    m_kalendar->move(mapToGlobal(QPoint(0, height())));
    m_kalendar->show();
    m_kalendar->setFocus(Qt::PopupFocusReason);
}

QSize UnosDatuma::sizeHint() const
{
    // Room for the widest date and the calendar button, not for Qt's usual line of text.
    QSize veličina = QLineEdit::sizeHint();
    const QMargins rub = textMargins();
    veličina.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + rub.left() + rub.right()
                      + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + veličina.height() + 8);
    return veličina;
}

void UnosDatuma::keyPressEvent(QKeyEvent *e)
{
    const Qt::KeyboardModifiers modifikatori = e->modifiers() & ~Qt::KeypadModifier;
    const QString znak = e->text();
    if (!(modifikatori & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && znak.size() == 1
        && JeZnakDatuma(znak.front())) {
        PočniUpis();
    } else if (e->matches(QKeySequence::Paste)) {
        PočniUpis();
    } else if (modifikatori == Qt::NoModifier || modifikatori == Qt::AltModifier) {
        switch (e->key()) {
        case Qt::Key_Up:
            if (modifikatori != Qt::NoModifier)
                break;
            // To the previous field, as Shift+Tab; the date stays as it is.
            focusNextPrevChild(false);
            e->accept();
            return;
        case Qt::Key_Down:
            if (modifikatori == Qt::AltModifier) {
                OtvoriKalendar();
            } else if (const bool upisan = m_upisTraje; Provjeri()) {
                // From a date typed, a day back.
                if (upisan)
                    setCursorPosition(Dan.početak);
                KorakNatrag();
            }
            e->accept();
            return;
        case Qt::Key_F4:
            if (modifikatori != Qt::NoModifier)
                break;
            OtvoriKalendar();
            e->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!Provjeri()) {
                e->accept();
                return;
            }
            break;
        case Qt::Key_Escape:
            if (m_upisTraje) {
                m_upisTraje = false;
                PrikažiDatum();
                selectAll();
                e->accept();
                return;
            }
            break;
        default:
            break;
        }
    }
    QLineEdit::keyPressEvent(e);
}

bool UnosDatuma::focusNextPrevChild(bool naprijed)
{
    // Tab, Shift+Tab and Up leave the box with the date typed; a text that reads as none is
    // said and stays, with the focus.
    if (!Provjeri())
        return true;
    return QLineEdit::focusNextPrevChild(naprijed);
}

void UnosDatuma::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    // Back after a refused text: it stays to be mended.
    if (m_upisTraje)
        selectAll();
}

void UnosDatuma::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (!m_upisTraje || PreuzmiUpis())
        return;
    // The text stays for the window's check of the field left; a window without one gets the
    // box's own once the focus has moved. A click under way (a button that saves, with its own
    // check, or cancels) is left to finish; a message box or popup over the window is no leaving.
    const Qt::FocusReason razlog = e->reason();
    if (razlog != Qt::ActiveWindowFocusReason && razlog != Qt::PopupFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (m_upisTraje && !hasFocus() && isVisible() && QApplication::mouseButtons() == Qt::NoButton)
                Provjeri();
        });
}

void UnosDatuma::contextMenuEvent(QContextMenuEvent *e)
{
    // What the menu pastes or cuts is the whole date, as a paste by key.
    PočniUpis();
    QLineEdit::contextMenuEvent(e);
}
