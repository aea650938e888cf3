#pragma once
// A copy of a whole database in one file, written on this machine: the embedded engine's
// online backup (the file is itself a database), PostgreSQL's pg_dump in its custom format.
// The copy is written under a temporary name beside the target and renamed only when it is
// complete, so a failed or interrupted copy never leaves a broken file under the target name.
#include "Greska.h"

#include <QString>

namespace KopijaBaze {

// Copies the database of the connection string into datoteka. zadržiStaru: a file already
// there stays beside the new one, renamed with its own date and time ("ime_yyyyMMdd_HHmmss.dat");
// otherwise the new copy replaces it. The copy is given up after najduljeSekundi.
Greška Napravi(const QString &connString, const QString &datoteka, bool zadržiStaru, int najduljeSekundi = 300);

// Temporary copies carry this prefix: this machine's name and the process writing them. The
// SQLite journal beside a temporary copy carries it too.
QString PrefiksPrivremene(qint64 pid);
// Removes from mapa the temporaries (and their journals) that this machine's programs left when
// they were killed; those of a process that still runs stay. Every backup runs it first.
void ObrišiNapuštenePrivremene(const QString &mapa);

// The name an existing copy is kept under: its base name, "_", its modification time, its suffix.
QString ImeStareKopije(const QString &datoteka);

} // namespace KopijaBaze
