#pragma once
// Where a failed direct send shows the mail server's or the mail component's text.
#include <QString>

namespace PrikazGreškeSlanja {

// The error window "Opis greške" with "Greška: " and the text; returns when it is closed.
void Prikaži(const QString &tekstGreške);

} // namespace PrikazGreškeSlanja
