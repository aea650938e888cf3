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

// The form of the date boxes, and of dates in lists and texts where the system names no
// regional settings: "17.12.2026".
inline const QString FormatDatuma = QStringLiteral("dd.MM.yyyy");
// A date in lists, filter texts, exports and messages: the short date form of the system's
// regional settings, FormatDatuma where it names none (Qt's C locale would give an English
// form); "" for no date.
QString Datum(const QDate &datum, const QLocale &sustavni = QLocale::system());

} // namespace LokalPrograma
