#pragma once
// The operator's login and password change through the login component.
#include <QString>

// moc stops at a namespace name with letters outside ASCII.
#ifndef Q_MOC_RUN
namespace OpćeProcedure {

// The login dialog offering the name (the current operator when empty); sets
// DefVarijabli::ImeOperatera and writes the login row. Nobody logged in ends the program; a
// failure of the component is told and leaves the operator as it was.
void PrijavaOperatera(QString &zadanoIme);
// The password change of the logged-in operator; the operator stays logged in.
void IzmjenaLozinke();

} // namespace OpćeProcedure
#endif
