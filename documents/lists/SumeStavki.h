#pragma once
// The totals of a document's items by its kind's rule, and the query that reads the items. Only
// StanjeDokumenta writes them into the header, under the header's lock.
#include "Novac.h"
#include "Recordset.h"
#include "VrsteDokumenata.h"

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
