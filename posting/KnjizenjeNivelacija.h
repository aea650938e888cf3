#pragma once
// The lines of a price level change: the whole change in the stored total debited to the goods in
// retail, the tax it holds credited to each tariff's account (worked out again from the items'
// price differences), the rest credited to the margin. A decrease keeps the same sides with
// negative amounts.
#include "posting/OdjeljciNaloga.h"

IshodDokumenta KnjižiNivelaciju(RadNaloga &rad, const Recordset &nivelacija);
