#pragma once
// Salted, slow password hashes (libsodium's Argon2id): what the program keeps in place of a
// password. The hash text holds its own algorithm, cost and random salt.
#include <QString>

namespace HashLozinke {

// A new hash of the password (a new random salt every time); "" when hashing fails.
QString Napravi(const QString &lozinka);
// True when the password matches the hash; false for an empty or malformed hash.
bool Provjeri(const QString &hash, const QString &lozinka);

} // namespace HashLozinke
