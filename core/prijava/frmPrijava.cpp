/*
 * Asks for an operator's name and password and lets cPrijava decide on them; the dialog itself
 * reads no table. Potvrdi accepts on a match, stays open on a wrong pair and rejects when the
 * check itself failed. The caller therefore has to look at cPrijava's current error to tell such a
 * failure from a cancel.
 */
#include "core/prijava/frmPrijava.h"

#include "core/prijava/DijalogPrijave.h"
#include "Poruke.h"
#include "Tekst.h"
#include "core/prijava/cPrijava.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

frmPrijava::frmPrijava(cPrijava &prijava, const QString &zadanoIme, QWidget *vlasnik)
    : QDialog(vlasnik, DijalogPrijave::Vrsta), m_prijava(prijava)
{
    setWindowTitle(QStringLiteral("Prijava operatera"));
    txtOperater = new QLineEdit(zadanoIme, this);
    txtLozinka = new QLineEdit(this);
    txtLozinka->setEchoMode(QLineEdit::Password);
    cmdPrijava = new QPushButton(QStringLiteral("&Prijava"), this);
    cmdPrekid = new QPushButton(QStringLiteral("Pre&kid"), this);

    auto *polja = new QFormLayout;
    polja->addRow(QStringLiteral("Operater:"), txtOperater);
    polja->addRow(QStringLiteral("Lozinka:"), txtLozinka);
    DijalogPrijave::Složi(*this, polja, cmdPrijava, cmdPrekid, [this] { Potvrdi(); });
    (zadanoIme.isEmpty() ? txtOperater : txtLozinka)->setFocus();
}

bool frmPrijava::Potvrdi()
{
    // Blanks around the name are dropped, while the password goes on exactly as typed.
    const QString ime = Tekst::Trim(txtOperater->text());
    if (ime.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Upisati ime operatera!"), Poruke::Ikona::Upozorenje);
        txtOperater->setFocus();
        return false;
    }
    if (!m_prijava.ProvjeriLozinku(ime, txtLozinka->text())) {
        // ProvjeriLozinku answers false for a mismatch and for a failure alike; the error tells
        // them apart and has to be asked before the wrong-pair message is shown.
        if (m_prijava.TrenutnaGreška().Postoji()) {
            reject(); // the component failed: the caller reports it
            return false;
        }
        Poruke::Prikaži(QStringLiteral("Pogrešno ime operatera ili lozinka!"), Poruke::Ikona::Upozorenje);
        // The name stays, so only the password is retyped.
        txtLozinka->clear();
        txtLozinka->setFocus();
        return false;
    }
    accept();
    return true;
}
