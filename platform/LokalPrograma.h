#pragma once
// The conventions the program shows and reads numbers and dates in. The program speaks
// Croatian: where the system names no regional settings (the C or POSIX locale of a fresh
// installation) it takes the Croatian ones (decimal comma, thousands point, Croatian month
// names); where the system names them, the user's own.
#include <QDate>
#include <QLocale>
#include <QString>

namespace LokalPrograma {

// The locale the program works in, given the system's.
QLocale Izaberi(const QLocale &sustavni);
// Makes Izaberi(system) the default locale of every QLocale() and every widget; once, at start-up.
void Postavi();

// Dates are shown in one form everywhere (lists, filter texts, exports, date boxes): "17.12.2026".
inline const QString FormatDatuma = QStringLiteral("dd.MM.yyyy");
QString Datum(const QDate &datum);

} // namespace LokalPrograma
