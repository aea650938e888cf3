#pragma once
// The lines of a return to a supplier: the receipt's goods, margin, output tax per tariff and
// supplier lines with every amount negated (same sides). The retail and the supplier value come
// from the header as stored, the tax is worked out again from the items, the margin takes the
// rest; no input-tax and no dependent-cost line.
#include "posting/OdjeljciNaloga.h"

IshodDokumenta KnjižiPovratDobavljaču(RadNaloga &rad, const Recordset &povrat);
