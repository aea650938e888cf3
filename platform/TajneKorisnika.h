#pragma once
// Secrets of the user (the SMTP password): kept in the desktop's keyring, never in a settings
// file. Without a keyring a secret lives only for this run of the program. A test installs its
// own keyring (or none) in place of the desktop's.
#include <QString>
#include <functional>
#include <optional>

namespace TajneKorisnika {

// The secret, from this run's memory or else from the keyring; "" when there is none.
QString Pročitaj(const QString &ime);
// Keeps the secret for this run and in the keyring; false when no keyring took it (it then
// lasts until the program ends). An empty value removes it.
bool Spremi(const QString &ime, const QString &vrijednost);
// False while the last keyring call found no keyring.
bool KeyringDostupan();

// Tests: a keyring in place of the desktop's. Čitaj answers nullopt when there is no keyring
// (and "" for a missing entry); Piši answers whether the keyring took the value. Restored
// (and this run's memory emptied) by passing empty functions.
struct Keyring {
    std::function<std::optional<QString>(const QString &ime)> Čitaj;
    std::function<bool(const QString &ime, const QString &vrijednost)> Piši;
};
void PostaviKeyring(Keyring keyring);

} // namespace TajneKorisnika
