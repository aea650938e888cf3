#pragma once
// The tax tariffs a posting run works with and the split of one document's tax by tariff.
//
//   QList<TarifaNaloga> tarife = {{"A", 17, "2400"}, {"B", 10, "2401"}};
//   QList<Novac> porez = IzračunajPoreze(tarife, stavke); // porez[i]: tax of tarife[i], 4 decimals
#include "Novac.h"

#include <QList>
#include <QString>
#include <QVariant>

// One entry of the tariff list, in the order the database gave them.
struct TarifaNaloga {
    QString tbroj;
    Novac stopa;
    QVariant konto; // the account that takes the tariff's tax (null when the tariff names none)
};

// One item: quantity, unit amount with the tax in it, its tariff and the tariff's rate.
struct StavkaPoreza {
    Novac količina;
    Novac jedCijena;
    QString tbroj;
    Novac stopaPP;
};

// The tax each tariff entry's items contain (entry i of the list, 4 decimals): per item the base
// in količina × jedCijena and the tax on it, both exactly in money (PorezUIznosu::Osnovica and
// PorezOsnovice), added. The item's own rate
// counts; items whose tariff is not in the list add nothing; no items give all zeros.
QList<Novac> IzračunajPoreze(const QList<TarifaNaloga> &tarife, const QList<StavkaPoreza> &stavke);

// A document's whole tax: each entry's tax rounded to 2 decimals, then added.
Novac ZbrojPoreza(const QList<Novac> &porezi);
