#pragma once
// The database structure: each subsystem that owns tables registers its numbered migrations;
// Uskladi applies, in order, those a database lacks (each in its own transaction, recorded in
// DBVERZIJA), and refuses a database whose structure is newer than the program. An empty
// database is given the whole structure, and only then its completion mark; a database with
// migrations but without the mark was left half-made (its creation cut short) and is refused.
#include "Greska.h"

#include <QString>
#include <QStringList>
#include <functional>

class cRadSaBazom;
class Dijalekt;

struct Migracija {
    QString podsustav;   // owner of the tables, e.g. "Jezgra"
    int verzija = 0;     // 1, 2, … within the owner
    QString opis;
    // The statements for an engine. Skripta() below builds them from one text.
    std::function<QStringList(const Dijalekt &)> naredbe;
};

namespace StrukturaBaze {

// Registers a migration (once per owner and version; a repeated registration is ignored).
void Registriraj(const Migracija &m);
QList<Migracija> Sve();
// Forgets an owner's migrations (a test that registered a faulty one).
void Ukloni(const QString &podsustav);

// One SQL text for both engines: statements end with ';' at a line end; {IDENTITET}, {BAJTOVI}
// and {NOCASE} (a case-blind key column on SQLite, nothing on PostgreSQL) are replaced; a
// statement starting with "@sqlite" or "@pg" runs only on that engine.
std::function<QStringList(const Dijalekt &)> Skripta(const QString &tekst);

// The number of a refused database's error (VrstaGreške::Struktura), for a caller that tells
// the two apart.
enum Odbijena : long {
    Novija = 1,     // the database is newer than the program
    Nedovrsena = 2, // the database's creation never finished
};

// Brings the database of the connection string up to date; primijenjeno: the migrations applied
// now. A newer or half-made database fails with VrstaGreške::Struktura, its text the whole message.
Greška Uskladi(cRadSaBazom &baza, const QString &connString, int *primijenjeno = nullptr);

// Creates a new database with the full structure and its starting rows (PogonBaze::StvoriBazu).
// Refuses an existing one; a failed creation leaves nothing behind. primijenjeno: as Uskladi's,
// 0 on failure.
Greška KreirajBazu(const QString &connString, int *primijenjeno = nullptr);
// False only when the engine knows that the database of the connection string does not exist.
bool PostojiBaza(const QString &connString);

} // namespace StrukturaBaze
