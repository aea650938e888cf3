#include "core/sifarnici/PoljeSifre.h"

#include "core/sifarnici/KomponentaSifarnika.h"

#include "Poruke.h"
#include "Tekst.h"

namespace PoljeŠifre {

Ishod Provjeri(KomponentaŠifarnika &lista, const QString &unos, bool filter, const std::function<bool()> &prikažiBirač)
{
    const bool prazno = Tekst::Trim(unos).isEmpty();
    const Greška g = prazno ? Greška{} : lista.PostaviUnos(unos);
    if (!prazno && g.Uspjeh() && lista.Pronađen())
        return Ishod::Pronađen;
    if (filter)
        return Ishod::KakoJeUpisano;
    if (g.Postoji()) {
        // A word, a sign or a number past the column: the list's own words (a failed read too).
        Poruke::Prikaži(g.tekst, Poruke::Ikona::Upozorenje);
        if (g.vrsta != VrstaGreške::Ostalo)
            return Ishod::Ostaje;
    }
    const bool izbor = lista.Izbor;
    lista.Izbor = true;
    const bool izabran = prikažiBirač && prikažiBirač();
    lista.Izbor = izbor;
    return izabran ? Ishod::Izabran : Ishod::Ostaje;
}

} // namespace PoljeŠifre
