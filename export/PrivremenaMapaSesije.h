#pragma once
// A private temporary folder of this run of the program (readable by the user only), removed
// when the program ends: files handed to a mail program wait there until it sends them.
#include <QString>

namespace PrivremenaMapaSesije {

// The folder; "" when it could not be made.
QString Mapa();
// A copy of the file under its own name, in a new subfolder; "" when it could not be copied.
QString Kopiraj(const QString &datoteka);

} // namespace PrivremenaMapaSesije
