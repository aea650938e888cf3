#pragma once
// The templates' definitions, by group: the document prints (with the supplier's copy) and the
// books with the recapitulation and the text print.
#include "reports/templates/DefinicijaPredloska.h"

QList<DefinicijaPredloška> PredlošciDokumenata();
QList<DefinicijaPredloška> PredlošciKnjiga();
// A field set written as "Broj L, Sklad L, God S, Skladište T25": the name, a blank and the type
// (L 32-bit, S 16-bit, C money, F double, B Boolean, D date and time, Tn text of n characters).
QList<PoljePredloška> PoljaIzOpisa(const QString &opis);
