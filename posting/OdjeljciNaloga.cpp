#include "posting/OdjeljciNaloga.h"
#include "posting/KnjizenjePrijemnica.h"

#include "documents/lists/VrsteDokumenata.h"

const std::array<OdjeljakNaloga, 5> &OdjeljciNaloga()
{
    static const std::array<OdjeljakNaloga, 5> odjeljci{{
        {TipDokumenta::Prijemnica, QStringLiteral("Greška u čitanju prijemnica!"),
         QStringLiteral("Greška u čitanju stavki prijemnica!"), KnjižiPrijemnicu},
        {TipDokumenta::Nivelacija, QStringLiteral("Greška u čitanju nivelacija!"),
         QStringLiteral("Greška u čitanju stavki nivelacija!"), nullptr},
        {TipDokumenta::Primopredajnica, QStringLiteral("Greška u čitanju primopredajnica!"),
         QStringLiteral("Greška u čitanju stavki primopredajnica!"), nullptr},
        {TipDokumenta::PovratKupca, QStringLiteral("Greška u čitanju pov.robe od kupca!"),
         QStringLiteral("Greška u čitanju stavki pov.robe od kupca!"), nullptr},
        {TipDokumenta::PovratDobavljaču, QStringLiteral("Greška u čitanju pov.robe dobavljaču!"),
         QStringLiteral("Greška u čitanju stavki pov.robe dobavljaču!"), nullptr},
    }};
    return odjeljci;
}
