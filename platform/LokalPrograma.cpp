#include "LokalPrograma.h"

namespace LokalPrograma {

QLocale Izaberi(const QLocale &sustavni)
{
    if (sustavni.language() == QLocale::C)
        return QLocale(QLocale::Croatian, QLocale::Croatia);
    return sustavni;
}

void Postavi() { QLocale::setDefault(Izaberi(QLocale::system())); }

QString Datum(const QDate &datum)
{
    // Digits only, so the form does not depend on the locale's date conventions.
    return datum.isValid() ? datum.toString(FormatDatuma) : QString();
}

} // namespace LokalPrograma
