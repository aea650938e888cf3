#pragma once
// The goods receipt's item editor (new, change, delete) with the receipt costing.
#include "documents/editors/DijalogStavke.h"
#include "documents/incoming/PrijemnicaStavka.h"

class frmMalPrijemniceStPregled : public DijalogStavke {
    Q_OBJECT
public:
    explicit frmMalPrijemniceStPregled(QWidget *roditelj = nullptr);

    PrijemnicaStavka &Stavka() const { return static_cast<PrijemnicaStavka &>(Logika()); }
};
