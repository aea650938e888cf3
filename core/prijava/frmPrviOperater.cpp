/*
 * Adds the first operator and logs that operator in without a second dialog. Potvrdi checks the
 * name, then the password pair, and only then calls Operateri::Dodaj; the login is handed to
 * cPrijava after the insert has succeeded and before accept(), so the caller finds it set once the
 * dialog closes. Every failure leaves the dialog open with the name still typed.
 */
#include "core/prijava/frmPrviOperater.h"

#include "core/prijava/DijalogPrijave.h"
#include "core/prijava/Operateri.h"
#include "Poruke.h"
#include "RadSaBazom.h"
#include "Tekst.h"
#include "core/prijava/cPrijava.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmPrviOperater::frmPrviOperater(cPrijava &prijava, QWidget *vlasnik)
    : QDialog(vlasnik, DijalogPrijave::Vrsta), m_prijava(prijava)
{
    setWindowTitle(QStringLiteral("Unos prvog operatera"));
    auto *uputa = new QLabel(QStringLiteral("Još nema upisanih operatera! Upišite prvog operatera programa."), this);
    txtIme = new QLineEdit(this);
    // The limit comes from Operateri, so the field can't take a longer name than that constant
    // allows.
    txtIme->setMaxLength(Operateri::NajduljeIme);
    txtImeIPrezime = new QLineEdit(this);
    txtImeIPrezime->setMaxLength(50);
    txtLozinka = new QLineEdit(this);
    txtPonovljenaLozinka = new QLineEdit(this);
    for (QLineEdit *okvir : {txtLozinka, txtPonovljenaLozinka})
        okvir->setEchoMode(QLineEdit::Password);
    cmdSpremi = new QPushButton(QStringLiteral("&Spremi"), this);
    cmdPrekid = new QPushButton(QStringLiteral("Pre&kid"), this);

    auto *polja = new QFormLayout;
    polja->addRow(QStringLiteral("Ime operatera:"), txtIme);
    polja->addRow(QStringLiteral("Ime i prezime:"), txtImeIPrezime);
    polja->addRow(QStringLiteral("Lozinka:"), txtLozinka);
    polja->addRow(QStringLiteral("Ponovljena lozinka:"), txtPonovljenaLozinka);
    // Unlike the other two login dialogs, this one hands Složi a label as well, the instruction
    // text.
    DijalogPrijave::Složi(*this, polja, cmdSpremi, cmdPrekid, [this] { Potvrdi(); }, uputa);
    txtIme->setFocus();
}

bool frmPrviOperater::Potvrdi()
{
    // The trimmed name is both stored and logged in; using the raw text for either would let the
    // two differ by blanks.
    const QString ime = Tekst::Trim(txtIme->text());
    if (ime.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Upisati ime operatera!"), Poruke::Ikona::Upozorenje);
        txtIme->setFocus();
        return false;
    }
    if (!DijalogPrijave::NovaLozinkaPotvrđena(txtLozinka, txtPonovljenaLozinka, QStringLiteral("Upisati lozinku!")))
        return false;
    // Dodaj returns its error directly, so the branches below judge that value and not the
    // connection's current error.
    const Greška greška = Operateri::Dodaj(m_prijava.Baza(), m_prijava.ConnString, ime,
                                           Tekst::Trim(txtImeIPrezime->text()), txtLozinka->text());
    if (greška.Uspjeh()) {
        m_prijava.PostaviPrijavljenog(ime, txtLozinka->text());
        accept();
        return true;
    }
    // Told apart from other errors because the operator can cure it by choosing another name.
    // left(10) cuts "Aleksandra1" to "Aleksandra" and returns a shorter name such as "Ana" whole.
    if (greška.vrsta == VrstaGreške::Duplikat) {
        // Someone else has just added an operator with the same first 10 characters.
        Poruke::Prikaži(QStringLiteral("Već postoji operater čijih je prvih 10 znakova imena jednako: ") + ime.left(10),
                        Poruke::Ikona::Upozorenje);
        txtIme->setFocus();
        return false;
    }
    Poruke::PrikažiGrešku(greška, Poruke::Ikona::Upozorenje);
    return false;
}
