#include "DrugoRadnoMjesto.h"
#include "TestBaza.h"

#include "ParametriVeze.h"
#include "RadSaBazom.h"
#include "VezeBaze.h"

#include <chrono>
#include <mutex>
#include <sqlite3.h>

namespace {

// SQLite's busy wait sleeps through the default file system layer: a layer over it counts the
// sleeps of every connection opened afterwards, as no other work of the engine sleeps.
sqlite3_vfs *g_sustavni = nullptr;
sqlite3_vfs g_brojeći;
std::atomic<qint64> g_spavanja{0};

int Spavaj(sqlite3_vfs *, int mikrosekundi)
{
    g_spavanja.fetch_add(1);
    return g_sustavni->xSleep(g_sustavni, mikrosekundi);
}

void BrojiSpavanja()
{
    static std::once_flag jednom;
    std::call_once(jednom, [] {
        g_sustavni = sqlite3_vfs_find(nullptr);
        g_brojeći = *g_sustavni;
        g_brojeći.zName = "orvedal-test-broji-cekanja";
        g_brojeći.xSleep = Spavaj;
        sqlite3_vfs_register(&g_brojeći, 1);
    });
}

} // namespace

DrugoRadnoMjesto::DrugoRadnoMjesto(const QString &conn, std::function<bool(cRadSaBazom &)> posao, Pušta pušta)
{
    BrojiSpavanja();
    // This thread's idle connections, opened before the counting layer, are opened again over it.
    VezeBaze::ZatvoriNeaktivne(conn);
    m_nit = std::thread([this, conn, posao = std::move(posao), pušta] { Radi_(conn, posao, pušta); });
}

DrugoRadnoMjesto::~DrugoRadnoMjesto()
{
    Završi();
}

void DrugoRadnoMjesto::Radi_(const QString &conn, const std::function<bool(cRadSaBazom &)> &posao, Pušta pušta)
{
    cRadSaBazom b;
    const bool drži = b.OtvoriVezu(conn) && b.ZapočniTransakciju() && posao(b);
    const qint64 spavanja = g_spavanja.load();
    m_stanje = drži ? Drži_ : Neuspjeh;
    m_stanje.notify_all();
    if (!drži)
        return;
    const bool ugrađena = ParametriVeze::Iz(conn).pogon == Pogon::SQLite;
    const auto čeka = [&] {
        return ugrađena ? g_spavanja.load() != spavanja
                        : TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                                                              "current_database() AND wait_event_type = 'Lock'"))
                              > 0;
    };
    while (!m_pusti && (pušta == DržiDoZavršetka || !čeka()))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    m_potvrđuje = true;
    m_potvrđeno = b.PotvrdiTransakciju();
    b.ZatvoriVezu();
}

bool DrugoRadnoMjesto::Drži() const
{
    m_stanje.wait(Radi);
    return m_stanje == Drži_;
}

bool DrugoRadnoMjesto::Završi()
{
    m_pusti = true;
    if (m_nit.joinable())
        m_nit.join();
    return m_potvrđeno;
}
