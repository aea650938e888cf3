#include "ZapisnikPokretanja.h"

ZapisnikPokretanja::ZapisnikPokretanja(bool uspjeh)
    : m_uspjeh(uspjeh)
{
    // The handler captures this and reads m_uspjeh at each call, so PostaviUspjeh() affects later
    // launches.
    Pokretač::PostaviObrađivač([this](const QString &program, const QStringList &argumenti) {
        m_pozivi.append({program, argumenti});
        return m_uspjeh;
    });
}

ZapisnikPokretanja::~ZapisnikPokretanja() { Pokretač::PostaviObrađivač(nullptr); }

QStringList ZapisnikPokretanja::Naredbe() const
{
    QStringList rez;
    // An empty program is left out, so {"", {"a.pdf"}} gives "a.pdf" without a leading blank.
    for (const auto &p : m_pozivi)
        rez.append((p.program.isEmpty() ? p.argumenti : QStringList{p.program} + p.argumenti).join(u' '));
    return rez;
}
