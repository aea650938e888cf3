#include "OkolinaMjerenja.h"

#include "ParametriVeze.h"
#include "PosrednikSKasnjenjem.h"
#include "RadSaBazom.h"
#include "SqliteFunkcije.h"
#include "StrukturaBaze.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void Prekini(const QString &zašto)
{
    std::fprintf(stderr, "%s\n", qPrintable(zašto));
    std::exit(1);
}

QString PostgresConn(const QString &host, int port, const QString &baza)
{
    return QStringLiteral("Provider=SQLOLEDB.1;Data Source=%1,%2;Initial Catalog=%3;User ID=%4;Password=\"%5\"")
        .arg(host)
        .arg(port)
        .arg(baza, qEnvironmentVariable("ORVEDAL_TEST_PG_USER", QStringLiteral("sa")),
             qEnvironmentVariable("ORVEDAL_TEST_PG_PASSWORD").replace(u'"', QStringLiteral("\"\"")));
}

QString PgHost() { return qEnvironmentVariable("ORVEDAL_TEST_PG_HOST"); }
int PgPort()
{
    const int port = qEnvironmentVariableIntValue("ORVEDAL_TEST_PG_PORT");
    return port > 0 ? port : 5432;
}

bool Odabran(const char *ime)
{
    const QString odabir = qEnvironmentVariable("ORVEDAL_BENCH_POGONI");
    return odabir.isEmpty() || odabir.split(u',', Qt::SkipEmptyParts).contains(QLatin1String(ime), Qt::CaseInsensitive);
}

// Milliseconds a trivial statement takes on a plain connection to host:port (the median of
// many, so that a busy moment of the machine counts little).
double PovratnoPutovanje(const QString &host, int port)
{
    std::vector<qint64> ns;
    {
        ObičnaVeza v(PostgresConn(host, port, QStringLiteral("postgres")));
        QSqlQuery q(v.db());
        q.prepare(QStringLiteral("SELECT ?"));
        QElapsedTimer t;
        for (int i = 0; i < 301; ++i) {
            q.addBindValue(i);
            t.start();
            q.exec();
            ns.push_back(t.nsecsElapsed());
        }
    }
    std::nth_element(ns.begin(), ns.begin() + ns.size() / 2, ns.end());
    return double(ns[ns.size() / 2]) / 1e6;
}

} // namespace

namespace Mjerenje {

void PrivremeneMape(const QString &mapa)
{
    qputenv("ORVEDAL_DATA_DIR", mapa.toLocal8Bit());
    qputenv("ORVEDAL_CONFIG_DIR", (mapa + QStringLiteral("/postavke")).toLocal8Bit());
}

QList<PogonMjerenja> Pogoni()
{
    QList<PogonMjerenja> pogoni;
    if (Odabran("sqlite"))
        pogoni.append({QStringLiteral("SQLite"), false, QString(), 0});
    if (PgHost().isEmpty())
        return pogoni;
    if (Odabran("postgresql"))
        pogoni.append({QStringLiteral("PostgreSQL"), true, PgHost(), PgPort()});
    const double ms = qEnvironmentVariable("ORVEDAL_BENCH_KASNJENJE_MS").toDouble();
    if (ms > 0 && Odabran("kasnjenje")) {
        // One go-between for the whole bench, for as long as the process lives.
        static PosrednikSKašnjenjem posrednik;
        if (posrednik.Vrata() == 0) {
            QString greška;
            if (!posrednik.Pokreni(PgHost(), PgPort(), ms, greška))
                Prekini(QStringLiteral("the delaying go-between can't listen: ") + greška);
            // The go-between's own forwarding and a busy machine's late wake-ups cost time too:
            // the hold is set so that a round trip costs ms more than straight to the server.
            // A busy moment can spoil one measurement, so steps are damped and the hold that
            // came closest is kept.
            double drži = ms, izravno = 0, posredno = 0, najboljiDrži = ms, najbolje = -1;
            for (int pokušaj = 0; pokušaj < 8; ++pokušaj) {
                const double ravno = PovratnoPutovanje(PgHost(), PgPort());
                const double okolo = PovratnoPutovanje(QStringLiteral("127.0.0.1"), posrednik.Vrata());
                const double odstupanje = okolo - ravno - ms;
                if (najbolje < 0 || qAbs(odstupanje) < najbolje) {
                    najbolje = qAbs(odstupanje);
                    najboljiDrži = drži;
                    izravno = ravno;
                    posredno = okolo;
                }
                if (najbolje < 0.05 * ms)
                    break;
                drži = qBound(0.0, drži - 0.7 * odstupanje, ms);
                posrednik.PostaviKašnjenje(drži);
            }
            drži = najboljiDrži;
            posrednik.PostaviKašnjenje(drži);
            std::printf("(PostgreSQL through a go-between on 127.0.0.1:%d: a statement's round trip %.2f ms against %.2f ms "
                        "straight; each message held %.2f ms)\n",
                        posrednik.Vrata(), posredno, izravno, drži);
            std::fflush(stdout);
        }
        PogonMjerenja p{QStringLiteral("PostgreSQL +%1 ms").arg(ms), true, QStringLiteral("127.0.0.1"), posrednik.Vrata()};
        p.kašnjenje = true;
        pogoni.append(p);
    }
    return pogoni;
}

namespace {

BazaMjerenja NovaBaza(const PogonMjerenja &pogon, const QString &ime, bool sStrukturom, const QString &predložak)
{
    BazaMjerenja b;
    b.pogon = pogon;
    if (!pogon.postgres) {
        b.ime = ime;
        b.conn = b.connIzravno = QStringLiteral("Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=%1;User ID=sa;Password=").arg(ime);
    } else {
        // Databases of other runs may be on the same server.
        b.ime = QStringLiteral("bench_%1_%2_%3")
                    .arg(ime)
                    .arg(QCoreApplication::applicationPid())
                    .arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16, QLatin1Char('0'));
        b.conn = PostgresConn(pogon.host, pogon.port, b.ime);
        b.connIzravno = PostgresConn(PgHost(), PgPort(), b.ime);
    }
    if (sStrukturom) {
        if (const Greška g = StrukturaBaze::KreirajBazu(b.connIzravno); g.Postoji())
            Prekini(g.tekst);
        return b;
    }
    if (pogon.postgres) {
        cRadSaBazom server;
        const QString kopija = predložak.isEmpty() ? QString() : QStringLiteral(" TEMPLATE ") + predložak;
        if (!server.IzvršiSQL(PostgresConn(PgHost(), PgPort(), QStringLiteral("postgres")), QStringLiteral("CREATE DATABASE %1").arg(b.ime) + kopija))
            Prekini(server.OpisGreške());
    } else {
        ObičnaVeza v(b.conn); // the file appears with its first write
        QSqlQuery(v.db()).exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    }
    return b;
}

} // namespace

BazaMjerenja NovaBaza(const PogonMjerenja &pogon, const QString &ime, bool sStrukturom)
{
    return NovaBaza(pogon, ime, sStrukturom, QString());
}

BazaMjerenja Kopija(const BazaMjerenja &izvor, const QString &ime)
{
    if (!izvor.pogon.postgres) {
        BazaMjerenja b = izvor;
        b.ime = ime;
        b.conn = b.connIzravno = QStringLiteral("Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=%1;User ID=sa;Password=").arg(ime);
        const QString cilj = ParametriVeze::Iz(b.conn).datoteka;
        QFile::remove(cilj);
        if (!QFile::copy(ParametriVeze::Iz(izvor.conn).datoteka, cilj))
            Prekini(QStringLiteral("can't copy the database ") + izvor.ime);
        return b;
    }
    BazaMjerenja b = NovaBaza(izvor.pogon, ime, false, izvor.ime);
    return b;
}

void UkloniBazu(const BazaMjerenja &baza)
{
    if (!baza.pogon.postgres)
        return;
    cRadSaBazom server;
    // The program may still hold idle connections to it.
    if (!server.IzvršiSQL(PostgresConn(PgHost(), PgPort(), QStringLiteral("postgres")),
                          QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(baza.ime)))
        std::fprintf(stderr, "%s\n", qPrintable(server.OpisGreške()));
}

int Veličina(int puna)
{
    const double dio = qEnvironmentVariable("ORVEDAL_BENCH_DIO").toDouble();
    return dio > 0 && dio < 1 ? qMax(1, int(std::lround(puna * dio))) : puna;
}

int Krugova(int zadano)
{
    const int n = qEnvironmentVariableIntValue("ORVEDAL_BENCH_KRUGOVA");
    return n > 0 ? n : zadano;
}

void Ispiši(const QString &posao, const QString &pogon, double program, double obično, double cilj)
{
    std::printf("%s | %s | program %.1f ms | plain %.1f ms | ratio %.2f | target %s\n", qPrintable(posao), qPrintable(pogon),
                program, obično, obično > 0 ? program / obično : 0.0,
                cilj > 0 ? qPrintable(QString::number(cilj)) : "-");
    std::fflush(stdout);
}

} // namespace Mjerenje

ObičnaVeza::ObičnaVeza(const QString &connString)
    : m_ime(QStringLiteral("bench-obicna-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')))
{
    const ParametriVeze p = ParametriVeze::Iz(connString);
    if (!p.ispravni)
        Prekini(p.greška);
    if (p.pogon == Pogon::SQLite) {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_ime);
        m_db.setDatabaseName(p.datoteka);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
        m_početak = QStringLiteral("BEGIN IMMEDIATE");
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_ime);
        m_db.setHostName(p.host);
        m_db.setPort(p.port);
        m_db.setDatabaseName(p.baza);
        m_db.setUserName(p.korisnik);
        m_db.setPassword(p.lozinka);
        m_početak = QStringLiteral("BEGIN");
    }
    if (!m_db.open())
        Prekini(m_db.lastError().text());
    if (p.pogon == Pogon::SQLite) {
        // The settings of every embedded connection of the program, so that both sides check
        // the same references and keep a long transaction's pages in memory alike.
        SqliteFunkcije::Registriraj(m_db);
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        q.exec(QStringLiteral("PRAGMA cache_size = -65536"));
    }
}

ObičnaVeza::~ObičnaVeza()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_ime);
}
