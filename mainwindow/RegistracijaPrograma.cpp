/*
 * Makes the program's registrations in one call: first the structure routines, then the editors of
 * each document kind, then printing, item copying and the display of sending errors. The editors
 * are handed to TvornicaUređivača as functions under the kind's number, so no dialog is built
 * here. The dialog headers are included because those functions need the complete types.
 */
#include "RegistracijaPrograma.h"

#include "core/pokretanje/StrukturaJezgre.h"
#include "documents/counts/DijaloziPovrataDobavljacu.h"
#include "documents/counts/DijaloziTrgovine.h"
#include "documents/counts/frmMalPovratKupcaPregled.h"
#include "documents/counts/frmMalPovratKupcaStPregled.h"
#include "documents/editors/StrukturaIndeksaCijena.h"
#include "documents/incoming/frmMalNivelacijePregled.h"
#include "documents/incoming/frmMalNivelacijeStPregled.h"
#include "documents/incoming/frmMalPrijemnicePregled.h"
#include "documents/incoming/frmMalPrijemniceStPregled.h"
#include "documents/incoming/frmMalPrimopPregled.h"
#include "documents/incoming/frmMalPrimopStPregled.h"
#include "documents/lists/StrukturaDokumenata.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/procedures/IspisDokumenta.h"
#include "documents/procedures/KopiranjeStavki.h"
#include "documents/procedures/StrukturaKnjiga.h"
#include "posting/StrukturaNaloga.h"
#include "reports/frmPrikazTekstaRTF.h"

namespace {

// A kind's header and item editor: each request makes a fresh dialog.
template <class Zaglavlje, class Stavka>
void Uređivači(int tipDokumenta)
{
    // The first template argument serves header requests and the second item requests, so their
    // order counts in each call below. The caller receives the dialog as a unique_ptr and owns it.
    TvornicaUređivača::RegistrirajZaglavlje(tipDokumenta, [] { return std::make_unique<Zaglavlje>(); });
    TvornicaUređivača::RegistrirajStavku(tipDokumenta, [] { return std::make_unique<Stavka>(); });
}

} // namespace

// Run this before an editor is requested, since the calls below give the factory its builders for
// these eight kinds.
void RegistrirajSve()
{
    RegistrirajStrukturuJezgre();
    RegistrirajStrukturuDokumenata();
    RegistrirajStrukturuIndeksaCijena();
    RegistrirajStrukturuNaloga();
    RegistrirajStrukturuKnjiga();

    // One line a kind of the table of kinds.
    Uređivači<frmMalInventurePregled, frmMalInventureStPregled>(TipDokumenta::Inventura);
    // For example, a header request for Prijemnica builds a frmMalPrijemnicePregled, and an item
    // request a frmMalPrijemniceStPregled.
    Uređivači<frmMalPrijemnicePregled, frmMalPrijemniceStPregled>(TipDokumenta::Prijemnica);
    Uređivači<frmMalNivelacijePregled, frmMalNivelacijeStPregled>(TipDokumenta::Nivelacija);
    Uređivači<frmMalPrimopPregled, frmMalPrimopStPregled>(TipDokumenta::Primopredajnica);
    Uređivači<frmMalPovratKupcaPregled, frmMalPovratKupcaStPregled>(TipDokumenta::PovratKupca);
    Uređivači<frmMalPovratDobPregled, frmMalPovratDobStPregled>(TipDokumenta::PovratDobavljaču);
    Uređivači<frmMalVišakPregled, frmMalVišakStPregled>(TipDokumenta::VišakManjak);
    Uređivači<frmMalOtpisPregled, frmMalOtpisStPregled>(TipDokumenta::Otpis);

    ProcMal::RegistrirajIspisDokumenata();
    RegistrirajKopiranjeStavki();
    RegistrirajPrikazGreškeSlanja();
}
