#pragma once
// Asked by the login while the operators table is empty: the first operator's name, full name
// and password (twice). The new operator is logged in when the dialog closes confirmed.
#include <QDialog>

class QLineEdit;
class QPushButton;
class cPrijava;

class frmPrviOperater : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrviOperater(cPrijava &prijava, QWidget *vlasnik = nullptr);

    QLineEdit *txtIme = nullptr;
    QLineEdit *txtImeIPrezime = nullptr;
    QLineEdit *txtLozinka = nullptr;
    QLineEdit *txtPonovljenaLozinka = nullptr;
    QPushButton *cmdSpremi = nullptr;
    QPushButton *cmdPrekid = nullptr;

    // cmdSpremi: true when the operator was added, logged in and the dialog closed.
    bool Potvrdi();

private:
    cPrijava &m_prijava;
};
