#pragma once
// The retail shops an operator may work with: one row of PRAVA in the area "MALOPROBJEKT" per
// shop, PRAVO holding the shop's partner code as text; the row's existence grants the shop.
// Shops are the partners of KOMITENT marked as retail, shared by all firms.
#include "Dijalekt.h"
#include "Greska.h"

#include <QList>
#include <QString>

namespace PravaMaloprodaja {

inline const QString Područje = QStringLiteral("MALOPROBJEKT");

// The condition that the shop in the integer column stupac is one of the operator's shops; its
// placeholders take the operator's key and Područje. The shop is compared as the text PRAVO
// holds: the table keeps words in the other areas ("Pristup", …), and a cast of PRAVO would fail
// on them wherever the server tests a row's shop before its area.
inline QString UvjetMaloprodaje(const QString &stupac)
{
    return QStringLiteral("CAST(%1 AS VARCHAR(30)) IN (SELECT PRAVO FROM PRAVA WHERE %2 AND %3)")
        .arg(stupac, Dijalekt::JednakBezVelikihSlova(QStringLiteral("OPERATER")),
             Dijalekt::JednakBezVelikihSlova(QStringLiteral("PROGRAM")));
}

struct Maloprodaja {
    QString naziv;
    QString šifra;      // partner code as decimal text
    bool označena = false;
};

// Every retail shop in the order read, none marked. On a failure the list stays empty.
Greška PročitajMaloprodaje(QList<Maloprodaja> &maloprodaje);
// Marks the shops the operator has a row for; on a failure the marks are left as they were.
Greška OznačiDodijeljene(const QString &operater, QList<Maloprodaja> &maloprodaje);

// Whether the operator (its key: the first 10 characters of the name) may work with the shop:
// a row whose PRAVO is the shop's number as decimal text, as the document lists compare it.
Greška ImaMaloprodaju(const QString &operater, qint32 maloprodaja, bool &ima);

// In one transaction on a connection of its own: re-reads the operator's rows, deletes a row of
// each unmarked shop that has one and adds a row (DOZVOLJENO 1) for each marked shop that has
// none. Rows of partners not in the list are left alone. On a failure nothing is changed.
Greška Spremi(const QString &operater, const QList<Maloprodaja> &maloprodaje);

} // namespace PravaMaloprodaja
