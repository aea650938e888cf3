#pragma once
// The tax contained in an amount that includes it, at a rate in percent:
//
//   porez = iznos × stopa ÷ (100 + stopa),   osnovica = iznos × 100 ÷ (100 + stopa) = iznos − porez
//
// One formula, worked out in the ways whose results the program's documents, books and ledger
// are fixed to, each named after where it is used. Whatever the way, a result beyond the range
// of money is the value out of range (Novac::Preljev), never a wrapped figure.
//
//   Novac osnovica = PorezUIznosu::Osnovica(količina, cijena, stopa);   // exactly, in money
//   Novac porez = PorezUIznosu::PorezOsnovice(osnovica, stopa);
#include "Novac.h"

#include <QString>

// Hidden from moc, which stops at a namespace member outside ASCII.
#ifndef Q_MOC_RUN
namespace PorezUIznosu {

// Exactly in money (the ledger): the base in količina × cijena, worked out exactly and rounded
// once to 4 decimals, half to even; 0 at a rate of −100 %, which has no base.
Novac Osnovica(Novac količina, Novac cijena, Novac stopa);
// The tax on a base: stopa × osnovica ÷ 100, exactly, rounded once to 4 decimals half to even.
Novac PorezOsnovice(Novac osnovica, Novac stopa);

// In doubles, the tax first (the item totals of a document): suma + stopa × iznos ÷ (100 + stopa)
// reckoned in doubles and brought back to 4 decimals, ties to even; the term is 0 at a rate of
// −100 %.
Novac DodajPorezStavke(Novac suma, double stopa, double iznos);

// In doubles, the base first (the recapitulation by tariff of a printed document): the base
// količina × vrijednost ÷ (1 + stopa ÷ 100) brought to 4 decimals, ties to even; then the tax on
// it added with DodajPorezOsnoviceUDoubleu.
Novac OsnovicaRekapitulacije(double količina, double vrijednost, double stopa);
// The tax on a base added to a running sum: suma + stopa × osnovica ÷ 100 reckoned in doubles and
// brought to 4 decimals, ties to even (the recapitulation; a receipt's item totals, whose tax is
// reckoned on the base rather than taken out of the retail price).
Novac DodajPorezOsnoviceUDoubleu(Novac suma, double stopa, Novac osnovica);

// In SQL, for a query that sums it per group (the recapitulation report): the tax contained in
// količina × cijena at the rate, reckoned in doubles on every engine alike.
QString IzrazSQL(const QString &količina, const QString &cijena, const QString &stopa);

} // namespace PorezUIznosu
#endif
