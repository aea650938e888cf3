#pragma once
// The e-mail window: sender, recipients, copies, subject, text and up to three attached files,
// sent directly over SMTP, through the desktop's mail program or through Thunderbird. The
// file its caller made for the message (the first attachment) is removed when the window is
// left, and only that file.
#include "core/pokretanje/PostaviIzgledForme.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

class frmSlanjeeMaila : public QDialog, public NaredbeTipkovnice {
    Q_OBJECT
public:
    // The roads, in the order of the menu.
    enum NačinSlanja : qint16 { ProgramPošte = 0, Thunderbird = 1, SMTP = 2 };

    explicit frmSlanjeeMaila(QWidget *roditelj = nullptr);

    // Fills the window and shows it modally; returns when it has been closed.
    void Prikaži(const QString &Subject, const QString &Recepients, const QString &CC, const QString &BCC,
                 const QString &Poruka, const QString &lAttachFileName, const QString &lAttachFileName2,
                 const QString &lAttachFileName3);

    void PostaviNačinSlanja(qint16 način);
    // The marked road, -1 when none is.
    int NačinSlanja() const;
    void IzaberiEMailKomitenta(int indeks);
    // True when the address is none of the addresses in the three address boxes (whole
    // addresses, letter case ignored).
    bool EMailNijeUpisan(const QString &adresa) const;
    void IzaberiPrilog(QLineEdit *okvir);
    bool ProvPostOutlook();
    bool ProvPostThunder();
    bool ProvPostSMTP();
    // The desktop mail program's road (the name stays that of the road it replaces).
    bool SendOutlookMail(const QString &Subject, const QString &Recipient, const QString &Message,
                         const QString &AttachFileName, const QString &CC, const QString &BCC, bool BrišiAttachment,
                         const QString &AttachFileName2, const QString &AttachFileName3);

    // Commands
    void cmdSlanje_Click();
    void cmdPrekid_Click();
    void butPostaviZaPotpis_Click();
    void mnuSMTPPostavke_Click();
    // The colour an address box gets when the focus leaves it.
    void ProvjeriBoju(QLineEdit *okvir);

    QLineEdit *txtPošiljatelj;
    QLineEdit *txtPrimatelj;
    QLineEdit *txtCC;
    QLineEdit *txtBCC;
    QLineEdit *txtPredmet;
    QPlainTextEdit *txtPoruka;
    QLineEdit *txtPrilog[3];
    QPushButton *cmdeMail[3];
    QPushButton *cmdLokacija[3];
    QPushButton *butPostaviZaPotpis;
    QPushButton *cmdSlanje;
    QPushButton *cmdPrekid;
    QCheckBox *chkZatvoriSlEmaila;
    QStatusBar *sBar;
    QMenu *mnuPostavke;
    QAction *mnuEmailPrekoOutlookaThunderSMTP[3];
    QAction *mnuEmailOutlookZatvori;
    QAction *mnuEmailThunderbirdŠaljiiEnter;
    QAction *mnuSMTPPostavke;
    QAction *mnuPotpisNaKrajuEmaila;

    // Keys: Page Up / Page Down send, Esc leaves, F3 picks a partner's address.
    bool TipkaSpremi() override;
    bool TipkaOdustani() override;
    bool TipkaIzbor(QWidget *polje) override;

    // Every way of leaving the window ends here.
    void done(int rezultat) override;

protected:
    bool eventFilter(QObject *objekt, QEvent *događaj) override;

private:
    QStringList Prilozi() const;
    // The attachments as a mail program gets them: the caller's file as a copy that outlives
    // this window.
    QStringList PriloziZaProgram() const;
    bool Pošalji();

    QString m_datotekaPozivatelja; // the first attachment the caller made, removed on leaving
    QString m_zadnjaOdabrana;      // the file dialog's last answer in this window
};
