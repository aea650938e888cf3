#pragma once
// The machine-wide settings file of the installation (readable by the program's users, written
// by the administrator): the stored database password, scrambler keys, check-value divisors,
// the service password's hash, outside program commands. Path: ORVEDAL_SYSTEM_CONFIG, else
// /etc/orvedal/orvedal.ini. Group and value names are compared without regard to case.
#include <QByteArray>
#include <QString>
#include <optional>

namespace SistemskePostavke {

// Longest value that reads as present; a longer one reads as missing.
constexpr int NajvećaDuljina = 1023;

QString Putanja();
// This user may write the file (or create it where it is missing).
bool MožeSePisati();
std::optional<QString> Pročitaj(const QString &grupa, const QString &ime);
std::optional<QByteArray> PročitajBajtove(const QString &grupa, const QString &ime);
// False when the file can't be written (no permission): the stored value stays as it was.
bool Spremi(const QString &grupa, const QString &ime, const QString &vrijednost);
bool SpremiBajtove(const QString &grupa, const QString &ime, const QByteArray &vrijednost);
// A secret (the stored database password) is written only into a file that other users of the
// machine can't read: otherwise it is refused with a message that names the file and its mode.
bool SpremiTajnu(const QString &grupa, const QString &ime, const QByteArray &vrijednost);
// False when the value did not exist or could not be removed.
bool Obriši(const QString &grupa, const QString &ime);

} // namespace SistemskePostavke
