#pragma once
// How an export reads a recordset's values: which are numbers, which are dates (the embedded
// engine gives dates back as the text the program stores them in), shared by the workbook and
// the CSV file so that both show a value alike.
#include "Recordset.h"

#include <QDateTime>
#include <QVariant>
#include <vector>

namespace VrijednostiIzvoza {

// Whole and real numbers, and money; a Boolean or a character is no number here.
bool JeBroj(const QVariant &v);
double Broj(const QVariant &v);
// Text in the stored date form, "yyyy-MM-dd" with " HH:mm:ss" and ".zzz" when it has a time;
// an invalid value for any other text.
QDateTime DatumIzTeksta(const QString &s);
// A date value (QDate, QDateTime or the stored text form) as a date and time.
QDateTime Datum(const QVariant &v);
bool JeDatum(const QVariant &v);

// Per field: true when every value is NULL or a text in the stored date form, and one at least
// is such a text. A whole column is needed for that, so that a text field that only happens to
// hold something date-like in one row stays text. The cursor ends at EOF.
std::vector<bool> StupciDatumaUTekstu(Recordset &rs);

} // namespace VrijednostiIzvoza
