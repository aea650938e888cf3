#pragma once
// The surplus-shortage count's header, which is also the filter dialog of the stocktake,
// surplus-shortage and write-off lists: the list names the kind it filters (iTipDokumenta, set
// before the mode), whose entry in the table of kinds gives the caption's words and the help
// number.
#include "documents/counts/ZaglavljeTrgovine.h"

struct VrstaDokumenta;

class ViškaManjkaZaglavlje : public ZaglavljeTrgovine {
public:
    ViškaManjkaZaglavlje();

    int iTipDokumenta = 0;
    // Filled when a filter is confirmed: the shop found for the typed code (0 and "" when none).
    qint32 cSkladište1Šifra = 0;
    QString cSkladište1Naziv;

    // The help number of the window: the filtered kind's list's (17140 stocktakes, 17160
    // write-offs, 17170 otherwise).
    int Pomoć() const;
    IshodSpremanja Spremi() override;

protected:
    QString RiječiNaslova() const override;

private:
    // The kind named, where it filters here; else the surplus-shortage count itself.
    const VrstaDokumenta &Filtrirana() const;
};
