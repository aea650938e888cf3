#pragma once
// The password of the database login on a PostgreSQL server, set without the password ever
// travelling in SQL text: the program computes the SCRAM-SHA-256 verifier itself and sends only
// that, so neither the statement nor the server's log holds anything a login could use.
#include <QByteArray>
#include <QString>

class cRadSaBazom;

namespace LozinkaUlogeBaze {

// "SCRAM-SHA-256$4096:<salt>$<StoredKey>:<ServerKey>" for the password; a random 16-byte salt
// unless one is given.
QString ScramVerifikator(const QString &lozinka, const QByteArray &sol = QByteArray());
// The statement that sets the password of the role the connection logged in as; an empty
// password removes it (PASSWORD NULL).
QString Naredba(const QString &lozinka);
// Runs the statement on the connection string; false leaves the error in the component.
bool Postavi(cRadSaBazom &baza, const QString &connString, const QString &lozinka);

} // namespace LozinkaUlogeBaze
