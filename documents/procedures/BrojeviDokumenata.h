#pragma once
// Numbering of the retail documents and the retail posting configuration.
#include "Recordset.h"

#include <QtGlobal>

// Hidden from moc, which stops at a namespace member outside ASCII.
#ifndef Q_MOC_RUN
namespace ProcMal {

// The highest number a kind (TipDokumenta, 15 the wholesale dispatch notes) has in the shop
// (a hand-over: its giving shop) for the current firm and book year; 0 when there is none and,
// after the failure message, when it can't be read. A new document is proposed this + 1.
qint32 ZadnjiBrojDokumenta(qint32 skladište, qint32 tipDokumenta);

// Opens the current firm's PMALCONF row into rs, which stays open and can be changed and
// written back with cRadSaBazom::SpremiRecordset. True when the firm has a row; false without a
// row (no message) or after the failure message.
bool UčitajKonfiguraciju(Recordset &rs);

} // namespace ProcMal
#endif
