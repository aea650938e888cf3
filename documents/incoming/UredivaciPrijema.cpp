#include "documents/incoming/UredivaciPrijema.h"
#include "documents/incoming/frmMalPrijemnicePregled.h"
#include "documents/incoming/frmMalPrijemniceStPregled.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"

void RegistrirajUređivačePrijema()
{
    TvornicaUređivača::RegistrirajZaglavlje(TipDokumenta::Prijemnica, [] { return std::make_unique<frmMalPrijemnicePregled>(); });
    TvornicaUređivača::RegistrirajStavku(TipDokumenta::Prijemnica, [] { return std::make_unique<frmMalPrijemniceStPregled>(); });
}
