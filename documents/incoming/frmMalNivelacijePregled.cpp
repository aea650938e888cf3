#include "documents/incoming/frmMalNivelacijePregled.h"

frmMalNivelacijePregled::frmMalNivelacijePregled(QWidget *roditelj)
    : DijalogZaglavlja(std::make_unique<NivelacijaZaglavlje>(), roditelj)
{
    setWindowTitle(QStringLiteral("Upis/Izmjena/Brisanje/Filtriranje"));
}
