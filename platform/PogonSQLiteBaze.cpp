// The embedded engine's administration: the databases are the files of its data folder.
#include "PogonSQLite.h"
#include "VezeBaze.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString PorukaBaze(sqlite3 *h)
{
    return h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("nema memorije");
}

// Folds the write-ahead log into the file and leaves it in the rollback journal's mode, so that
// the file alone is the whole database. Fails while any other connection has it open.
QString ZatvoriDnevnik(const QString &datoteka, const QString &ime)
{
    sqlite3 *h = nullptr;
    QString greška;
    if (sqlite3_open_v2(QFile::encodeName(datoteka).constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        greška = PorukaBaze(h);
    } else {
        sqlite3_busy_timeout(h, 2000);
        sqlite3_stmt *naredba = nullptr;
        QString način;
        if (sqlite3_exec(h, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(h, "PRAGMA journal_mode = DELETE", -1, &naredba, nullptr) == SQLITE_OK
            && sqlite3_step(naredba) == SQLITE_ROW)
            način = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(naredba, 0)));
        sqlite3_finalize(naredba);
        if (način.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
            greška = QStringLiteral("Baza podataka \"%1\" je u upotrebi.").arg(ime);
    }
    sqlite3_close(h);
    return greška;
}

} // namespace

bool PogonSQLite::PopisBaza(const ParametriVeze &server, QStringList &baze, QString &greška) const
{
    baze.clear();
    greška.clear();
    const QDir mapa(server.mapa);
    if (!mapa.exists())
        return true; // a folder not made yet holds no database
    for (const QString &datoteka : mapa.entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name)) {
        const QString ime = datoteka.chopped(3);
        if (IspravnoImeBaze(ime) && !ime.startsWith(QLatin1Char('~'))) // "~": one being made
            baze.append(ime);
    }
    return true;
}

QString PogonSQLite::PrikačiBazu(const ParametriVeze &server, const QString &ime, const QString &datoteka) const
{
    if (!IspravnoImeBaze(ime) || ime.startsWith(QLatin1Char('~')))
        return QStringLiteral("Neispravno ime baze podataka: ") + ime;
    if (!QFileInfo(datoteka).isFile())
        return QStringLiteral("Datoteka %1 ne postoji.").arg(datoteka);
    ParametriVeze p = server;
    p.baza = ime;
    p.datoteka = DatotekaUgrađeneBaze(p.mapa, ime);
    // A consistent copy through the online backup: a file that is no database is refused.
    return StvoriBazu(p, [&](const QString &connString) {
        return KopirajDatoteku(datoteka, ParametriVeze::Iz(connString).datoteka, 60);
    });
}

QString PogonSQLite::OtkačiBazu(const ParametriVeze &server, const QString &ime, const QString &mapa) const
{
    if (!IspravnoImeBaze(ime))
        return QStringLiteral("Neispravno ime baze podataka: ") + ime;
    const QString datoteka = DatotekaUgrađeneBaze(server.mapa, ime);
    if (!QFileInfo(datoteka).isFile())
        return QStringLiteral("Baza podataka \"%1\" ne postoji.").arg(ime);
    const QString cilj = QDir(mapa).filePath(ime + QStringLiteral(".db"));
    if (QFileInfo::exists(cilj))
        return QStringLiteral("Datoteka %1 već postoji.").arg(cilj);
    // This program's own idle connections to it would hold it open, as another user does.
    VezeBaze::ZatvoriNeaktivne(server.NizZaBazu(ime));
    if (const QString greška = ZatvoriDnevnik(datoteka, ime); !greška.isEmpty())
        return greška;
    // A link never replaces an existing file; across file systems a copy, checked, then removed.
    const QByteArray od = QFile::encodeName(datoteka), u = QFile::encodeName(cilj);
    if (::link(od.constData(), u.constData()) != 0) {
        if (errno != EXDEV)
            return QStringLiteral("Datoteka %1 se ne može premjestiti: %2").arg(datoteka, QString::fromLocal8Bit(strerror(errno)));
        if (!QFile::copy(datoteka, cilj) || QFileInfo(cilj).size() != QFileInfo(datoteka).size()) {
            QFile::remove(cilj);
            return QStringLiteral("Datoteka %1 se ne može kopirati u %2.").arg(datoteka, mapa);
        }
    }
    if (!QFile::remove(datoteka))
        return QStringLiteral("Datoteka %1 je kopirana, ali se ne može ukloniti iz mape baza.").arg(datoteka);
    QFile::remove(datoteka + QStringLiteral("-shm"));
    return {};
}

QString PogonSQLite::VratiUVišekorisnički(const ParametriVeze &, const QString &) const
{
    return QStringLiteral("Ugrađena baza podataka nema jednokorisnički način rada.");
}
