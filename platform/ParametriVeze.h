#pragma once
// Reads the connection string the program builds ("Provider=SQLOLEDB.1;Data Source=…;
// Initial Catalog=…;User ID=sa;Password=…"). A Data Source of "(local)" or "(local)\NAME"
// is the embedded engine: a folder of SQLite database files, one file per database; any other
// Data Source is a PostgreSQL server ("host", "host,port" or "host:port").
#include <QString>

enum class Pogon { SQLite, PostgreSQL };

struct ParametriVeze {
    bool ispravni = false;
    QString greška;        // why the string can't be used (for the caller's message)

    Pogon pogon = Pogon::SQLite;
    QString izvor;         // Data Source as given
    QString baza;          // Initial Catalog
    QString korisnik;      // User ID
    QString lozinka;       // Password (never logged)

    // Embedded engine
    QString mapa;          // folder of the database files
    QString datoteka;      // full path of this database's file

    // PostgreSQL
    QString host;
    int port = 5432;

    static ParametriVeze Iz(const QString &connString);
    // The server of a connection string that names no database (administration of the server).
    static ParametriVeze ZaServer(const QString &connString);
    // The connection string of another database on the same server, with the same login.
    QString NizZaBazu(const QString &drugaBaza) const;
    // The engine a Data Source names (as the string holds it, blanks and all).
    static Pogon PogonIzvora(const QString &izvor);

private:
    static ParametriVeze Pročitaj(const QString &connString, bool trebaBazu);
};

// Folder of the embedded databases: $ORVEDAL_DATA_DIR, else the user's data folder.
QString MapaUgrađenihBaza();
// The file of an embedded database in a folder.
QString DatotekaUgrađeneBaze(const QString &mapa, const QString &baza);
// A database name that is safe as a file name (no folder separators, no leading dot).
bool IspravnoImeBaze(const QString &baza);
