#pragma once
// Where a failed direct send shows the mail server's or the mail component's text. The window
// that shows it is the text viewer of the reports, which build on this library: it puts itself
// in place once at start (RegistrirajPrikazGreškeSlanja), so this library names no window above
// it. Until it has, the text goes through the message service, never unsaid.
#include <QString>
#include <functional>

namespace PrikazGreškeSlanja {

using Prikaz = std::function<void(const QString &naslov, const QString &tekst)>;
// The window that shows the error (nullptr: the message service again).
void Postavi(Prikaz prikaz);

// The error window "Opis greške" with "Greška: " and the text; returns when it is closed.
void Prikaži(const QString &tekstGreške);

} // namespace PrikazGreškeSlanja
