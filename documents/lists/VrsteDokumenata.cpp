/*
 * Builds the table of kinds once and finds its rows by code or menu place. The pointers handed out
 * stay valid because the list is static and const.
 */
#include "VrsteDokumenata.h"
#include "documents/lists/vrste/DijeloviVrsta.h"
#include "rights/PravaDokumenta.h"

const QList<VrstaDokumenta> &VrsteDokumenata()
{
    static const QList<VrstaDokumenta> vrste{Vrste::Inventura(),   Vrste::Prijemnica(),       Vrste::Nivelacija(),
                                             Vrste::Primopredajnica(), Vrste::PovratKupca(), Vrste::PovratDobavljacu(),
                                             Vrste::VisakManjak(), Vrste::Otpis()};
    return vrste;
}

const IzgledIspisa *VrstaDokumenta::Izgled(int izgled) const
{
    if (izgledi.isEmpty())
        return nullptr;
    if (izgledi.size() < 3)
        return &izgledi.first();
    // With three layouts, 0 and 2 are taken as they are and any other number, say 5 or -1, becomes
    // 1, so the index stays in range.
    return &izgledi.at(izgled == 0 || izgled == 2 ? izgled : 1);
}

const VrstaDokumenta *VrstaDokumentaZaTip(int tip)
{
    for (const VrstaDokumenta &v : VrsteDokumenata())
        if (v.tip == tip)
            return &v;
    return nullptr;
}

std::unique_ptr<PravaDokumenta> PravaDokumentaZaTip(int tip)
{
    const VrstaDokumenta *v = VrstaDokumentaZaTip(tip);
    // A kind whose prava is not set gives nullptr too, like an unknown code.
    return v && v->prava ? v->prava() : nullptr;
}

const VrstaDokumenta *VrstaDokumentaZaIzbornik(int mjesto)
{
    for (const VrstaDokumenta &v : VrsteDokumenata())
        if (v.mjestoUIzborniku == mjesto)
            return &v;
    return nullptr;
}

const VrstaOtpremnice &Otpremnice()
{
    static const VrstaOtpremnice o;
    return o;
}
