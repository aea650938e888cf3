#pragma once
// The lines of a hand-over between shops: the retail value and the tax it holds per tariff taken
// off the giving shop (negative amounts on the usual sides) and put onto the receiving shop, every
// line against the goods in retail under the other shop.
#include "posting/OdjeljciNaloga.h"

IshodDokumenta KnjižiPrimopredajnicu(RadNaloga &rad, const Recordset &primopredajnica);
