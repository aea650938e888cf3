#include "IzvozDokumenata.h"

#include "export/modUExcel.h"

namespace IzvozDokumenata {

void UExcel(const Recordset &rs)
{
    modUExcel::PrebaciUExcel(rs, false, false, false, QString(), QString());
}

} // namespace IzvozDokumenata
