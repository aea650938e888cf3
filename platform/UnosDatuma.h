#pragma once
// The date box of every window: a text field that shows its date as dd.MM.yyyy, with a calendar
// button at its end. What it shows is what it holds:
//   - before anything is typed, Down steps the part under the cursor (day, month or year) one
//     back, and the calendar (its button, Alt+Down or F4) picks a date;
//   - the first character typed (a digit, a separator, a blank) or a paste starts a typing over
//     the whole date shown, wherever the cursor stood; from then on the box is a plain text
//     field: Backspace, Delete, the arrows, Home, End, a click, Ctrl+A and paste edit or move in
//     that text, and a character that can't be part of a date is refused;
//   - the typing ends when the box is left (Tab, Shift+Tab, Up, Enter, a click elsewhere), by
//     Down or the calendar (which then go on from the date typed) or by Esc. Every end but Esc
//     reads the whole text (Pročitaj); a text that names no date is never taken: the box says
//     "Nije valjan datum dokumenta :" with the text, keeps it and keeps the focus. Esc puts the
//     date shown before back.
// Up always moves to the previous field, as Shift+Tab does; it never changes the date.
#include <QDate>
#include <QLineEdit>

#include <optional>

class QCalendarWidget;

class UnosDatuma : public QLineEdit {
    Q_OBJECT
public:
    explicit UnosDatuma(QWidget *roditelj = nullptr);

    // The date a typed text names; what it leaves out (the month, the year) comes from
    // osnova. nullopt for a text that names no date.
    static std::optional<QDate> Pročitaj(const QString &upis, const QDate &osnova);

    QDate date() const { return m_datum; }
    // Shows another date (a typing under way ends); the same date leaves the box as it is.
    void setDate(const QDate &datum);

    // True when the box holds a date (a typed one is taken); otherwise says so, keeps the
    // focus in the box with its text selected and returns false.
    bool Provjeri();
    // Something typed that is not yet taken.
    bool UpisTraje() const { return m_upisTraje; }

    // Opens the calendar over the box's date (a typing is read first).
    void OtvoriKalendar();
    // The calendar, once it has been opened.
    QCalendarWidget *Kalendar() const { return m_kalendar; }

    QSize sizeHint() const override;

signals:
    void dateChanged(const QDate &datum);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool focusNextPrevChild(bool naprijed) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    void PrikažiDatum();
    // Takes the typed date; false (with nothing changed) when it reads as none.
    bool PreuzmiUpis();
    // A typing is about to start: it replaces the whole date shown.
    void PočniUpis();
    // Down: the part under the cursor one back.
    void KorakNatrag();

    QDate m_datum;
    bool m_upisTraje = false;
    bool m_porukaTraje = false; // Provjeri's message is being shown
    QCalendarWidget *m_kalendar = nullptr;
};
