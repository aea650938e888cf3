#pragma once
// The lines of a return from a customer, from its header alone: the returned retail value taken
// off the goods in retail's credit and the retail revenue's debit (negative amounts on the usual
// sides), both under the shop.
#include "posting/OdjeljciNaloga.h"

IshodDokumenta KnjižiPovratKupca(RadNaloga &rad, const Recordset &povrat);
