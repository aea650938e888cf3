#include "documents/incoming/frmMalPrijemnicePregled.h"

frmMalPrijemnicePregled::frmMalPrijemnicePregled(QWidget *roditelj)
    : DijalogZaglavlja(std::make_unique<PrijemnicaZaglavlje>(), roditelj)
{
    setWindowTitle(QStringLiteral("Upis/Izmjena/Brisanje/Filtriranje prijemnica"));
}
