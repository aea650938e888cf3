#pragma once
// The price level change's header editor (new, change, filter, delete).
#include "documents/editors/DijalogZaglavlja.h"
#include "documents/incoming/NivelacijaZaglavlje.h"

class frmMalNivelacijePregled : public DijalogZaglavlja {
    Q_OBJECT
public:
    explicit frmMalNivelacijePregled(QWidget *roditelj = nullptr);

    NivelacijaZaglavlje &Nivelacija() const { return static_cast<NivelacijaZaglavlje &>(Logika()); }
    Komitenti &cSkladište() const { return Nivelacija().cSkladište; }
};
