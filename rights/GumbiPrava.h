#pragma once
// The buttons the two rights edit dialogs share and what they do: "Označi sve" and
// "Obriši označene" tick or clear every box of the dialog, "&Spremi" saves (Enter presses it),
// "&Prekid" closes without saving. The dialog places the two layouts where it wants them.
#include <functional>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

struct GumbiPrava {
    QPushButton *označiSve;
    QPushButton *obrišiOznačene;
    QPushButton *spremi;
    QPushButton *prekid;
    QVBoxLayout *oznake; // the two marking buttons, one under the other, room below
    QHBoxLayout *dno;    // save and cancel at the right
};

// Creates the buttons in the dialog; a click on "&Spremi" calls spremi.
GumbiPrava NapraviGumbePrava(QDialog *dijalog, std::function<void()> spremi);

// The row over every rights dialog: "Operater:" and the field naming the operator.
QHBoxLayout *RedOperatera(QDialog *dijalog, QWidget *polje);
