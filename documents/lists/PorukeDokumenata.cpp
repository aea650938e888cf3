#include "PorukeDokumenata.h"

#include "Poruke.h"
#include "RadSaBazom.h"

namespace PorukeDokumenata {

void GreškaBrisanja(const Greška &greška)
{
    Poruke::Prikaži(greška.broj == cRadSaBazom::GreškaUVezi
                        ? QStringLiteral("Nije moguće obrisati podatak,jer je u vezi sa drugim podacima!")
                        : QString::number(greška.broj) + QStringLiteral(" - ") + greška.tekst,
                    Poruke::Ikona::Informacija);
}

} // namespace PorukeDokumenata
