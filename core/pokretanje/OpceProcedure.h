#pragma once
// Shared look-ups and the database-structure update: does anyone hold a right, the last
// posting-order number.
#include "Greska.h"

#include <QString>
#include <QtGlobal>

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
// for from the menu; -1: right after a connection. Silent: a database the program must not use
// (VrstaGreške::Struktura) or a failed update comes back for the window to show.
Greška UskladiBazu(qint16 &način);
// Shows what UskladiBazu gave back: a refused database with its own text, a failure as one.
void PrikažiGreškuStrukture(const Greška &greška);
// The menu command "Izmjena baza podataka - usklađenje sa novim verzijama programa".
void IzmjenaBazeIzIzbornika();

} // namespace OpćeProcedure
#endif
