#include "documents/incoming/frmMalNivelacijeStPregled.h"

frmMalNivelacijeStPregled::frmMalNivelacijeStPregled(QWidget *roditelj)
    : DijalogStavke(std::make_unique<NivelacijaStavka>(), roditelj)
{
}
