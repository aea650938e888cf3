#pragma once
// The service password that guards the database administration of the server dialog (Ctrl+L).
// The installation keeps only a salted hash of it in the machine-wide settings file (group
// "Software/Dorvel", value "ServisnaLozinkaHash"), where no ordinary user can replace it; the
// password is compared without regard to case and to surrounding blanks, so the hash is made
// of that form. Without a configured hash nobody gets in.
#include <QString>

namespace ServisnaLozinka {

// True when the typed text is the service password.
bool Provjeri(const QString &unesena);
// The hash that the installation stores for a service password.
QString Hash(const QString &lozinka);

} // namespace ServisnaLozinka
