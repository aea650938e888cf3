#include "PrikazGreskeSlanja.h"

#include "reports/frmPrikazTekstaRTF.h"

namespace PrikazGreškeSlanja {

void Prikaži(const QString &tekstGreške)
{
    frmPrikazTekstaRTF::Dijeljeni().Prikaži(QStringLiteral("Opis greške"), QStringLiteral("Greška: ") + tekstGreške, false,
                                            QString(), false);
}

} // namespace PrikazGreškeSlanja
