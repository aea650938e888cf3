#include "core/pokretanje/PocetneVrijednosti.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/MainMal.h"
#include "core/veza/DefVarijabliVeza.h"

#include "KorisnikSustava.h"
#include "ModalniPrikaz.h"
#include "Pokretac.h"
#include "Poruke.h"
#include "RegistarProzora.h"
#include "Sat.h"

namespace DefVarijabli {

void VratiPočetneVrijednosti()
{
    ConString.clear();
    ImeServera.clear();
    ImeBaze.clear();
    SaLozinka.clear();
    BrojPoduzeća = 1;
    GodinaKnj = 0;
    ImeOperatera.clear();
    NazivFirme.clear();
    NazivVlasnika.clear();
    rsFirma = Recordset();
    UnesenaLozinka.clear();
    OpcijaPrikazaZapisa = 0;
    KolikoZapisaTresh = 0;
    DefVarijabliMal::BrojDecCijena = 2;
    DefVarijabliMal::BrojDecKoličina = 3;
    OslobodiRadSaBazom();

    Sat::Postavi(QDateTime());
    Poruke::PostaviZadaniNaslov(QString());
    Poruke::PostaviObrađivač(nullptr);
    Poruke::PostaviObrađivačUnosa(nullptr);
    ModalniPrikaz::PostaviObrađivač(nullptr);
    ModalniPrikaz::PostaviObrađivačDatoteke(nullptr);
    ModalniPrikaz::PostaviObrađivačPisača(nullptr);
    Pokretač::PostaviObrađivač(nullptr);
    KorisnikSustava::PostaviZaTest(std::nullopt);
    RegistarProzora::Isprazni();
    PostaviProvjeruVeze(nullptr);
    MainMal::PostaviUčitavanjeGlavnogProzora(nullptr);
}

} // namespace DefVarijabli
