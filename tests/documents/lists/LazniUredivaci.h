#pragma once
// Editors that stand in for the real ones: each records what the window set and called, in
// order, and in Prikaži runs the test's action on itself (save a row, delete, or cancel).
#include "PregledStavke.h"
#include "PregledZaglavlja.h"
#include "TvornicaUredivaca.h"

#include <QStringList>
#include <functional>

struct ZapisnikUređivača {
    QStringList pozivi;     // "TipRada=2", "SetEdit=1", "Prikaži", …
    int stvoreno = 0;
};

class LažnoZaglavlje : public PregledZaglavlja {
public:
    using Radnja = std::function<void(LažnoZaglavlje &)>;
    LažnoZaglavlje(ZapisnikUređivača &z, Radnja r) : m_z(z), m_radnja(std::move(r)) { ++z.stvoreno; }
    void PostaviTipRada(int t) override { PregledZaglavlja::PostaviTipRada(t); m_z.pozivi << QStringLiteral("TipRada=%1").arg(t); }
    void PostaviITipDokumenta(int t) override { PregledZaglavlja::PostaviITipDokumenta(t); m_z.pozivi << QStringLiteral("iTip=%1").arg(t); }
    void SetEdit(bool e) override { m_z.pozivi << QStringLiteral("SetEdit=%1").arg(int(e)); }
    void Prikaži(int v) override
    {
        m_z.pozivi << QStringLiteral("Prikaži=%1").arg(v);
        if (m_radnja)
            m_radnja(*this);
    }
    UlazFilteraZaglavlja UlazFiltera() const override { return ulaz; }
    // What the fake hands back in filter mode (its action fills it).
    UlazFilteraZaglavlja ulaz;

private:
    ZapisnikUređivača &m_z;
    Radnja m_radnja;
};

class LažnaStavka : public PregledStavke {
public:
    using Radnja = std::function<void(LažnaStavka &)>;
    LažnaStavka(ZapisnikUređivača &z, Radnja r) : m_z(z), m_radnja(std::move(r)) { ++z.stvoreno; }
    void PostaviTipRada(int t) override { PregledStavke::PostaviTipRada(t); m_z.pozivi << QStringLiteral("TipRada=%1").arg(t); }
    void SetEdit(bool e) override { m_z.pozivi << QStringLiteral("SetEdit=%1").arg(int(e)); }
    void Prikaži(int v) override
    {
        m_z.pozivi << QStringLiteral("Prikaži=%1 dok=%2 skl=%3 kupac=%4").arg(v).arg(TekBrojDokumenta).arg(BrojSkladišta).arg(ŠifraKupca);
        if (m_radnja)
            m_radnja(*this);
    }

private:
    ZapisnikUređivača &m_z;
    Radnja m_radnja;
};

// Installs the fakes for the life of the object: every header editor runs zaglavlje, every item
// editor stavka.
class LažnaTvornica {
public:
    LažnaTvornica(LažnoZaglavlje::Radnja zaglavlje, LažnaStavka::Radnja stavka = {})
    {
        TvornicaUređivača::Zamijeni(
            [this, zaglavlje](int) { return std::make_unique<LažnoZaglavlje>(z, zaglavlje); },
            [this, stavka](int) { return std::make_unique<LažnaStavka>(z, stavka); });
    }
    ~LažnaTvornica() { TvornicaUređivača::Zamijeni(nullptr, nullptr); }
    LažnaTvornica(const LažnaTvornica &) = delete;
    LažnaTvornica &operator=(const LažnaTvornica &) = delete;
    ZapisnikUređivača z;
};

// No editor of any kind for the life of the object, as for a kind nothing registered.
class BezUređivača {
public:
    BezUređivača()
    {
        TvornicaUređivača::Zamijeni([](int) -> std::unique_ptr<PregledZaglavlja> { return nullptr; },
                                    [](int) -> std::unique_ptr<PregledStavke> { return nullptr; });
    }
    ~BezUređivača() { TvornicaUređivača::Zamijeni(nullptr, nullptr); }
    BezUređivača(const BezUređivača &) = delete;
    BezUređivača &operator=(const BezUređivača &) = delete;
};
