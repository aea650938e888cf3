#pragma once
// The Central European Windows code page, a table of our own: the scrambler, the check values
// and the byte fields of the login log work on these bytes.
#include <QByteArray>
#include <QString>

namespace Windows1250 {

// Characters missing from the code page become '?' (0x3F).
QByteArray Kodiraj(const QString &tekst);
// Bytes with no character in the code page (0x81, 0x83, 0x88, 0x90, 0x98) become U+FFFD.
QString Dekodiraj(const QByteArray &bajtovi);
// The code of one character (0x3F for a missing one).
unsigned char Kod(QChar znak);

} // namespace Windows1250
