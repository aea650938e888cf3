#include "PorezUIznosu.h"

namespace PorezUIznosu {

namespace {

const Novac Sto = Novac::IzCijelog(100);

// A value reckoned in doubles, at 4 decimals (ties to even); the value out of range when it is
// no finite number or lies beyond the range of money.
Novac NaČetiri(double x)
{
    return Novac::IzDoubleNaParni(x).value_or(Novac::Preljev());
}

QString UDouble(const QString &izraz)
{
    return QStringLiteral("CAST(%1 AS DOUBLE PRECISION)").arg(izraz);
}

} // namespace

Novac Osnovica(Novac količina, Novac cijena, Novac stopa)
{
    if (Sto + stopa == Novac())
        return {};
    return količina.PutaKroz(cijena * 100, Sto + stopa).value_or(Novac::Preljev());
}

Novac PorezOsnovice(Novac osnovica, Novac stopa)
{
    return stopa.PutaKroz(osnovica, Sto).value_or(Novac::Preljev());
}

Novac DodajPorezStavke(Novac suma, double stopa, double iznos)
{
    const double porez = 100.0 + stopa == 0.0 ? 0.0 : stopa * iznos / (100.0 + stopa);
    return NaČetiri(suma.UDouble() + porez);
}

Novac OsnovicaRekapitulacije(double količina, double vrijednost, double stopa)
{
    return NaČetiri(količina * vrijednost / (1.0 + stopa / 100.0));
}

Novac DodajPorezOsnoviceUDoubleu(Novac suma, double stopa, Novac osnovica)
{
    return NaČetiri(suma.UDouble() + stopa * osnovica.UDouble() / 100.0);
}

QString IzrazSQL(const QString &količina, const QString &cijena, const QString &stopa)
{
    // Both factors as doubles: PostgreSQL would otherwise multiply its NUMERIC columns exactly
    // where SQLite multiplies doubles, and the sums would part in their last digits.
    return QStringLiteral("((%1 * %2) * %3) / (100.0 + %3)").arg(UDouble(količina), UDouble(cijena), stopa);
}

} // namespace PorezUIznosu
