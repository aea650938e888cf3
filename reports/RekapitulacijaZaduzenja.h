#pragma once
// The rows of the tax recapitulation of goods receipts: per shop and tax tariff the purchase
// value, discount, dependent costs, margin, the tax contained in the retail value and the retail
// value, over the current firm and the shops the logged-in operator may use; narrowed to a date
// range, a book year and one shop. The report window shows, prints and exports them:
//
//   Recordset rs;
//   const Greška g = RekapitulacijaZaduženja::Učitaj(RekapitulacijaZaduženja::Sastavi({.godina = 2024}), rs);
//   const std::array<Novac, 5> ukupno = RekapitulacijaZaduženja::Ukupno(rs);
#include "Greska.h"
#include "Novac.h"
#include "Recordset.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>

// Hidden from moc, which stops at a namespace member outside ASCII.
#ifndef Q_MOC_RUN
namespace RekapitulacijaZaduženja {

struct Uvjeti {
    std::optional<QDate> odDatuma = {}, doDatuma = {}; // the receipts' dates, both ends in (both or neither)
    std::optional<qint32> godina = {};                 // the book year
    std::optional<qint32> skladište = {};              // one shop
};

// The query in the three parts the report window keeps: the SELECT and FROM part, the WHERE
// part (its placeholders take parametri, in order) and the grouping with the shop condition.
struct Upit {
    QString izvor, filter, grupiranje;
    QVariantList parametri;
};

// The query for the conditions; the current firm and the operator's shops always hold.
Upit Sastavi(const Uvjeti &uvjeti = {});
// Reads the rows in shop and tariff order into rs; the database's reason when it refuses.
Greška Učitaj(const Upit &upit, Recordset &rs);
// The five totals of the rows: purchase value after discount, dependent costs, margin, tax and
// retail value (out of range where a sum leaves the range of money). The cursor ends on the first row.
std::array<Novac, 5> Ukupno(Recordset &rs);

} // namespace RekapitulacijaZaduženja
#endif
