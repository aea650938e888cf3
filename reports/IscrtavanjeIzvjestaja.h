#pragma once
// The one renderer of the reports: lays a report out on pages of any paged device (the viewer's
// preview and printer, a PDF file). Every page repeats the firm's name, the title and the page
// number, and the column headers while rows go on; one line per row, header amounts once at the
// end, the tax recapitulation from its eight text objects, the books' sums of money columns.
// Columns are as wide as their headers and the values present need; texts get the room left
// and wrap between words only.
#include "Greska.h"

#include <QString>

class Izvještaj;
class QPagedPaintDevice;
class QPageLayout;

// The page layout a report is drawn on (A4; the books, the recapitulation and the wide
// receipts lie on their side).
QPageLayout RasporedStraniceIzvještaja(const Izvještaj &izvještaj);
// Number of pages on that device.
int BrojStranicaIzvještaja(Izvještaj &izvještaj, QPagedPaintDevice &uređaj);
// Draws pages od..do (counted from 1; od 0 = every page) onto the device, which keeps its own
// page layout. A range that begins past the last page is refused; one that ends past it stops at
// the last page.
Greška IscrtajIzvještaj(Izvještaj &izvještaj, QPagedPaintDevice &uređaj, int od = 0, int doStranice = 0);
// Writes the pages into a PDF file (replacing it only once the whole file is written); the
// title goes into the file's properties.
Greška IzvještajUPDF(Izvještaj &izvještaj, const QString &putanja, const QString &naslov, int od = 0, int doStranice = 0);
