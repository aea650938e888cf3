#pragma once
// A statement prepared once and run many times with positional values (? placeholders), for
// the recordset's write-back. On SQLite it talks to the engine directly: for thousands of
// short statements Qt's binding costs more than the statements themselves. On PostgreSQL it is
// a QSqlQuery.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

class PripremljenaNaredba {
public:
    explicit PripremljenaNaredba(const QSqlDatabase &db);
    ~PripremljenaNaredba();
    PripremljenaNaredba(const PripremljenaNaredba &) = delete;
    PripremljenaNaredba &operator=(const PripremljenaNaredba &) = delete;

    bool Pripremi(const QString &sql);
    // Runs the statement with the values; a row it returns (INSERT … RETURNING) is kept for Redak.
    bool Izvrši(const QVariantList &vrijednosti);
    int BrojPromijenjenih() const;
    // The returned row of the last run (empty when none).
    const QVariantList &Redak() const { return m_redak; }
    QSqlError Greška() const { return m_greška; }
    QString Tekst() const { return m_tekst; }
    // The PostgreSQL statement (to be kept until a failed transaction has ended).
    const QSqlQuery &Upit() const { return m_upit; }

private:
    bool GreškaSqlite();

    QString m_tekst;
    sqlite3 *m_baza = nullptr;
    sqlite3_stmt *m_naredba = nullptr;
    QSqlQuery m_upit;
    QSqlError m_greška;
    QVariantList m_redak;
    int m_promijenjeno = 0;
};
