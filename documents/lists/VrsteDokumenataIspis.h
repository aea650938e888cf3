#pragma once
// The part of the table of kinds that printing one document and its transfer into the books
// read: templates and statements per layout, captions, the fields the recapitulation and the
// transfer take, and how each kind is booked.
#include "VrsteDokumenata.h"

void DodajIspisIPrijenos(QList<VrstaDokumenta> &vrste);
