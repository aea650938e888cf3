#pragma once
// The price level change's item editor (new, change, delete).
#include "documents/editors/DijalogStavke.h"
#include "documents/incoming/NivelacijaStavka.h"

class frmMalNivelacijeStPregled : public DijalogStavke {
    Q_OBJECT
public:
    explicit frmMalNivelacijeStPregled(QWidget *roditelj = nullptr);

    NivelacijaStavka &Stavka() const { return static_cast<NivelacijaStavka &>(Logika()); }
};
