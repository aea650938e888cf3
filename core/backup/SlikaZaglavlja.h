#pragma once
// The firm's header picture, kept in CONFIG.SlikaZaglavlja, written out into a file of the
// program's data folder named after CONFIG.Slika (the command's menu item stays disabled).
#include <QList>
#include <QString>
#include <QtGlobal>

class Recordset;

#ifndef Q_MOC_RUN // moc stops at letters outside ASCII in a namespace name
namespace OpćeProcedure {

// Saves the current firm's picture (DefVarijabli::ConString, DefVarijabli::BrojPoduzeća);
// everything is reported by messages.
void SpremiSlikuIzBazeNaDisk();

// Writes the bytes of the column in the recordset's current row into the file (created, or
// emptied when it exists). The number of bytes written; 0 for an empty column (no file is
// touched); the error number negated on failure.
qint32 SpremiBlobUDatoteku(const Recordset &rs, const QString &stupac, const QString &putanja);

// The pieces in which a column of that size is written: first what is left over after whole
// blocks of 32768 bytes (when anything is), then the whole blocks.
QList<qint64> DijeloviBloba(qint64 veličina);

} // namespace OpćeProcedure
#endif
