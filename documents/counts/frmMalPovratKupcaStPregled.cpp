#include "documents/counts/frmMalPovratKupcaStPregled.h"

frmMalPovratKupcaStPregled::frmMalPovratKupcaStPregled(QWidget *roditelj)
    : DijalogStavke(std::make_unique<PovratKupcaStavka>(), roditelj)
{
    setWindowTitle(QStringLiteral("Povrat od kupca"));
}
