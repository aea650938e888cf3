#pragma once
// The program-wide state every subsystem reads: connection, firm, book year, operator, server
// and database. One value each for the whole run, on the user-interface thread only. The
// routines of this namespace live in the headers named after what they do (DefVarijabliTekst.h,
// DefVarijabliUpiti.h, DefVarijabliVeza.h, …); this one holds the values.
#include "RadSaBazom.h"
#include "Recordset.h"
#include "Tekst.h"

#include <QString>
#include <QtGlobal>

namespace DefVarijabli {

inline QString ConString;        // the connection string in use
inline QString ImeServera;       // shown on the status bar
inline QString ImeBaze;          // shown on the status bar; also the name of backup files
inline QString SaLozinka;        // password of the database login (never shown or logged)
inline qint16 BrojPoduzeća = 1;  // current firm
inline qint16 GodinaKnj = 0;     // book year
inline QString ImeOperatera;     // logged-in operator; its first 10 characters are its key
inline QString NazivFirme;       // current firm's name
inline QString NazivVlasnika;    // name of firm 1, the owner of the installation
inline Recordset rsFirma;        // the current firm's CONFIG row
inline QString UnesenaLozinka;   // text typed into the password prompt, cleared after use
inline qint16 OpcijaPrikazaZapisa = 0;
inline qint32 KolikoZapisaTresh = 0;

// The shared database component, created on first use and released at program end.
cRadSaBazom &oRadSaBazom();
void OslobodiRadSaBazom();

// The operator key: the first 10 characters of an operator's name, without trailing blanks
// (the rights hub takes its keys from a list with the blanks removed, and neither engine
// ignores trailing blanks in a comparison, so "Marija Ho Kovač" must key as "Marija Ho").
inline QString KljučOperatera(const QString &ime) { return Tekst::RTrim(ime.left(10)); }

} // namespace DefVarijabli

namespace DefVarijabliMal {
inline qint16 BrojDecCijena = 2;
inline qint16 BrojDecKoličina = 3;
} // namespace DefVarijabliMal
