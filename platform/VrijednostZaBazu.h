#pragma once
// Values as both engines store them, bound the same way on every road to the database.
#include <QDateTime>
#include <QVariant>

namespace VrijednostZaBazu {

// A date and time as the program's local wall-clock text, "yyyy-MM-dd HH:mm:ss" (".zzz" when it
// has milliseconds): the form SQLite's own date functions write and compare with, and what a
// PostgreSQL TIMESTAMP takes without a zone, so that no client or server zone can shift it.
QString Vrijeme(const QDateTime &t);
// A value ready for binding: a bit as 0/1 (PostgreSQL refuses a Boolean in a SMALLINT column),
// a date and time as above; anything else as it is.
QVariant ZaVezanje(const QVariant &v);

} // namespace VrijednostZaBazu
