#include "core/veza/SQLSaTimeoutom.h"
#include "RadSaBazom.h"
#include "Poruke.h"

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace OpćeProcedure {

namespace {

// SQLite has no statement time-out: the engine asks this now and then whether to stop.
int Prekoračeno(void *rok)
{
    return static_cast<QDeadlineTimer *>(rok)->hasExpired() ? 1 : 0;
}

sqlite3 *Ručka(const QSqlDatabase &db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

bool Izvrši(cRadSaBazom &veza, const QString &connString, const QString &naredba, qint16 sekundi)
{
    if (!veza.OtvoriVezu(connString))
        return false;
    if (sekundi <= 0)
        return veza.IzvršiSQL(QString(), naredba);
    if (!veza.DijalektZa(QString()).jeSQLite()) {
        return veza.IzvršiSQL(QString(), QStringLiteral("SELECT set_config('statement_timeout', ?, false)"),
                              {QString::number(qint64(sekundi) * 1000)})
            && veza.IzvršiSQL(QString(), naredba);
    }
    sqlite3 *ručka = Ručka(veza.Veza());
    QDeadlineTimer rok(qint64(sekundi) * 1000);
    if (ručka)
        sqlite3_progress_handler(ručka, 1000, Prekoračeno, &rok);
    const bool uspjeh = veza.IzvršiSQL(QString(), naredba);
    if (ručka)
        sqlite3_progress_handler(ručka, 0, nullptr, nullptr);
    return uspjeh;
}

} // namespace

bool IzvršiSQLSaTimeoutom(const QString &connString, const QString &naredba, qint16 sekundi)
{
    cRadSaBazom veza;
    const bool uspjeh = Izvrši(veza, connString, naredba, sekundi);
    if (!uspjeh)
        Poruke::Prikaži(QStringLiteral("Desila se greška: ") + veza.OpisGreške());
    veza.ZatvoriVezu();
    return uspjeh;
}

} // namespace OpćeProcedure
