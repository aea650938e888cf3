#pragma once
// A statement prepared once and run many times with positional values (? placeholders), for
// the recordset's write-back. On SQLite it talks to the engine directly: for thousands of
// short statements Qt's binding costs more than the statements themselves. On PostgreSQL it is
// a QSqlQuery. The statement is the connection's own prepared one where it keeps it, so that a
// statement prepared before costs nothing to prepare again.
#include "VezeBaze.h"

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
    const QSqlQuery &Upit() const { return m_posudba ? m_posudba->upit : m_upit; }

private:
    bool GreškaSqlite();
    bool IzvršiNaPoslužitelju(const QVariantList &vrijednosti);
    QSqlQuery &Q() { return m_posudba ? m_posudba->upit : m_upit; }
    sqlite3_stmt *N() const { return m_posudba ? m_posudba->naredba : m_naredba; }

    QString m_tekst;
    QSqlDatabase m_veza;
    sqlite3 *m_baza = nullptr;
    VezeBaze::Posudba m_posudba; // the connection's statement, when it keeps one
    sqlite3_stmt *m_naredba = nullptr; // else one of its own
    QSqlQuery m_upit;
    QSqlError m_greška;
    QVariantList m_redak;
    int m_promijenjeno = 0;
};
