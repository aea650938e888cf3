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

// The wait of the program's connections, in seconds: how long a connection waits for the server
// and a statement for data another connection holds. One value for the whole program: every
// connection takes it when it is opened, lent or used, a component's own one included.
int VrijemeČekanja();
void PostaviVrijemeČekanja(int sekundi);

// Lends an idle connection of connString to one component (opened when there is none) until
// Vrati.
Ishod Posudi(const ParametriVeze &p, const QString &connString);
// Takes a lent connection back for the next user: an open transaction is rolled back first; a
// connection that can't be made clean is closed.
void Vrati(const QString &ime);
// The working connection of connString shared by every component of this thread.
Ishod Radna(const ParametriVeze &p, const QString &connString);
// Brings a connection in use to the program's wait (a statement only when its wait is another,
// or when a transaction that ended may have undone the last setting). False when it failed.
bool PrimijeniČekanje(QSqlDatabase &db);
// A transaction is open on the connection (or a statement still runs on it).
bool UTransakciji(const QSqlDatabase &db);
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

// The embedded engine's picture of the database in which a connection last looked at the
// structure, held until dropped (or Pusti): a change another connection commits meanwhile does not
// reach what is prepared and run in it. Empty on a server.
struct Snimka;
class DržanaSlika {
public:
    DržanaSlika() = default;
    explicit DržanaSlika(std::shared_ptr<Snimka> s) : m_s(std::move(s)) {}
    DržanaSlika(DržanaSlika &&o) noexcept : m_s(std::move(o.m_s)) {}
    DržanaSlika &operator=(DržanaSlika &&o) noexcept;
    DržanaSlika(const DržanaSlika &) = delete;
    DržanaSlika &operator=(const DržanaSlika &) = delete;
    ~DržanaSlika() { Pusti(); }
    void Pusti();
    // Lets the picture go unless q, prepared and not yet run, reads rows: a write begun in a
    // picture that another connection's commit has left behind fails at once instead of waiting
    // its turn.
    void SamoZaČitanje(const QSqlQuery &q);

private:
    std::shared_ptr<Snimka> m_s;
};

// How a kept statement takes its values: a text with ? by position, one with :name by name
// (both through Qt's driver), or straight through the embedded engine's own interface.
enum class Vezanje { Redom, Imenom, Izravno };

// The statement of sql (the text as it is prepared) on db for values bound as vezanje, lent
// until the returned handle is dropped; not yet prepared the first time (the user prepares it
// and sets pripremljena). nullptr when the connection keeps no statements or this one is lent
// already: the caller then prepares one of its own. A kept statement that reads rows through
// Qt's driver on the embedded engine runs in a picture of the database held until the handle is
// dropped, so that no other connection changes its tables under it; when they changed before,
// it comes back unprepared.
class Posudba {
public:
    Posudba() = default;
    explicit Posudba(std::shared_ptr<Pripremljena> n) : m_n(std::move(n)) {}
    Posudba(Posudba &&o) noexcept
        : m_n(std::move(o.m_n)), m_kod(std::exchange(o.m_kod, nullptr)), m_slika(std::move(o.m_slika)) {}
    Posudba &operator=(Posudba &&o) noexcept;
    ~Posudba();
    Pripremljena *operator->() const { return m_n.get(); }
    explicit operator bool() const { return bool(m_n); }
    // The statement's query moved into kod for its use, and back when the statement is returned
    // (kod outlives this handle).
    QSqlQuery &Upit(QSqlQuery &kod);

    // The picture of the database held for the statement's run (set by Naredba).
    void Drži(DržanaSlika s) { m_slika = std::move(s); }

private:
    void Vrati();
    std::shared_ptr<Pripremljena> m_n;
    QSqlQuery *m_kod = nullptr;
    DržanaSlika m_slika;
};
Posudba Naredba(const QSqlDatabase &db, const QString &sql, Vezanje vezanje);

// The structure of some database changed (a table made, altered or dropped): prepared
// statements are prepared anew and table descriptions read anew.
void StrukturaPromijenjena();
// Before a statement is prepared on the embedded engine: when another connection has changed the
// structure since this one last looked, it reads the structure anew (Qt's driver would prepare for
// the one it remembers, count that one's columns, and write the row past their end) and what was
// prepared or described before is made anew. The picture it looked in is held until the returned
// handle lets it go: a statement that reads rows is prepared and run in it.
[[nodiscard]] DržanaSlika UskladiStrukturu(const QSqlDatabase &db);

// The description of a table of the database of connString, read once until the structure
// changes: false when it has not been read since.
bool ZapamćeniOpis(const QString &connString, const QString &tablica, PogonBaze::OpisTablice &opis);
void ZapamtiOpis(const QString &connString, const QString &tablica, const PogonBaze::OpisTablice &opis);

} // namespace VezeBaze
