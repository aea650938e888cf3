#include "documents/counts/ViskaManjkaZaglavlje.h"
#include "documents/lists/VrsteDokumenata.h"

ViškaManjkaZaglavlje::ViškaManjkaZaglavlje() : ZaglavljeTrgovine(VrstaViškaManjka()) {}

QString ViškaManjkaZaglavlje::RiječiNaslova() const
{
    switch (iTipDokumenta) {
    case TipDokumenta::Inventura:
        return QStringLiteral(" inventure");
    case TipDokumenta::Otpis:
        return QStringLiteral(" otpisa-kala-rastura-loma");
    default:
        return ZaglavljeTrgovine::RiječiNaslova();
    }
}

int ViškaManjkaZaglavlje::Pomoć() const
{
    switch (iTipDokumenta) {
    case TipDokumenta::Inventura:
        return 17140;
    case TipDokumenta::Otpis:
        return 17160;
    default:
        return 17170;
    }
}

IshodSpremanja ViškaManjkaZaglavlje::Spremi()
{
    if (m_tipRada == ::TipRada::Filtriranje) {
        cSkladište1Šifra = oSkladište.Šifra();
        cSkladište1Naziv = oSkladište.Naziv();
    }
    return ZaglavljeTrgovine::Spremi();
}
