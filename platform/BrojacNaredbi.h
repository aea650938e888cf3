#pragma once
// How many statements this process has sent to its databases and how many connections it has
// opened, counted where the database component sends them, and how many rows its readings
// have brought back. On a server each statement is a
// round trip: through Qt's PostgreSQL driver a statement with values is prepared (PREPARE), run
// (EXECUTE) and at last freed (DEALLOCATE). Read and reset by measurements of what an action
// costs; the counts are process-wide and safe to bump from any thread.
#include <QtGlobal>

class QSqlDatabase;
class QSqlQuery;
class QString;

namespace BrojacNaredbi {

qint64 Naredbi();
qint64 OtvorenihVeza();
qint64 Redaka();
void Poništi();

// The ways a statement reaches the database, each counted as what it sends.
// Opens the connection, with the statements the driver sends to set the session up.
bool Otvori(QSqlDatabase &db);
// A statement run on its own: one.
bool Izvrši(QSqlQuery &q, const QString &sql);
// Prepares a statement with values: on a server PREPARE, and the DEALLOCATE that freeing the
// prepared statement sends later (counted here, as every such statement is freed at last).
bool Pripremi(QSqlQuery &q, const QString &sql);
// Runs the prepared statement: one.
bool Izvrši(QSqlQuery &q);
// Statements sent some other way.
void Dodaj(int naredbi);
// Rows a reading brought back.
void DodajRetke(qint64 redaka);

} // namespace BrojacNaredbi
