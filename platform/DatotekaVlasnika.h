#pragma once
// Files that hold the firm's data (exports, saved reports and texts) are made readable by their
// user alone, as the database files and their backups are; a stricter umask still holds.
#include <QFileDevice>

class QSaveFile;

namespace DatotekaVlasnika {

// Read and write for the owner, less where the user's umask takes either away.
QFileDevice::Permissions Prava();

// Opens f for writing. A new file gets Prava() before anything is written into it; a file it
// replaces keeps the rights it has. False with f's errorString when it can't.
bool Otvori(QSaveFile &f);

} // namespace DatotekaVlasnika
