#pragma once
// Salted, slow password hashes (libsodium's Argon2id): what the program keeps in place of a
// password. The hash text holds its own algorithm, cost and random salt.
#include <QByteArray>
#include <QString>
#include <functional>

namespace HashLozinke {

// A new hash of the password (a new random salt every time); "" when hashing fails.
QString Napravi(const QString &lozinka);
// True when the password matches the hash. A hash that can't be used (empty, malformed, or
// asking for more time or memory than the program's own) answers false after a check against
// a stand-in hash, so every answer costs the same: a missing operator (pass "") and a planted
// costly hash are told apart neither by time nor by load.
bool Provjeri(const QString &hash, const QString &lozinka);

// The stand-in hash (of no known password, with the program's own cost).
QString ZamjenskiHash();

// The slow comparison of a password with a usable hash. A test replaces it to see which hashes
// reach it; nullptr restores libsodium's.
using Usporedba = std::function<bool(const QByteArray &hash, const QByteArray &lozinka)>;
void PostaviUsporedbu(Usporedba usporedba);

} // namespace HashLozinke
