#pragma once
// Look-ups of DefVarijabli that several windows share: the last ordinal of the retail trade
// book and the operator list.
#include <QString>
#include <QtGlobal>

class QListWidget;
class cRadSaBazom;

namespace DefVarijabli {

// The highest ordinal of the retail trade book for the current firm, the shop and the calendar
// year of the booking date, 0 when none ("" = the held connection, inside the caller's
// transaction).
qint32 ZadnjiRedniBrojKnjige(qint32 prodavaonica, qint16 godina, const QString &connString);
// The same without a message: false when it can't be read (the component's error says why), so
// that a caller never takes a failed read for an empty book.
bool PročitajZadnjiRedniBrojKnjige(qint32 prodavaonica, qint16 godina, const QString &connString, qint32 &broj);
// The same through a writer's own component ("" = its connection, inside its transaction).
bool PročitajZadnjiRedniBrojKnjige(cRadSaBazom &baza, qint32 prodavaonica, qint16 godina, const QString &connString,
                                   qint32 &broj);
// One line per operator: the name padded to 10, " (", full name, ",", job, ")"; the first
// line selected. An operator's key is the line's first 10 characters without blanks.
void NapuniListuOperatera(QListWidget *lista);

} // namespace DefVarijabli
