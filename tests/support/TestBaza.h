#pragma once
// Database tests run on both engines: the embedded SQLite in the test's temporary data folder
// and, when ORVEDAL_TEST_PG_HOST is set (the CI always sets it), a fresh database on that
// PostgreSQL server. Use DodajPogone() in a _data() function and NOVA_BAZA in the test.
#include <QPair>
#include <QString>
#include <QVariant>
#include <QtTest>

namespace TestBaza {

void DodajPogone();
bool PostgresDostupan();
// Creates a fresh database on the engine ("sqlite" / "postgresql"), with the registered
// structure or empty; returns its connection string, "" on failure (ZadnjaGreška says why).
QString NovaBaza(const QString &pogon, bool sStrukturom = true);
QString ZadnjaGreška();
// Connection string of an embedded database by name (it need not exist).
QString UgrađenaBaza(const QString &ime);
// An embedded database that does not exist: every statement on it fails.
QString NepostojećaBaza();
// Server and database of a test database as a user types them ("(local)" or "host,port").
QPair<QString, QString> ServerIBaza(const QString &conn);

// Statements and look-ups of a test on its own database.
// Runs a statement that must succeed: a failure fails the running test, naming the statement
// and the error. True when it succeeded.
bool Izvrši(const QString &conn, const QString &sql, const QVariantList &parametri = {});
// The first column of the first row; null when there is no row or the query fails.
QVariant Vrijednost(const QString &conn, const QString &sql, const QVariantList &parametri = {});
// The first column of the first row as a number (0 without a row); -1 when the query fails.
long Broj(const QString &conn, const QString &sql, const QVariantList &parametri = {});
// Runs a statement as another workplace's program does: in a process of its own (the engine's
// command-line client), unseen by this program's connections. It must succeed, as for Izvrši.
bool IzvršiUDrugomProcesu(const QString &conn, const QString &sql);
// Another workplace's program changes the type of a column to tip, after this program's
// connections have kept statements that give it back: on PostgreSQL such a statement is then
// refused (SQLSTATE 0A000). SQLite changes no column's type in place, so there the other adds a
// column of that type beside it ("Novi" and the column's name), a change of the table all the same.
bool PromijeniTipStupca(const QString &conn, const QString &tablica, const QString &stupac, const QString &tip);
// A row of PRAVA (through Izvrši).
void DodajPravo(const QString &conn, const QString &operater, const QString &program, const QString &pravo,
                int dozvoljeno = 1);

// Makes the database refuse every `naredba` ("INSERT", "UPDATE" or "DELETE") on the table from
// now on, with `razlog` as its reason (a trigger on the connection's engine).
void Odbijaj(const QString &conn, const QString &naredba, const QString &tablica, const QString &razlog);

// Leaves a whole database as the program must refuse it: "novija" (a structure newer than the
// program) or "nedovrsena" (a creation cut short before its last owner, so without its completion
// mark). Returns the refusal's text.
QString PokvariStrukturu(const QString &conn, const QString &kako);
// Columns "pogon" and "kvar": each engine with each kind of PokvariStrukturu.
void DodajPogoneIKvarove();
// The test server's connection string for a database of the given name (PostgreSQL).
QString PostgresBaza(const QString &ime);

// What the program reads at start to find its database: the user's stored server and database.
void SpremiServerIBazu(const QString &server, const QString &baza);
// The password of the test database's login becomes the installation's default password of
// the database login, so that a connection the program builds from server and database works.
void ZadanaLozinkaIz(const QString &conn);

} // namespace TestBaza

// Declares `var` as the connection string of a fresh database on the row's engine; skips the
// PostgreSQL row when no server is given (fails instead when ORVEDAL_TEST_PG_REQUIRED is set).
#define NOVA_BAZA_S(var, struktura)                                                                      \
    QString var;                                                                                       \
    do {                                                                                               \
        QFETCH(QString, pogon);                                                                        \
        if (pogon == QLatin1String("postgresql") && !TestBaza::PostgresDostupan()) {                   \
            if (qEnvironmentVariableIsSet("ORVEDAL_TEST_PG_REQUIRED"))                                 \
                QFAIL("PostgreSQL is required but ORVEDAL_TEST_PG_HOST is not set");                   \
            QSKIP("PostgreSQL not given (ORVEDAL_TEST_PG_HOST): skipped on PostgreSQL");              \
        }                                                                                              \
        var = TestBaza::NovaBaza(pogon, struktura);                                                    \
        QVERIFY2(!var.isEmpty(), qPrintable(TestBaza::ZadnjaGreška()));                                \
    } while (false)
#define NOVA_BAZA(var) NOVA_BAZA_S(var, true)
