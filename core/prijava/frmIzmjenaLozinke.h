#pragma once
// The password change of one operator: the old password, then the new one twice.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class cPrijava;

class frmIzmjenaLozinke : public QDialog
{
    Q_OBJECT
public:
    frmIzmjenaLozinke(cPrijava &prijava, const QString &operater, QWidget *vlasnik = nullptr);

    QLabel *lblOperater = nullptr;
    QLineEdit *txtStaraLozinka = nullptr;
    QLineEdit *txtNovaLozinka = nullptr;
    QLineEdit *txtPonovljenaLozinka = nullptr;
    QPushButton *cmdSpremi = nullptr;
    QPushButton *cmdPrekid = nullptr;

    // cmdSpremi: true when the new password is stored and the dialog closed.
    bool Potvrdi();

private:
    cPrijava &m_prijava;
    QString m_operater;
};
