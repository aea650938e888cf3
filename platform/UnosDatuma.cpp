#include "UnosDatuma.h"
#include "LokalPrograma.h"
#include "Poruke.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {

const QString PorukaNijeDatum = QStringLiteral("Nije valjan datum dokumenta :");

bool JeZnakDatuma(QChar c) { return c.isDigit() || c == u'.' || c == u',' || c == u'/' || c == u'-'; }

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

} // namespace

UnosDatuma::UnosDatuma(QWidget *roditelj) : QDateEdit(roditelj)
{
    setDisplayFormat(LokalPrograma::FormatDatuma);
    setCalendarPopup(true);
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
    return datum.isValid() ? std::optional<QDate>(datum) : std::nullopt;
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
        Poruke::Prikaži(PorukaNijeDatum + m_upis, Poruke::Ikona::Upozorenje);
    }
    setFocus(Qt::OtherFocusReason);
    PrikažiUpis();
    lineEdit()->selectAll();
    return false;
}

// What is being typed stays as typed (Qt would mend "31.11." into "30.11.").
QValidator::State UnosDatuma::validate(QString &tekst, int &položaj) const
{
    return m_upisTraje ? QValidator::Intermediate : QDateEdit::validate(tekst, položaj);
}

void UnosDatuma::fixup(QString &tekst) const
{
    if (!m_upisTraje)
        QDateEdit::fixup(tekst);
}

void UnosDatuma::PrikažiUpis()
{
    // Past the spin box, which would read the text as its sections.
    const QSignalBlocker tiho(lineEdit());
    lineEdit()->setText(m_upis);
}

bool UnosDatuma::PreuzmiUpis()
{
    const std::optional<QDate> datum = Pročitaj(m_upis, date());
    if (!m_upis.trimmed().isEmpty() && (!datum || *datum < minimumDate() || *datum > maximumDate()))
        return false;
    m_upisTraje = false;
    m_upis.clear();
    // The box shows its date again in its own form.
    QSignalBlocker tiho(lineEdit());
    lineEdit()->setText(textFromDateTime(dateTime()));
    tiho.unblock();
    if (datum)
        setDate(*datum);
    return true;
}

void UnosDatuma::ZavršiUpis()
{
    if (!m_upisTraje || PreuzmiUpis())
        return;
    m_upis.clear();
    PreuzmiUpis();
}

void UnosDatuma::keyPressEvent(QKeyEvent *e)
{
    const bool bezModifikatora = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString znak = e->text();
    // A digit starts a whole date over the one shown, wherever the cursor stands (Qt would
    // take it into the part under the cursor, the month or the year); separators and blanks
    // go on with it ("10. 5. 2026."). A separator typed before that steps to the next part.
    if (bezModifikatora && znak.size() == 1
        && (m_upisTraje ? JeZnakDatuma(znak.front()) || znak.front() == u' ' : znak.front().isDigit())) {
        if (!m_upisTraje || lineEdit()->selectedText() == lineEdit()->text())
            m_upis.clear();
        m_upisTraje = true;
        m_upis += znak;
        PrikažiUpis();
        e->accept();
        return;
    }
    if (m_upisTraje) {
        switch (e->key()) {
        case Qt::Key_Backspace:
            if (lineEdit()->selectedText() == lineEdit()->text())
                m_upis.clear();
            else
                m_upis.chop(1);
            PrikažiUpis();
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
            m_upis.clear();
            PreuzmiUpis();
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Left to the focus change (focusNextPrevChild), which takes the date or keeps
            // the box for its check.
            break;
        default:
            ZavršiUpis();
            break;
        }
    }
    QDateEdit::keyPressEvent(e);
}

bool UnosDatuma::focusNextPrevChild(bool naprijed)
{
    // Tab and Shift+Tab leave the box with the date being typed, as they leave any other
    // field; Qt would step to the next part and lose the typing.
    if (m_upisTraje)
        return QWidget::focusNextPrevChild(naprijed);
    return QDateEdit::focusNextPrevChild(naprijed);
}

void UnosDatuma::focusInEvent(QFocusEvent *e)
{
    QDateEdit::focusInEvent(e);
    // Back after a refused text: it stays to be mended.
    if (m_upisTraje) {
        PrikažiUpis();
        lineEdit()->selectAll();
    }
}

void UnosDatuma::focusOutEvent(QFocusEvent *e)
{
    if (m_upisTraje && !PreuzmiUpis()) {
        // The text stays for the window's check of the field left; a window without one
        // gets the box's own once the focus has moved. A click under way (a button that
        // saves, with its own check, or cancels) is left to finish.
        const Qt::FocusReason razlog = e->reason();
        if (razlog != Qt::ActiveWindowFocusReason && razlog != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (m_upisTraje && !hasFocus() && isVisible() && QApplication::mouseButtons() == Qt::NoButton)
                    Provjeri();
            });
        QWidget::focusOutEvent(e);
        return;
    }
    QDateEdit::focusOutEvent(e);
}

void UnosDatuma::mousePressEvent(QMouseEvent *e)
{
    ZavršiUpis();
    QDateEdit::mousePressEvent(e);
}
