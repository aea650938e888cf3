#pragma once
// The frame of the two rights edit dialogs: "Operater:" and the operator at the top, the boxes
// with "Označi sve" and "Obriši označene" at their right (tick or clear every box of the
// dialog), and below "&Spremi" (saves; Enter presses it) and "&Prekid" (closes without saving).
#include <QDialog>

class QHBoxLayout;
class QLayout;
class QPushButton;
class QString;

// The row over every rights dialog: "Operater:" and the field naming the operator.
QHBoxLayout *RedOperatera(QDialog *dijalog, QWidget *polje);

class DijalogPrava : public QDialog {
public:
    // "&Spremi": writes the rights shown and closes the dialog.
    virtual void Spremi() = 0;

    QPushButton *cmdOznačiSve = nullptr;
    QPushButton *cmdObrišiOznačene = nullptr;
    QPushButton *cdmSpremi = nullptr;
    QPushButton *cdmPrekid = nullptr;

protected:
    DijalogPrava(QWidget *vlasnik, const QString &naslov);

    // Creates the buttons (after the boxes) and lays the dialog out: the operator row with operater, then iznad (when given), then uzOznake
    // with the marking buttons at its right, then the save row; gives the program's look and keys.
    void Složi(QWidget *operater, QLayout *uzOznake, QWidget *iznad = nullptr);
};
