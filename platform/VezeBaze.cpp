#include "VezeBaze.h"
#include "BrojacNaredbi.h"
#include "PogonBaze.h"
#include "SqliteFunkcije.h"

#include <QAtomicInt>
#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlResult>
#include <QTimeZone>
#include <QVariant>

#include <atomic>
#include <libpq-fe.h>
#include <poll.h>
#include <sqlite3.h>
#include <vector>

namespace VezeBaze {

namespace {

constexpr int NajvišeNaredbi = 150;  // prepared statements kept per connection
constexpr int NajvišeNeaktivnih = 6; // connections of a thread kept while nobody holds them

std::atomic<quint64> g_struktura{0};
QAtomicInt g_brojač;
std::atomic<int> g_čekanje{15};

} // namespace

// The embedded engine's picture of the database, held while a statement is prepared and runs: the
// statement that reads the structure's version stays open, and so does the read it began.
struct Snimka {
    sqlite3_stmt *verzija = nullptr; // PRAGMA schema_version
    int držanja = 0;
    ~Snimka() { Oslobodi(); }
    void Oslobodi()
    {
        if (verzija)
            sqlite3_finalize(verzija);
        verzija = nullptr;
    }
    // The structure's version, the picture held from now on; -1 when it can't be read.
    int Uzmi()
    {
        if (!verzija)
            return -1;
        if (držanja == 0 && sqlite3_step(verzija) != SQLITE_ROW) {
            sqlite3_reset(verzija);
            return -1;
        }
        ++držanja;
        return sqlite3_column_int(verzija, 0);
    }
    void Pusti()
    {
        if (držanja > 0 && --držanja == 0 && verzija)
            sqlite3_reset(verzija);
    }
    // The connection reads the changed structure now: what it prepares next is then prepared
    // for that structure, not for the one it remembers.
    void PročitajStrukturu()
    {
        if (verzija)
            sqlite3_exec(sqlite3_db_handle(verzija), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
};

namespace {

struct Veza {
    QString ime, connString;
    bool posuđena = false;
    bool radna = false;
    int čekanje = 0;
    // The wait was set inside a transaction, whose rollback undoes it on a server.
    bool čekanjeUTransakciji = false;
    QByteArray zona; // the program's time zone the session was started in
    quint64 struktura = 0;
    quint64 korištena = 0;
    quint64 satNaredbi = 0;
    QHash<QString, std::shared_ptr<Pripremljena>> naredbe;
    // The embedded engine: the structure's version the kept statements were prepared for.
    std::shared_ptr<Snimka> snimka;
    int verzijaStrukture = -1;
};

void OslobodiNaredbe(Veza &v)
{
    for (const auto &n : std::as_const(v.naredbe))
        if (!n->posuđena)
            n->Oslobodi();
    v.naredbe.clear(); // one still lent goes with its holder
}

void ZatvoriVezu(Veza &v)
{
    for (const auto &n : std::as_const(v.naredbe))
        n->Oslobodi();
    v.naredbe.clear();
    if (v.snimka)
        v.snimka->Oslobodi();
    {
        QSqlDatabase db = QSqlDatabase::database(v.ime, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(v.ime);
}

// Set once the thread's pool is gone: components that outlive it (static ones, at the program's
// end) find no pool and keep no connection.
thread_local bool t_ugašen = false;

struct Bazen {
    std::vector<std::unique_ptr<Veza>> veze;
    quint64 sat = 0;
    ~Bazen()
    {
        for (auto &v : veze)
            ZatvoriVezu(*v);
        veze.clear();
        t_ugašen = true;
    }
    Veza *Nađi(const QString &ime)
    {
        for (auto &v : veze)
            if (v->ime == ime)
                return v.get();
        return nullptr;
    }
    void Ukloni(Veza *v)
    {
        for (auto it = veze.begin(); it != veze.end(); ++it)
            if (it->get() == v) {
                ZatvoriVezu(*v);
                veze.erase(it);
                return;
            }
    }
    // Closes the least recently used of those nobody holds beyond the limit.
    void Obreži()
    {
        for (;;) {
            Veza *najstarija = nullptr;
            int neaktivnih = 0;
            for (auto &v : veze)
                if (!v->posuđena) {
                    ++neaktivnih;
                    if (!najstarija || v->korištena < najstarija->korištena)
                        najstarija = v.get();
                }
            if (neaktivnih <= NajvišeNeaktivnih)
                return;
            Ukloni(najstarija);
        }
    }
};

thread_local Bazen t_bazen;

PGconn *PostgreSQL(const QSqlDatabase &db)
{
    if (!db.driver() || db.driver()->dbmsType() != QSqlDriver::PostgreSQL)
        return nullptr;
    const QVariant h = db.driver()->handle();
    // Qt names the type by libpq's own struct.
    const bool pgconn = h.isValid() && (qstrcmp(h.typeName(), "PGconn*") == 0 || qstrcmp(h.typeName(), "pg_conn*") == 0);
    return pgconn ? *static_cast<PGconn *const *>(h.constData()) : nullptr;
}

// Qt's driver reads the end of a statement's answer only when it sends the next statement, so a
// connection that is done looks busy until then: the rest is read here, as the driver would (only
// where nobody reads rows any more), and a session whose server ended it shows as such.
void DočitajOdgovore(PGconn *c)
{
    if (PQtransactionStatus(c) != PQTRANS_ACTIVE)
        return;
    while (PGresult *r = PQgetResult(c))
        PQclear(r);
}

// Still connected: an idle PostgreSQL connection has nothing to read, so anything the server
// sent while it lay idle is its goodbye (a restart, a terminated session, a time-out).
bool Živa(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return false;
    if (db.driver()->dbmsType() != QSqlDriver::PostgreSQL)
        return true;
    PGconn *c = PostgreSQL(db);
    if (c)
        DočitajOdgovore(c);
    if (!c || PQstatus(c) != CONNECTION_OK)
        return false;
    pollfd p{PQsocket(c), POLLIN, 0};
    return ::poll(&p, 1, 0) == 0;
}

// The embedded engine's version of the structure, and the statement that reads it again.
void PratiStrukturu(Veza &v, const QSqlDatabase &db)
{
    sqlite3 *h = SqliteFunkcije::Ručka(db);
    if (!h)
        return;
    v.snimka = std::make_shared<Snimka>();
    if (sqlite3_prepare_v2(h, "PRAGMA schema_version", -1, &v.snimka->verzija, nullptr) != SQLITE_OK)
        v.snimka->Oslobodi();
    v.verzijaStrukture = v.snimka->Uzmi();
    v.snimka->Pusti();
}

Ishod Otvori(const ParametriVeze &p, const QString &connString, bool radna)
{
    const int vrijemeČekanja = g_čekanje.load();
    Ishod ishod;
    const QString ime = QStringLiteral("orvedal-veza-%1").arg(g_brojač.fetchAndAddRelaxed(1));
    auto v = std::make_unique<Veza>();
    {
        QSqlDatabase db;
        if (!PogonBaze::Za(p).Otvori(p, ime, vrijemeČekanja, db, ishod.greška)) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(ime);
            return ishod;
        }
        PratiStrukturu(*v, db);
    }
    v->ime = ime;
    v->connString = connString;
    v->posuđena = !radna;
    v->radna = radna;
    v->čekanje = vrijemeČekanja;
    v->zona = QTimeZone::systemTimeZoneId();
    v->struktura = g_struktura.load();
    v->korištena = ++t_bazen.sat;
    t_bazen.veze.push_back(std::move(v));
    ishod.ime = ime;
    t_bazen.Obreži();
    return ishod;
}

// A connection of the pool fit for the next user, else closed.
bool Upotrebljiva(Veza &v)
{
    // A session started in another zone than the program's now would give another date.
    if (v.zona != QTimeZone::systemTimeZoneId())
        return false;
    QSqlDatabase db = QSqlDatabase::database(v.ime, false);
    if (!Živa(db))
        return false;
    v.korištena = ++t_bazen.sat;
    return PrimijeniČekanje(db);
}

} // namespace

int VrijemeČekanja()
{
    return g_čekanje.load();
}

void PostaviVrijemeČekanja(int sekundi)
{
    g_čekanje.store(sekundi);
}

bool UTransakciji(const QSqlDatabase &db)
{
    if (PGconn *c = PostgreSQL(db)) {
        DočitajOdgovore(c);
        return PQtransactionStatus(c) != PQTRANS_IDLE;
    }
    sqlite3 *h = SqliteFunkcije::Ručka(db);
    return h && !sqlite3_get_autocommit(h);
}

Ishod Posudi(const ParametriVeze &p, const QString &connString)
{
    if (t_ugašen)
        return {{}, QStringLiteral("Program završava rad.")};
    for (size_t i = 0; i < t_bazen.veze.size();) {
        Veza &v = *t_bazen.veze[i];
        if (v.posuđena || v.radna || v.connString != connString) {
            ++i;
            continue;
        }
        if (Upotrebljiva(v)) {
            v.posuđena = true;
            return {v.ime, {}};
        }
        t_bazen.Ukloni(&v);
    }
    return Otvori(p, connString, false);
}

void Vrati(const QString &ime)
{
    Veza *v = t_ugašen ? nullptr : t_bazen.Nađi(ime);
    if (!v) {
        QSqlDatabase::removeDatabase(ime);
        return;
    }
    bool čista;
    {
        QSqlDatabase db = QSqlDatabase::database(ime, false);
        čista = Živa(db);
        if (čista && UTransakciji(db)) {
            QSqlQuery q(db);
            BrojacNaredbi::Izvrši(q, QStringLiteral("ROLLBACK"));
            čista = !UTransakciji(db);
        }
    }
    if (!čista) {
        t_bazen.Ukloni(v);
        return;
    }
    v->posuđena = false;
    v->korištena = ++t_bazen.sat;
    t_bazen.Obreži();
}

Ishod Radna(const ParametriVeze &p, const QString &connString)
{
    if (t_ugašen)
        return {{}, QStringLiteral("Program završava rad.")};
    for (auto &v : t_bazen.veze)
        if (v->radna && v->connString == connString) {
            if (Upotrebljiva(*v))
                return {v->ime, {}};
            t_bazen.Ukloni(v.get());
            break;
        }
    return Otvori(p, connString, true);
}

bool PrimijeniČekanje(QSqlDatabase &db)
{
    const int sekundi = g_čekanje.load();
    Veza *v = t_ugašen ? nullptr : t_bazen.Nađi(db.connectionName());
    if (!v)
        return true; // the pool is gone with the program's end
    if (v->čekanje == sekundi && !v->čekanjeUTransakciji)
        return true;
    const bool uTransakciji = UTransakciji(db);
    // Set inside a transaction that has ended since: a rollback may have undone it.
    if (v->čekanjeUTransakciji && !uTransakciji) {
        v->čekanjeUTransakciji = false;
        v->čekanje = -1;
    }
    if (v->čekanje == sekundi)
        return true;
    // A failed transaction refuses every statement until its rollback, after which this runs again.
    if (PGconn *c = PostgreSQL(db); c && PQtransactionStatus(c) == PQTRANS_INERROR)
        return true;
    if (!PogonBaze::Za(db).PostaviČekanjeNaPodatke(db, sekundi))
        return false;
    v->čekanje = sekundi;
    v->čekanjeUTransakciji = uTransakciji;
    return true;
}

bool IstaBaza(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const ParametriVeze p = ParametriVeze::Iz(a);
    const ParametriVeze q = ParametriVeze::Iz(b);
    if (!p.ispravni || !q.ispravni || p.pogon != q.pogon)
        return false;
    if (p.pogon == Pogon::SQLite)
        return p.datoteka == q.datoteka;
    return p.host.compare(q.host, Qt::CaseInsensitive) == 0 && p.port == q.port && p.baza == q.baza;
}

void ZatvoriNeaktivne(const QString &connString)
{
    if (t_ugašen)
        return;
    for (size_t i = 0; i < t_bazen.veze.size();) {
        Veza &v = *t_bazen.veze[i];
        if (!v.posuđena && IstaBaza(v.connString, connString))
            t_bazen.Ukloni(&v);
        else
            ++i;
    }
}

Pripremljena::~Pripremljena()
{
    Oslobodi();
}

void Pripremljena::Oslobodi()
{
    upit = QSqlQuery();
    if (naredba)
        sqlite3_finalize(naredba);
    naredba = nullptr;
    pripremljena = false;
}

Posudba &Posudba::operator=(Posudba &&o) noexcept
{
    if (this != &o) {
        Vrati();
        m_n = std::move(o.m_n);
        m_kod = std::exchange(o.m_kod, nullptr);
        m_slika = std::move(o.m_slika);
    }
    return *this;
}

QSqlQuery &Posudba::Upit(QSqlQuery &kod)
{
    kod = std::move(m_n->upit);
    m_kod = &kod;
    return kod;
}

Posudba::~Posudba()
{
    Vrati();
}

void Posudba::Vrati()
{
    if (!m_n)
        return;
    if (m_kod)
        m_n->upit = std::move(*std::exchange(m_kod, nullptr));
    // Finished, so that it holds no rows and, on the embedded engine, no read of the database.
    if (m_n->upit.isActive())
        m_n->upit.finish();
    if (m_n->naredba)
        sqlite3_reset(m_n->naredba);
    m_n->posuđena = false;
    m_n.reset();
    m_slika.Pusti();
}

DržanaSlika &DržanaSlika::operator=(DržanaSlika &&o) noexcept
{
    if (this != &o) {
        Pusti();
        m_s = std::move(o.m_s);
    }
    return *this;
}

void DržanaSlika::Pusti()
{
    if (m_s)
        std::exchange(m_s, nullptr)->Pusti();
}

namespace {

// Another connection changed the structure: this one reads it anew, and what was prepared or
// described for the old one is made anew.
void NovaStruktura(Veza &v, int verzija)
{
    v.snimka->PročitajStrukturu();
    StrukturaPromijenjena();
    OslobodiNaredbe(v);
    v.struktura = g_struktura.load();
    v.verzijaStrukture = verzija;
}

// A statement of Qt's driver for the embedded engine that returns rows: the engine prepares it
// anew by itself when the structure has changed, after Qt has taken its count of columns, and Qt
// then writes the row past its end.
bool ČitaRedove(const QSqlQuery &q)
{
    if (!q.result())
        return false;
    const QVariant h = q.result()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0)
        return false;
    sqlite3_stmt *naredba = *static_cast<sqlite3_stmt *const *>(h.constData());
    return naredba && sqlite3_column_count(naredba) > 0 && sqlite3_stmt_readonly(naredba);
}

// The structure's version, read in a picture held from now on: a change another connection made
// since this one last looked is read now.
DržanaSlika Pogledaj(Veza &v)
{
    const int verzija = v.snimka ? v.snimka->Uzmi() : -1;
    if (verzija < 0)
        return {};
    DržanaSlika slika(v.snimka);
    if (verzija != v.verzijaStrukture)
        NovaStruktura(v, verzija);
    return slika;
}

} // namespace

void DržanaSlika::SamoZaČitanje(const QSqlQuery &q)
{
    if (!ČitaRedove(q))
        Pusti();
}

Posudba Naredba(const QSqlDatabase &db, const QString &sql, Vezanje vezanje)
{
    Veza *v = t_ugašen ? nullptr : t_bazen.Nađi(db.connectionName());
    if (!v)
        return {};
    if (v->struktura != g_struktura.load()) {
        OslobodiNaredbe(*v);
        v->struktura = g_struktura.load();
    }
    const QChar način = vezanje == Vezanje::Izravno ? QLatin1Char('S') : vezanje == Vezanje::Imenom ? QLatin1Char('N') : QLatin1Char('P');
    const QString ključ = način + sql;
    auto it = v->naredbe.find(ključ);
    // Another connection (another workplace's program) may have changed the tables since the
    // statement was prepared: its version is read in the picture the statement then runs in.
    DržanaSlika slika;
    if (it != v->naredbe.end() && !it.value()->posuđena && it.value()->pripremljena && ČitaRedove(it.value()->upit)) {
        slika = Pogledaj(*v);
        it = v->naredbe.find(ključ); // gone when the structure had changed
    }
    if (it == v->naredbe.end()) {
        // Freeing a PostgreSQL statement inside a transaction that failed fails too: the
        // cache grows until the transaction is over.
        if (v->naredbe.size() >= NajvišeNaredbi && !UTransakciji(db)) {
            auto najstarija = v->naredbe.end();
            for (auto n = v->naredbe.begin(); n != v->naredbe.end(); ++n)
                if (!n.value()->posuđena && (najstarija == v->naredbe.end() || n.value()->korišteno < najstarija.value()->korišteno))
                    najstarija = n;
            if (najstarija != v->naredbe.end()) {
                najstarija.value()->Oslobodi();
                v->naredbe.erase(najstarija);
            }
        }
        it = v->naredbe.insert(ključ, std::make_shared<Pripremljena>());
    }
    const std::shared_ptr<Pripremljena> &n = it.value();
    if (n->posuđena)
        return {};
    n->posuđena = true;
    n->korišteno = ++v->satNaredbi;
    Posudba posudba(n);
    posudba.Drži(std::move(slika));
    return posudba;
}

DržanaSlika UskladiStrukturu(const QSqlDatabase &db)
{
    Veza *v = t_ugašen ? nullptr : t_bazen.Nađi(db.connectionName());
    return v ? Pogledaj(*v) : DržanaSlika();
}

void StrukturaPromijenjena()
{
    g_struktura.fetch_add(1);
}

namespace {

struct Opisi {
    QMutex mutex;
    quint64 struktura = 0;
    QHash<QString, QHash<QString, PogonBaze::OpisTablice>> poBazi; // connection string -> folded table name -> description
};

Opisi &ZapamćeniOpisi()
{
    static Opisi o;
    return o;
}

} // namespace

bool ZapamćeniOpis(const QString &connString, const QString &tablica, PogonBaze::OpisTablice &opis)
{
    Opisi &o = ZapamćeniOpisi();
    const QMutexLocker zaključano(&o.mutex);
    if (o.struktura != g_struktura.load())
        return false;
    const auto baza = o.poBazi.constFind(connString);
    if (baza == o.poBazi.cend())
        return false;
    const auto t = baza->constFind(tablica.toCaseFolded());
    if (t == baza->cend())
        return false;
    opis = *t;
    return true;
}

void ZapamtiOpis(const QString &connString, const QString &tablica, const PogonBaze::OpisTablice &opis)
{
    Opisi &o = ZapamćeniOpisi();
    const QMutexLocker zaključano(&o.mutex);
    if (o.struktura != g_struktura.load()) {
        o.poBazi.clear();
        o.struktura = g_struktura.load();
    }
    o.poBazi[connString].insert(tablica.toCaseFolded(), opis);
}

} // namespace VezeBaze
