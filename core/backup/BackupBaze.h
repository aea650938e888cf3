#pragma once
// The database backup command and its reminder at exit. The backup writes "<database>.dat"
// into a folder the operator chooses and records the day of the backup; the reminder asks for a
// backup at every exit of a day on which none was made.
#include <QString>

class QWidget;

// Hidden from moc, which stops at letters outside ASCII in a namespace name.
#ifndef Q_MOC_RUN
namespace OpćeProcedure {

// Backs up the database in use (DefVarijabli::ConString, named DefVarijabli::ImeBaze); prozor
// owns the file dialog. No result: everything is reported by messages.
void BackupBaze(QWidget *prozor);
void BackupBaze(QWidget *prozor, const QString &connString, const QString &imeBaze);

// The reminder, first step of the exit: true when the operator wants the backup now, and the
// caller then runs its backup command (with that command's own visible-and-enabled test).
// Asks nothing while the backup menu item is hidden or when a backup was made today.
bool PodsjetnikZaBackup(bool stavkaBackupaVidljiva);
bool PodsjetnikZaBackup(bool stavkaBackupaVidljiva, const QString &connString);

} // namespace OpćeProcedure
#endif
