// A PostgreSQL server's administration: its catalogue of databases, a backup restored into a
// new database, and a database opened to connections again.
#include "PogonPostgreSQL.h"
#include "VezaSaServerom.h"

#include <QFileInfo>
#include <QSqlError>

bool PogonPostgreSQL::PopisBaza(const ParametriVeze &server, QStringList &baze, QString &greška) const
{
    // Emptied before the connection is tried, so a failed call never leaves names from an earlier
    // list behind.
    baze.clear();
    VezaSaServerom veza(*this, server);
    if (!veza.Otvorena()) {
        greška = veza.Razlog();
        return false;
    }
    // Templates and the postgres database are left out, so they are not offered among the
    // databases.
    QSqlQuery q = veza.Upit(QStringLiteral("SELECT datname FROM pg_database WHERE NOT datistemplate AND datname <> ? ORDER BY datname"),
                            {QStringLiteral("postgres")});
    if (!q.isActive()) {
        greška = q.lastError().databaseText().trimmed();
        return false;
    }
    while (q.next())
        baze.append(q.value(0).toString());
    return true;
}

QString PogonPostgreSQL::PrikačiBazu(const ParametriVeze &server, const QString &ime, const QString &datoteka) const
{
    if (ime.isEmpty())
        return QStringLiteral("Nije upisano ime baze podataka.");
    if (!QFileInfo(datoteka).isFile())
        return QStringLiteral("Datoteka %1 ne postoji.").arg(datoteka);
    // Host and login stay those of the server and only the database name changes. The build step
    // below holds p by reference, so it has to run before this function returns.
    ParametriVeze p = server;
    p.baza = ime;
    // The new database is dropped again when the restore fails.
    return StvoriBazu(p, [&](const QString &connString) {
        // 3600 seconds is the hour named in the message; change the two together.
        return PokreniAlat(QStringLiteral("pg_restore"), ArgumentiPgRestore(ParametriVeze::Iz(connString), datoteka), p.lozinka, 3600,
                           QStringLiteral("Vraćanje kopije je prekinuto jer je trajalo dulje od sat vremena."));
    });
}

QString PogonPostgreSQL::OtkačiBazu(const ParametriVeze &, const QString &, const QString &) const
{
    // Refused without opening a connection, which is why the parameters are unnamed.
    return QStringLiteral("Baza podataka na PostgreSQL serveru se ne otkačuje; za kopiju baze koristite backup.");
}

QString PogonPostgreSQL::VratiUVišekorisnički(const ParametriVeze &server, const QString &ime) const
{
    VezaSaServerom veza(*this, server);
    if (!veza.Otvorena())
        return veza.Razlog();
    // CONNECTION LIMIT -1 means no limit. A database name cannot be a bound parameter in ALTER
    // DATABASE, so it goes into the text through Identifikator.
    QSqlQuery q = veza.Upit(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true CONNECTION LIMIT -1").arg(Identifikator(ime)));
    return q.isActive() ? QString() : q.lastError().databaseText().trimmed();
}
