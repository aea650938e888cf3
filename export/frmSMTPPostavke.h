#pragma once
// The SMTP settings dialog: sender, server, login, encryption, port and time-out, stored for
// the user (the password in the keyring), and a test message that shows how long it took.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class frmSMTPPostavke : public QDialog {
    Q_OBJECT
public:
    explicit frmSMTPPostavke(QWidget *roditelj = nullptr);

    void UčitajPostavke();
    // Trims the four texts; the first empty one gets its message and the focus.
    bool ProvjeriUnos();
    void SpremiPostavke();
    bool Mijenjano() const { return m_mijenjano; }

    // The buttons' commands.
    void cmdSpremi_Click();
    void cmdIzlaz_Click();
    void cmdPrikPass_Click();
    void cmdSlanjeTestEMail_Click();

    QLineEdit *txtSMTPFrom;
    QLineEdit *txtSMTPHostName;
    QLineEdit *txtSMTPUserName;
    QLineEdit *txtSMTPPassword;
    QCheckBox *chkSMTPSSL;
    QCheckBox *chkSMTPStartTLS;
    QSpinBox *ubSMTPPort;
    QSpinBox *ubSMTPTimeout;
    QPushButton *cmdPrikPass;
    QPushButton *cmdSlanjeTestEMail;
    QPushButton *cmdSpremi;
    QPushButton *cmdIzlaz;

private:
    void Promijenjeno() { m_mijenjano = true; }
    bool m_mijenjano = false;
};
