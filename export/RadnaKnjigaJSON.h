#pragma once
// The sheets of a JSON text written into a real .xlsx workbook: a bold header row, the ids as
// numbers and every other value as text, columns as wide as their texts. The sheet made last
// comes first, as a spreadsheet program orders sheets each added before the one in front.
#include "export/modJSONUExcel.h"
#include "Greska.h"

namespace RadnaKnjigaJSON {

// A text longer than a cell holds is cut and ends with this mark.
inline const QString OznakaSkraćenog = QStringLiteral("…[skraćeno]");

Greška Zapiši(const QList<modJSONUExcel::List> &listovi, const QString &datoteka);
// Into a new file of the temporary folder, opened with the desktop's spreadsheet program;
// failures are reported. Nothing is written when there is no sheet.
void ZapišiIOtvori(const QList<modJSONUExcel::List> &listovi);

} // namespace RadnaKnjigaJSON
