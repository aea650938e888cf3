#include "documents/editors/PoljaObrasca.h"

#include <algorithm>

int PoljaObrasca::Indeks(const QString &ime) const
{
    for (int i = 0; i < m_polja.size(); ++i)
        if (m_polja[i].ime == ime)
            return i;
    return -1;
}

// A name the editor does not have is a fault of the editor's code: it gets a field of its own
// that no control shows, so nothing else is touched.
static Polje &Nepostojeće(const QString &ime)
{
    static Polje p;
    qWarning("Editor field %s does not exist", qPrintable(ime));
    p = Polje{};
    return p;
}

Polje &PoljaObrasca::operator[](const QString &ime)
{
    const int i = Indeks(ime);
    return i >= 0 ? m_polja[i] : Nepostojeće(ime);
}

const Polje &PoljaObrasca::operator[](const QString &ime) const
{
    const int i = Indeks(ime);
    return i >= 0 ? m_polja[i] : Nepostojeće(ime);
}

void PoljaObrasca::PostaviIznos(const QString &ime, Novac v)
{
    Polje &p = (*this)[ime];
    p.iznos = v.Zaokruži(p.decimala);
}

void PoljaObrasca::PostaviDecimale(const QString &ime, int decimala)
{
    Polje &p = (*this)[ime];
    p.decimala = std::clamp(decimala, 0, 4);
    p.iznos = p.iznos.Zaokruži(p.decimala);
}

void PoljaObrasca::OmogućiSve(bool omogućeno)
{
    for (Polje &p : m_polja)
        p.omogućeno = omogućeno && !p.zaključano;
}
