#pragma once
// "U &Excel" of the document list and the items window: the loaded rows go to the program's
// one spreadsheet export, the caller's recordset and its position untouched.
#include "Recordset.h"

namespace IzvozDokumenata {
void UExcel(const Recordset &rs);
} // namespace IzvozDokumenata
