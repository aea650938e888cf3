/*
 * Reads the logged-in operator's flags for one area through a temporary PravaŠifarnika and returns
 * those for adding, changing and deleting as booleans.
 */
#include "PravaSifarnika.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/sifarnici/KomponentaSifarnika.h"

PravaUpkeepa PravaUpkeepaPodručja(const QString &područje, bool *pristup)
{
    PravaŠifarnika prava(područje);
    prava.PostaviConnString(DefVarijabli::ConString);
    prava.Pročitaj(DefVarijabli::ImeOperatera);
    if (pristup)
        *pristup = prava.Pristup() == 1;
    return {prava.UpisNovog() == 1, prava.Izmjena() == 1, prava.Brisanje() == 1};
}
