// Recordset write-back against the same work done with plain prepared statements, on each
// engine of the run (OkolinaMjerenja.h): open 100,000 item rows, change 10,000, add 1,000,
// write back. Prints each time and the ratio recordset / plain.
#include "OkolinaMjerenja.h"
#include "PogonBaze.h"
#include "RadSaBazom.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int Redova = Mjerenje::Veličina(100000);
// Both sides change one row in every Redova / Promijenjenih, so with 100000 and 10000 rows 0, 10,
// 20 and so on. The integer division needs Promijenjenih above zero and no larger than Redova: a
// step of 0 would send all the changes to the first row.
const int Promijenjenih = Mjerenje::Veličina(10000);
const int Novih = Mjerenje::Veličina(1000);

// The engine's own identity column definition replaces %1. The column order matters, because
// Obično reads SELECT * by position: RedniBroj is 4 and Količina is 7. Moving a column means
// changing those indexes.
const char *Tablica = "CREATE TABLE PPRIJEMS (BrojPoduzeca SMALLINT NOT NULL, BrojPrijem INTEGER NOT NULL, "
                      "GodinaKnj SMALLINT NOT NULL, BrojSklad INTEGER NOT NULL, RedniBroj %1, "
                      "Naziv VARCHAR(35), JedMjere VARCHAR(5), Količina NUMERIC(19,4) DEFAULT 0, TBroj VARCHAR(4), "
                      "Operater VARCHAR(10), JedCijena NUMERIC(19,4) DEFAULT 0, Rabat NUMERIC(19,4) DEFAULT 0, "
                      "VelMarža NUMERIC(19,4) DEFAULT 0, VeleProdCj NUMERIC(19,4) DEFAULT 0)";

// The filled table, copied for every round.
BazaMjerenja Napravi(const PogonMjerenja &pogon)
{
    const BazaMjerenja baza = Mjerenje::NovaBaza(pogon, "puni", false);
    {
        ObičnaVeza v(baza.connIzravno);
        QSqlQuery q(v.db());
        q.exec(QString::fromUtf8(Tablica).arg(PogonBaze::Za(baza.conn).IdentitetKolona()));
        // One transaction around the whole fill; otherwise each INSERT would commit by itself and
        // the preparation would take far longer.
        q.exec("BEGIN");
        q.prepare("INSERT INTO PPRIJEMS (BrojPoduzeca, BrojPrijem, GodinaKnj, BrojSklad, Naziv, JedMjere, Količina, TBroj, "
                  "Operater, JedCijena, VeleProdCj) VALUES (1, ?, 2026, 5, ?, 'kom', ?, '1', 'ANA', ?, ?)");
        for (int i = 0; i < Redova; ++i) {
            // Fifty rows share one BrojPrijem. Row 120 gets BrojPrijem 3, Količina 2.0, JedCijena
            // 30.25 and VeleProdCj 32.5.
            q.addBindValue(i / 50 + 1);
            q.addBindValue(QString("Artikl %1").arg(i));
            q.addBindValue(1.0 + i % 7);
            q.addBindValue(10.25 + i % 100);
            q.addBindValue(12.5 + i % 100);
            q.exec();
        }
        q.exec("COMMIT");
    }
    return baza;
}

// Milliseconds of one round. In the plain variant izmjena stays 0, because there the new values
// are worked out inside the write loop.
struct Vremena {
    qint64 čitanje = 0;
    qint64 pisanje = 0;
    qint64 izmjena = 0; // changing the rows in memory, before the write-back
};

// Times the three phases one after another on a single clock. A failure ends the program, since a
// time for work that was not done would spoil the comparison.
Vremena SRecordsetom(const QString &conn)
{
    cRadSaBazom b;
    Recordset rs;
    Vremena v;
    QElapsedTimer t;
    t.start();
    if (!b.OtvoriRecordset(conn, "SELECT * FROM PPRIJEMS ORDER BY RedniBroj", rs)) {
        std::fprintf(stderr, "%s\n", qPrintable(b.OpisGreške()));
        std::exit(1);
    }
    v.čitanje = t.elapsed();
    t.restart();
    rs.MoveFirst();
    // Collects the result of every PostaviPolje. The &= form still makes each call after an
    // earlier one has failed, and the single check waits until the clock has been read.
    bool postavljeno = true;
    for (int i = 0; i < Promijenjenih; ++i) {
        postavljeno &= rs.PostaviPolje("Količina", rs.Polje("Količina").toDouble() + 1);
        postavljeno &= rs.PostaviPolje("JedCijena", 99.5);
        for (int k = 0; k < Redova / Promijenjenih; ++k)
            rs.MoveNext();
    }
    // RedniBroj is left unset in the new rows because it is the identity column. The other values
    // match the INSERT in Obično, so both sides add equal rows.
    for (int i = 0; i < Novih; ++i) {
        rs.AddNew();
        postavljeno &= rs.PostaviPolje("BrojPoduzeca", 1);
        postavljeno &= rs.PostaviPolje("BrojPrijem", 9999);
        postavljeno &= rs.PostaviPolje("GodinaKnj", 2026);
        postavljeno &= rs.PostaviPolje("BrojSklad", 5);
        postavljeno &= rs.PostaviPolje("Naziv", QString("Novi %1").arg(i));
        postavljeno &= rs.PostaviPolje("Količina", 2.0);
        postavljeno &= rs.PostaviPolje("JedCijena", 3.5);
    }
    v.izmjena = t.elapsed();
    if (!postavljeno) {
        std::fprintf(stderr, "Polja nisu postavljena\n");
        std::exit(1);
    }
    t.restart();
    if (!b.SpremiRecordset(conn, rs)) {
        std::fprintf(stderr, "%s\n", qPrintable(b.OpisGreške()));
        std::exit(1);
    }
    v.pisanje = t.elapsed();
    return v;
}

// The yardstick: the same read, the same changed rows and the same new rows, through prepared
// statements and one transaction.
Vremena Obično(const QString &conn)
{
    Vremena v;
    {
        ObičnaVeza veza(conn);
        QSqlDatabase &db = veza.db();
        QElapsedTimer t;
        t.start();
        QSqlQuery q(db);
        // The rows are read once, front to back, so the driver need not keep its own copy of the
        // result beside redovi.
        q.setForwardOnly(true);
        q.exec("SELECT * FROM PPRIJEMS ORDER BY RedniBroj");
        const int n = q.record().count();
        // The rows are kept because the updates below need the old Količina and the key, and
        // because the recordset side also has its rows at hand after opening.
        std::vector<QList<QVariant>> redovi;
        while (q.next()) {
            QList<QVariant> r;
            r.reserve(n);
            for (int i = 0; i < n; ++i)
                r.append(q.value(i));
            redovi.push_back(std::move(r));
        }
        v.čitanje = t.elapsed();
        t.restart();
        // This query object only opens and closes the transaction; the prepared statements keep
        // their own objects, so running COMMIT does not disturb them.
        QSqlQuery w(db);
        w.exec(veza.Početak());
        QSqlQuery u(db);
        u.prepare("UPDATE PPRIJEMS SET Količina = ?, JedCijena = ? WHERE RedniBroj = ?");
        for (int i = 0; i < Promijenjenih; ++i) {
            // Picks the row the recordset loop reaches with MoveNext: i = 3 gives row 30 when the
            // step is 10. The cast makes the multiplication run in size_t.
            const auto &r = redovi[size_t(i) * (Redova / Promijenjenih)];
            u.addBindValue(r[7].toDouble() + 1);
            u.addBindValue(99.5);
            u.addBindValue(r[4]);
            u.exec();
        }
        QSqlQuery d(db);
        // Only the name differs between new rows, so it is the one bound value and the rest stands
        // in the statement.
        d.prepare("INSERT INTO PPRIJEMS (BrojPoduzeca, BrojPrijem, GodinaKnj, BrojSklad, Naziv, Količina, JedCijena) "
                  "VALUES (1, 9999, 2026, 5, ?, 2, 3.5)");
        for (int i = 0; i < Novih; ++i) {
            d.addBindValue(QString("Novi %1").arg(i));
            d.exec();
        }
        // The commit falls inside the timed part, because the changes are not finished until it
        // has run.
        w.exec("COMMIT");
        v.pisanje = t.elapsed();
    }
    return v;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir mapa;
    Mjerenje::PrivremeneMape(mapa.path());
    for (const PogonMjerenja &pogon : Mjerenje::Pogoni()) {
        const BazaMjerenja puna = Napravi(pogon);
        // The best of three rounds, each on fresh copies, so a busy machine disturbs less.
        Vremena a, b;
        const int krugova = Mjerenje::Krugova(3);
        for (int krug = 0; krug < krugova; ++krug) {
            // Each side gets its own copy, so the rows one side adds and changes do not alter the
            // work of the other.
            const BazaMjerenja obično = Mjerenje::Kopija(puna, QStringLiteral("obicno%1").arg(krug));
            const BazaMjerenja rs = Mjerenje::Kopija(puna, QStringLiteral("rs%1").arg(krug));
            const Vremena x = Obično(obično.conn);
            const Vremena y = SRecordsetom(rs.conn);
            // Round 0 must be taken as it is, because the zeros in a would beat any measured time.
            // Later rounds replace the whole record by its total: 300 + 200 beats 350 + 180,
            // although its write was slower. The printed figures of one side thus come from the
            // same round.
            if (krug == 0 || x.čitanje + x.pisanje < a.čitanje + a.pisanje)
                a = x;
            if (krug == 0 || y.čitanje + y.izmjena + y.pisanje < b.čitanje + b.izmjena + b.pisanje)
                b = y;
            Mjerenje::UkloniBazu(obično);
            Mjerenje::UkloniBazu(rs);
        }
        Mjerenje::UkloniBazu(puna);
        Mjerenje::Ispiši(QStringLiteral("recordset: open %1 rows").arg(Redova), pogon.naziv, b.čitanje, a.čitanje, 0);
        Mjerenje::Ispiši(QStringLiteral("recordset: write back %1 changed + %2 new").arg(Promijenjenih).arg(Novih), pogon.naziv,
                         b.pisanje, a.pisanje, 0);
        // The recordset total includes izmjena, since the plain write time already holds the same
        // computing of new values.
        Mjerenje::Ispiši(QStringLiteral("recordset: total"), pogon.naziv, b.čitanje + b.izmjena + b.pisanje, a.čitanje + a.pisanje, 0);
        // Printed separately because the write-back line leaves this time out for the recordset.
        std::printf("(%s: changing the rows in the recordset before the write-back: %lld ms)\n", qPrintable(pogon.naziv),
                    (long long)b.izmjena);
    }
    return 0;
}
