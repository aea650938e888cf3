#include "core/veza/modTBRegistry.h"
#include "core/pokretanje/Kodiranje.h"
#include "KljuceviPostavki.h"
#include "SistemskePostavke.h"
#include "Tekst.h"
#include "Windows1250.h"

namespace modTBRegistry {

namespace {

// Machine-wide settings file: [Software/Dorvel] SaPwd (scrambled bytes) and ZadanaLozinkaBaze
// (the installation's default password, written by the administrator).

QString OdjeljakIKljuč(const SistemskaPostavka &k)
{
    return QStringLiteral("odjeljak [%1], ključ %2").arg(k.grupa, k.ime);
}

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

bool ImaSpremljenu()
{
    const auto spremljena = KljučeviPostavki::SpremljenaLozinkaBaze().PročitajBajtove();
    return spremljena && !spremljena->isEmpty();
}

QString ZaštoSeNeSprema()
{
    const QString datoteka = SistemskePostavke::Putanja();
    if (!SistemskePostavke::MožeSePisati())
        return QStringLiteral("Lozinka za prijavu na SQL server sprema se u datoteku postavki instalacije %1 (%2), "
                              "u koju ovaj korisnik ne smije pisati. Upisuje je administrator.")
            .arg(datoteka, OdjeljakIKljuč(KljučeviPostavki::SpremljenaLozinkaBaze()));
    if (!KljučeviKodiranja::KljučLozinkeBaze())
        return QStringLiteral("U datoteci postavki instalacije %1 nema ključa za kodiranje lozinke (%2). Upisuje ga administrator.")
            .arg(datoteka, OdjeljakIKljuč(KljučeviPostavki::KljučLozinkeBaze()));
    return QString();
}

} // namespace modTBRegistry
