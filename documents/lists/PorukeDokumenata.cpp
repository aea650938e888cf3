#include "PorukeDokumenata.h"

#include "StanjeDokumenta.h"

#include "Poruke.h"
#include "RadSaBazom.h"

namespace PorukeDokumenata {

void GreškaBrisanja(const Greška &greška)
{
    Poruke::Prikaži(greška.broj == cRadSaBazom::GreškaUVezi
                        ? StanjeDokumenta::PorukaUVezi()
                        : QString::number(greška.broj) + QStringLiteral(" - ") + greška.tekst,
                    Poruke::Ikona::Informacija);
}

} // namespace PorukeDokumenata
