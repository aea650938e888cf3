/*
 * Picks the locale for numbers and dates: Postavi installs Izaberi's choice as the default, while
 * Datum judges the locale passed to it and ignores that default.
 */
#include "LokalPrograma.h"

namespace LokalPrograma {

QLocale Izaberi(const QLocale &sustavni)
{
    if (sustavni.language() == QLocale::C)
        return QLocale(QLocale::Croatian, QLocale::Croatia);
    return sustavni;
}

void Postavi() { QLocale::setDefault(Izaberi(QLocale::system())); }

QString Datum(const QDate &datum, const QLocale &sustavni)
{
    if (!datum.isValid())
        return {};
    return sustavni.language() == QLocale::C ? datum.toString(FormatDatuma) : sustavni.toString(datum, QLocale::ShortFormat);
}

} // namespace LokalPrograma
