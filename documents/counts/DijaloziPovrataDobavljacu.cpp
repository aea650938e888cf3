/*
 * Both constructors build the return's own logic object and hand its ownership to the general
 * dialog base.
 */
#include "documents/counts/DijaloziPovrataDobavljacu.h"

frmMalPovratDobPregled::frmMalPovratDobPregled(QWidget *roditelj)
    : DijalogZaglavlja(std::make_unique<PovratDobavljačuZaglavlje>(), roditelj)
{
}

frmMalPovratDobStPregled::frmMalPovratDobStPregled(QWidget *roditelj)
    : DijalogStavke(std::make_unique<PovratDobavljačuStavka>(), roditelj)
{
}
