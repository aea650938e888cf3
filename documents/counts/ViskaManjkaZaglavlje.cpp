#include "documents/counts/ViskaManjkaZaglavlje.h"
#include "documents/lists/VrsteDokumenata.h"

ViškaManjkaZaglavlje::ViškaManjkaZaglavlje() : ZaglavljeTrgovine(VrstaViškaManjka()) {}

const VrstaDokumenta &ViškaManjkaZaglavlje::Filtrirana() const
{
    const VrstaDokumenta *v = VrstaDokumentaZaTip(iTipDokumenta);
    return v && v->tipFiltera == TipDokumenta() ? *v : *VrstaDokumentaZaTip(TipDokumenta());
}

QString ViškaManjkaZaglavlje::RiječiNaslova() const
{
    const QString riječi = Filtrirana().riječiNaslova;
    return riječi.isEmpty() ? ZaglavljeTrgovine::RiječiNaslova() : riječi;
}

int ViškaManjkaZaglavlje::Pomoć() const
{
    return Filtrirana().pomoćListe;
}

IshodSpremanja ViškaManjkaZaglavlje::Spremi()
{
    if (m_tipRada == ::TipRada::Filtriranje) {
        cSkladište1Šifra = oSkladište.Šifra();
        cSkladište1Naziv = oSkladište.Naziv();
    }
    return ZaglavljeTrgovine::Spremi();
}
