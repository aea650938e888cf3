#include "TestBaza.h"
#include "Dijalekt.h"
#include "ParametriVeze.h"
#include "PostavkeKorisnika.h"
#include "RadSaBazom.h"
#include "SistemskePostavke.h"
#include "StrukturaBaze.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {
QString g_greška;
int g_broj = 0;

QString PgConn(const QString &baza)
{
    const QString host = qEnvironmentVariable("ORVEDAL_TEST_PG_HOST");
    const QString port = qEnvironmentVariable("ORVEDAL_TEST_PG_PORT", QStringLiteral("5432"));
    return QStringLiteral("Provider=SQLOLEDB.1;Data Source=%1,%2;Initial Catalog=%3;User ID=%4;Password=\"%5\"")
        .arg(host, port, baza, qEnvironmentVariable("ORVEDAL_TEST_PG_USER", QStringLiteral("sa")),
             qEnvironmentVariable("ORVEDAL_TEST_PG_PASSWORD").replace('"', QStringLiteral("\"\"")));
}
} // namespace

namespace TestBaza {

void DodajPogone()
{
    QTest::addColumn<QString>("pogon");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgresql") << QStringLiteral("postgresql");
}

bool PostgresDostupan()
{
    return !qEnvironmentVariable("ORVEDAL_TEST_PG_HOST").isEmpty();
}

QString ZadnjaGreška()
{
    return g_greška;
}

QString UgrađenaBaza(const QString &ime)
{
    return QStringLiteral("Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=%1;User ID=sa;Password=").arg(ime);
}

QString NepostojećaBaza()
{
    return UgrađenaBaza(QStringLiteral("nema_je"));
}

QPair<QString, QString> ServerIBaza(const QString &conn)
{
    const ParametriVeze p = ParametriVeze::Iz(conn);
    return {p.izvor, p.baza};
}

bool Izvrši(const QString &conn, const QString &sql, const QVariantList &parametri)
{
    cRadSaBazom b;
    if (b.IzvršiSQL(conn, sql, parametri))
        return true;
    QTest::qFail(qPrintable(sql + QStringLiteral(": ") + b.OpisGreške()), __FILE__, __LINE__);
    return false;
}

bool IzvršiUDrugomProcesu(const QString &conn, const QString &sql)
{
    const ParametriVeze p = ParametriVeze::Iz(conn);
    QProcess klijent;
    if (p.pogon == Pogon::SQLite) {
        klijent.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), QStringLiteral("-cmd"), QStringLiteral(".timeout 10000"),
                                                   p.datoteka, sql});
    } else {
        QProcessEnvironment okolina = QProcessEnvironment::systemEnvironment();
        okolina.insert(QStringLiteral("PGPASSWORD"), p.lozinka);
        klijent.setProcessEnvironment(okolina);
        klijent.start(QStringLiteral("psql"), {QStringLiteral("-qX"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                                QStringLiteral("-h"), p.host, QStringLiteral("-p"), QString::number(p.port),
                                                QStringLiteral("-U"), p.korisnik, QStringLiteral("-d"), p.baza,
                                                QStringLiteral("-c"), sql});
    }
    const bool gotov = klijent.waitForFinished(30000);
    if (gotov && klijent.exitStatus() == QProcess::NormalExit && klijent.exitCode() == 0)
        return true;
    QTest::qFail(qPrintable(sql + QStringLiteral(": ") + klijent.errorString() + u' '
                            + QString::fromLocal8Bit(klijent.readAllStandardError())),
                 __FILE__, __LINE__);
    return false;
}

bool PromijeniTipStupca(const QString &conn, const QString &tablica, const QString &stupac, const QString &tip)
{
    return IzvršiUDrugomProcesu(conn, ParametriVeze::Iz(conn).pogon == Pogon::SQLite
                                          ? QStringLiteral("ALTER TABLE %1 ADD COLUMN Novi%2 %3").arg(tablica, stupac, tip)
                                          : QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3").arg(tablica, stupac, tip));
}

QVariant Vrijednost(const QString &conn, const QString &sql, const QVariantList &parametri)
{
    cRadSaBazom b;
    Recordset rs;
    if (!b.OtvoriRecordset(conn, sql, rs, -1, 0, parametri) || rs.RecordCount() == 0)
        return QVariant();
    rs.MoveFirst();
    return rs.Polje(0);
}

long Broj(const QString &conn, const QString &sql, const QVariantList &parametri)
{
    cRadSaBazom b;
    Recordset rs;
    if (!b.OtvoriRecordset(conn, sql, rs, -1, 0, parametri))
        return -1;
    return rs.Polje(0).toLongLong();
}

void DodajPravo(const QString &conn, const QString &operater, const QString &program, const QString &pravo, int dozvoljeno)
{
    Izvrši(conn, QStringLiteral("INSERT INTO PRAVA (OPERATER, PROGRAM, PRAVO, DOZVOLJENO) VALUES (?, ?, ?, ?)"),
           {operater, program, pravo, dozvoljeno});
}

void Odbijaj(const QString &conn, const QString &naredba, const QString &tablica, const QString &razlog)
{
    const QString ime = QStringLiteral("odbij_") + naredba.toLower() + u'_' + tablica.toLower();
    if (ParametriVeze::Iz(conn).pogon == Pogon::SQLite) {
        Izvrši(conn, QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, %4); END")
                         .arg(ime, naredba, tablica, Dijalekt::Literal(razlog)));
        return;
    }
    Izvrši(conn, QStringLiteral("CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION %2; END $$ LANGUAGE plpgsql")
                     .arg(ime, Dijalekt::Literal(razlog)));
    Izvrši(conn, QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()").arg(ime, naredba, tablica));
}

QString PokvariStrukturu(const QString &conn, const QString &kako)
{
    if (kako == QLatin1String("novija"))
        Izvrši(conn, QStringLiteral("INSERT INTO DBVERZIJA (Podsustav, Verzija) VALUES ('Jezgra', 999)"));
    else // a creation cut short before the documents' tables: no mark, one owner missing
        Izvrši(conn, QStringLiteral("DELETE FROM DBVERZIJA WHERE Podsustav IN ('*Stvorena*', 'Dokumenti')"));
    cRadSaBazom b;
    return StrukturaBaze::Uskladi(b, conn).tekst;
}

void DodajPogoneIKvarove()
{
    QTest::addColumn<QString>("pogon");
    QTest::addColumn<QString>("kvar");
    for (const char *pogon : {"sqlite", "postgresql"})
        for (const char *kvar : {"novija", "nedovrsena"})
            QTest::addRow("%s %s", pogon, kvar) << QString::fromLatin1(pogon) << QString::fromLatin1(kvar);
}

QString PostgresBaza(const QString &ime)
{
    return PgConn(ime);
}

void SpremiServerIBazu(const QString &server, const QString &baza)
{
    PostavkeKorisnika::Spremi(QStringLiteral("Dorvel"), QStringLiteral("Settings"), QStringLiteral("MPSQLServera"), server);
    PostavkeKorisnika::Spremi(QStringLiteral("Dorvel"), QStringLiteral("Settings"), QStringLiteral("MPSQLBaze"), baza);
}

void ZadanaLozinkaIz(const QString &conn)
{
    SistemskePostavke::Spremi(QStringLiteral("Software/Dorvel"), QStringLiteral("ZadanaLozinkaBaze"), ParametriVeze::Iz(conn).lozinka);
}

QString NovaBaza(const QString &pogon, bool sStrukturom)
{
    // Databases of earlier runs stay on the server: a process id alone comes round again.
    static const quint32 pokretanje = QRandomGenerator::global()->generate();
    const QString ime = QStringLiteral("t_%1_%2_%3")
                            .arg(QCoreApplication::applicationPid())
                            .arg(pokretanje, 8, 16, QLatin1Char('0'))
                            .arg(++g_broj);
    if (pogon == QLatin1String("sqlite")) {
        const QString conn = UgrađenaBaza(ime);
        if (sStrukturom) {
            const Greška greška = StrukturaBaze::KreirajBazu(conn);
            g_greška = greška.tekst;
            return greška.Uspjeh() ? conn : QString();
        }
        const ParametriVeze p = ParametriVeze::Iz(conn);
        QDir().mkpath(p.mapa);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-nova"));
            db.setDatabaseName(p.datoteka);
            db.open();
            QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 0")); // writes the file
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test-nova"));
        return conn;
    }
    {
        cRadSaBazom admin;
        if (!admin.IzvršiSQL(PgConn(QStringLiteral("postgres")), QStringLiteral("CREATE DATABASE %1").arg(ime))) {
            g_greška = admin.OpisGreške();
            return QString();
        }
    }
    const QString conn = PgConn(ime);
    if (sStrukturom) {
        cRadSaBazom baza;
        const Greška greška = StrukturaBaze::Uskladi(baza, conn);
        g_greška = greška.tekst;
        if (greška.Postoji())
            return QString();
    }
    return conn;
}

} // namespace TestBaza
