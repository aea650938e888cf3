#include "core/pokretanje/Kodiranje.h"
#include "KljuceviPostavki.h"
#include "Windows1250.h"

namespace DefVarijabli {

QByteArray KodirajXOR(const QByteArray &tekst, const QByteArray &ključ)
{
    const qsizetype l = ključ.size();
    if (l == 0)
        return {};
    QByteArray rezultat(tekst.size(), '\0');
    for (qsizetype i = 0; i < tekst.size(); ++i)
        rezultat[i] = char(tekst[i] ^ ključ[(i + 1) % l]);
    return rezultat;
}

QByteArray KodirajXOR(const QString &tekst, const QString &ključ)
{
    return KodirajXOR(Windows1250::Kodiraj(tekst), Windows1250::Kodiraj(ključ));
}

} // namespace DefVarijabli

namespace KljučeviKodiranja {

namespace {

std::optional<QByteArray> Ključ(const SistemskaPostavka &postavka, qsizetype duljina)
{
    const auto tekst = postavka.Pročitaj();
    if (!tekst || tekst->size() != duljina)
        return std::nullopt;
    return Windows1250::Kodiraj(*tekst);
}

} // namespace

std::optional<QByteArray> KljučLozinkeBaze()
{
    return Ključ(KljučeviPostavki::KljučLozinkeBaze(), 9);
}

std::optional<QByteArray> KljučOperatera()
{
    return Ključ(KljučeviPostavki::KljučOperatera(), 18);
}

} // namespace KljučeviKodiranja
