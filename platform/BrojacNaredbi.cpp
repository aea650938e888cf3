/*
 * Wraps the opening of connections and the preparing and running of statements, adding to
 * process-wide atomic totals on the way. A statement prepared on PostgreSQL and run three times
 * counts 2 + 3 = 5; with another driver it counts 3.
 */
#include "BrojacNaredbi.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>

#include <atomic>

namespace {

std::atomic<qint64> g_naredbi{0};
std::atomic<qint64> g_veza{0};
std::atomic<qint64> g_redaka{0};

// What Qt's PostgreSQL driver sends once connected: the date style, the byte array output, a
// probe of backslash escapes, the client encoding and the server's version.
constexpr int PostavljanjeSesijePostgreSQL = 5;

bool NaServeru(const QSqlDriver *d)
{
    return d && d->dbmsType() == QSqlDriver::PostgreSQL;
}

} // namespace

namespace BrojacNaredbi {

void Dodaj(int naredbi)
{
    // Relaxed order is enough, as the totals are independent and guard no other data.
    g_naredbi.fetch_add(naredbi, std::memory_order_relaxed);
}

qint64 Naredbi()
{
    return g_naredbi.load(std::memory_order_relaxed);
}

qint64 OtvorenihVeza()
{
    return g_veza.load(std::memory_order_relaxed);
}

void DodajRetke(qint64 redaka)
{
    g_redaka.fetch_add(redaka, std::memory_order_relaxed);
}

qint64 Redaka()
{
    return g_redaka.load(std::memory_order_relaxed);
}

void Poništi()
{
    // Three separate stores: a count added by another thread meanwhile may survive in one total
    // and not in another.
    g_naredbi.store(0, std::memory_order_relaxed);
    g_veza.store(0, std::memory_order_relaxed);
    g_redaka.store(0, std::memory_order_relaxed);
}

bool Otvori(QSqlDatabase &db)
{
    // Counts the attempt, so a failed opening is included.
    g_veza.fetch_add(1, std::memory_order_relaxed);
    const bool ok = db.open();
    if (ok && NaServeru(db.driver()))
        Dodaj(PostavljanjeSesijePostgreSQL);
    return ok;
}

bool Izvrši(QSqlQuery &q, const QString &sql)
{
    Dodaj(1);
    return q.exec(sql);
}

bool Pripremi(QSqlQuery &q, const QString &sql)
{
    const bool ok = q.prepare(sql);
    // A refused PREPARE leaves nothing to free, hence 1.
    if (NaServeru(q.driver()))
        Dodaj(ok ? 2 : 1);
    return ok;
}

bool Izvrši(QSqlQuery &q)
{
    Dodaj(1);
    return q.exec();
}

} // namespace BrojacNaredbi
