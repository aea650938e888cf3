#pragma once
// SQLite folds only ASCII letters. These registrations, made on every opened connection, give
// lower(), upper() and LIKE that fold Croatian letters too, and the collation HR_NOCASE for a
// Croatian sort order. The schema itself names no custom collation, so a database file stays
// readable by any SQLite tool.
#include <QList>
#include <QPair>
#include <QString>

class QSqlDatabase;
struct sqlite3;

namespace SqliteFunkcije {
bool Registriraj(QSqlDatabase &db);
// The engine's handle of an open SQLite connection; nullptr for any other connection.
sqlite3 *Ručka(const QSqlDatabase &db);
// Ranges [from, to) of a column, in the engine's binary order, that hold every text for which
// "lower(text) LIKE lower(prefix || '%')" holds under these registrations (a literal prefix, no
// wildcards): at most najviše of them, each as narrow as that limit allows; an empty "to" has
// no end. A plain index on the column finds the candidates by them; the LIKE still decides.
// None when nothing narrower than the whole column can be said.
QList<QPair<QString, QString>> RasponiBezVelikihSlova(const QString &prefiks, int najviše);
}
