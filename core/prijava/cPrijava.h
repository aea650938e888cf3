#pragma once
// The operator login component: the login dialog, the password change and the password check
// over the operators table (salted password hashes, never passwords). An empty operators
// table makes the login ask for the first operator. One instance serves the whole program:
// DefVarijabli::oPrijava().
#include "Greska.h"

#include <QByteArray>
#include <QString>

class QWidget;
class cRadSaBazom;
namespace Operateri {
struct Zapis;
}

class cPrijava {
public:
    cPrijava() = default;
    cPrijava(const cPrijava &) = delete;
    cPrijava &operator=(const cPrijava &) = delete;

    // Set before each call.
    QString ConnString;
    QString Način;   // kept for the callers; it changes nothing here

    // The operator who logged in (as stored), "" when nobody did.
    QString ImeOperatera() const { return m_imeOperatera; }
    // The password of the logged-in operator scrambled with the operator key, kept in memory
    // only for the silent check after a change of database; "" without a configured key.
    QByteArray Lozinka() const { return m_lozinka; }

    // The login dialog offering the name; ImeOperatera is "" afterwards unless someone logged
    // in. False on a failure of the component (OpisGreške says what).
    bool Prijava(QString &zadanoIme, QWidget *vlasnik = nullptr);
    // The password change of the operator. False on a failure of the component.
    bool IzmjenaLozinke(QString &ime, QWidget *vlasnik = nullptr);
    // True when the name (without regard to case) and the password are an operator's login;
    // ImeOperatera is then that operator.
    bool ProvjeriLozinku(const QString &ime, const QString &lozinka);

    const Greška &TrenutnaGreška() const { return m_greška; }
    QString OpisGreške() const { return m_greška.tekst; }

    // The database component the dialogs work through (the program's shared one).
    cRadSaBazom &Baza();
    // Records the logged-in operator and the password (scrambled) it logged in with.
    void PostaviPrijavljenog(const QString &ime, const QString &lozinka);

private:
    // The operator of that name; false on a failure of the component (OpisGreške says what).
    bool PronađiOperatera(const QString &ime, Operateri::Zapis &zapis);

    QString m_imeOperatera;
    QByteArray m_lozinka;
    Greška m_greška;
};

namespace DefVarijabli {
// The shared login component, created on first use.
cPrijava &oPrijava();
} // namespace DefVarijabli
