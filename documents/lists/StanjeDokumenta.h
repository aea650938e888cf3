#pragma once
// What a stored document says about changing it, in the current firm and book year: whether it
// was transferred into the trade book (its items then stay as they were booked) and whether it
// has items (its key then can't change). The items window and the editors ask the same way.
#include "Greska.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class cRadSaBazom;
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
// connection, after locking the header's row (the lock the transfer and the posting run take
// before they read the items they book) and reading its mark again: a header transferred or
// deleted since the caller looked, or one of the existing items given (RedniBroj) posted since,
// refuses the write and nothing is written. Every write ends with the header's totals over every
// item the document then holds, read and written in the same transaction under that lock
// (ZbrojiStavkeUZaglavlje): nobody reads the items of one state with the totals of another,
// whatever the writer saw before. Those items (the kind's items query) go into stavkeDokumenta
// when given. A refused or failed write leaves the rows pending. A statement kept from before
// another workplace changed a table it reads fails only that run: the write runs once more, whole.
PisanjeStavki SpremiStavke(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište, Recordset &stavke,
                           const QList<qint64> &postojeće = {}, Recordset *stavkeDokumenta = nullptr);
// A load of the items window: the document's items read into stavkeDokumenta and, for an open
// document, the header's totals written from them in one transaction under the header's lock, as
// a write of items ends. Whether it is transferred is read first, without the lock: a
// transferred document's items are only read, whoever holds its header, and one transferred or
// deleted since is refused by the write's own guard (odbijeno says why) and its items only read.
// When the totals can't be written (the header held by another past the lock wait, or any other
// failure) the header keeps its old totals, the items are read outside the transaction, where no
// writer's lock is waited for, and greška says why the totals weren't written. stavkeDokumenta
// stays closed only when the items themselves could not be read (greška then that read's).
PisanjeStavki UčitajStavke(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište, Recordset &stavkeDokumenta);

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
