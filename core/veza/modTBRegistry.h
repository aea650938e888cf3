#pragma once
// The stored password of the database login: one value per machine in the machine-wide
// settings file (group "Software/Dorvel", value "SaPwd", scrambled with the database-password
// key), else the installation's default (group "Software/Dorvel", value "ZadanaLozinkaBaze").
#include <QString>

namespace modTBRegistry {

// The stored password unscrambled; the installation's default when none is stored; "" when
// neither is there (the embedded engine needs none).
QString PročitajSaLozinku();
// Stores the password without its surrounding blanks; a blank password removes the stored one
// (false when there was none). False when the file can't be written, other users could read
// it (said in a message) or no key is configured; the stored value then stays as it was.
bool SpremiSaLozinku(const QString &lozinka);
// A password of this machine is stored (not the installation's default).
bool ImaSpremljenu();
// Why this user can't store the password ("" when he can): the settings file he may not write,
// or the scrambler key missing, each told with the file, the section and the key.
QString ZaštoSeNeSprema();

} // namespace modTBRegistry
