#pragma once
// The hand-over's item editor (new, change, delete).
#include "documents/editors/DijalogStavke.h"
#include "documents/incoming/PrimopredajnicaStavka.h"

class frmMalPrimopStPregled : public DijalogStavke {
    Q_OBJECT
public:
    explicit frmMalPrimopStPregled(QWidget *roditelj = nullptr);

    PrimopredajnicaStavka &Stavka() const { return static_cast<PrimopredajnicaStavka &>(Logika()); }
};
