#pragma once
// The upkeep of a code list: reading one entry's fields, checking what the user typed, adding,
// changing and deleting an entry. Column and table names come from the list's fixed
// description; typed values reach the database only as bound parameters. An entry that other
// data still name (a partner on a receipt, a tariff on an item, …) is never deleted.
#include "Greska.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

class KomponentaŠifarnika;

struct PoljeUpisa {
    enum class Vrsta { Tekst, Cijeli16, Cijeli32, Stopa, DaNe };
    QString stupac;
    QString naslov;
    Vrsta vrsta = Vrsta::Tekst;
    int duljina = 0; // text: the column's width

    static PoljeUpisa T(const char *stupac, const char *naslov, int duljina)
    {
        return {QString::fromUtf8(stupac), QString::fromUtf8(naslov), Vrsta::Tekst, duljina};
    }
    static PoljeUpisa Od(const char *stupac, const char *naslov, Vrsta vrsta)
    {
        return {QString::fromUtf8(stupac), QString::fromUtf8(naslov), vrsta, 0};
    }
};

// A column of another table that holds the list's key, within the same firm (and year) where
// the list is kept per firm (and year).
struct VezaŠifarnika {
    QString tablica;
    QString stupac;
    QString stupacPoduzeća;
    QString stupacGodine;

    // The same column in each of the tables.
    static QList<VezaŠifarnika> UTablicama(std::initializer_list<const char *> tablice, const char *stupac,
                                           const char *stupacPoduzeća = "", const char *stupacGodine = "")
    {
        QList<VezaŠifarnika> v;
        for (const char *t : tablice)
            v.append({QString::fromUtf8(t), QString::fromUtf8(stupac), QString::fromUtf8(stupacPoduzeća),
                      QString::fromUtf8(stupacGodine)});
        return v;
    }
};

struct OpisUpisa {
    QString naslov;           // the list's caption ("Komitenti", …)
    QString tablica;          // where the entries are written
    QList<PoljeUpisa> polja;  // the key first, then the name, then the rest
    QList<VezaŠifarnika> veze;
};

#ifndef Q_MOC_RUN
namespace UpisŠifarnika {

inline const QString PorukaUVezi = QStringLiteral("Nije moguće obrisati podatak,jer je u vezi sa drugim podacima!");
inline const QString PorukaPostoji = QStringLiteral("Podatak sa tom šifrom već postoji!");
inline const QString PorukaBezNaziva = QStringLiteral("Naziv mora biti upisan!");

// The typed texts (one per field; a yes/no field "D" or "N") checked and turned into the values
// to store. A failure names the field.
Greška Provjeri(const KomponentaŠifarnika &lista, const QStringList &tekstovi, QVariantList &vrijednosti);
// The stored texts of one entry, as the entry window shows them.
Greška Pročitaj(const KomponentaŠifarnika &lista, const QVariant &šifra, QStringList &tekstovi);
Greška Dodaj(const KomponentaŠifarnika &lista, const QVariantList &vrijednosti);
// Changes every field but the key.
Greška Izmijeni(const KomponentaŠifarnika &lista, const QVariant &šifra, const QVariantList &vrijednosti);
// Refused with PorukaUVezi while other data name the entry; nothing is deleted then.
Greška Obriši(const KomponentaŠifarnika &lista, const QVariant &šifra);

} // namespace UpisŠifarnika
#endif
