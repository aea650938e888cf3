#include "documents/incoming/UredivaciNivelacijeIPrimopredaje.h"
#include "documents/incoming/frmMalNivelacijePregled.h"
#include "documents/incoming/frmMalNivelacijeStPregled.h"
#include "documents/incoming/frmMalPrimopPregled.h"
#include "documents/incoming/frmMalPrimopStPregled.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"

void RegistrirajUređivačeNivelacijeIPrimopredaje()
{
    TvornicaUređivača::RegistrirajZaglavlje(TipDokumenta::Nivelacija, [] { return std::make_unique<frmMalNivelacijePregled>(); });
    TvornicaUređivača::RegistrirajStavku(TipDokumenta::Nivelacija, [] { return std::make_unique<frmMalNivelacijeStPregled>(); });
    TvornicaUređivača::RegistrirajZaglavlje(TipDokumenta::Primopredajnica, [] { return std::make_unique<frmMalPrimopPregled>(); });
    TvornicaUređivača::RegistrirajStavku(TipDokumenta::Primopredajnica, [] { return std::make_unique<frmMalPrimopStPregled>(); });
}
