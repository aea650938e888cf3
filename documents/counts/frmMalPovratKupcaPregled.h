#pragma once
// The return from a customer's header editor (new, change, filter, delete).
#include "documents/counts/PovratKupcaZaglavlje.h"
#include "documents/editors/DijalogZaglavlja.h"

class frmMalPovratKupcaPregled : public DijalogZaglavlja {
    Q_OBJECT
public:
    explicit frmMalPovratKupcaPregled(QWidget *roditelj = nullptr);

    PovratKupcaZaglavlje &Povrat() const { return static_cast<PovratKupcaZaglavlje &>(Logika()); }
};
