#pragma once
// One statement on a connection of its own, with a command time-out longer than the usual
// (the administration statements that may run for minutes).
#include <QString>
#include <QtGlobal>

// Hidden from moc, which stops at letters outside ASCII in a namespace name.
#ifndef Q_MOC_RUN
namespace OpćeProcedure {

// Runs the statement (one that returns no records) and closes the connection. A statement
// still running after sekundi is stopped (0: no limit). On failure the message
// "Desila se greška: " with the error text, and false.
bool IzvršiSQLSaTimeoutom(const QString &connString, const QString &naredba, qint16 sekundi);

} // namespace OpćeProcedure
#endif
