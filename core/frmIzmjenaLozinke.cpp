/*
 * Changes an operator's password through one chain of checks that stops at the first failure: read
 * the operator's record, verify the old password against its hash, refuse a blank new one, compare
 * the two new entries, then store. A failure leaves the dialog open with a message, so the
 * operator can try again. After a successful store the login held in m_prijava is brought up to
 * date if it belongs to the same operator, and the dialog is accepted. "Prekid" rejects without
 * writing anything.
 */
#include "frmIzmjenaLozinke.h"

#include "HashLozinke.h"
#include "Operateri.h"
#include "PostaviIzgledForme.h"
#include "Poruke.h"
#include "RadSaBazom.h"
#include "Tekst.h"
#include "cPrijava.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmIzmjenaLozinke::frmIzmjenaLozinke(cPrijava &prijava, const QString &operater, QWidget *vlasnik)
    : QDialog(vlasnik, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_prijava(prijava), m_operater(operater)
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
    // With auto-default off on both buttons, Enter in a password box presses neither; QDialog
    // would otherwise pick one of them as its default.
    cmdSpremi->setAutoDefault(false);
    cmdPrekid->setAutoDefault(false);

    auto *polja = new QFormLayout;
    polja->addRow(QStringLiteral("Operater:"), lblOperater);
    polja->addRow(QStringLiteral("Stara lozinka:"), txtStaraLozinka);
    polja->addRow(QStringLiteral("Nova lozinka:"), txtNovaLozinka);
    polja->addRow(QStringLiteral("Ponovljena nova lozinka:"), txtPonovljenaLozinka);
    auto *gumbi = new QHBoxLayout;
    gumbi->addStretch();
    gumbi->addWidget(cmdSpremi);
    gumbi->addWidget(cmdPrekid);
    auto *raspored = new QVBoxLayout(this);
    raspored->addLayout(polja);
    raspored->addLayout(gumbi);
    raspored->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdSpremi, &QPushButton::clicked, this, [this] { Potvrdi(); });
    connect(cmdPrekid, &QPushButton::clicked, this, &QDialog::reject);
    DefVarijabli::PostaviIzgledForme(this);
    txtStaraLozinka->setFocus();
}

bool frmIzmjenaLozinke::Potvrdi()
{
    Operateri::Zapis zapis;
    // False here means the read itself failed; an operator who isn't found comes back through
    // zapis.postoji and is handled by the next check.
    if (!Operateri::Pronađi(m_prijava.Baza(), m_prijava.ConnString, m_operater, zapis)) {
        Poruke::Prikaži(QStringLiteral("Desila se greška: ") + m_prijava.Baza().OpisGreške(), Poruke::Ikona::Upozorenje);
        return false;
    }
    // The order matters: the hash is looked at only when a record was found. A missing operator
    // gets the same message as a wrong password.
    if (!zapis.postoji || !HashLozinke::Provjeri(zapis.hash, txtStaraLozinka->text())) {
        Poruke::Prikaži(QStringLiteral("Stara lozinka nije ispravna!"), Poruke::Ikona::Upozorenje);
        txtStaraLozinka->clear();
        txtStaraLozinka->setFocus();
        return false;
    }
    // Trimming serves this test only. The comparison and the store below take the text as typed,
    // so blanks around a password count as part of it.
    if (Tekst::Trim(txtNovaLozinka->text()).isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Upisati novu lozinku!"), Poruke::Ikona::Upozorenje);
        txtNovaLozinka->setFocus();
        return false;
    }
    if (txtNovaLozinka->text() != txtPonovljenaLozinka->text()) {
        Poruke::Prikaži(QStringLiteral("Unesene lozinke nisu iste. Ponovite unos!"), Poruke::Ikona::Upozorenje);
        txtPonovljenaLozinka->clear();
        txtNovaLozinka->setFocus();
        return false;
    }
    // Stores under the name found in the record, not the one the dialog was opened with. The same
    // name decides below, ignoring letter case, whether the current login changes too.
    if (!Operateri::PromijeniLozinku(m_prijava.Baza(), m_prijava.ConnString, zapis.ime, txtNovaLozinka->text())) {
        Poruke::Prikaži(QStringLiteral("Desila se greška: ") + m_prijava.Baza().OpisGreške(), Poruke::Ikona::Upozorenje);
        return false;
    }
    // The logged-in operator now logs in with the new password.
    if (m_prijava.ImeOperatera().compare(zapis.ime, Qt::CaseInsensitive) == 0)
        m_prijava.PostaviPrijavljenog(zapis.ime, txtNovaLozinka->text());
    Poruke::Prikaži(QStringLiteral("Lozinka je promijenjena."), Poruke::Ikona::Informacija);
    accept();
    return true;
}
