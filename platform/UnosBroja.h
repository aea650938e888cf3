#pragma once
// The number box of the data-entry dialogs: a fixed-point value shown and typed in the user's
// locale with the box's decimals (0 to 4). What the box holds is what it shows: a value set
// with more decimals is rounded half to even. It selects its whole text when it gets the focus.
#include "Novac.h"

#include <QLineEdit>

class UnosBroja : public QLineEdit {
    Q_OBJECT
public:
    explicit UnosBroja(QWidget *roditelj = nullptr);

    // The value typed, read with the box's decimals (0 for an empty or unreadable text).
    Novac Vrijednost() const;
    void PostaviVrijednost(Novac vrijednost);
    int BrojDecimala() const { return m_decimala; }
    void PostaviBrojDecimala(int decimala);

protected:
    void focusInEvent(QFocusEvent *e) override;

private:
    int m_decimala = 4;
};
