#pragma once
// The "Dokumenti" menu's two books of the retail shops, "Trgovačka knjiga na malo" (item 12,
// button "Trg.knjiga") and "Evidencija poreza" (item 13, button "Ev.poreza").

// Shows the book of the item "mnuDok(indeks)" for the current firm and book year and returns
// when it is closed; false for an item that is no book.
bool OtvoriKnjiguMaloprodaje(int indeks);
