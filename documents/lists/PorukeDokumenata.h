#pragma once
// Messages the lists, the items window and the editors share.
#include "Greska.h"

// Hidden from moc, which stops at a namespace name outside ASCII.
#ifndef Q_MOC_RUN
namespace PorukeDokumenata {

// A refused delete: "Nije moguće obrisati podatak,jer je u vezi sa drugim podacima!" for a row
// other data refer to, else the error's number, " - " and its text; information icon.
void GreškaBrisanja(const Greška &greška);

} // namespace PorukeDokumenata
#endif
