/*
 * Reduces a connection string, database handle or server name to a Pogon and returns that engine's
 * one shared object, built on first use.
 */
#include "PogonBaze.h"
#include "PogonPostgreSQL.h"
#include "PogonSQLite.h"
#include "Tekst.h"

const PogonBaze &PogonBaze::Za(Pogon vrsta)
{
    static const PogonSQLite sqlite;
    static const PogonPostgreSQL postgresql;
    if (vrsta == Pogon::PostgreSQL)
        return postgresql;
    return sqlite;
}

const PogonBaze &PogonBaze::Za(const QString &connString)
{
    return Za(ParametriVeze::Iz(connString));
}

const PogonBaze &PogonBaze::Za(const QSqlDatabase &db)
{
    // A driver name other than QPSQL, even an empty one, selects the embedded engine.
    return Za(db.driverName() == QLatin1String("QPSQL") ? Pogon::PostgreSQL : Pogon::SQLite);
}

const PogonBaze &PogonBaze::ZaServer(const QString &server)
{
    return Za(ParametriVeze::PogonIzvora(Tekst::Trim(server)));
}
