#pragma once
// The hand-over's header editor (new, change, filter, delete).
#include "documents/editors/DijalogZaglavlja.h"
#include "documents/incoming/PrimopredajnicaZaglavlje.h"

class frmMalPrimopPregled : public DijalogZaglavlja {
    Q_OBJECT
public:
    explicit frmMalPrimopPregled(QWidget *roditelj = nullptr);

    PrimopredajnicaZaglavlje &Primopredajnica() const { return static_cast<PrimopredajnicaZaglavlje &>(Logika()); }
};
