#include "documents/counts/frmMalPovratKupcaPregled.h"

frmMalPovratKupcaPregled::frmMalPovratKupcaPregled(QWidget *roditelj)
    : DijalogZaglavlja(std::make_unique<PovratKupcaZaglavlje>(), roditelj)
{
    setWindowTitle(QStringLiteral("Upis/Izmjena/Brisanje/Filtriranje"));
}
