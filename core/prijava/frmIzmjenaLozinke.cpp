/*
 * Replaces one operator's password and keeps the running login in step with it. Potvrdi reads the
 * operator's stored record, checks the old password against it, has the new pair checked, writes
 * the new password and then updates cPrijava if that operator is the one logged in. Each failure
 * returns false before the next step, so nothing is written until both checks pass, and the dialog
 * stays open. The connection and ConnString come from the cPrijava passed in, which is held by
 * reference and must outlive the dialog.
 */
#include "core/prijava/frmIzmjenaLozinke.h"

#include "core/prijava/DijalogPrijave.h"
#include "core/prijava/Operateri.h"
#include "Poruke.h"
#include "RadSaBazom.h"
#include "core/prijava/cPrijava.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmIzmjenaLozinke::frmIzmjenaLozinke(cPrijava &prijava, const QString &operater, QWidget *vlasnik)
    : QDialog(vlasnik, DijalogPrijave::Vrsta), m_prijava(prijava), m_operater(operater)
{
    setWindowTitle(QStringLiteral("Izmjena lozinke"));
    lblOperater = new QLabel(operater, this);
    txtStaraLozinka = new QLineEdit(this);
    txtNovaLozinka = new QLineEdit(this);
    txtPonovljenaLozinka = new QLineEdit(this);
    for (QLineEdit *okvir : {txtStaraLozinka, txtNovaLozinka, txtPonovljenaLozinka})
        okvir->setEchoMode(QLineEdit::Password);
    cmdSpremi = new QPushButton(QStringLiteral("&Spremi"), this);
    cmdPrekid = new QPushButton(QStringLiteral("Pre&kid"), this);

    auto *polja = new QFormLayout;
    polja->addRow(QStringLiteral("Operater:"), lblOperater);
    polja->addRow(QStringLiteral("Stara lozinka:"), txtStaraLozinka);
    polja->addRow(QStringLiteral("Nova lozinka:"), txtNovaLozinka);
    polja->addRow(QStringLiteral("Ponovljena nova lozinka:"), txtPonovljenaLozinka);
    // Potvrdi's result is dropped here: on success it closes the dialog itself through accept(),
    // on failure the dialog has to stay open.
    DijalogPrijave::Složi(*this, polja, cmdSpremi, cmdPrekid, [this] { Potvrdi(); });
    txtStaraLozinka->setFocus();
}

bool frmIzmjenaLozinke::Potvrdi()
{
    // Read anew at each confirmation, so the old password is compared with what the table holds
    // now, not when the dialog opened.
    Operateri::Zapis zapis;
    if (!Operateri::Pronađi(m_prijava.Baza(), m_prijava.ConnString, m_operater, zapis)) {
        Poruke::PrikažiGrešku(m_prijava.Baza().TrenutnaGreška(), Poruke::Ikona::Upozorenje);
        return false;
    }
    if (!Operateri::LozinkaOdgovara(zapis, txtStaraLozinka->text())) {
        Poruke::Prikaži(QStringLiteral("Stara lozinka nije ispravna!"), Poruke::Ikona::Upozorenje);
        // Only the old password is emptied; the new pair stays typed for the next try.
        txtStaraLozinka->clear();
        txtStaraLozinka->setFocus();
        return false;
    }
    if (!DijalogPrijave::NovaLozinkaPotvrđena(txtNovaLozinka, txtPonovljenaLozinka, QStringLiteral("Upisati novu lozinku!")))
        return false;
    // Keyed by the name in the record just read, not by the text the dialog was opened with; the
    // login update below compares the same name.
    if (!Operateri::PromijeniLozinku(m_prijava.Baza(), m_prijava.ConnString, zapis.ime, txtNovaLozinka->text())) {
        Poruke::PrikažiGrešku(m_prijava.Baza().TrenutnaGreška(), Poruke::Ikona::Upozorenje);
        return false;
    }
    // The logged-in operator now logs in with the new password.
    if (m_prijava.ImeOperatera().compare(zapis.ime, Qt::CaseInsensitive) == 0)
        m_prijava.PostaviPrijavljenog(zapis.ime, txtNovaLozinka->text());
    Poruke::Prikaži(QStringLiteral("Lozinka je promijenjena."), Poruke::Ikona::Informacija);
    accept();
    return true;
}
