#pragma once
// The "Servis" check item that sends every spreadsheet export to a CSV file: its mark shows the
// user's setting "PrebacujUCSV", a click reverses both. The export reads the setting each time.
class QAction;

namespace IzvozUCSV {

// Makes the item a check item whose clicks store the new state ("True"/"False").
void Poveži(QAction *stavka);
// Sets the mark from the setting (missing: off).
void PostaviIzPostavke(QAction *stavka);

} // namespace IzvozUCSV
