/*
 * Tests the database backup from the first question to the finished file, the reminder at exit and
 * the statement routine with a time-out. Dialogs and messages are scripted: a test queues the
 * answers it expects, calls OpćeProcedure, then checks that none is left over and looks at the
 * folder, CONFIG and the remembered setting. Copies are read back on their own, with SQLite or
 * through pg_restore, and compared with the source. The interrupted backup runs in a second
 * process, because it has to be killed half-way. init sets the clock and clears the remembered
 * folder, on which the expected dates and paths rest.
 */
#include "core/backup/BackupBaze.h"
#include "core/backup/KopijaBaze.h"
#include "core/pokretanje/DefVarijabli.h"
#include "LokalPrograma.h"
#include "PogonBaze.h"
#include "PogonPostgreSQL.h"
#include "ParametriVeze.h"
#include "PostavkeKorisnika.h"
#include "RadSaBazom.h"
#include "Sat.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "core/veza/SQLSaTimeoutom.h"
#include "TestBaza.h"
#include "TestPrograma.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <optional>
#include <unistd.h>

using Poruke::Odgovor;

namespace {

// The day init sets on the program's clock, so the recorded backup date can be compared with a
// constant and not with the day of the run.
const QDate Danas(2025, 3, 14);
const QString PitanjeStarihKopija =
    QStringLiteral("Želite li izbrisati stare kopije u backup-u (backup može sadržavati više kopija)?");
const QString NeuspjehBackupa = QStringLiteral(
    "Nije uspješno izvršen BACKUP baze podataka. Ponovite,a u slučaju daljnjih grešaka kontaktirajte 'Dorvel' Sarvo !");

QString PitanjeBackupa(const QString &put) { return QStringLiteral("Želite li izvršiti BACKUP baze podataka na ") + put; }
QString UspjehBackupa(const QString &datoteka) { return QStringLiteral("Uspješno izvršen BACKUP baze podataka na ") + datoteka + QStringLiteral(" i brisanje LOG-a."); }

QString ImeBaze(const QString &conn) { return ParametriVeze::Iz(conn).baza; }

QDate DatumBackupa(const QString &conn, int firma)
{
    const QVariant v = TestBaza::Vrijednost(conn, QStringLiteral("SELECT datumbackupa FROM CONFIG WHERE BROJPODUZECA = %1").arg(firma));
    // The first ten characters are the day, so "2025-03-14T00:00:00" and "2025-03-14" give the
    // same date whether a time follows or not. NULL gives an invalid QDate, which the tests read
    // as no backup recorded.
    return v.isNull() ? QDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// A few rows the copy must carry over.
bool NapuniPodatke(const QString &conn)
{
    // The second firm is there to show that only the lowest number gets the backup date. The names
    // carry letters outside ASCII, so a copy that spoils the encoding differs from its source.
    return TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO CONFIG (BROJPODUZECA, NazivFirme) VALUES (2, 'Druga firma d.o.o.')"))
        && TestBaza::Izvrši(conn, QStringLiteral("UPDATE CONFIG SET NazivFirme = ? WHERE BROJPODUZECA = 1"), {QStringLiteral("Šećer i čaj d.d.")})
        && TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1) VALUES (1, 'Đurđa'), (2, 'Žito'), (3, 'Ćevap')"));
}

// Rows of the copy, read straight from the file (read-only: the copy itself must stay as written).
QStringList RedoviDatoteke(const QString &datoteka, const QString &sql)
{
    QStringList redovi;
    {
        // The connection and its query live in an inner block because removeDatabase may only be
        // called once no object uses the connection any longer.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kopija"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        // The path is percent-encoded before the option is added, so a space becomes %20 and a
        // question mark in a name can't start the options early. With mode=ro SQLite doesn't
        // create a file that isn't there: opening fails instead of giving an empty database.
        db.setDatabaseName(QString::fromUtf8(QUrl::fromLocalFile(datoteka).toEncoded()) + QStringLiteral("?mode=ro"));
        if (!db.open())
            return {QStringLiteral("<ne otvara se>")};
        QSqlQuery q(db);
        // A marker row, not an empty list, tells a failed query apart from a table without rows.
        if (!q.exec(sql))
            return {QStringLiteral("<greška>")};
        while (q.next()) {
            QStringList polja;
            for (int i = 0; i < q.record().count(); ++i)
                polja << q.value(i).toString();
            redovi << polja.join(u'|');
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kopija"));
    return redovi;
}

QStringList RedoviBaze(const QString &conn, const QString &sql)
{
    // Builds the rows in the same form as RedoviDatoteke, fields joined by a bar as in "1|Đurđa",
    // so the two lists can be compared directly.
    cRadSaBazom b;
    Recordset rs;
    if (!b.OtvoriRecordset(conn, sql, rs))
        return {QStringLiteral("<greška>")};
    QStringList redovi;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList polja;
        for (int i = 0; i < rs.BrojPolja(); ++i)
            polja << rs.Polje(i).toString();
        redovi << polja.join(u'|');
    }
    return redovi;
}

QStringList DatotekeMape(const QString &mapa)
{
    // Hidden files count because the temporaries of a backup begin with a dot; without them a
    // leftover would go unnoticed. The order by name lets tests compare with a fixed list.
    return QDir(mapa).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray Sadržaj(const QString &datoteka)
{
    // A file that can't be opened gives the same empty result as an empty one. readAll reads to
    // the end and doesn't rely on the size, which matters for files under /proc that report a size
    // of 0.
    QFile f(datoteka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Files written since od into the folders that hold the password: a password file left behind.
QStringList DatotekeSLozinkom(const QStringList &mape, const QDateTime &od, const QByteArray &lozinka)
{
    QStringList nađene;
    // Looks at the files directly in each folder, not in subfolders, and skips those of 64 KB and
    // more, so large unrelated files aren't read.
    for (const QString &mapa : mape)
        for (const QFileInfo &fi : QDir(mapa).entryInfoList(QDir::Files | QDir::Hidden))
            if (fi.lastModified() >= od && fi.size() < 65536 && Sadržaj(fi.filePath()).contains(lozinka))
                nađene << fi.filePath();
    return nađene;
}

QByteArray IzProcesa(qint64 pid, const char *što)
{
    // Empty when the process has ended or its entry can't be read, so callers see such a process
    // as no match.
    return Sadržaj(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(što)));
}

// The pg_dump processes writing into mapa (a zombie has no command line and counts as gone).
QList<qint64> PgDumpUMapi(const QString &mapa)
{
    QList<qint64> pidovi;
    for (const QString &ime : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // /proc also holds entries that aren't processes; only names that convert to a number are
        // looked at.
        bool broj = false;
        const qint64 pid = ime.toLongLong(&broj);
        // comm ends in a newline, hence the trimming. In cmdline the arguments are separated by
        // zero bytes, but the target path lies whole within one of them, so a plain search for the
        // folder finds it.
        if (broj && IzProcesa(pid, "comm").trimmed() == "pg_dump"
            && QString::fromLocal8Bit(IzProcesa(pid, "cmdline")).contains(mapa))
            pidovi << pid;
    }
    return pidovi;
}

// pg_dump connections to the database of conn that wait for a table lock. Such a pg_dump has
// found its password and is the client itself: Debian's pg_dump is a Perl wrapper that execs it
// under the same process number, and in that exec the command line reads empty for a moment.
long PgDumpČekaBravu(const QString &conn)
{
    // The name orvedal is the application_name that the pg_dump arguments set, and
    // current_database() keeps out connections to other databases on the same server. The session
    // that holds the lock isn't waiting and so isn't counted.
    return TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                               "AND application_name = 'orvedal' AND wait_event_type = 'Lock'"));
}

// What a process reads as its password file: the target of PGPASSFILE in its environment.
QString DatotekaLozinkeProcesa(qint64 pid)
{
    // The entries of environ are separated by zero bytes, one NAME=value in each.
    for (const QByteArray &v : IzProcesa(pid, "environ").split('\0')) {
        if (!v.startsWith("PGPASSFILE="))
            continue;
        // "PGPASSFILE=" is 11 characters long, so the path starts at position 11. For process 1234
        // the step below turns /proc/self/fd/5 into /proc/1234/fd/5; left alone, self would mean
        // the test program.
        QString put = QString::fromLocal8Bit(v.mid(11));
        // /proc/self of the process itself.
        put.replace(QStringLiteral("/proc/self/"), QStringLiteral("/proc/%1/").arg(pid));
        // readlink doesn't end its result with a zero byte, so the length it returns is used. For
        // a path that is no link it returns -1 and the path itself is the answer, which lets the
        // caller tell an ordinary file from a memory file.
        char cilj[4096];
        const ssize_t n = ::readlink(QFile::encodeName(put).constData(), cilj, sizeof cilj - 1);
        return n > 0 ? QString::fromLocal8Bit(cilj, int(n)) : put;
    }
    return {};
}

// Holds a table of a PostgreSQL database locked, so that pg_dump waits in the middle of its copy.
class Zaključavanje {
public:
    explicit Zaključavanje(const QString &conn)
    {
        const ParametriVeze p = ParametriVeze::Iz(conn);
        QString greška;
        // A failed open or lock isn't reported here; it leaves m_drži false, and the test must ask
        // Drži() before it relies on the lock.
        if (PogonBaze::Za(p).Otvori(p, ime, 15, m_db, greška)) {
            QSqlQuery q(m_db);
            // PostgreSQL holds a table lock until its transaction ends, so BEGIN is left open on
            // purpose. ACCESS EXCLUSIVE is the mode that conflicts even with the ACCESS SHARE lock
            // pg_dump takes for reading.
            m_drži = q.exec(QStringLiteral("BEGIN")) && q.exec(QStringLiteral("LOCK TABLE KOMITENT IN ACCESS EXCLUSIVE MODE"));
        }
    }
    ~Zaključavanje()
    {
        if (m_db.isValid()) {
            // Ending the transaction releases the lock.
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
            m_db.close();
        }
        // The member is a handle to the connection too, so it is emptied before removeDatabase;
        // otherwise the connection would still be in use.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(ime);
    }
    bool Drži() const { return m_drži; }

private:
    const QString ime = QStringLiteral("zakljucavanje");
    QSqlDatabase m_db;
    bool m_drži = false;
};

// Ordered by key, because without ORDER BY neither engine promises the same order of rows in the
// source and in the copy.
const QString UpitKomitenata = QStringLiteral("SELECT SifKomit, ImeKomit1 FROM KOMITENT ORDER BY SifKomit");
const QString UpitFirmi = QStringLiteral("SELECT BROJPODUZECA, NazivFirme FROM CONFIG ORDER BY BROJPODUZECA");

} // namespace

class TestBackupBaze : public TestPrograma {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each of its data rows. A folder remembered
    // by an earlier test would change where the dialog starts and would spoil the checks that
    // nothing was remembered.
    void init()
    {
        Sat::Postavi(QDateTime(Danas, QTime(18, 30)));
        PostavkeKorisnika::Obriši(QStringLiteral("Dorvel"), QStringLiteral("Settings"), QStringLiteral("Direktorija BACKUP"));
    }

    // The embedded database: the copy is itself a database with the source's rows, named after
    // the database whatever name was typed; the next backup that keeps the old copies leaves
    // the previous file beside it under its date and time.
    void backupUgradjeneBaze()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY2(!conn.isEmpty(), qPrintable(TestBaza::ZadnjaGreška()));
        QVERIFY(NapuniPodatke(conn));
        const QString ime = ImeBaze(conn);
        QTemporaryDir korijen;
        // The space and the apostrophe would break a path put unquoted or unescaped into an SQL
        // statement or a URI.
        const QString mapa = korijen.path() + QStringLiteral("/backup s 'apostrofom'");
        QVERIFY(QDir().mkpath(mapa));
        const QString kopija = mapa + u'/' + ime + QStringLiteral(".dat");

        {
            SkriptiraniDijalozi dijalozi;
            SkriptiranePoruke poruke;
            dijalozi.DodajDatoteku(mapa + QStringLiteral("/drugo ime.dat"));
            // The question repeats the path as it was typed, while the success message must name
            // the file really written, which is called after the database.
            poruke.Očekuj(PitanjeBackupa(mapa + QStringLiteral("/drugo ime.dat")), Odgovor::Da);
            poruke.Očekuj(PitanjeStarihKopija, Odgovor::Da);
            poruke.Očekuj(UspjehBackupa(kopija));
            OpćeProcedure::BackupBaze(nullptr, conn, ime);
            QCOMPARE(poruke.Preostalo(), 0);
            QCOMPARE(poruke.Prikazane().at(0).ikona, Poruke::Ikona::Pitanje);
            // The preset answer is No although the script answers Yes: deleting the old copies has
            // to be a deliberate choice.
            QCOMPARE(poruke.Prikazane().at(1).zadani, Odgovor::Ne);
            QCOMPARE(poruke.Prikazane().at(2).ikona, Poruke::Ikona::Informacija);

            QCOMPARE(dijalozi.DatotečniUpiti().size(), 1);
            const auto &upit = dijalozi.DatotečniUpiti().first();
            QCOMPARE(upit.vrsta, ModalniPrikaz::DatotečniUpit::Vrsta::Spremi);
            QCOMPARE(upit.naslov, QStringLiteral("Izaberite uređaj i direktoriju gdje će se napraviti BACKUP baze podataka"));
            QCOMPARE(upit.filter, QStringLiteral("Backup datoteka (*.dat)"));
            QCOMPARE(upit.imeDatoteke, ime + QStringLiteral(".dat"));
            // init removed the remembered folder, so the dialog falls back to the home folder.
            QCOMPARE(upit.mapa, QDir::homePath());
        }
        // Nothing else in the folder: no file under the typed name, no temporary left.
        QCOMPARE(DatotekeMape(mapa), QStringList{ime + QStringLiteral(".dat")});
        QCOMPARE(RedoviDatoteke(kopija, UpitKomitenata), RedoviBaze(conn, UpitKomitenata));
        QCOMPARE(RedoviDatoteke(kopija, UpitFirmi), RedoviBaze(conn, UpitFirmi));
        // The count is needed beside the comparison above: if both reads failed, both lists would
        // hold the same "<greška>" row and compare equal.
        QCOMPARE(RedoviDatoteke(kopija, UpitKomitenata).size(), 3);
        QCOMPARE(RedoviDatoteke(kopija, QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
        // A copy in WAL mode would need companion files beside it when opened; in delete mode it
        // stands as a single file.
        QCOMPARE(RedoviDatoteke(kopija, QStringLiteral("PRAGMA journal_mode")), QStringList{QStringLiteral("delete")});
        // The day on the firm with the lowest number; the folder remembered with its separator.
        QCOMPARE(DatumBackupa(conn, 1), Danas);
        // Firm 2 exists but must stay without a date.
        QCOMPARE(DatumBackupa(conn, 2), QDate());
        // Read with the keys in lower case, so this also checks that the case of the keys doesn't
        // matter.
        QCOMPARE(PostavkeKorisnika::Pročitaj(QStringLiteral("dorvel"), QStringLiteral("settings"), QStringLiteral("direktorija backup")),
                 mapa + u'/');

        // Keeping the old copies: the previous file stays under its own date and time.
        {
            // The file gets a known time, 13 March 2025 at 09:08:07, from which the name with
            // _20250313_090807 expected below follows.
            QFile f(kopija);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime(QDate(2025, 3, 13), QTime(9, 8, 7)), QFileDevice::FileModificationTime));
        }
        // A fourth row tells the two files apart afterwards: the new copy holds 4 rows, the one
        // kept under its date 3.
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1) VALUES (4, 'Novi')")));
        {
            SkriptiraniDijalozi dijalozi;
            SkriptiranePoruke poruke;
            dijalozi.DodajDatoteku(mapa + u'/' + ime + QStringLiteral(".dat"));
            poruke.Očekuj(PitanjeBackupa(kopija), Odgovor::Da);
            poruke.Očekuj(PitanjeStarihKopija, Odgovor::Ne);
            poruke.Očekuj(UspjehBackupa(kopija));
            OpćeProcedure::BackupBaze(nullptr, conn, ime);
            QCOMPARE(poruke.Preostalo(), 0);
            // The dialog starts in the folder used last.
            QCOMPARE(dijalozi.DatotečniUpiti().first().mapa, mapa);
        }
        const QString stara = ime + QStringLiteral("_20250313_090807.dat");
        QCOMPARE(DatotekeMape(mapa), QStringList({ime + QStringLiteral(".dat"), stara}));
        QCOMPARE(RedoviDatoteke(kopija, UpitKomitenata).size(), 4);
        QCOMPARE(RedoviDatoteke(mapa + u'/' + stara, UpitKomitenata).size(), 3);
    }

    // Cancel in the file dialog or No to the question: nothing written, nothing recorded.
    void odustajanje_data()
    {
        QTest::addColumn<bool>("odustaoUDijalogu");
        QTest::newRow("odustao u dijalogu") << true;
        QTest::newRow("ne na pitanje") << false;
    }
    void odustajanje()
    {
        QFETCH(bool, odustaoUDijalogu);
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY2(!conn.isEmpty(), qPrintable(TestBaza::ZadnjaGreška()));
        QTemporaryDir mapa;
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        if (odustaoUDijalogu) {
            // An empty name stands for a cancelled dialog. No question is scripted, because the
            // backup has to stop before it asks one.
            dijalozi.DodajDatoteku(QString());
        } else {
            dijalozi.DodajDatoteku(mapa.path() + QStringLiteral("/x.dat"));
            poruke.Očekuj(PitanjeBackupa(mapa.path() + QStringLiteral("/x.dat")), Odgovor::Ne);
        }
        OpćeProcedure::BackupBaze(nullptr, conn, ImeBaze(conn));
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(DatotekeMape(mapa.path()), QStringList());
        QCOMPARE(DatumBackupa(conn, 1), QDate());
        // The folder is remembered only by a backup that was made, not by choosing one in the
        // dialog.
        QVERIFY(!PostavkeKorisnika::Postoji(QStringLiteral("Dorvel"), QStringLiteral("Settings"), QStringLiteral("Direktorija BACKUP")));
    }

    // A copy that fails leaves the previous file as it was and no temporary, says so twice,
    // and records nothing.
    void neuspjeliBackup()
    {
        QTemporaryDir mapa;
        // A connection string for an embedded database that doesn't exist, so it is the source
        // that fails here.
        const QString conn = TestBaza::UgrađenaBaza(QStringLiteral("nema_je"));
        const QString stara = mapa.path() + QStringLiteral("/nema_je.dat");
        {
            QFile f(stara);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("prethodna kopija");
        }
        {
            SkriptiraniDijalozi dijalozi;
            SkriptiranePoruke poruke;
            dijalozi.DodajDatoteku(stara);
            poruke.Očekuj(PitanjeBackupa(stara), Odgovor::Da);
            // The answer is Yes to deleting old copies, and still the previous file must survive:
            // it may go only once the new copy is complete.
            poruke.Očekuj(PitanjeStarihKopija, Odgovor::Da);
            poruke.Očekuj(QStringLiteral("Desila se greška: Baza podataka \"nema_je\" ne postoji."));
            poruke.Očekuj(NeuspjehBackupa);
            OpćeProcedure::BackupBaze(nullptr, conn, QStringLiteral("nema_je"));
            QCOMPARE(poruke.Preostalo(), 0);
            // The first report carries the error text and no icon, the closing one the error icon.
            QCOMPARE(poruke.Prikazane().at(2).ikona, Poruke::Ikona::Nema);
            QCOMPARE(poruke.Prikazane().at(3).ikona, Poruke::Ikona::Greška);
        }
        QCOMPARE(DatotekeMape(mapa.path()), QStringList{QStringLiteral("nema_je.dat")});
        QCOMPARE(Sadržaj(stara), QByteArray("prethodna kopija"));

        // A folder that is gone: the date stays unwritten, the folder unremembered.
        const QString postoji = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY2(!postoji.isEmpty(), qPrintable(TestBaza::ZadnjaGreška()));
        // Here the source is sound and the target folder was never created, so the failure comes
        // from the writing side.
        const QString nestala = mapa.path() + QStringLiteral("/nestala/x.dat");
        {
            SkriptiraniDijalozi dijalozi;
            SkriptiranePoruke poruke;
            dijalozi.DodajDatoteku(nestala);
            poruke.Očekuj(PitanjeBackupa(nestala), Odgovor::Da);
            poruke.Očekuj(PitanjeStarihKopija, Odgovor::Ne);
            // This message takes an answer without a given text, as its wording after the prefix
            // depends on the system; the prefix is checked below. Index 2 is right because the two
            // questions come first.
            poruke.Odgovori();
            poruke.Očekuj(NeuspjehBackupa);
            OpćeProcedure::BackupBaze(nullptr, postoji, ImeBaze(postoji));
            QCOMPARE(poruke.Preostalo(), 0);
            QVERIFY(poruke.Tekstovi().at(2).startsWith(QStringLiteral("Desila se greška: ")));
        }
        QCOMPARE(DatumBackupa(postoji, 1), QDate());
        QVERIFY(!PostavkeKorisnika::Postoji(QStringLiteral("Dorvel"), QStringLiteral("Settings"), QStringLiteral("Direktorija BACKUP")));
    }

    // A day that can't be written (no firm row to hold it): said after the copy, and the
    // folder is not remembered either.
    void datumNijeZapisan_data() { TestBaza::DodajPogone(); }
    void datumNijeZapisan()
    {
        NOVA_BAZA(conn);
        // Without a row in CONFIG there is no firm with the lowest number to carry the date,
        // though the database can still be copied.
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("DELETE FROM CONFIG")));
        const QString ime = ImeBaze(conn);
        QTemporaryDir mapa;
        const QString kopija = mapa.path() + u'/' + ime + QStringLiteral(".dat");
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        dijalozi.DodajDatoteku(kopija);
        poruke.Očekuj(PitanjeBackupa(kopija), Odgovor::Da);
        poruke.Očekuj(PitanjeStarihKopija, Odgovor::Da);
        // The unwritten date is reported first and doesn't undo the copy, so the success message
        // still follows.
        poruke.Očekuj(QStringLiteral("Desila se greška: Ne postoji nijedna firma u kojoj bi se zapisao datum backup-a."));
        poruke.Očekuj(UspjehBackupa(kopija));
        OpćeProcedure::BackupBaze(nullptr, conn, ime);
        QCOMPARE(poruke.Preostalo(), 0);
        QVERIFY(QFile::exists(kopija));
        QVERIFY(!PostavkeKorisnika::Postoji(QStringLiteral("Dorvel"), QStringLiteral("Settings"), QStringLiteral("Direktorija BACKUP")));
    }

    // A database name that would lead out of the chosen folder is refused before anything opens.
    void imeBazeNijePutanja()
    {
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        // The file is named after the database, so "../van" would put it beside the chosen folder
        // and not in it. No file dialog is scripted: the name has to be refused before one
        // appears.
        poruke.Očekuj(QStringLiteral("Desila se greška: Neispravno ime baze podataka: ../van"));
        OpćeProcedure::BackupBaze(nullptr, TestBaza::UgrađenaBaza(QStringLiteral("x")), QStringLiteral("../van"));
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(poruke.Prikazane().first().naslov, QStringLiteral("Greška"));
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
    }

    // PostgreSQL: a custom-format dump that pg_restore reads back into a database with the same
    // rows; the password never on pg_dump's command line, its private file gone afterwards.
    void backupPostgreSQL()
    {
        if (!TestBaza::PostgresDostupan())
            QSKIP("PostgreSQL not given (ORVEDAL_TEST_PG_HOST)");
        const QString conn = TestBaza::NovaBaza(QStringLiteral("postgresql"));
        QVERIFY2(!conn.isEmpty(), qPrintable(TestBaza::ZadnjaGreška()));
        QVERIFY(NapuniPodatke(conn));
        const QString ime = ImeBaze(conn);
        QTemporaryDir mapa;
        const QString kopija = mapa.path() + u'/' + ime + QStringLiteral(".dat");
        // Two seconds earlier than now, which leaves room for file times that are coarser than the
        // clock; a password file written at once would otherwise be passed over.
        const QDateTime početak = QDateTime::currentDateTime().addSecs(-2);
        {
            SkriptiraniDijalozi dijalozi;
            SkriptiranePoruke poruke;
            dijalozi.DodajDatoteku(kopija);
            poruke.Očekuj(PitanjeBackupa(kopija), Odgovor::Da);
            poruke.Očekuj(PitanjeStarihKopija, Odgovor::Da);
            poruke.Očekuj(UspjehBackupa(kopija));
            OpćeProcedure::BackupBaze(nullptr, conn, ime);
            QCOMPARE(poruke.Preostalo(), 0);
        }
        QCOMPARE(DatotekeMape(mapa.path()), QStringList{ime + QStringLiteral(".dat")});
        QCOMPARE(DatumBackupa(conn, 1), Danas);
        // Looks in the temporary folder and in the target folder for a file of this run that
        // contains the password. An empty list means none was left.
        QCOMPARE(DatotekeSLozinkom({QDir::tempPath(), mapa.path()}, početak, ParametriVeze::Iz(conn).lozinka.toUtf8()), QStringList());

        QString pgRestore = QStandardPaths::findExecutable(QStringLiteral("pg_restore"));
        // Used when pg_restore isn't on the search path.
        if (pgRestore.isEmpty())
            pgRestore = QStringLiteral("/usr/lib/postgresql/15/bin/pg_restore");
        QProcess popis;
        // With --list pg_restore only prints the table of contents of the dump and needs no
        // database, so this already proves that the file has the custom format.
        popis.start(pgRestore, {QStringLiteral("--list"), kopija});
        QVERIFY(popis.waitForFinished(60000));
        QCOMPARE(popis.exitCode(), 0);
        const QString sadržaj = QString::fromUtf8(popis.readAllStandardOutput());
        // The table name is in lower case because PostgreSQL folds unquoted names.
        QVERIFY2(sadržaj.contains(QStringLiteral("TABLE DATA public komitent")), qPrintable(sadržaj));

        // Restored into an empty database, it holds the source's rows.
        const QString prazna = TestBaza::NovaBaza(QStringLiteral("postgresql"), false);
        QVERIFY2(!prazna.isEmpty(), qPrintable(TestBaza::ZadnjaGreška()));
        const ParametriVeze p = ParametriVeze::Iz(prazna);
        QProcess vraćanje;
        QProcessEnvironment okolina = QProcessEnvironment::systemEnvironment();
        // The password goes through the environment of the child, since --no-password or a prompt
        // wouldn't serve an unattended run and an argument would be visible to other processes.
        okolina.insert(QStringLiteral("PGPASSWORD"), p.lozinka);
        vraćanje.setProcessEnvironment(okolina);
        // By default pg_restore carries on after an error; with --exit-on-error the first one ends
        // it. --no-owner keeps it from setting the owners recorded in the dump.
        vraćanje.start(pgRestore, {QStringLiteral("--no-owner"), QStringLiteral("--exit-on-error"), QStringLiteral("-h"), p.host,
                                   QStringLiteral("-p"), QString::number(p.port), QStringLiteral("-U"), p.korisnik,
                                   QStringLiteral("-d"), p.baza, kopija});
        QVERIFY(vraćanje.waitForFinished(60000));
        QVERIFY2(vraćanje.exitCode() == 0, vraćanje.readAllStandardError().constData());
        QCOMPARE(RedoviBaze(prazna, UpitKomitenata), RedoviBaze(conn, UpitKomitenata));
        QCOMPARE(RedoviBaze(prazna, UpitFirmi), RedoviBaze(conn, UpitFirmi));
    }

    // A backup killed in the middle of its copy: pg_dump ends with it, no password file stays
    // (pg_dump reads its password from a memory file), and what the copy left in the folder, the
    // embedded copy's journal included, goes at the next backup.
    void prekinutiBackup_data() { TestBaza::DodajPogone(); }
    void prekinutiBackup()
    {
        QFETCH(QString, pogon);
        NOVA_BAZA(conn);
        const bool ugrađena = pogon == QLatin1String("sqlite");
        const QString ime = ImeBaze(conn);
        QTemporaryDir mapa;
        const QString kopija = mapa.path() + u'/' + ime + QStringLiteral(".dat");
        const QDateTime početak = QDateTime::currentDateTime().addSecs(-2);
        // Optional because only PostgreSQL needs the lock, and because it must be released before
        // the test ends, ahead of the second backup.
        std::optional<Zaključavanje> zaključavanje;
        if (!ugrađena) {
            // Taken before the copying process starts, so pg_dump is certain to meet it.
            zaključavanje.emplace(conn);
            QVERIFY(zaključavanje->Drži());
        }
        // Whatever fails, no pg_dump of this test outlives it.
        const auto počisti = qScopeGuard([&] {
            // A failed check returns from the middle of the test, and the guard runs then too.
            // Being declared after mapa it runs before the folder is removed.
            for (qint64 pid : PgDumpUMapi(mapa.path()))
                ::kill(pid_t(pid), SIGKILL);
        });

        QProcess kopiranje;
        kopiranje.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList argumenti{conn, kopija};
        if (ugrađena)
            argumenti << QStringLiteral("--stani-na-dnevniku");
        kopiranje.start(QStringLiteral(PROGRAM_PREKINUTE_KOPIJE), argumenti);
        QVERIFY(kopiranje.waitForStarted());
        // Kept now, because processId() gives 0 once the process has ended, and the names of the
        // leftovers are checked against this number.
        const qint64 pid = kopiranje.processId();
        if (ugrađena) {
            QByteArray izlaz; // QTRY evaluates its condition once more after success
            QTRY_VERIFY_WITH_TIMEOUT((izlaz += kopiranje.readAllStandardOutput()).contains("dnevnik"), 30000);
            const QStringList ostaci = DatotekeMape(mapa.path());
            // The temporary copy and its journal. The shorter name sorts first, so entry 1 must be
            // entry 0 with "-journal" added.
            QCOMPARE(ostaci.size(), 2);
            QVERIFY2(ostaci.at(1) == ostaci.at(0) + QStringLiteral("-journal"), qPrintable(ostaci.join(u' ')));
        } else {
            // Looked for only once it waits on the lock: before that it may still be the wrapper.
            QTRY_COMPARE_WITH_TIMEOUT(PgDumpČekaBravu(conn), 1L, 30000);
            const QList<qint64> pgDump = PgDumpUMapi(mapa.path());
            QCOMPARE(pgDump.size(), 1);
            const QString lozinka = DatotekaLozinkeProcesa(pgDump.first());
            // The link of a memory file reads "/memfd:" and a name. Such a file has no entry in a
            // folder, so a killed backup can't leave it behind.
            QVERIFY2(lozinka.startsWith(QStringLiteral("/memfd:")), qPrintable(lozinka));
        }
        // On Unix this sends SIGKILL, which the process can't catch, so none of its own cleaning
        // up runs.
        kopiranje.kill();
        QVERIFY(kopiranje.waitForFinished());

        // The lock is still held at this point, so pg_dump can't have gone by finishing its work;
        // it has to end because its parent did.
        QTRY_VERIFY_WITH_TIMEOUT(PgDumpUMapi(mapa.path()).isEmpty(), 10000);
        if (!ugrađena)
            QCOMPARE(DatotekeSLozinkom({QDir::tempPath(), mapa.path()}, početak, ParametriVeze::Iz(conn).lozinka.toUtf8()),
                     QStringList());
        const QStringList ostaci = DatotekeMape(mapa.path());
        QVERIFY(!ostaci.isEmpty());
        // The leftovers carry the number of the killed process in their names, the mark by which
        // the next backup knows them as its to remove.
        for (const QString &ostatak : ostaci)
            QVERIFY2(ostatak.startsWith(KopijaBaze::PrefiksPrivremene(pid)), qPrintable(ostatak));
        // Released before the next copy, which would otherwise wait on the same lock.
        zaključavanje.reset();

        const Greška greška = KopijaBaze::Napravi(conn, kopija, false);
        QVERIFY2(greška.Uspjeh(), qPrintable(greška.tekst));
        QCOMPARE(DatotekeMape(mapa.path()), QStringList{ime + QStringLiteral(".dat")});
    }

    // Only this machine's temporaries of programs that no longer run go; a running program's
    // (this one, or another user's) and another machine's stay, as does everything else.
    void napustenePrivremene()
    {
        QProcess kratki;
        kratki.start(QStringLiteral("true"), QStringList());
        QVERIFY(kratki.waitForStarted());
        const qint64 mrtav = kratki.processId();
        // Waiting for the end also clears the finished process from the process table; until then
        // its number would still be taken.
        QVERIFY(kratki.waitForFinished());

        QTemporaryDir mapa;
        const QString mrtva = KopijaBaze::PrefiksPrivremene(mrtav) + QStringLiteral("b.dat.AAAAAA");
        // In turn: a temporary of this running program, one of process 1, one with a dead number
        // but from another machine, a hidden file without the prefix, and a finished copy.
        const QStringList ostaju{KopijaBaze::PrefiksPrivremene(QCoreApplication::applicationPid()) + QStringLiteral("b.dat.BBBBBB"),
                                 KopijaBaze::PrefiksPrivremene(1) + QStringLiteral("b.dat.CCCCCC"),
                                 QStringLiteral(".orvedal-kopija-drugi-stroj@%1-b.dat.DDDDDD").arg(mrtav),
                                 QStringLiteral(".b.dat.EEEEEE"), QStringLiteral("b.dat")};
        for (const QString &ime : ostaju + QStringList{mrtva, mrtva + QStringLiteral("-journal")}) {
            QFile f(mapa.path() + u'/' + ime);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        KopijaBaze::ObrišiNapuštenePrivremene(mapa.path());
        // Sorted because DatotekeMape returns the names in order, while the list above is grouped
        // by case.
        QStringList očekivane = ostaju;
        očekivane.sort();
        QCOMPARE(DatotekeMape(mapa.path()), očekivane);
    }

    void pgDumpBezLozinkeUArgumentima()
    {
        // The server and its port are separated by a comma, which gives host db.primjer and port
        // 5433. The database name keeps its own "=" and apostrophe, since only the first "=" of a
        // part separates key from value.
        const ParametriVeze p = ParametriVeze::Iz(QStringLiteral(
            "Provider=SQLOLEDB.1;Data Source=db.primjer,5433;Initial Catalog=baza=x' y;User ID=sa;Password=tajna:lo\\zinka"));
        QVERIFY(p.ispravni);
        const QStringList argumenti = PogonPostgreSQL::ArgumentiPgDump(p, QStringLiteral("/tmp/k.dat"));
        for (const QString &a : argumenti)
            QVERIFY2(!a.contains(QStringLiteral("tajna")), qPrintable(a));
        // A name with "=" or an apostrophe stays one quoted database name, not connection options.
        QVERIFY(argumenti.contains(QStringLiteral("--dbname=host='db.primjer' port=5433 user='sa' dbname='baza=x\\' y' "
                                                  "connect_timeout=15 application_name=orvedal")));
        QVERIFY(argumenti.contains(QStringLiteral("--format=custom")));
        // With this option pg_dump fails when it has no password instead of waiting at a prompt
        // that nobody answers.
        QVERIFY(argumenti.contains(QStringLiteral("--no-password")));
    }

    // The reminder at exit, on both engines: it reads the firm with the lowest number (firm 2
    // carries today's date and must not count).
    void podsjetnik_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<bool>("vidljiva");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<bool>("pita");
        QTest::addColumn<bool>("odgovorDa");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            // The return type is written out because a lambda would otherwise return a copy of
            // QTestData, and the values have to go into the row that was added.
            auto red = [pogon](const char *ime) -> QTestData & { return QTest::addRow("%s: %s", pogon, ime); };
            red("stavka skrivena") << QString::fromLatin1(pogon) << false << Danas.addDays(-1) << false << true;
            red("danas") << QString::fromLatin1(pogon) << true << Danas << false << true;
            red("sutra") << QString::fromLatin1(pogon) << true << Danas.addDays(1) << false << true;
            red("jucer, da") << QString::fromLatin1(pogon) << true << Danas.addDays(-1) << true << true;
            red("jucer, ne") << QString::fromLatin1(pogon) << true << Danas.addDays(-1) << true << false;
            // An invalid date stands for a firm that has had no backup; it is written as NULL and
            // must lead to the question.
            red("nikad") << QString::fromLatin1(pogon) << true << QDate() << true << true;
        }
    }
    void podsjetnik()
    {
        QFETCH(bool, vidljiva);
        QFETCH(QDate, datum);
        QFETCH(bool, pita);
        QFETCH(bool, odgovorDa);
        NOVA_BAZA(conn);
        // If firm 2 were read, its date of today would silence the question and the rows for
        // yesterday would fail.
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO CONFIG (BROJPODUZECA, datumbackupa) VALUES (2, ?)"), {Danas}));
        // The empty value still carries the type QDate, so it is bound as a NULL date and not as a
        // value without a type.
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("UPDATE CONFIG SET datumbackupa = ? WHERE BROJPODUZECA = 1"),
                                 {datum.isValid() ? QVariant(datum) : QVariant(QMetaType::fromType<QDate>())}));
        SkriptiranePoruke poruke;
        if (pita)
            poruke.Očekuj(QStringLiteral("Zadnji put ste arhivirali bazu podataka ")
                              + LokalPrograma::Datum(datum)
                              + QStringLiteral(". Strogo se preporučuje često kopiranje (Backup) podataka !\n\n"
                                               "Želite li sada napraviti BACKUP podataka ?"),
                          odgovorDa ? Odgovor::Da : Odgovor::Ne);
        // True only when the question was due and answered with Yes, which holds for "jucer, da"
        // and "nikad"; with "jucer, ne" the question appears but the result is false.
        QCOMPARE(OpćeProcedure::PodsjetnikZaBackup(vidljiva, conn), pita && odgovorDa);
        QCOMPARE(poruke.Preostalo(), 0);
        if (pita)
            QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Pitanje);
    }

    // A database the reminder can't read stops nothing: no question, the exit goes on.
    void podsjetnikBezBaze()
    {
        SkriptiranePoruke poruke;
        // No answer is scripted, since an unreadable database must lead to false without a
        // message.
        QVERIFY(!OpćeProcedure::PodsjetnikZaBackup(true, TestBaza::NepostojećaBaza()));
        QCOMPARE(poruke.Prikazane().size(), 0);
    }

    // The long-running statement routine: done, refused with the error text, stopped by its time-out.
    void sqlSaTimeoutom_data() { TestBaza::DodajPogone(); }
    void sqlSaTimeoutom()
    {
        QFETCH(QString, pogon);
        NOVA_BAZA(conn);
        SkriptiranePoruke poruke;
        QVERIFY(OpćeProcedure::IzvršiSQLSaTimeoutom(conn, QStringLiteral("UPDATE CONFIG SET NazivFirme = 'Dugo'"), 300));
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT NazivFirme FROM CONFIG WHERE BROJPODUZECA = 1")).toString(),
                 QStringLiteral("Dugo"));
        QCOMPARE(poruke.Prikazane().size(), 0);

        poruke.Odgovori();
        // The table doesn't exist, so the engine refuses the statement at once, well within the
        // limit of 300.
        QVERIFY(!OpćeProcedure::IzvršiSQLSaTimeoutom(conn, QStringLiteral("UPDATE NEPOSTOJECA SET x = 1"), 300));
        QVERIFY(poruke.Tekstovi().value(0).startsWith(QStringLiteral("Desila se greška: ")));
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Nema);

        poruke.Odgovori();
        // Both statements outlast the limit: the recursion has no end condition, and the sleep
        // takes 30 seconds.
        const QString dugo = pogon == QLatin1String("sqlite")
            ? QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c")
            : QStringLiteral("SELECT pg_sleep(30)");
        QElapsedTimer sat;
        sat.start();
        QVERIFY(!OpćeProcedure::IzvršiSQLSaTimeoutom(conn, dugo, 1));
        // Ten seconds leaves a slow machine room but is well short of the 30 of pg_sleep, so a
        // pass means the limit ended the statement and not its own completion.
        QVERIFY2(sat.elapsed() < 10000, qPrintable(QString::number(sat.elapsed())));
        // One message for the refused statement and one for the time-out; the successful one
        // showed none.
        QCOMPARE(poruke.Prikazane().size(), 2);
        QCOMPARE(poruke.Preostalo(), 0);

        // An empty connection string fails like any other.
        poruke.Odgovori();
        QVERIFY(!OpćeProcedure::IzvršiSQLSaTimeoutom(QString(), QStringLiteral("SELECT 1"), 300));
        QCOMPARE(poruke.Preostalo(), 0);
    }
};

QTEST_MAIN(TestBackupBaze)
#include "tst_backupbaze.moc"
