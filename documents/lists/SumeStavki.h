#pragma once
// The totals of a document's items by its kind's rule, and their one way into the header: every
// write of items sums every item of the document inside its transaction and writes the sums,
// rounded to 2 decimals half to even, into the header's value columns and IznosPP.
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

// The one way a document's header gets its totals, inside every write of items (StanjeDokumenta),
// on the write's connection, in its transaction, with the header's row locked: reads every item
// the document holds there (the kind's items query, into stavke), sums them by the kind's rule
// and writes the header's value columns and IznosPP, rounded to 2 decimals half to even, unless
// the header is transferred. Sums out of range leave the header as it was and are no failure
// here: the items window says so when it shows them.
Greška ZbrojiStavkeUZaglavlje(cRadSaBazom &baza, const VrstaDokumenta &vrsta, qint64 broj, qint64 skladište, Recordset &stavke);
