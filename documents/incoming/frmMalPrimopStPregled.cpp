#include "documents/incoming/frmMalPrimopStPregled.h"

frmMalPrimopStPregled::frmMalPrimopStPregled(QWidget *roditelj)
    : DijalogStavke(std::make_unique<PrimopredajnicaStavka>(), roditelj)
{
    setWindowTitle(QStringLiteral(" "));
}
