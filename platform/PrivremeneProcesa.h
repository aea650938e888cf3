#pragma once
// Temporary files named after the machine and the process that write them, so that a later run
// tells one a killed program left (its process gone) from one still being written, here or by
// another workplace that shares the folder.
#include <QString>

namespace PrivremeneProcesa {

// početak, this machine's name, "@", the process number and "-": what such a file's name starts with.
QString Prefiks(const QString &početak, qint64 pid);

// Removes from mapa the files named Prefiks(početak, pid) + anything whose process no longer runs
// on this machine. A running process's (this one's, or another user's) and another machine's
// stay, as does everything else.
void ObrišiNapuštene(const QString &mapa, const QString &početak);

} // namespace PrivremeneProcesa
