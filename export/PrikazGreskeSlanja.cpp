#include "PrikazGreskeSlanja.h"

#include "Poruke.h"

namespace PrikazGreškeSlanja {

void Prikaži(const QString &tekstGreške)
{
    Poruke::Prikaži(QStringLiteral("Greška: ") + tekstGreške, Poruke::Ikona::Greška, Poruke::Gumbi::URedu,
                    QStringLiteral("Opis greške"));
}

} // namespace PrikazGreškeSlanja
