#include "documents/incoming/frmMalPrijemniceStPregled.h"

frmMalPrijemniceStPregled::frmMalPrijemniceStPregled(QWidget *roditelj)
    : DijalogStavke(std::make_unique<PrijemnicaStavka>(), roditelj)
{
}
