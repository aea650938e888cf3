#pragma once
// The price index as the item editors use it: the picker of an entry (IzaberiNaziv) and the
// entry written after an item was saved (AžurirajNovi). One instance per item editor; the four
// properties keep the last pick.
#include "Greska.h"
#include "Novac.h"

#include <QString>

class cIndexCijena {
public:
    QString Naziv;
    QString JedMjere;
    QString TBroj;
    Novac Cijena;

    // Opens the picker with the start text; afterwards Naziv is empty when nothing was chosen,
    // otherwise the four properties hold the entry (its price as the picker shows it, to 2 decimals).
    void IzaberiNaziv(const QString &početniNaziv);

    // Writes the entry of the current firm with this name (without regard to case): updates
    // the row it finds, else adds one. The caller's item is saved already; a failure only
    // leaves the index as it was.
    Greška AžurirajNovi(const QString &naziv, const QString &jedMjere, const QString &tBroj, Novac cijena);
};

// Deletes the current firm's entry of this name (without regard to case) from the index; the
// database's reason when it refuses.
Greška ObrišiIzIndeksaCijena(const QString &naziv);
