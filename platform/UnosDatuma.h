#pragma once
// The date box of every window: a QDateEdit that shows dd.MM.yyyy and reads a date typed the
// way people type it. The first digit typed starts a whole date over the one shown, wherever
// the cursor or the selection stands (day, month or year, however the box was entered), and
// what follows is collected as it stands ("10.11.2026", "1.11.2026", "10112026", "10.11.26",
// "10. 11. 2026." with the blanks the lists show); the date is taken when the box is left
// (Tab and Shift+Tab leave it, as any other field) or Enter is pressed. Qt's own section
// editing would type into the part under the cursor, move on after two digits and take a
// typed point as a step to the next part. Before any digit the arrows and separators keep
// Qt's stepping between and within the parts.
// A text that reads as no date is never taken: the box keeps it, and Provjeri() says so and
// keeps the focus in the box with the date unchanged.
#include <QDateEdit>

#include <optional>

class UnosDatuma : public QDateEdit {
    Q_OBJECT
public:
    explicit UnosDatuma(QWidget *roditelj = nullptr);

    // The date a typed text names; what it leaves out (the month, the year) comes from
    // osnova. nullopt for a text that names no date.
    static std::optional<QDate> Pročitaj(const QString &upis, const QDate &osnova);

    // True when the box holds a date (a typed one is taken); otherwise says so, keeps the
    // focus in the box with its text selected and returns false.
    bool Provjeri();
    // Something typed that is not yet taken.
    bool UpisTraje() const { return m_upisTraje; }

protected:
    QValidator::State validate(QString &tekst, int &položaj) const override;
    void fixup(QString &tekst) const override;
    void keyPressEvent(QKeyEvent *e) override;
    bool focusNextPrevChild(bool naprijed) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void PrikažiUpis();
    // Takes the typed date; false (with nothing changed) when it reads as no date.
    bool PreuzmiUpis();
    // Ends the typing: the date it names, or the date as it was.
    void ZavršiUpis();

    QString m_upis;
    bool m_upisTraje = false;
    bool m_porukaTraje = false; // Provjeri's message is being shown
};
