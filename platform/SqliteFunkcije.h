#pragma once
// SQLite folds only ASCII letters. These registrations, made on every opened connection, give
// lower(), upper() and LIKE that fold Croatian letters too, and the collation HR_NOCASE for a
// Croatian sort order. The schema itself names no custom collation, so a database file stays
// readable by any SQLite tool.
class QSqlDatabase;

namespace SqliteFunkcije {
bool Registriraj(QSqlDatabase &db);
}
