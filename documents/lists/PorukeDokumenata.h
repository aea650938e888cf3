#pragma once
// Messages the lists, the items window and the editors share.
#include "Greska.h"

// Hidden from moc, which stops at a namespace name outside ASCII.
#ifndef Q_MOC_RUN
namespace PorukeDokumenata {

// A refused delete: "Nije moguće obrisati podatak,jer je u vezi sa drugim podacima!" for a row
// other data refer to, else the error's number, " - " and its text; information icon.
void GreškaBrisanja(const Greška &greška);

// A kind the editor factory has no editor for: the list (zaStavke false) or the items window
// says so instead of doing nothing; warning icon.
void NemaUređivača(int tipDokumenta, bool zaStavke);

} // namespace PorukeDokumenata
#endif
