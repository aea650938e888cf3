#pragma once
// The kinds a posting run goes through, in their fixed order: each names its document kind (its
// tables and columns come from the table of document kinds), its read-failure messages and the
// routine that writes one document's lines.
#include "posting/RadNaloga.h"

#include "Recordset.h"

#include <QString>

#include <array>
#include <optional>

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
    KnjiženjeDokumenta knjiži;
};

const std::array<OdjeljakNaloga, 5> &OdjeljciNaloga();

// A header's amount as a line carries it: rounded to 2 decimals, half to even.
inline Novac IznosZaNalog(const QVariant &v) { return Novac::Iz(v).Zaokruži(2); }

// A document's reference on its lines: "shop-number/year", then "-partner" where the kind names
// one; cut to 20 characters.
QString OznakaDokumenta(qint32 skladište, qint32 broj, qint16 godina, std::optional<qint32> partner = std::nullopt);
