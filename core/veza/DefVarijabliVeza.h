#pragma once
// Finding and testing the program's database: the connection string from a server, a database
// and the stored password, the 5-second connection test, and the start-up search through the
// settings store and the server dialog.
#include "Greska.h"

#include <QString>
#include <functional>

namespace DefVarijabli {

// A server name as the user typed it (trimmed, lower case), written as the program reads it:
// "local…" (not "localhost…") names the embedded engine as "(local)…"; "(localhost)…" is
// written "localhost…".
QString PrepišiLokalniServer(const QString &server);
// "Provider=SQLOLEDB.1;Data Source=<server>[;Initial Catalog=<baza>];User ID=sa;Password=<…>"
// [";Network Library=DBMSSOCN" for a numeric address without an instance]. Refreshes
// DefVarijabli::SaLozinka from the stored password; a password holding ';' or '"' is written
// quoted. "" for a server or database name that would change the string's meaning (a ';').
QString SastaviConnString(const QString &server, const QString &baza);
// What the user is told when SastaviConnString refuses a name.
QString PorukaNedopuštenogImena();
// The connection test: true sets ConString to the tested string, false empties it; a blank
// server or database fails at once and leaves ConString as it was; a name with a ';' fails
// without an attempt.
bool SpojiSeNaBazu(const QString &server, const QString &baza);
// Why the last failed SpojiSeNaBazu failed, in the user's words; "" after a success or where
// a test answered the attempt.
QString RazlogNeuspjeleVeze();

// Right after a successful SpojiSeNaBazu: the structure update on ConString
// (OpćeProcedure::UskladiBazu), its refusal or failure given back for the window to show. Where a
// test answers the connection attempts there is no database behind them, so nothing to update.
Greška UskladiSpojenuBazu();

// Tests: the connection attempt itself (by default the shared database component's
// ProvjeriVezu); a test counts the attempts or answers them. nullptr restores the real one.
using ProvjeraVeze = std::function<bool(const QString &connString)>;
void PostaviProvjeruVeze(ProvjeraVeze provjera);

} // namespace DefVarijabli

// moc stops at a namespace name with letters outside ASCII.
#ifndef Q_MOC_RUN
namespace OpćeProcedure {

// This program's prefix in the shared settings ("MP").
QString OznakaPrograma();
// Server and database from the settings, the server dialog when they are missing or fail;
// true when the program ends with a working connection.
bool UspostaviVezuSaServerom();

} // namespace OpćeProcedure
#endif
