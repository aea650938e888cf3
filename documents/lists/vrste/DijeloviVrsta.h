#pragma once
// What the kinds' definitions share: column makers for the lists and items windows, filter
// inputs, the queries and columns that several kinds repeat with another table, and the print
// statements' common joins. Each kind's own file (Inventura.cpp, Prijemnica.cpp, …) fills one
// VrstaDokumenta from these; VrsteDokumenata.cpp lists the kinds.
#include "documents/lists/VrsteDokumenata.h"
#include "rights/PravaDokumenta.h"

#include <initializer_list>

namespace Vrste {

// One function per kind, in the order of the table.
VrstaDokumenta Inventura();
VrstaDokumenta Prijemnica();
VrstaDokumenta Nivelacija();
VrstaDokumenta Primopredajnica();
VrstaDokumenta PovratKupca();
VrstaDokumenta PovratDobavljacu();
VrstaDokumenta VisakManjak();
VrstaDokumenta Otpis();

// The kind's rights class; the PRAVA.PROGRAM of its rows is the class's own, spelled there only,
// as databases hold it.
template <class Klasa>
void Prava(VrstaDokumenta &v)
{
    v.prava = []() -> std::unique_ptr<PravaDokumenta> { return std::make_unique<Klasa>(); };
    v.programPrava = Klasa().ImePrograma();
}

using Stupac = ModelRecordseta::Stupac;
using U = UvjetFiltera::Ulaz;

// Columns: the document number (always first), whole numbers, texts, dates, yes/no; header
// lists show amounts with 2 decimals (Iznos), items lists with 4 (Iznos4).
Stupac BrojDokumenta();
Stupac Cijeli(const char *ime);
Stupac Tekst(const char *ime);
Stupac Datum(const char *ime);
Stupac DaNe(const char *ime);
Stupac Iznos(const char *ime);
Stupac Iznos4(const char *ime);

UvjetFiltera Uvjet(U ulaz, const char *oznaka, const char *stupac = "");
QStringList Polja(std::initializer_list<const char *> imena);

// Stocktakes, surplus-shortage counts and write-offs filter alike, and their lists differ only
// in their table.
QList<UvjetFiltera> FilterKaoInventura();
QString IzvorListeKaoInventura(const char *tablica);
QList<Stupac> StupciListeKaoInventura();

// Items of the kinds that list name, unit, quantity and one retail price, with the kind's
// further columns after the price.
QString IzvorStavkiSaCijenom(const char *tablica, const char *dodatno = "");
QList<Stupac> StupciStavkiSaCijenom(std::initializer_list<Stupac> dodatno = {});
// The items window's totals of the kinds that sum one value and its tax.
QList<StupacUkupno> UkupnoVrijednosti();

// Prints: the items' tariff, the partner's optional place, a layout with nothing hidden, and
// the stocktake-like statement over the kind's tables and quantity columns.
QString PorezStavke();
QString MjestoPartnera();
IzgledIspisa Jedan(const QString &predložak, const QString &izvor);
QString IspisKaoInventura(const QString &zaglavlje, const QString &stavke, const QString &količine);

} // namespace Vrste
