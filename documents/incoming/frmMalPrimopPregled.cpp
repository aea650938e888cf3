#include "documents/incoming/frmMalPrimopPregled.h"

frmMalPrimopPregled::frmMalPrimopPregled(QWidget *roditelj)
    : DijalogZaglavlja(std::make_unique<PrimopredajnicaZaglavlje>(), roditelj)
{
    setWindowTitle(QStringLiteral("Upis/Izmjena/Brisanje/Filtriranje"));
}
