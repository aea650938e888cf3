/*
 * Adds up item taxes by tariff and totals them for the margin. The result list runs parallel to
 * the tariffs, one amount at each tariff's index, so callers must keep both in the same order.
 */
#include "posting/PoreziNaloga.h"

#include "PorezUIznosu.h"

#include <QHash>

QList<Novac> IzračunajPoreze(const QList<TarifaNaloga> &tarife, const QList<StavkaPoreza> &stavke)
{
    QList<Novac> porezi(tarife.size());
    // A multi-hash, because the same tariff number may occur at several indexes; each of them then
    // receives the full tax.
    QMultiHash<QString, qsizetype> poTarifi;
    for (qsizetype i = 0; i < tarife.size(); ++i)
        poTarifi.insert(tarife[i].tbroj, i);
    for (const StavkaPoreza &s : stavke) {
        const auto [od, doKraja] = poTarifi.equal_range(s.tbroj);
        // An item whose tariff is not in the list adds no tax anywhere.
        if (od == doKraja)
            continue;
        const Novac porez = PorezUIznosu::PorezOsnovice(PorezUIznosu::Osnovica(s.količina, s.jedCijena, s.stopaPP), s.stopaPP);
        for (auto it = od; it != doKraja; ++it)
            porezi[*it] += porez;
    }
    return porezi;
}

Novac ZbrojPoreza(const QList<Novac> &porezi)
{
    Novac zbroj;
    // Each tax is rounded before adding: 0.334 and 0.334 give 0.66, while rounding their sum would
    // give 0.67.
    for (const Novac &p : porezi)
        zbroj += p.Zaokruži(2);
    return zbroj;
}
