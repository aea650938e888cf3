#pragma once
// SQLite folds only ASCII letters. These registrations, made on every opened connection, give
// lower(), upper() and LIKE that fold Croatian letters too, and the collation HR_NOCASE for a
// Croatian sort order. The schema itself names no custom collation, so a database file stays
// readable by any SQLite tool.
class QSqlDatabase;
struct sqlite3;

namespace SqliteFunkcije {
bool Registriraj(QSqlDatabase &db);
// The engine's handle of an open SQLite connection; nullptr for any other connection.
sqlite3 *Ručka(const QSqlDatabase &db);
}
