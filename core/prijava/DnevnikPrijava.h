#pragma once
// The login log LINFO (one row per login through the dialog, its four text fields scrambled
// with the operator key and kept as bytes) and the purge of the two log tables.
#include <QString>

class cRadSaBazom;

namespace DefVarijabli {

// Writes one LINFO row through the component: the time, the operator's first 10 characters,
// the text's first 100 and the kind's first character. Every failure is silent; a connection
// this routine had to open is closed again.
void UpišiULInfo(const QString &tekst, const QString &vrsta, cRadSaBazom &baza);
// Deletes the ROperL rows older than "BrDROperL" days (30) and keeps the LINFO rows within
// "BrZapLinfo" (5000) of the newest; each failure is ignored. Nothing without a connection.
void OčistiDnevnike();

} // namespace DefVarijabli
