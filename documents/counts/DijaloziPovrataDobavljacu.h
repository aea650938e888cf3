/*
 * Two thin dialogs pair the general header and item editors with the logic of returns to a
 * supplier.
 */
#pragma once
// The return to a supplier's header and item editors.
#include "documents/counts/PovratDobavljacuStavka.h"
#include "documents/counts/PovratDobavljacuZaglavlje.h"
#include "documents/editors/DijalogStavke.h"
#include "documents/editors/DijalogZaglavlja.h"

class frmMalPovratDobPregled : public DijalogZaglavlja {
public:
    explicit frmMalPovratDobPregled(QWidget *roditelj = nullptr);
    // The cast is unchecked; it holds because the constructor passes exactly this type.
    PovratDobavljačuZaglavlje &Povrat() const { return static_cast<PovratDobavljačuZaglavlje &>(Logika()); }
};

class frmMalPovratDobStPregled : public DijalogStavke {
public:
    explicit frmMalPovratDobStPregled(QWidget *roditelj = nullptr);
};
