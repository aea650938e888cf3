#pragma once
// The goods receipt's header editor (new, change, filter, delete).
#include "documents/editors/DijalogZaglavlja.h"
#include "documents/incoming/PrijemnicaZaglavlje.h"

class frmMalPrijemnicePregled : public DijalogZaglavlja {
    Q_OBJECT
public:
    explicit frmMalPrijemnicePregled(QWidget *roditelj = nullptr);

    PrijemnicaZaglavlje &Prijemnica() const { return static_cast<PrijemnicaZaglavlje &>(Logika()); }
    Komitenti &cKomit() const { return Prijemnica().cKomit; }
    Komitenti &cSkladište() const { return Prijemnica().cSkladište; }
};
