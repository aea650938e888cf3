#include "core/veza/modTBRegistry.h"
#include "core/pokretanje/Kodiranje.h"
#include "KljuceviPostavki.h"
#include "Tekst.h"
#include "Windows1250.h"

namespace modTBRegistry {

namespace {

// Machine-wide settings file: [Software/Dorvel] SaPwd (scrambled bytes) and ZadanaLozinkaBaze
// (the installation's default password, written by the administrator).

} // namespace

QString PročitajSaLozinku()
{
    const auto spremljena = KljučeviPostavki::SpremljenaLozinkaBaze().PročitajBajtove();
    const auto ključ = KljučeviKodiranja::KljučLozinkeBaze();
    // A stored value that can't be unscrambled (no key configured) counts as none.
    if (spremljena && !spremljena->isEmpty() && ključ)
        return Windows1250::Dekodiraj(DefVarijabli::KodirajXOR(*spremljena, *ključ));
    return KljučeviPostavki::ZadanaLozinkaBaze().Pročitaj().value_or(QString());
}

bool SpremiSaLozinku(const QString &lozinka)
{
    const QString p = Tekst::Trim(lozinka);
    if (p.isEmpty())
        return KljučeviPostavki::SpremljenaLozinkaBaze().Obriši();
    const auto ključ = KljučeviKodiranja::KljučLozinkeBaze();
    if (!ključ)
        return false;
    // Kept as bytes: a scrambled character may be byte 0, or a blank.
    return KljučeviPostavki::SpremljenaLozinkaBaze().SpremiTajnu(DefVarijabli::KodirajXOR(Windows1250::Kodiraj(p), *ključ));
}

} // namespace modTBRegistry
