#pragma once
// The retail shops an operator may work with: one row of PRAVA in the area "MALOPROBJEKT" per
// shop, PRAVO holding the shop's partner code as text; the row's existence grants the shop.
// Shops are the partners of KOMITENT marked as retail, shared by all firms.
#include <QList>
#include <QString>

namespace PravaMaloprodaja {

inline const QString Područje = QStringLiteral("MALOPROBJEKT");

struct Maloprodaja {
    QString naziv;
    QString šifra;      // partner code as decimal text
    bool označena = false;
};

// Hidden from moc, which stops at letters outside ASCII in enumerators.
#ifndef Q_MOC_RUN
enum class Ishod { URedu, GreškaMaloprodaja, GreškaPrava };
#endif

// Every retail shop in the order read, marked when the operator has a row for it. On a
// failure the list stays empty and opisGreške holds the database's description.
Ishod Pročitaj(const QString &operater, QList<Maloprodaja> &maloprodaje, QString &opisGreške);

// In one transaction on a connection of its own: re-reads the operator's rows, deletes a row of
// each unmarked shop that has one and adds a row (DOZVOLJENO 1) for each marked shop that has
// none. Rows of partners not in the list are left alone. False when anything failed; then
// nothing is changed and opisGreške holds the description ("" when none was given).
bool Spremi(const QString &operater, const QList<Maloprodaja> &maloprodaje, QString &opisGreške);

} // namespace PravaMaloprodaja
