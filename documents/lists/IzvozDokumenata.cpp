#include "IzvozDokumenata.h"

#include "Poruke.h"

namespace IzvozDokumenata {

void UExcel(const Recordset &rs)
{
    if (rs.RecordCount() == 0) {
        Poruke::Prikaži(QStringLiteral("Ne postoje zapisi koji bi se mogli prebaciti !"), Poruke::Ikona::Informacija);
        return;
    }
}

} // namespace IzvozDokumenata
