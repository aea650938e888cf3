#pragma once
// A workbook left for the desktop's spreadsheet program: written into a new file of the
// temporary folder and opened there. Failures are reported in the export's words ("Greška: ").
#include "Greska.h"

#include <QString>

#include <functional>

namespace PrivremenaKnjiga {

// zapiši writes the workbook into the path it is given; zapisano runs once it is written,
// before the program is started. Where no program opens it, the user is told and may save it
// where they choose, also when that is known only later. False when nothing could be written.
bool ZapišiIOtvori(const std::function<Greška(const QString &datoteka)> &zapiši, const std::function<void()> &zapisano = {});

// "Greška: " and the text, as the export reports its failures.
void PrikažiGrešku(const QString &opis);

} // namespace PrivremenaKnjiga
