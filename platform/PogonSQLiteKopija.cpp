/*
 * Copies an SQLite database with the online backup API. KopirajDatoteku opens its own read-only
 * handle on a file, Kopiraj takes the handle of a connection opened through cRadSaBazom, and both
 * pass it to KopirajIzVeze, which reports an empty string on success or the reason for failure.
 */
#include "PogonSQLite.h"
#include "RadSaBazom.h"
#include "SqliteFunkcije.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSqlDatabase>

#include <sqlite3.h>

namespace {

QString Poruka(sqlite3 *h, int rc)
{
    return h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString::fromUtf8(sqlite3_errstr(rc));
}

// The online backup from an open connection into the file.
QString KopirajIzVeze(sqlite3 *izvor, const QString &cilj, int najduljeSekundi)
{
    sqlite3 *odredište = nullptr;
    // Without the create flag a missing target is an error, so the caller makes the file first.
    int rc = sqlite3_open_v2(QFile::encodeName(cilj).constData(), &odredište, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString greška = Poruka(odredište, rc);
        // SQLite can hand back a handle even when opening fails, and it must still be closed.
        sqlite3_close(odredište);
        return greška;
    }
    sqlite3_backup *b = sqlite3_backup_init(odredište, "main", izvor, "main");
    if (!b) {
        // sqlite3_backup_init leaves its error on the destination handle, not on the source.
        const QString greška = Poruka(odredište, SQLITE_ERROR);
        sqlite3_close(odredište);
        return greška;
    }
    const QDeadlineTimer rok(qint64(najduljeSekundi) * 1000);
    do {
        // -1 copies all remaining pages in one step. The deadline is looked at only after a busy
        // or locked result, so it limits the waiting and does not cut short a step that is
        // running.
        rc = sqlite3_backup_step(b, -1);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            sqlite3_sleep(100);
    } while ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && !rok.hasExpired());
    // Must come before the close, which refuses while a backup is unfinished. A busy or locked
    // step is not reported again here, so rc is tested first below.
    const int kraj = sqlite3_backup_finish(b);
    QString greška;
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        greška = QStringLiteral("Baza podataka je zauzeta dulje od %1 sekundi.").arg(najduljeSekundi);
    else if (rc != SQLITE_DONE || kraj != SQLITE_OK)
        greška = Poruka(odredište, kraj != SQLITE_OK ? kraj : rc);
    // The copy is one self-contained file, without the source's write-ahead log.
    else if (sqlite3_exec(odredište, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        greška = Poruka(odredište, SQLITE_ERROR);
    // A failed close is reported only when there is no earlier error, which says more about the
    // cause.
    if (sqlite3_close(odredište) != SQLITE_OK && greška.isEmpty())
        greška = QStringLiteral("Kopija baze se ne može zatvoriti.");
    return greška;
}

} // namespace

QString PogonSQLite::KopirajDatoteku(const QString &izvor, const QString &cilj, int najduljeSekundi)
{
    sqlite3 *h = nullptr;
    QString greška;
    if (sqlite3_open_v2(QFile::encodeName(izvor).constData(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        greška = Poruka(h, SQLITE_CANTOPEN);
    else
        greška = KopirajIzVeze(h, cilj, najduljeSekundi);
    sqlite3_close(h);
    return greška;
}

QString PogonSQLite::Kopiraj(const QString &connString, const QString &cilj, int najduljeSekundi) const
{
    cRadSaBazom izvor;
    if (!izvor.OtvoriVezu(connString))
        return izvor.OpisGreške();
    QString greška;
    {
        // The handle belongs to izvor, so it is not closed here and is used only while that
        // connection is open.
        sqlite3 *ručka = SqliteFunkcije::Ručka(izvor.Veza());
        if (!ručka)
            greška = QStringLiteral("Veza s bazom podataka nije dostupna za kopiranje.");
        else
            greška = KopirajIzVeze(ručka, cilj, najduljeSekundi);
    }
    izvor.ZatvoriVezu();
    return greška;
}
