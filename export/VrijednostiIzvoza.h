#pragma once
// How an export reads a recordset's values: which are numbers, which are dates (the embedded
// engine gives dates back as the text the program stores them in), shared by the workbook and
// the CSV file so that both show a value alike.
#include "Greska.h"
#include "Recordset.h"

#include <QDate>
#include <QStringView>
#include <QTime>
#include <QVariant>
#include <vector>

namespace VrijednostiIzvoza {

// Whole and real numbers, and money; a Boolean or a character is no number here.
bool JeBroj(const QVariant &v);
double Broj(const QVariant &v);

// Money whose computation left the range: no amount, and nothing an export may write as one.
bool IzvanRaspona(const QVariant &v);
// The refusal of an export that met such an amount in a field of a record (counted from 1).
Greška GreškaIzvanRaspona(const QString &polje, qsizetype zapis);

// The longest text TekstBroja writes.
constexpr int NajvišeZnakovaBroja = 32;
// A real number as QString::number(d, 'g', 15) writes it (15 significant digits at most, an
// exponent below 1e-4 and from 1e15 on), into znakovi; returns the number of characters.
int TekstBroja(double d, char (&znakovi)[NajvišeZnakovaBroja]);
// The length of that text (whole numbers counted without writing them).
int ZnakovaBroja(double d);

// A date with its time of day as the value holds it (kept apart, so that no time zone moves it).
struct DatumIVrijeme {
    QDate datum;
    QTime vrijeme;
    bool Valjan() const { return datum.isValid(); }
    bool SVremenom() const { return vrijeme.isValid() && vrijeme != QTime(0, 0); }
};
// Text in the stored date form, "yyyy-MM-dd" with " HH:mm:ss" and ".zzz" when it has a time;
// an invalid value for any other text.
DatumIVrijeme DatumIzTeksta(QStringView s);
// A date value (QDate, QDateTime or the stored text form) as a date and time.
DatumIVrijeme Datum(const QVariant &v);
bool JeDatum(const QVariant &v);

// Per field: true when every value is NULL or a text in the stored date form, and one at least
// is such a text. A whole column is needed for that, so that a text field that only happens to
// hold something date-like in one row stays text. The cursor stays.
std::vector<bool> StupciDatumaUTekstu(const Recordset &rs);

// Per field: true for a flag (a BOOLEAN column, as the recordset's field types tell). SQLite
// gives a flag as a whole number and PostgreSQL as a Boolean; exports write both as the Boolean.
std::vector<bool> StupciZastavica(const Recordset &rs);

} // namespace VrijednostiIzvoza
