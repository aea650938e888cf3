#pragma once
// The login dialog of the login component: operator name (offered) and password. A wrong
// pair is told and the dialog stays; a cancel leaves nobody logged in.
#include <QDialog>

class QLineEdit;
class QPushButton;
class cPrijava;

class frmPrijava : public QDialog
{
    Q_OBJECT
public:
    frmPrijava(cPrijava &prijava, const QString &zadanoIme, QWidget *vlasnik = nullptr);

    QLineEdit *txtOperater = nullptr;
    QLineEdit *txtLozinka = nullptr;
    QPushButton *cmdPrijava = nullptr;
    QPushButton *cmdPrekid = nullptr;

    // cmdPrijava: true when the operator is logged in and the dialog closed.
    bool Potvrdi();

private:
    cPrijava &m_prijava;
};
