#include "core/pokretanje/PostavkePrikaza.h"
#include "KljuceviPostavki.h"
#include "Tekst.h"

#include <cmath>
#include <limits>
#include <optional>

namespace DefVarijabli {

namespace {

// A stored whole number in the range of T; a decimal one is rounded half to even, as the
// settings were always converted. nullopt for a text that is no number or out of range.
template <typename T>
std::optional<T> Broj(const PostavkaKorisnika &postavka)
{
    const QString tekst = Tekst::Trim(postavka.Pročitaj());
    bool ok = false;
    const double v = tekst.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    const double zaokruženo = std::nearbyint(v);
    if (zaokruženo < std::numeric_limits<T>::min() || zaokruženo > std::numeric_limits<T>::max())
        return std::nullopt;
    return T(zaokruženo);
}

} // namespace

bool PročitajPostavkePrikaza(qint16 &opcija, qint32 &prag)
{
    const auto o = Broj<qint16>(KljučeviPostavki::OpcijaPrikazaZapisa());
    const auto p = Broj<qint32>(KljučeviPostavki::KolikoZapisaTresh());
    if (!o || !p)
        return false;
    opcija = *o;
    prag = *p;
    return true;
}

} // namespace DefVarijabli
