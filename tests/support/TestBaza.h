#pragma once
// Database tests run on both engines: the embedded SQLite in the test's temporary data folder
// and, when ORVEDAL_TEST_PG_HOST is set (the CI always sets it), a fresh database on that
// PostgreSQL server. Use DodajPogone() in a _data() function and NOVA_BAZA in the test.
#include <QString>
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
