#pragma once
// What a stored document says about changing it, in the current firm and book year: whether it
// was transferred into the trade book (its items then stay as they were booked) and whether it
// has items (its key then can't change). The items window and the editors ask the same way.
#include <QString>
#include <QtGlobal>

struct VrstaDokumenta;

// Hidden from moc, which stops at a namespace name outside ASCII.
#ifndef Q_MOC_RUN
namespace StanjeDokumenta {

// The header's Knjižen mark (false when the header can't be read).
bool Prebačen(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište);
// Whether any item refers to the header (true when that can't be read: nothing is re-keyed blindly).
bool ImaStavki(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište);

// Refusing a change of a transferred document's items.
QString PorukaPrebačenog();
// Refusing a new key for a header whose items refer to the old one.
QString PorukaUVezi();

} // namespace StanjeDokumenta
#endif
