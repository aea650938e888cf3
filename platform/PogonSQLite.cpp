#include "PogonSQLite.h"
#include "BrojacNaredbi.h"
#include "PrivremeneProcesa.h"
#include "RadSaBazom.h"
#include "SqliteFunkcije.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// The file as an SQLite URI in the given open mode ("rw": an existing file only, "rwc": created).
QString Uri(const QString &datoteka, const char *način)
{
    return QString::fromUtf8(QUrl::fromLocalFile(datoteka).toEncoded()) + QStringLiteral("?mode=") + QLatin1String(način);
}

// SQLite has no statement time-out: the engine asks this now and then whether to stop.
int Prekoračeno(void *rok)
{
    return static_cast<QDeadlineTimer *>(rok)->hasExpired() ? 1 : 0;
}

} // namespace

QString PogonSQLite::PočetakTransakcije() const { return QStringLiteral("BEGIN IMMEDIATE"); }
QString PogonSQLite::ZaključajRedove() const { return QStringLiteral(""); }
QString PogonSQLite::SadaSQL() const { return QStringLiteral("datetime('now','localtime')"); }
QString PogonSQLite::DanasSQL() const { return QStringLiteral("date('now','localtime')"); }

QString PogonSQLite::ZaključajZaPisanje(const QString &) const
{
    // BEGIN IMMEDIATE already holds the database's one write lock.
    return QString();
}

QString PogonSQLite::Godina(const QString &stupac) const
{
    return QStringLiteral("CAST(strftime('%Y', %1) AS INTEGER)").arg(stupac);
}

QString PogonSQLite::JednakoIliNull(const QString &stupac) const { return stupac + QStringLiteral(" IS ?"); }
QString PogonSQLite::HrvatskiRedoslijed(const QString &stupac) const { return stupac + QStringLiteral(" COLLATE HR_NOCASE"); }
QString PogonSQLite::PočinjeBezVelikihSlova(const Jednakosti &jednako, const QString &stupac, const QString &tekst,
                                           QVariantList &parametri) const
{
    // LIKE over functions of our own never uses an index: ranges of the column over the starts
    // every match must have do, and the LIKE decides among what they find. Each range carries
    // the equalities, else the planner takes them alone and reads every row they hold.
    QString jednakosti;
    QVariantList vrijednosti;
    for (const auto &[s, v] : jednako) {
        jednakosti += s + QStringLiteral(" = ? AND ");
        vrijednosti.append(v);
    }
    QStringList rasponi;
    QVariantList granice;
    for (const auto &[od, doIsklj] : SqliteFunkcije::RasponiBezVelikihSlova(tekst, 8)) {
        granice << vrijednosti << od;
        if (doIsklj.isEmpty()) {
            rasponi.append(jednakosti + QStringLiteral("%1 >= ?").arg(stupac));
        } else {
            rasponi.append(jednakosti + QStringLiteral("%1 >= ? AND %1 < ?").arg(stupac));
            granice << doIsklj;
        }
    }
    if (rasponi.isEmpty())
        return Dijalekt::PočinjeBezVelikihSlova(jednako, stupac, tekst, parametri);
    parametri << granice << UzorakPočinje(tekst);
    return QStringLiteral("(%1) AND %2").arg(rasponi.join(QStringLiteral(" OR ")), SadržiBezVelikihSlova(stupac));
}

QString PogonSQLite::IdentitetKolona() const { return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"); }
QString PogonSQLite::Bajtovi() const { return QStringLiteral("BLOB"); }
QString PogonSQLite::KljučBezVelikihSlova() const { return QStringLiteral(" COLLATE NOCASE"); }
QString PogonSQLite::OznakaUSkripti() const { return QStringLiteral("@sqlite"); }

bool PogonSQLite::Otvori(const ParametriVeze &p, const QString &ime, int vrijemeČekanja, QSqlDatabase &db,
                         QString &greška) const
{
    if (!PostojiBaza(p)) {
        greška = QStringLiteral("Baza podataka \"%1\" ne postoji.").arg(p.baza);
        return false;
    }
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ime);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    db.setDatabaseName(Uri(p.datoteka, "rw"));
    if (!BrojacNaredbi::Otvori(db)) {
        greška = QStringLiteral("Nije moguće otvoriti bazu podataka \"%1\": %2").arg(p.baza, db.lastError().text());
        db = QSqlDatabase();
        return false;
    }
    QSqlQuery q(db);
    // A file that is no database opens without complaint; the first read tells.
    if (!SqliteFunkcije::Registriraj(db) || !PostaviČekanjeNaPodatke(db, vrijemeČekanja)
        || !BrojacNaredbi::Izvrši(q, QStringLiteral("PRAGMA foreign_keys = ON"))
        // Room for a long transaction's pages (taken only as they are needed), so that it does
        // not write them out and read them back before its commit.
        || !BrojacNaredbi::Izvrši(q, QStringLiteral("PRAGMA cache_size = -65536"))
        || !BrojacNaredbi::Izvrši(q, QStringLiteral("PRAGMA journal_mode = WAL")) || !BrojacNaredbi::Izvrši(q, QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        greška = QStringLiteral("Nije moguće otvoriti bazu podataka \"%1\": %2").arg(p.baza, q.lastError().text());
        q = QSqlQuery();
        db = QSqlDatabase();
        return false;
    }
    return true;
}

bool PogonSQLite::PostaviČekanjeNaPodatke(QSqlDatabase &db, int sekundi) const
{
    sqlite3 *ručka = SqliteFunkcije::Ručka(db);
    return ručka && sqlite3_busy_timeout(ručka, qMax(1, sekundi) * 1000) == SQLITE_OK;
}

PogonBaze::Odbijanje PogonSQLite::VrstaOdbijanja(const QSqlError &e) const
{
    // Qt's driver gives the primary result code, our own statements the extended one.
    bool brojčan = false;
    const int kod = e.nativeErrorCode().toInt(&brojčan);
    const int osnovni = brojčan ? kod & 0xff : -1;
    const QString opis = e.databaseText();
    if (osnovni == SQLITE_BUSY || osnovni == SQLITE_LOCKED || opis.contains(QLatin1String("database is locked")))
        return Odbijanje::Zaključano;
    if (kod == SQLITE_CONSTRAINT_UNIQUE || kod == SQLITE_CONSTRAINT_PRIMARYKEY || opis.contains(QLatin1String("UNIQUE constraint failed")))
        return Odbijanje::Duplikat;
    if (kod == SQLITE_CONSTRAINT_FOREIGNKEY || opis.contains(QLatin1String("FOREIGN KEY constraint failed")))
        return Odbijanje::StraniKljuč;
    return Odbijanje::Ostalo;
}

bool PogonSQLite::OpišiTablicu(const QString &tablica, const Upit &upit, OpisTablice &opis) const
{
    QSqlQuery q;
    if (!upit(QStringLiteral("PRAGMA table_info(%1)").arg(tablica), {}, q))
        return false;
    QList<QPair<int, QString>> pk;
    while (q.next()) {
        opis.stupci.append(q.value(1).toString());
        if (q.value(5).toInt() > 0)
            pk.append({q.value(5).toInt(), q.value(1).toString()});
    }
    std::sort(pk.begin(), pk.end());
    for (const auto &k : pk)
        opis.ključevi.append(k.second);
    // The database assigns (and never reuses) an AUTOINCREMENT key; a plain INTEGER
    // PRIMARY KEY is an ordinary key the program may write.
    if (pk.size() == 1) {
        if (!upit(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"), {tablica}, q))
            return false;
        if (q.next() && q.value(0).toString().contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive))
            opis.identitet.insert(int(opis.stupci.indexOf(pk[0].second)));
    }
    return true;
}

bool PogonSQLite::PostojiBaza(const ParametriVeze &p) const
{
    return QFileInfo(p.datoteka).isFile();
}

namespace {

// The data folder is private to its user, like the backups: made 0700 where the program
// makes it (a folder that exists is left as it is).
bool NapraviMapu(const QString &mapa)
{
    const QFileInfo info(mapa);
    if (info.isDir())
        return true;
    return QDir().mkpath(info.absolutePath())
           && (QDir().mkdir(mapa, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) || QFileInfo(mapa).isDir());
}

// What a database being made is called until it is whole: "~" never starts a name the user
// picks from a list, and the machine and process tell the next run whether it was abandoned.
const QString PočetakNove = QStringLiteral("~nova-");

void UkloniDatoteku(const QString &datoteka)
{
    QFile::remove(datoteka);
    QFile::remove(datoteka + QStringLiteral("-wal"));
    QFile::remove(datoteka + QStringLiteral("-shm"));
}

} // namespace

QString PogonSQLite::StvoriBazu(const ParametriVeze &p, const Izgradnja &izgradi) const
{
    const QString postoji = QStringLiteral("Baza podataka \"%1\" već postoji.").arg(p.baza);
    if (QFileInfo::exists(p.datoteka))
        return postoji;
    if (!NapraviMapu(p.mapa))
        return QStringLiteral("Nije moguće stvoriti mapu %1.").arg(p.mapa);
    UkloniNapuštenoStvaranje(p);

    // Built whole under a name of its own, then linked in under the real name, which fails
    // rather than replaces: two creations at once end with one database, and a crash leaves
    // only temporary files, which the next creation or start removes.
    const QString privremenoIme = PrivremeneProcesa::Prefiks(PočetakNove, QCoreApplication::applicationPid())
                                  + QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    const QString privremena = DatotekaUgrađeneBaze(p.mapa, privremenoIme);
    {
        // An empty file is a new SQLite database; made 0600 before anything is written to it
        // (SQLite gives its -wal and -shm files the same mode).
        QFile f(privremena);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return QStringLiteral("Nije moguće stvoriti bazu podataka \"%1\": %2").arg(p.baza, f.errorString());
    }
    QString greška = izgradi(p.NizZaBazu(privremenoIme));
    // Every connection is closed by now, so the last one folded the journal into the file.
    if (greška.isEmpty() && QFileInfo(privremena + QStringLiteral("-wal")).size() > 0)
        greška = QStringLiteral("Nije moguće stvoriti bazu podataka \"%1\": dnevnik promjena nije zatvoren.").arg(p.baza);
    if (greška.isEmpty() && ::link(QFile::encodeName(privremena).constData(), QFile::encodeName(p.datoteka).constData()) != 0)
        greška = errno == EEXIST ? postoji
                                 : QStringLiteral("Nije moguće stvoriti bazu podataka \"%1\": %2").arg(p.baza, QString::fromLocal8Bit(strerror(errno)));
    UkloniDatoteku(privremena);
    return greška;
}

void PogonSQLite::UkloniNapuštenoStvaranje(const ParametriVeze &p) const
{
    // The database file and its -wal, -shm or -journal beside it.
    PrivremeneProcesa::ObrišiNapuštene(p.mapa, PočetakNove);
}

bool PogonSQLite::IzvršiSRokom(cRadSaBazom &veza, const QString &naredba, int sekundi) const
{
    sqlite3 *ručka = SqliteFunkcije::Ručka(veza.Veza());
    QDeadlineTimer rok(qint64(sekundi) * 1000);
    if (ručka)
        sqlite3_progress_handler(ručka, 1000, Prekoračeno, &rok);
    const bool uspjeh = veza.IzvršiSQL(QString(), naredba);
    if (ručka)
        sqlite3_progress_handler(ručka, 0, nullptr, nullptr);
    return uspjeh;
}
