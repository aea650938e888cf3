#pragma once
// Shared look-ups and the database-structure update: does anyone hold a right, the last
// posting-order number, the last ordinal of the retail trade book, the operator list.
#include <QString>
#include <QtGlobal>

class QListWidget;

// moc stops at a namespace name with letters outside ASCII.
#ifndef Q_MOC_RUN
namespace OpćeProcedure {

// True when at least one operator holds the right (for "MIJENJANJEPODATAKAOFIRMI" in any
// program). A failed query is reported and answers true, so a database fault never shows the
// guarded menus to everybody.
bool ImaLiTkoPravo(const QString &program, const QString &pravo);
// The highest posting-order number of the current firm and book year, 0 when none.
qint32 ZadnjiBrojNaloga(const QString &connString);
// Brings the structure of the database on DefVarijabli::ConString up to date. Mode 0: asked
// for from the menu; -1: after a change of server or database. Silent: nothing is reported.
void UskladiBazu(qint16 &način);
// The menu command "Izmjena baza podataka - usklađenje sa novim verzijama programa".
void IzmjenaBazeIzIzbornika();

} // namespace OpćeProcedure
#endif

namespace DefVarijabli {

// The highest ordinal of the retail trade book for the current firm, the shop and the calendar
// year of the booking date, 0 when none ("" = the held connection, inside the caller's
// transaction).
qint32 ZadnjiRedniBrojKnjige(qint32 prodavaonica, qint16 godina, const QString &connString);
// One line per operator: the name padded to 10, " (", full name, ",", job, ")"; the first
// line selected. An operator's key is the line's first 10 characters without blanks.
void NapuniListuOperatera(QListWidget *lista);

} // namespace DefVarijabli
