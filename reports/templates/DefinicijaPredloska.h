#pragma once
// What one report template is: its field set in order (a recordset with other names or another
// order is refused), its named text objects, formula fields and objects that can be hidden, and
// the lay-out the renderer draws: the document's header block (from the first row, once), one
// line per row in columns, the header amounts printed once at the end, and for books and the
// recapitulation the sums of their money columns.
#include "Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>

// How a value is shown: quantities and prices with the decimals of the formula fields
// "BrojDecKoličina" and "BrojDecCijena", amounts with 2 decimals.
// TekstDesno: text as it stands, on the right (numbers already shown as text).
enum class OblikVrijednosti { Tekst, TekstDesno, Cijeli, Kolicina, Cijena, Iznos, Stopa, Datum, DaNe };

// The kind of template: which lay-out the renderer draws.
enum class VrstaPredloska { Dokument, Knjiga, Rekapitulacija, Tekst };

struct PoljePredloška {
    QString ime;
    Recordset::VrstaPolja vrsta = Recordset::VrstaPolja::Tekst;
    int širina = 0; // text width of the field definition
};

// A label and a value of the first row (document header block and header amounts).
struct OznakaPolja {
    QString oznaka;
    QString polje;
    OblikVrijednosti oblik = OblikVrijednosti::Tekst;
    QString objekt; // report object that hides it when suppressed ("" = never hidden)
};

// One column of the row lines; with drugoPolje the value is polje × drugoPolje (a line value).
struct StupacIspisa {
    QString naslov;
    QString polje;
    OblikVrijednosti oblik = OblikVrijednosti::Tekst;
    double širina = 1.0; // share of what the line has left once every column has its room
    QString drugoPolje;
    QString objekt;
    bool zbroj = false; // summed at the end (books and the recapitulation)
};

struct DefinicijaPredloška {
    QString ime;
    VrstaPredloska vrsta = VrstaPredloska::Dokument;
    QString naslov;          // heading of the report
    QList<PoljePredloška> polja;
    QStringList tekstovi;    // text objects
    QStringList formule;     // formula fields
    QStringList objekti;     // further objects that can be hidden
    QList<OznakaPolja> zaglavlje;
    QList<StupacIspisa> stupci;
    QList<OznakaPolja> iznosi;
    bool adresaFirme = false; // the receipt layouts' firm address line (section 6)
    bool rekapitulacija = false; // the tax recapitulation block of the eight text objects

    QStringList ImenaPolja() const;
    QList<Recordset::VrstaPolja> VrstePolja() const;
};

// The template of that name, nullptr when there is none.
const DefinicijaPredloška *Predložak(const QString &ime);
// Every template's name.
QStringList ImenaPredložaka();
