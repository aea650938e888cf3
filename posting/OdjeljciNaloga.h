#pragma once
// The kinds a posting run goes through, in their fixed order: each names its document kind (its
// tables and columns come from the table of document kinds), its read-failure messages and the
// routine that writes one document's lines. A kind without that routine is not posted yet: its
// box posts nothing, while the unmarking run treats it as every other kind.
#include "posting/RadNaloga.h"

#include "Recordset.h"

#include <QString>

#include <array>

enum class IshodDokumenta {
    UReda,
    StavkeNečitljive, // the document's items could not be read (the kind's items message)
    Greška,           // the database refused something: the current error of the run's Baza()
};

// Writes the lines of the document on the current row of dokument (its header, SELECT *).
using KnjiženjeDokumenta = IshodDokumenta (*)(RadNaloga &rad, const Recordset &dokument);

struct OdjeljakNaloga {
    int tipDokumenta;
    QString porukaČitanja; // the documents could not be selected
    QString porukaStavki;  // a document's items could not be read
    KnjiženjeDokumenta knjiži = nullptr;
};

const std::array<OdjeljakNaloga, 5> &OdjeljciNaloga();
