#include "documents/counts/UredivaciPovrataIInventura.h"
#include "documents/counts/DijaloziTrgovine.h"
#include "documents/counts/DijaloziPovrataDobavljacu.h"
#include "documents/counts/frmMalPovratKupcaPregled.h"
#include "documents/counts/frmMalPovratKupcaStPregled.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"

void RegistrirajUređivačePovrataIInventura()
{
    TvornicaUređivača::RegistrirajZaglavlje(TipDokumenta::PovratKupca, [] { return std::make_unique<frmMalPovratKupcaPregled>(); });
    TvornicaUređivača::RegistrirajStavku(TipDokumenta::PovratKupca, [] { return std::make_unique<frmMalPovratKupcaStPregled>(); });
    TvornicaUređivača::RegistrirajZaglavlje(TipDokumenta::PovratDobavljaču, [] { return std::make_unique<frmMalPovratDobPregled>(); });
    TvornicaUređivača::RegistrirajStavku(TipDokumenta::PovratDobavljaču, [] { return std::make_unique<frmMalPovratDobStPregled>(); });
    TvornicaUređivača::RegistrirajZaglavlje(TipDokumenta::Inventura, [] { return std::make_unique<frmMalInventurePregled>(); });
    TvornicaUređivača::RegistrirajStavku(TipDokumenta::Inventura, [] { return std::make_unique<frmMalInventureStPregled>(); });
    TvornicaUređivača::RegistrirajZaglavlje(TipDokumenta::VišakManjak, [] { return std::make_unique<frmMalVišakPregled>(); });
    TvornicaUređivača::RegistrirajStavku(TipDokumenta::VišakManjak, [] { return std::make_unique<frmMalVišakStPregled>(); });
    TvornicaUređivača::RegistrirajZaglavlje(TipDokumenta::Otpis, [] { return std::make_unique<frmMalOtpisPregled>(); });
    TvornicaUređivača::RegistrirajStavku(TipDokumenta::Otpis, [] { return std::make_unique<frmMalOtpisStPregled>(); });
}
