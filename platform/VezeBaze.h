#pragma once
// The open connections of this thread to its databases, kept between actions: opening one costs
// the server a process and the network a dozen round trips. A component's own connection (the
// one its transactions run on) is lent to it alone until it gives it back; the statements a
// component runs outside a transaction share one working connection per connection string.
// Each connection keeps its prepared statements, so that a statement run again costs one round
// trip. Qt's connections belong to the thread that opened them, and so does everything here.
#include "ParametriVeze.h"
#include "PogonBaze.h"

#include <QSqlQuery>
#include <QString>
#include <memory>
#include <utility>

class QSqlDatabase;
struct sqlite3_stmt;

namespace VezeBaze {

// A connection lent out: its Qt name, or why it could not be had.
struct Ishod {
    QString ime;
    QString greška;
    bool Uspjeh() const { return !ime.isEmpty(); }
};

// Lends an idle connection of connString to one component (opened when there is none, its
// statements waiting vrijemeČekanja seconds for data others hold) until Vrati.
Ishod Posudi(const ParametriVeze &p, const QString &connString, int vrijemeČekanja);
// Takes a lent connection back for the next user: an open transaction is rolled back first; a
// connection that can't be made clean is closed.
void Vrati(const QString &ime);
// The working connection of connString shared by every component of this thread.
Ishod Radna(const ParametriVeze &p, const QString &connString, int vrijemeČekanja);
// Statements on the connection wait for data others hold at most sekundi from now on (only
// when the connection's wait is another).
bool PostaviČekanje(QSqlDatabase &db, int sekundi);
// Both strings name the same database (written alike or not).
bool IstaBaza(const QString &a, const QString &b);
// Closes every connection of this thread to the database of connString that nobody holds: a
// database being created, detached or dropped must be free of them.
void ZatvoriNeaktivne(const QString &connString);

// A statement prepared on a connection, lent to one user at a time.
struct Pripremljena {
    QSqlQuery upit;                  // through Qt's driver
    sqlite3_stmt *naredba = nullptr; // or straight to the embedded engine
    bool pripremljena = false;       // set by the user once it has prepared it
    bool posuđena = false;
    quint64 korišteno = 0;
    Pripremljena() = default;
    Pripremljena(const Pripremljena &) = delete;
    Pripremljena &operator=(const Pripremljena &) = delete;
    ~Pripremljena();
    // Frees the statement now (its connection is about to close).
    void Oslobodi();
};

// The statement of sql on db, lent until the returned handle is dropped; not yet prepared the
// first time (the user prepares it and sets pripremljena). nullptr when the connection keeps no
// statements or this one is lent already: the caller then prepares one of its own. izravna: a
// statement for the embedded engine's own interface.
class Posudba {
public:
    Posudba() = default;
    explicit Posudba(std::shared_ptr<Pripremljena> n) : m_n(std::move(n)) {}
    Posudba(Posudba &&o) noexcept : m_n(std::move(o.m_n)), m_kod(std::exchange(o.m_kod, nullptr)) {}
    Posudba &operator=(Posudba &&o) noexcept;
    ~Posudba();
    Pripremljena *operator->() const { return m_n.get(); }
    explicit operator bool() const { return bool(m_n); }
    // The statement's query moved into kod for its use, and back when the statement is returned
    // (kod outlives this handle).
    QSqlQuery &Upit(QSqlQuery &kod);

private:
    void Vrati();
    std::shared_ptr<Pripremljena> m_n;
    QSqlQuery *m_kod = nullptr;
};
Posudba Naredba(const QSqlDatabase &db, const QString &sql, bool izravna = false);

// The structure of some database changed (a table made, altered or dropped): prepared
// statements are prepared anew and table descriptions read anew.
void StrukturaPromijenjena();

// The description of a table of the database of connString, read once until the structure
// changes: false when it has not been read since.
bool ZapamćeniOpis(const QString &connString, const QString &tablica, PogonBaze::OpisTablice &opis);
void ZapamtiOpis(const QString &connString, const QString &tablica, const PogonBaze::OpisTablice &opis);

} // namespace VezeBaze
