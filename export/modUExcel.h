#pragma once
// The spreadsheet export of every list and viewer: a recordset into a new .xlsx workbook,
// opened with the desktop's spreadsheet program or saved under a given name; while the user's
// setting "PrebacujUCSV" is on, into a CSV file through the CSV export dialog instead.
#include "Recordset.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace modUExcel {

// Exports every record and field of a copy of rs (the caller's current record stays).
// bezZaglavlja: no header row of field names. dozvoliPrazno: a recordset without records is
// exported too (else refused with a message). preimenujList: the sheet takes imeLista, "Sheet1"
// when that is empty. datoteka: "" opens the workbook with the desktop's program from a
// temporary file; else the workbook is saved under that path and the user is told so.
// Every list and viewer calls it as PrebaciUExcel(rs, false, false, false, "", "").
void PrebaciUExcel(const Recordset &rs, bool bezZaglavlja = false, bool dozvoliPrazno = false,
                   bool preimenujList = false, const QString &datoteka = QString(),
                   const QString &imeLista = QString());

// The CSV export dialog on a copy of rs; true when no file was written (cancelled or stopped).
bool PrebaciUCSV(const Recordset &rs);

// Rows and columns exchanged: element [j][i] of the result is element [i][j] of polje (every
// row of polje as long as its first).
QList<QVariantList> TransponirajPolje(const QList<QVariantList> &polje);

} // namespace modUExcel
