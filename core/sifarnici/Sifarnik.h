#pragma once
// One code list over one table: the look-up of a typed code and the search by name that the
// pickers, the upkeep windows and the code fields of the editors share. The description names
// the table and its columns from the program's own fixed lists, never from what a user typed;
// codes and searched text reach the database only as bound parameters.
#include "Greska.h"
#include "Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class cRadSaBazom;

enum class VrstaŠifre {
    Tekst,    // up to duljinaŠifre characters, compared exactly
    Cijeli16, // 0 … 32767
    Cijeli32, // 0 … 2147483647
};

struct OpisŠifarnika {
    QString tablica;
    QString stupacŠifre;
    VrstaŠifre vrstaŠifre = VrstaŠifre::Cijeli32;
    int duljinaŠifre = 0;        // text codes: the column's width
    QString stupacNaziva;
    QStringList dodatniStupci;   // read with the code and the name (decimals, rate, …)
    QString stupacPoduzeća;      // empty: shared by every firm
    QString stupacGodine;        // empty: not kept per year
    QString uvjet;               // a fixed condition of the list, e.g. "MALOPRODAJA = 'D'"
    QString porukaNeispravneŠifre; // what a code that can't be one of the list's is answered with
};

class Šifarnik {
public:
    explicit Šifarnik(OpisŠifarnika opis);

    QString ConnString;
    qint16 BrojPoduzeća = 0;
    qint16 RadnaGodina = 0;

    const OpisŠifarnika &Opis() const { return m_opis; }
    // The list's fixed condition, for lists whose condition the caller chooses (shops only, …).
    void PostaviUvjet(const QString &uvjet) { m_opis.uvjet = uvjet; }

    // The typed code as the list's key: blanks around it are dropped; a number must be digits
    // only and within the column's range, a text no longer than the column. Otherwise fails
    // with the list's message.
    Greška ProvjeriŠifru(const QString &unos, QVariant &šifra) const;

    // Looks up a typed code. pronađen tells whether the list holds it; Šifra, Naziv and Polje
    // then give the row, otherwise Šifra is null and Naziv "".
    Greška Pronađi(cRadSaBazom &baza, const QString &unos, bool &pronađen);
    QVariant Šifra() const { return m_šifra; }
    QString Naziv() const { return m_naziv; }
    QVariant Polje(const QString &stupac) const;

    // The list's rows whose name contains the text without regard to case (every row for an
    // empty text), code, name and the extra columns, sorted by name in Croatian order.
    Greška Traži(cRadSaBazom &baza, const QString &dioNaziva, Recordset &rs) const;

private:
    // The SELECT of the list's columns and its WHERE with the scoping; parametri gets the
    // scoping's values.
    QString Upit(QStringList &uvjeti, QVariantList &parametri) const;
    static Greška GreškaBaze(const cRadSaBazom &baza);

    OpisŠifarnika m_opis;
    QVariant m_šifra;
    QString m_naziv;
    Recordset m_zapis;
};
