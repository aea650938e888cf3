#pragma once
// A recordset written into a real .xlsx workbook: an optional header row of field names, the
// records below it in recordset order, numbers as numbers, dates as dates, NULL as an empty
// cell, and each column as wide as its longest text. The file appears under its name only once
// it is complete: a failure leaves an existing file of that name as it was.
#include "Greska.h"
#include "Recordset.h"

#include <QString>

namespace RadnaKnjiga {

// What a sheet can hold.
constexpr qsizetype NajvišeRedaka = 1048576;
constexpr qsizetype NajvišeZnakova = 32767;

struct Opcije {
    bool bezZaglavlja = false;
    QString imeLista; // "" leaves the name the library gives the first sheet
};

// What was written and what did not fit.
struct Ishod {
    qsizetype zapisa = 0;          // records written
    qsizetype izostavljenih = 0;   // records past the last row of the sheet
    qsizetype skraćenihĆelija = 0; // texts cut to the longest a cell holds
};

// Writes every record of rs (from its first, the cursor is left as it was) into datoteka.
Greška Zapiši(const Recordset &rs, const QString &datoteka, const Opcije &opcije, Ishod &ishod);

} // namespace RadnaKnjiga
