#pragma once
// The administrator's window for the databases of a server: lists them, attaches a new one from
// a file, detaches one, and sets the password of the database login. What each engine means by
// these is the engine's (PogonBaze): the embedded engine's databases are the files of its data
// folder (attach copies a database file in, detach moves one out whole); a PostgreSQL server
// lists its catalogue, attaches by restoring a backup, and has no detach. Opened from the
// server dialog's Ctrl+L.
#include <QDialog>
#include <QString>

class PogonBaze;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frmPrikačiOtkači : public QDialog {
public:
    explicit frmPrikačiOtkači(QWidget *vlasnik = nullptr);

    // Set by the opener; "Izlaz" with it false ends the program.
    bool Pozvan = false;

    QLineEdit *txtImeServera = nullptr;
    QPushButton *cmdServer = nullptr;
    QComboBox *cmbImeBaze = nullptr;
    QPushButton *cmdOtkači = nullptr;
    QLineEdit *txtStaraLozinka = nullptr;
    QLineEdit *txtNovaLozinka = nullptr;
    QPushButton *cmdPromjeniLozinku = nullptr;
    QPushButton *cmdPostaviDorvelLoz = nullptr;
    QLineEdit *txtImeBaze = nullptr;
    QLabel *lblLokacija = nullptr;
    QLineEdit *txtLokacija = nullptr;
    QToolButton *cmdGdjeSpremiti = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdIzlaz = nullptr;

    void PrikažiBaze();
    void PrikačiBazu();
    void OtkačiBazu();
    void PromijeniLozinku();
    void PostaviDorvelLozinku();
    void IzaberiDatoteku();
    void Izlaz();
    // The server's connection string: the login and the stored password, no database.
    QString ConnStringServera() const;
    QString DajSaLozinku() const;

private:
    const PogonBaze &Pogon() const;
    // Labels and buttons for the engine the server box names.
    void PrilagodiPogonu();
    bool ImaLozinku();
    void PostaviLozinku(const QString &stara, const QString &nova, const QString &uspjeh);
};

namespace DefVarijabli {

// Opens the database DefVarijabli::ImeBaze of the server DefVarijabli::ImeServera to every
// connection again; says what came of it.
void VratiBazuUMultiUser();

} // namespace DefVarijabli
