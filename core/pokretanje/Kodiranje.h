#pragma once
// The text scrambler (exclusive or with a key, on Windows-1250 bytes) and its two keys, which
// are settings of the installation, never part of the program. It hides a text from a casual
// look; it is no encryption.
#include <QByteArray>
#include <QString>
#include <optional>

namespace DefVarijabli {

// Byte i of the text is combined with byte (i + 1) mod L of the key, so the first text byte
// meets the key's second byte. The result has the text's length and may hold byte 0; applied
// twice with the same key it gives the text back. The key must not be empty (an empty key
// gives an empty result).
QByteArray KodirajXOR(const QByteArray &tekst, const QByteArray &ključ);
// The same on the Windows-1250 bytes of the two texts.
QByteArray KodirajXOR(const QString &tekst, const QString &ključ);

} // namespace DefVarijabli

// moc stops at a namespace name with letters outside ASCII.
#ifndef Q_MOC_RUN
namespace KljučeviKodiranja {

// From the machine-wide settings file, group "Kodiranje": "KljucLozinkeBaze" (9 characters)
// and "KljucOperatera" (18 characters), each a Windows-1250 text. nullopt when the value is
// missing, empty or not of its length.
std::optional<QByteArray> KljučLozinkeBaze();
std::optional<QByteArray> KljučOperatera();

} // namespace KljučeviKodiranja
#endif
