#pragma once
// Where the record grid and the report viewer put their rows and reports: the question before a
// file is replaced, a workbook, a comma- or tab-separated text file, and the grid's table as a
// report to print.
#include "reports/Izvjestaj.h"

#include "Greska.h"
#include "Recordset.h"

#include <memory>

class ModelZapisa;

// True when the file does not exist or the user lets it be replaced ("Prepis datoteke?").
bool SmijePisati(const QString &putanja);
// The spreadsheet export of the rows (a header row of field names; no rows: its message).
void PrebaciUExcel(const Recordset &rs);
// The rows into an .xlsx workbook under a header row of field names.
Greška ZapišiRadnuKnjigu(const Recordset &rs, const QString &putanja);
// The rows as text: a line of field names, then one line per row, fields separated by the
// character; a field holding it, a quote or a line break is quoted (quotes doubled). UTF-8.
Greška ZapišiTekst(const Recordset &rs, const QString &putanja, QChar razdjelnik);
// The grid's cells (as text, one column per field, numbers on the right as the model shows them)
// as a report under the title.
std::unique_ptr<Izvještaj> IzvještajTablice(const QString &naslov, const Recordset &ćelije, const ModelZapisa &model);
