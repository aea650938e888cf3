/*
 * Ties each document kind to its messages and its posting routine, so that a run can walk one
 * table instead of branching by kind. It also builds the reference text that the posting routines
 * put on their lines.
 */
#include "posting/OdjeljciNaloga.h"
#include "posting/KnjizenjeNivelacija.h"
#include "posting/KnjizenjePovrataDobavljacu.h"
#include "posting/KnjizenjePovrataKupca.h"
#include "posting/KnjizenjePrijemnica.h"
#include "posting/KnjizenjePrimopredajnica.h"

#include "documents/lists/VrsteDokumenata.h"

const std::array<OdjeljakNaloga, 5> &OdjeljciNaloga()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order of the entries is the order of posting. The routine for customer returns
    // reads no items and therefore never asks for its items message.
    static const std::array<OdjeljakNaloga, 5> odjeljci{{
        {TipDokumenta::Prijemnica, QStringLiteral("Greška u čitanju prijemnica!"),
         QStringLiteral("Greška u čitanju stavki prijemnica!"), KnjižiPrijemnicu},
        {TipDokumenta::Nivelacija, QStringLiteral("Greška u čitanju nivelacija!"),
         QStringLiteral("Greška u čitanju stavki nivelacija!"), KnjižiNivelaciju},
        {TipDokumenta::Primopredajnica, QStringLiteral("Greška u čitanju primopredajnica!"),
         QStringLiteral("Greška u čitanju stavki primopredajnica!"), KnjižiPrimopredajnicu},
        {TipDokumenta::PovratKupca, QStringLiteral("Greška u čitanju pov.robe od kupca!"),
         QStringLiteral("Greška u čitanju stavki pov.robe od kupca!"), KnjižiPovratKupca},
        {TipDokumenta::PovratDobavljaču, QStringLiteral("Greška u čitanju pov.robe dobavljaču!"),
         QStringLiteral("Greška u čitanju stavki pov.robe dobavljaču!"), KnjižiPovratDobavljaču},
    }};
    return odjeljci;
}

QString OznakaDokumenta(qint32 skladište, qint32 broj, qint16 godina, std::optional<qint32> partner)
{
    // Shop 3, number 15, year 2024 and partner 120 give "3-15/2024-120". The cut takes from the
    // end, so a long reference loses the partner's last digits first.
    QString oznaka = QStringLiteral("%1-%2/%3").arg(skladište).arg(broj).arg(godina);
    if (partner)
        oznaka += QLatin1Char('-') + QString::number(*partner);
    return oznaka.left(20);
}
