#include "posting/PoreziNaloga.h"

#include <QHash>

namespace {
const Novac Sto = Novac::IzCijelog(100);
}

Novac OsnovicaUIznosu(Novac količina, Novac jedCijena, Novac stopa)
{
    // A rate of -100 % has no base; such a rate is no tariff. A base out of range stays so.
    if (Sto + stopa == Novac())
        return {};
    return količina.PutaKroz(jedCijena * 100, Sto + stopa).value_or(Novac::Preljev());
}

QList<Novac> IzračunajPoreze(const QList<TarifaNaloga> &tarife, const QList<StavkaPoreza> &stavke)
{
    QList<Novac> porezi(tarife.size());
    QMultiHash<QString, qsizetype> poTarifi;
    for (qsizetype i = 0; i < tarife.size(); ++i)
        poTarifi.insert(tarife[i].tbroj, i);
    for (const StavkaPoreza &s : stavke) {
        const auto [od, doKraja] = poTarifi.equal_range(s.tbroj);
        if (od == doKraja)
            continue;
        const Novac osnovica = OsnovicaUIznosu(s.količina, s.jedCijena, s.stopaPP);
        const Novac porez = s.stopaPP.PutaKroz(osnovica, Sto).value_or(Novac::Preljev());
        for (auto it = od; it != doKraja; ++it)
            porezi[*it] += porez;
    }
    return porezi;
}

Novac ZbrojPoreza(const QList<Novac> &porezi)
{
    Novac zbroj;
    for (const Novac &p : porezi)
        zbroj += p.Zaokruži(2);
    return zbroj;
}
