#pragma once
// The two engines' ways of writing a database copy into a file (used by KopijaBaze).
#include "ParametriVeze.h"

#include <QString>
#include <QStringList>

namespace KopijaBaze {

// Each returns "" on success, else the reason. The target file exists (empty) and is overwritten.
QString KopirajSQLite(const QString &connString, const QString &cilj, int najduljeSekundi);
QString KopirajPostgreSQL(const ParametriVeze &p, const QString &cilj, int najduljeSekundi);

// pg_dump's arguments: custom format into cilj, the connection given without its password
// (which reaches pg_dump only through a private password file).
QStringList ArgumentiPgDump(const ParametriVeze &p, const QString &cilj);

} // namespace KopijaBaze
