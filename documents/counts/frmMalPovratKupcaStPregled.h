#pragma once
// The return from a customer's item editor (new, change, delete).
#include "documents/counts/PovratKupcaStavka.h"
#include "documents/editors/DijalogStavke.h"

class frmMalPovratKupcaStPregled : public DijalogStavke {
    Q_OBJECT
public:
    explicit frmMalPovratKupcaStPregled(QWidget *roditelj = nullptr);

    PovratKupcaStavka &Stavka() const { return static_cast<PovratKupcaStavka &>(Logika()); }
};
