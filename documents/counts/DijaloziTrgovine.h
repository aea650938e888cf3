#pragma once
// The editors of the stocktakes, surplus-shortage counts and write-offs: their dialogs over the
// kinds' logic.
#include "documents/counts/StavkaMaloprodajneCijene.h"
#include "documents/counts/ViskaManjkaZaglavlje.h"
#include "documents/counts/ViskaManjkaStavka.h"
#include "documents/editors/DijalogStavke.h"
#include "documents/editors/DijalogZaglavlja.h"

class frmMalInventurePregled : public DijalogZaglavlja {
public:
    explicit frmMalInventurePregled(QWidget *roditelj = nullptr);
    ZaglavljeTrgovine &Zaglavlje() const { return static_cast<ZaglavljeTrgovine &>(Logika()); }
};

class frmMalOtpisPregled : public DijalogZaglavlja {
public:
    explicit frmMalOtpisPregled(QWidget *roditelj = nullptr);
    ZaglavljeTrgovine &Zaglavlje() const { return static_cast<ZaglavljeTrgovine &>(Logika()); }
};

// Also the filter dialog of the three lists: the list's kind chooses its caption and help number.
class frmMalVišakPregled : public DijalogZaglavlja {
public:
    explicit frmMalVišakPregled(QWidget *roditelj = nullptr);
    ViškaManjkaZaglavlje &Zaglavlje() const { return static_cast<ViškaManjkaZaglavlje &>(Logika()); }
    void PostaviITipDokumenta(int tip) override;
    void PostaviTipRada(int tipRada) override;
};

class frmMalInventureStPregled : public DijalogStavke {
public:
    explicit frmMalInventureStPregled(QWidget *roditelj = nullptr);
};

class frmMalOtpisStPregled : public DijalogStavke {
public:
    explicit frmMalOtpisStPregled(QWidget *roditelj = nullptr);
};

class frmMalVišakStPregled : public DijalogStavke {
public:
    explicit frmMalVišakStPregled(QWidget *roditelj = nullptr);
    ViškaManjkaStavka &Stavka() const { return static_cast<ViškaManjkaStavka &>(Logika()); }
};
