#include "PorukeDokumenata.h"

#include "StanjeDokumenta.h"
#include "VrsteDokumenata.h"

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

void NemaUređivača(int tipDokumenta, bool zaStavke)
{
    const VrstaDokumenta *v = VrstaDokumentaZaTip(tipDokumenta);
    const QString vrsta = v ? v->naslovListe : QString::number(tipDokumenta);
    Poruke::Prikaži((zaStavke ? QStringLiteral("Obrazac stavke za vrstu dokumenta \"%1\" nije dostupan.")
                              : QStringLiteral("Obrazac za vrstu dokumenta \"%1\" nije dostupan."))
                        .arg(vrsta),
                    Poruke::Ikona::Upozorenje);
}

} // namespace PorukeDokumenata
