#include "documents/counts/UredivaciPovrataIInventura.h"
#include "documents/counts/frmMalPovratKupcaPregled.h"
#include "documents/counts/frmMalPovratKupcaStPregled.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"

void RegistrirajUređivačePovrataIInventura()
{
    TvornicaUređivača::RegistrirajZaglavlje(TipDokumenta::PovratKupca, [] { return std::make_unique<frmMalPovratKupcaPregled>(); });
    TvornicaUređivača::RegistrirajStavku(TipDokumenta::PovratKupca, [] { return std::make_unique<frmMalPovratKupcaStPregled>(); });
}
