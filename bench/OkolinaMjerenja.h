#pragma once
// Where the benches measure: the embedded engine always; the PostgreSQL server of the tests
// when ORVEDAL_TEST_PG_HOST (PORT, USER, PASSWORD) names one; and that server once more
// through a go-between on this machine that holds every client message for
// ORVEDAL_BENCH_KASNJENJE_MS milliseconds (as a local network would), when that is set above 0.
// ORVEDAL_BENCH_POGONI=sqlite,postgresql,kasnjenje picks among them. The program's way and the
// plain way always run on the same engine and the same route.
// Quick runs: ORVEDAL_BENCH_DIO=0.1 makes every size a tenth, ORVEDAL_BENCH_KRUGOVA=1 one round.
#include <QList>
#include <QSqlDatabase>
#include <QString>

struct PogonMjerenja {
    QString naziv;         // as printed: "SQLite", "PostgreSQL", "PostgreSQL +1 ms"
    bool postgres = false;
    QString host;          // where measured connections go (the go-between's port under delay)
    int port = 0;
    double cilj(double naUgrađenom, double sKašnjenjem) const { return kašnjenje ? sKašnjenjem : naUgrađenom; }
    bool kašnjenje = false;
};

// A database of one bench on one engine.
struct BazaMjerenja {
    PogonMjerenja pogon;
    QString ime;
    QString conn;          // for the measured work, along the engine's route
    QString connIzravno;   // for setting up and cleaning, straight to the server
};

namespace Mjerenje {

// The bench's embedded databases and settings go into the folder mapa (set before the
// application object is made).
void PrivremeneMape(const QString &mapa);
// The engines this run measures on, in the order above.
QList<PogonMjerenja> Pogoni();
// A new database (with the program's registered structure, or empty); a failure ends the bench.
// On the embedded engine it lies in ORVEDAL_DATA_DIR, which the bench sets first.
BazaMjerenja NovaBaza(const PogonMjerenja &pogon, const QString &ime, bool sStrukturom);
// A copy of a filled database under another name (no connection may be open to the original).
BazaMjerenja Kopija(const BazaMjerenja &izvor, const QString &ime);
// Removes a server database once the bench is done with it (the embedded ones go with their folder).
void UkloniBazu(const BazaMjerenja &baza);

// A sizes of the bench, scaled by ORVEDAL_BENCH_DIO.
int Veličina(int puna);
// Rounds of a measurement (ORVEDAL_BENCH_KRUGOVA, else the bench's own number).
int Krugova(int zadano);

// One figure line: "work | engine | program X ms | plain Y ms | ratio R | target T"
// (cilj <= 0: no target). bench/pokreni-sve.sh collects these lines into one table.
void Ispiši(const QString &posao, const QString &pogon, double program, double obično, double cilj);

} // namespace Mjerenje

// A plain Qt SQL connection of its own to a bench's database, with no program code in
// between: QSQLITE (with the SQL functions and settings every embedded connection of the
// program has) or QPSQL.
class ObičnaVeza {
public:
    explicit ObičnaVeza(const QString &connString);
    ~ObičnaVeza();
    ObičnaVeza(const ObičnaVeza &) = delete;
    ObičnaVeza &operator=(const ObičnaVeza &) = delete;
    QSqlDatabase &db() { return m_db; }
    // The statement that starts a writing transaction on this engine.
    QString Početak() const { return m_početak; }

private:
    QString m_ime;
    QSqlDatabase m_db;
    QString m_početak;
};
