#pragma once
// The number box of the data-entry dialogs: a fixed-point value shown and typed in the user's
// locale with the box's decimals (0 to 4). What the box holds is what it shows: a value set
// with more decimals is rounded half to even. It selects its whole text when it gets the focus.
// A text that does not read as a number is never taken as a value: the dialog asks Provjeri()
// before it reads the box.
#include "Novac.h"

#include <QLineEdit>

#include <optional>

class UnosBroja : public QLineEdit {
    Q_OBJECT
public:
    explicit UnosBroja(QWidget *roditelj = nullptr);

    // What a box shows when its text is no number.
    static inline const QString PorukaNijeBroj = QStringLiteral("Upisana vrijednost nije broj!");

    // The value typed, read with the box's decimals: 0 for an empty box, nullopt for a text
    // that is no number.
    std::optional<Novac> Pročitaj() const;
    // The same with 0 for a text that is no number; for boxes that passed Provjeri().
    Novac Vrijednost() const { return Pročitaj().value_or(Novac{}); }
    // True when the text reads as a number; otherwise says so (PorukaNijeBroj), keeps the
    // focus in the box with its text selected and returns false.
    bool Provjeri();
    void PostaviVrijednost(Novac vrijednost);
    int BrojDecimala() const { return m_decimala; }
    void PostaviBrojDecimala(int decimala);

protected:
    void focusInEvent(QFocusEvent *e) override;

private:
    int m_decimala = 4;
};
