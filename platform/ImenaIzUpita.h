#pragma once
// The names of a query's columns as its text spells them. PostgreSQL gives a name written
// without quotes in lower case and SQLite gives a column by the name its table declares; both
// are put back to the spelling of the statement's select list, so that a list's columns, a
// report's fields and an export's header read alike on either engine.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace ImenaIzUpita {

// What the statement's first select list names, item by item: the alias, or a column's own
// name (after its table's); "" for an expression without an alias. zvjezdica: an item is "*"
// or "T.*", so the items no longer stand for the columns one by one.
struct PopisStupaca {
    QStringList imena;
    bool zvjezdica = false;
};
PopisStupaca Popis(QStringView sql);

// The names as the engine gave them, each that equals its item's name without regard to case
// spelled as the statement spells it; a name no item gives stays as it came.
void Vrati(QStringView sql, QStringList &imena);

} // namespace ImenaIzUpita
