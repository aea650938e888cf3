#pragma once
// The lines of a goods receipt: the supplier credited with purchase value and input tax, the input
// tax debited, the dependent costs, the margin and each tariff's output tax credited, the goods in
// retail debited with the retail value. Amounts come from the header as stored, except the output
// tax, worked out again from the items; the margin takes whatever the other lines leave.
#include "posting/OdjeljciNaloga.h"

IshodDokumenta KnjižiPrijemnicu(RadNaloga &rad, const Recordset &prijemnica);
