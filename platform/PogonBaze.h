#pragma once
// Everything that differs between the embedded engine (SQLite files in a folder of this
// machine) and a PostgreSQL server, behind one interface with one implementation per engine:
// the SQL dialect, opening a connection, table metadata, creating a database, a copy of a
// database into a file, a statement time-out, and what an engine can do at all. The rest of
// the program asks these questions, never which engine it runs on.
#include "Dijalekt.h"
#include "ParametriVeze.h"

#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class cRadSaBazom;
class QSqlError;
class QSqlQuery;

class PogonBaze : public Dijalekt {
public:
    static const PogonBaze &Za(Pogon vrsta);
    static const PogonBaze &Za(const ParametriVeze &p) { return Za(p.pogon); }
    // The engine of a connection string (one that can't be read: the embedded engine).
    static const PogonBaze &Za(const QString &connString);
    static const PogonBaze &Za(const QSqlDatabase &db);
    // The engine a server name stands for as the user types it ("(local)", "host,port", …).
    static const PogonBaze &ZaServer(const QString &server);

    // What the engine can do
    // The databases are files in a folder of this machine, opened by the program itself.
    virtual bool JeUgrađen() const = 0;
    // The database login ("sa") has a password, which the program keeps and may change.
    virtual bool ImaLozinkuZaPrijavu() const = 0;

    // Opens the connection named ime (the caller removes it afterwards). A missing database
    // is an error: only StvoriBazu makes one. On failure db is invalid and greška says why.
    // A statement waits for data another connection holds at most vrijemeČekanja seconds; the
    // session runs in the program's time zone.
    virtual bool Otvori(const ParametriVeze &p, const QString &ime, int vrijemeČekanja, QSqlDatabase &db,
                        QString &greška) const = 0;

    // How long a statement on db waits for data another connection holds (sekundi, at least 1)
    // before it fails as Odbijanje::Zaključano.
    virtual bool PostaviČekanjeNaPodatke(QSqlDatabase &db, int sekundi) const = 0;

    // What refused a statement, told from the engine's own error codes. PromijenjenaStruktura: a
    // statement prepared before another connection changed its tables, which it can't run as
    // prepared.
    enum class Odbijanje { Ostalo, Duplikat, StraniKljuč, Zaključano, PromijenjenaStruktura };
    virtual Odbijanje VrstaOdbijanja(const QSqlError &e) const = 0;

    // Columns, primary key and the columns the database assigns, of one table.
    struct OpisTablice {
        QStringList stupci;    // stored names
        QStringList ključevi;  // stored names, in key order
        QSet<int> identitet;   // columns the database assigns
    };
    // Runs a query for OpišiTablicu; false leaves the failure with the caller.
    using Upit = std::function<bool(const QString &sql, const QVariantList &parametri, QSqlQuery &q)>;
    // False when a query failed; a table that doesn't exist gives no columns.
    virtual bool OpišiTablicu(const QString &tablica, const Upit &upit, OpisTablice &opis) const = 0;

    // The database of p exists (true where the engine can't tell, e.g. the server is not reached).
    virtual bool PostojiBaza(const ParametriVeze &p) const = 0;
    // Creates the database of p: an empty one is made, izgradi fills it through the connection
    // string it is given ("" when it succeeded, else why not), and only then does the database
    // appear under its name. A database of that name that exists already is never touched; a
    // failed creation removes only what it made itself. "" on success, else why not.
    using Izgradnja = std::function<QString(const QString &connString)>;
    virtual QString StvoriBazu(const ParametriVeze &p, const Izgradnja &izgradi) const = 0;
    // Removes what creations on this machine left when their program was killed half-way (run
    // at every creation and when the program connects). Nothing where the engine leaves nothing.
    virtual void UkloniNapuštenoStvaranje(const ParametriVeze &) const {}

    // Writes a copy of the whole database into cilj (an existing file, overwritten); given up
    // after najduljeSekundi. "" on success, else why not.
    virtual QString Kopiraj(const QString &connString, const QString &cilj, int najduljeSekundi) const = 0;

    // Runs a statement on the held connection of veza, stopped once it has run longer than
    // sekundi (> 0). A failure stays as veza's current error.
    virtual bool IzvršiSRokom(cRadSaBazom &veza, const QString &naredba, int sekundi) const = 0;

    // Administration of a server's databases (the embedded engine: the files of its folder), on
    // the server of a connection string read without a database (ParametriVeze::ZaServer).
    // The user's databases, sorted by name; false with greška when they can't be read.
    virtual bool PopisBaza(const ParametriVeze &server, QStringList &baze, QString &greška) const = 0;
    // A new database of the name from a file: the embedded engine takes a copy of a database
    // file, PostgreSQL restores a backup (pg_dump's custom format). Never over an existing
    // database. "" on success, else why not.
    virtual QString PrikačiBazu(const ParametriVeze &server, const QString &ime, const QString &datoteka) const = 0;
    // Detaching takes a database out of the server whole, its file moved into mapa (never over
    // a file there). Only where MožeOtkačiti: PostgreSQL has nothing like it (it is not a DROP).
    virtual bool MožeOtkačiti() const = 0;
    virtual QString OtkačiBazu(const ParametriVeze &server, const QString &ime, const QString &mapa) const = 0;
    // Whether a database can be limited to one user, and opening it to every connection again.
    virtual bool ImaJednokorisničkiNačin() const = 0;
    virtual QString VratiUVišekorisnički(const ParametriVeze &server, const QString &ime) const = 0;
};
