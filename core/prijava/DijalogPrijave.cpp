/*
 * Builds the common frame of the login dialogs and judges a new password typed twice. Both
 * routines work on widgets the dialogs own: one arranges them and hands them on to OkvirDijaloga,
 * the other reads the two fields and moves the focus when it refuses them.
 */
#include "core/prijava/DijalogPrijave.h"

#include "core/pokretanje/OkvirDijaloga.h"
#include "Poruke.h"
#include "Tekst.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace DijalogPrijave {

void Složi(QDialog &dijalog, QFormLayout *polja, QPushButton *potvrda, QPushButton *prekid,
           const std::function<void()> &potvrdi, QWidget *uputa)
{
    // Qt makes a dialog's buttons auto-default, so a focused prekid would take over Enter; with
    // both switched off, potvrda stays the default.
    potvrda->setAutoDefault(false);
    prekid->setAutoDefault(false);
    potvrda->setDefault(true); // Enter in the last field confirms
    auto *sadržaj = new QVBoxLayout;
    if (uputa)
        sadržaj->addWidget(uputa);
    sadržaj->addLayout(polja);
    OkvirDijaloga::Složi(dijalog, sadržaj, potvrda, prekid, potvrdi, true);
}

bool NovaLozinkaPotvrđena(QLineEdit *lozinka, QLineEdit *ponovljena, const QString &porukaPrazne)
{
    // Trimming serves this test alone: a password of blanks is refused, but blanks around other
    // text count in the comparison below.
    if (Tekst::Trim(lozinka->text()).isEmpty()) {
        Poruke::Prikaži(porukaPrazne, Poruke::Ikona::Upozorenje);
        lozinka->setFocus();
        return false;
    }
    if (lozinka->text() != ponovljena->text()) {
        Poruke::Prikaži(QStringLiteral("Unesene lozinke nisu iste. Ponovite unos!"), Poruke::Ikona::Upozorenje);
        ponovljena->clear();
        lozinka->setFocus();
        return false;
    }
    return true;
}

} // namespace DijalogPrijave
