/*
 * Connects the program's shared state with the login component: each routine hands cPrijava the
 * current connection string, runs its dialog and copies the resulting operator name back to
 * DefVarijabli. Component failures are shown here, since cPrijava only records them.
 */
#include "core/prijava/PrijavaOperatera.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/veza/DefVarijabliVeza.h"
#include "core/prijava/DnevnikPrijava.h"
#include "KrajPrograma.h"
#include "Poruke.h"
#include "core/prijava/cPrijava.h"
#include "core/pokretanje/modGetUserName.h"

namespace OpćeProcedure {

void PrijavaOperatera(QString &zadanoIme)
{
    cPrijava &prijava = DefVarijabli::oPrijava();
    prijava.ConnString = DefVarijabli::ConString;
    prijava.Način = QStringLiteral("2");
    if (zadanoIme.isEmpty())
        zadanoIme = modGetUserName::PrijavljeniOperater();
    // Leaving the dialog without logging in is no failure; it passes this test and shows up as an
    // empty name below.
    if (!prijava.Prijava(zadanoIme)) {
        Poruke::PrikažiGrešku(prijava.TrenutnaGreška(), Poruke::Ikona::Upozorenje);
        return;
    }
    // Must come before the log entry, because UpišiULInfo takes the operator from this variable.
    DefVarijabli::ImeOperatera = prijava.ImeOperatera();
    if (DefVarijabli::ImeOperatera.isEmpty())
        KrajPrograma::Završi(QStringLiteral("Nijedan operater nije prijavljen"));
    DefVarijabli::UpišiULInfo(QStringLiteral("Prijava ") + OznakaPrograma(), QStringLiteral("P"), DefVarijabli::oRadSaBazom());
}

void IzmjenaLozinke()
{
    cPrijava &prijava = DefVarijabli::oPrijava();
    prijava.ConnString = DefVarijabli::ConString;
    prijava.Način = QStringLiteral("2");
    // A local copy, because the component takes the name by reference and the shared one must not
    // change through it.
    QString ime = DefVarijabli::ImeOperatera;
    if (!prijava.IzmjenaLozinke(ime))
        Poruke::PrikažiGrešku(prijava.TrenutnaGreška(), Poruke::Ikona::Upozorenje);
    // A failed or cancelled change keeps the operator who is logged in.
    if (!prijava.ImeOperatera().isEmpty())
        DefVarijabli::ImeOperatera = prijava.ImeOperatera();
}

} // namespace OpćeProcedure
