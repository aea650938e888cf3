// The partner picker over 50,000 partners against the same queries run plainly, on a
// temporary SQLite database: opening the picker (every partner read, the grid filled) and a
// search by part of the name. Prints each time and the ratio picker / plain.
#include "core/sifarnici/Komitenti.h"
#include "core/sifarnici/frmSifarnik.h"

#include "SqliteFunkcije.h"
#include "ObicnoCitanje.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

constexpr int Komitenata = 50000;

// The columns and order the picker reads.
const QString Upit = QStringLiteral(
    "SELECT SifKomit, ImeKomit1, AdresaKom, MJESTOKOM, BrojDecCijena, BrojDecKoličina, Upozorenje, Maloprodaja "
    "FROM KOMITENT LEFT JOIN PTTMJESTA ON PTTMJESTA.PTTBROJKOM = KOMITENT.PTTBROJKOM");
const QString Redoslijed = QStringLiteral(" ORDER BY ImeKomit1 COLLATE HR_NOCASE, SifKomit");
const QString Traženo = QStringLiteral("ana");

void Napravi(const QString &put)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-punjenje"));
        db.setDatabaseName(put);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        q.exec(QStringLiteral("CREATE TABLE PTTMJESTA (PTTBROJKOM VARCHAR(10) NOT NULL PRIMARY KEY, MJESTOKOM VARCHAR(25))"));
        q.exec(QStringLiteral(
            "CREATE TABLE KOMITENT (SifKomit INTEGER NOT NULL PRIMARY KEY, ImeKomit1 VARCHAR(50), ImeKomit2 VARCHAR(50), "
            "AdresaKom VARCHAR(30), PTTBROJKOM VARCHAR(10), Maloprodaja CHAR(1) DEFAULT 'N', Skladište CHAR(1) DEFAULT 'N', "
            "OrgJed CHAR(1) DEFAULT 'N', Neaktivan SMALLINT DEFAULT 0, BrojDecCijena SMALLINT DEFAULT 2, "
            "BrojDecKoličina SMALLINT DEFAULT 3, Upozorenje VARCHAR(200))"));
        q.exec(QStringLiteral("CREATE INDEX IX_KOMITENT_IME ON KOMITENT (ImeKomit1)"));
        q.exec(QStringLiteral("BEGIN"));
        for (int i = 0; i < 100; ++i)
            q.exec(QStringLiteral("INSERT INTO PTTMJESTA VALUES ('%1', 'Mjesto %1')").arg(10000 + i * 10));
        q.prepare(QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, AdresaKom, PTTBROJKOM, Maloprodaja) VALUES (?, ?, ?, ?, ?)"));
        const QStringList imena = {QStringLiteral("Čokolada"), QStringLiteral("Jana"), QStringLiteral("Ćevap"),
                                   QStringLiteral("Žito"),     QStringLiteral("Šuma"), QStringLiteral("Dom"),
                                   QStringLiteral("Trgovina"), QStringLiteral("Alat"), QStringLiteral("Kuća"),
                                   QStringLiteral("Riva")};
        for (int i = 1; i <= Komitenata; ++i) {
            q.addBindValue(i);
            q.addBindValue(QStringLiteral("%1 %2 d.o.o.").arg(imena[i % imena.size()]).arg(i * 7919 % 100000));
            q.addBindValue(QStringLiteral("Ulica %1").arg(i % 300));
            q.addBindValue(QString::number(10000 + (i % 100) * 10));
            q.addBindValue(i % 50 == 0 ? QStringLiteral("D") : QStringLiteral("N"));
            q.exec();
        }
        q.exec(QStringLiteral("COMMIT"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-punjenje"));
}

struct Vremena {
    qint64 otvaranje = 0;
    qint64 traženje = 0;
};

// Reads every row of the query into memory in place of the rows shown so far, as any list
// must.
qint64 Pročitaj(QSqlDatabase &db, const QString &sql, const QVariantList &parametri, std::vector<QVariantList> &prikazani)
{
    QElapsedTimer t;
    t.start();
    std::vector<QVariantList> redovi = PročitajObično(db, sql, parametri);
    prikazani = std::move(redovi);
    return t.elapsed();
}

Vremena Obično(const QString &put)
{
    Vremena v;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-obicno"));
        db.setDatabaseName(put);
        db.open();
        SqliteFunkcije::Registriraj(db);
        std::vector<QVariantList> prikazani;
        v.otvaranje = Pročitaj(db, Upit + Redoslijed, {}, prikazani);
        v.traženje = Pročitaj(db, Upit + QStringLiteral(" WHERE lower(ImeKomit1) LIKE lower(?) ESCAPE '!'") + Redoslijed,
                              {QStringLiteral("%ana%")}, prikazani);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-obicno"));
    return v;
}

Vremena UBiraču(const QString &mapa)
{
    qputenv("ORVEDAL_DATA_DIR", mapa.toLocal8Bit());
    Komitenti k;
    k.ConnString = QStringLiteral("Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=birac;User ID=sa;Password=");
    k.Izbor = true;
    Vremena v;
    QElapsedTimer t;
    t.start();
    frmŠifarnik f(k, nullptr);
    v.otvaranje = t.elapsed();
    if (f.BrojRedova() != Komitenata) {
        std::fprintf(stderr, "the picker holds %d rows\n", f.BrojRedova());
        std::exit(1);
    }
    t.restart();
    f.Traži(Traženo);
    v.traženje = t.elapsed();
    return v;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The best of five rounds for each figure, each round on fresh databases, so a busy
    // machine disturbs less.
    Vremena a, b;
    for (int krug = 0; krug < 5; ++krug) {
        QTemporaryDir mapa;
        Napravi(mapa.path() + QStringLiteral("/obicno.db"));
        Napravi(mapa.path() + QStringLiteral("/birac.db"));
        // Turn about, so neither side always runs on a warmer machine.
        Vremena x, y;
        if (krug % 2) {
            y = UBiraču(mapa.path());
            x = Obično(mapa.path() + QStringLiteral("/obicno.db"));
        } else {
            x = Obično(mapa.path() + QStringLiteral("/obicno.db"));
            y = UBiraču(mapa.path());
        }
        const auto najbolje = [krug](Vremena &n, const Vremena &v) {
            n.otvaranje = krug == 0 ? v.otvaranje : qMin(n.otvaranje, v.otvaranje);
            n.traženje = krug == 0 ? v.traženje : qMin(n.traženje, v.traženje);
        };
        najbolje(a, x);
        najbolje(b, y);
    }
    auto omjer = [](qint64 x, qint64 y) { return y > 0 ? double(x) / double(y) : 0.0; };
    std::printf("open the picker over %d partners: picker %6lld ms   plain %6lld ms   ratio %.2f\n", Komitenata,
                (long long)b.otvaranje, (long long)a.otvaranje, omjer(b.otvaranje, a.otvaranje));
    std::printf("search \"%s\":                        picker %6lld ms   plain %6lld ms   ratio %.2f\n", qPrintable(Traženo),
                (long long)b.traženje, (long long)a.traženje, omjer(b.traženje, a.traženje));
    return 0;
}
