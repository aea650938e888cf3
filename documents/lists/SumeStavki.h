#pragma once
// The totals of a document's items and their one way into the header: the items window sums
// every loaded row by its kind's rule and writes the sums, rounded to 2 decimals half to even,
// into the header's value columns and IznosPP with one statement.
#include "Greska.h"
#include "Novac.h"
#include "Recordset.h"
#include "VrsteDokumenata.h"

class cRadSaBazom;

struct SumeStavki {
    Novac SumaIznos, SumaIznos2, SumaIznos3, SumaIznos4, SumaPP;
    int BrojStavki = 0;

    // Adds the recordset's current row (the fields of the items query, by name). A NULL field
    // counts as zero, and so does a field the kind's items don't have (each kind sums its own).
    void Dodaj(ZbrajanjeStavki način, const Recordset &red);
    // The same for every row of the recordset, its fields looked up once; the cursor ends on
    // the first row.
    void DodajSve(ZbrajanjeStavki način, Recordset &rs);
    // A sum by its name ("SumaIznos" … "SumaPP"), for the totals row; 0 for another name.
    Novac Po(const QString &ime) const;
    // A sum (or its rounding to 2 decimals) left the range of money.
    bool IzvanRaspona() const;
    static QString PorukaIzvanRaspona();

private:
    enum Polje { Količina, StopaPP, JedCijena, NovaCijena, StaraCijena, Cijena, StvarnaKol, Rabat, Z1, Z2, Marža, MPC, BrojPolja };
    void Dodaj(ZbrajanjeStavki način, const Recordset &red, const int (&indeksi)[BrojPolja]);
    static void Indeksi(const Recordset &rs, int (&indeksi)[BrojPolja]);
};

// The items of a document as the items window reads them (current firm and book year): the
// kind's item source, the document's key, entry order, and the key's values.
struct UpitStavki {
    QString izvor, uvjet, redoslijed;
    QVariantList vrijednosti;
};
UpitStavki UpitStavkiDokumenta(const VrstaDokumenta &vrsta, qint64 broj, qint64 skladište);

// Writes the sums into the header of the document (current firm and book year, the number and
// shop given) unless it is transferred. Nothing else of the header changes; a failure (sums
// out of range among them) leaves it as it was.
Greška SpremiIznoseDokumenta(const VrstaDokumenta &vrsta, qint64 broj, qint64 skladište, const SumeStavki &sume);
// Inside a write of items, on the component's open connection (its transaction): sums the rows
// given, every item of the document, by the kind's rule and writes the header's totals. Sums out
// of range leave the header as it was and are no failure here: the items window says so when it
// shows them.
Greška ZbrojiRedoveUZaglavlje(cRadSaBazom &baza, const VrstaDokumenta &vrsta, qint64 broj, qint64 skladište, Recordset &redovi);
// The same over every item of the document, read there (into stavke).
Greška ZbrojiStavkeUZaglavlje(cRadSaBazom &baza, const VrstaDokumenta &vrsta, qint64 broj, qint64 skladište, Recordset &stavke);
