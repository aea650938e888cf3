#pragma once
// What a stored document says about changing it, in the current firm and book year: whether it
// was transferred into the trade book (its items then stay as they were booked) and whether it
// has items (its key then can't change). The items window and the editors ask the same way.
#include "Greska.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class Recordset;
struct VrstaDokumenta;

// Hidden from moc, which stops at a namespace name outside ASCII.
#ifndef Q_MOC_RUN
namespace StanjeDokumenta {

// The header's Knjižen mark (false when the header can't be read).
bool Prebačen(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište);
// Whether any item refers to the header (true when that can't be read: nothing is re-keyed blindly).
bool ImaStavki(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište);

// The outcome of a write of items: a refusal for the document's state, or the database's failure.
struct PisanjeStavki {
    QString odbijeno;
    Greška greška;
    bool Uspjeh() const { return odbijeno.isEmpty() && greška.Uspjeh(); }
};

// Writes the pending rows of the document's items in one transaction on the component's own
// connection, after locking the header's row (the lock the transfer takes before it reads the
// items it books) and reading its mark again: a header transferred or deleted since the caller
// looked, or one of the existing items given (RedniBroj) posted since, refuses the write and
// nothing is written. A refused or failed write leaves the rows pending.
PisanjeStavki SpremiStavke(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište, Recordset &stavke,
                           const QList<qint64> &postojeće = {});

// Refusing a change of a transferred document's items.
QString PorukaPrebačenog();
// Refusing a change of a posted item.
QString PorukaProknjižene();
// Refusing items of a document that no longer exists.
QString PorukaNepostojećeg();
// Refusing a new key for a header whose items refer to the old one.
QString PorukaUVezi();

} // namespace StanjeDokumenta
#endif
