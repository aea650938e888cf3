// Posting 20,000 goods receipts of a year, each with two tariffs, into one ledger order (the
// whole run as the window starts it), beside the same lines, marks and header written by one
// hand-made INSERT … SELECT per line kind in one transaction on a plain connection, on each
// engine of the run (OkolinaMjerenja.h). Prints the times and the ratio; the best of three
// rounds of each.
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/StrukturaJezgre.h"
#include "documents/editors/StrukturaIndeksaCijena.h"
#include "documents/lists/StrukturaDokumenata.h"
#include "posting/GeneratorNaloga.h"
#include "posting/StrukturaNaloga.h"
#include "ObicnoCitanje.h"
#include "OkolinaMjerenja.h"
#include "Poruke.h"
#include "StrukturaBaze.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Number of receipts; with the two items Napuni gives each of them, it also sets the number of
// PPRIJEMS rows.
const int Prijemnica = Mjerenje::Veličina(20000);

// Fills rates, accounts, receipts and items in one transaction. The handle is passed by value but
// still refers to the caller's connection.
void Napuni(QSqlDatabase db)
{
    QSqlQuery q(db);
    Izvrši(q, QStringLiteral("BEGIN"));
    Izvrši(q, QStringLiteral("INSERT INTO POREZI (TBROJ, STOPA, KONTO) VALUES ('A', 25, '2400'), ('B', 13, '2401')"));
    // These account numbers are repeated as literals in RučnoNapisano, so a change here has to be
    // made there too.
    Izvrši(q, QStringLiteral("INSERT INTO PMALCONF VALUES (1, '6600', '2200', '6690', '6510', '6520', '7600', '2410', '1400')"));
    // Accounts marked 'D' are the ones for which RučnoNapisano fills AnalKonto, with the supplier
    // for 2200 and the warehouse for 6600; 6690 is 'N' and gets 0.
    Izvrši(q, QStringLiteral("INSERT INTO KONTO (BROJPODUZECA, GODINAKNJ, SIFKONTA, ANALIT) VALUES (1, 2026, '2200', 'D'), "
                             "(1, 2026, '6600', 'D'), (1, 2026, '6690', 'N')"));
    q.prepare(QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, SifDobavlj, DatPrijem, OznakaOtpr, "
                             "UkNabVrij, UlazniPorez, UkZavisni1, UkZavisni2, IznosPrij) VALUES (1, 2026, ?, ?, 500, ?, ?, ?, ?, 1.5, 0.5, ?)"));
    // Warehouse and number together are unique: i = 45 is receipt 3 of warehouse 6, dated
    // 2026-10-15, with UkNabVrij 145.25, UlazniPorez 30 and IznosPrij 295.5. Amounts stay above
    // zero, so no kind of line drops out through its <> 0 condition.
    for (int i = 0; i < Prijemnica; ++i) {
        q.addBindValue(i % 20 + 1);
        q.addBindValue(i / 20 + 1);
        q.addBindValue(QStringLiteral("2026-%1-15").arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("R-%1").arg(i));
        q.addBindValue(100.25 + i % 1000);
        q.addBindValue(25.0 + i % 10);
        q.addBindValue(250.5 + i % 1000);
        q.exec();
    }
    q.prepare(QStringLiteral("INSERT INTO PPRIJEMS (BrojPoduzeca, BrojPrijem, GodinaKnj, BrojSklad, Količina, TBroj, VeleProdCj) "
                             "VALUES (1, ?, 2026, ?, ?, ?, ?)"));
    // Uses the same formulas for warehouse and number as the headers, or the items would belong to
    // no receipt. The number is bound first here, the warehouse second, the reverse of the header
    // insert. For i = 45 both tariffs get quantity 4 at 57.5, which is 230.
    for (int i = 0; i < Prijemnica; ++i)
        for (const char *t : {"A", "B"}) {
            q.addBindValue(i / 20 + 1);
            q.addBindValue(i % 20 + 1);
            q.addBindValue(1.0 + i % 7);
            q.addBindValue(QString::fromLatin1(t));
            q.addBindValue(12.5 + i % 100);
            q.exec();
        }
    Izvrši(q, QStringLiteral("COMMIT"));
    // A server's tables carry statistics (its autovacuum keeps them); freshly filled ones have
    // none yet, and the planner would take thousands of rows for one.
    if (db.driverName() == QLatin1String("QPSQL"))
        Izvrši(q, QStringLiteral("ANALYZE"));
}

// Both sides need this before they run: it frees order number 1 and makes the receipts eligible
// again, since only those with Prebačeno = FALSE are taken. It is called outside the timed
// stretches.
void Poništi(QSqlDatabase db)
{
    QSqlQuery q(db);
    Izvrši(q, QStringLiteral("DELETE FROM NALOZIST"));
    Izvrši(q, QStringLiteral("DELETE FROM NALOZI"));
    Izvrši(q, QStringLiteral("UPDATE PPRIJEM SET Prebačeno = FALSE"));
}

// The same lines, marks and header in one transaction, one statement per kind of line.
qint64 RučnoNapisano(ObičnaVeza &veza)
{
    QSqlDatabase &db = veza.db();
    const QString stupci = QStringLiteral("INSERT INTO NALOZIST (BrojPoduzeca, BrojNaloga, GodinaKnj, SifraOKPR, MjestoTr, Operater, "
                                          "BrojDokum, DatumDokum, Dvo, Valuta, OpisDokum, SintKonto, AnalKonto, Duguje, Potrazuje, "
                                          "ProtuSint, ProtuAnal) ");
    // For receipt 3 of warehouse 6 this gives 6-3/2026-500, cut to 20 characters.
    const QString ref = QStringLiteral("substr(P.BrojSklad || '-' || P.BrojPrijem || '/2026-' || P.SifDobavlj, 1, 20)");
    // Builds the INSERT for one kind of line. The source is %9 and the condition %10, although the
    // parameters come in the opposite order. All marks are replaced in one pass, so inserted SQL
    // isn't searched for marks again. The literals 1, 1, 2026, 3 and 'ANA' must agree with the
    // request and settings in Mjeri.
    auto redak = [&](const QString &brojDokum, const QString &opis, const QString &konto, const QString &anal,
                     const QString &duguje, const QString &potražuje, const QString &protu, const QString &protuAnal,
                     const QString &uvjet, const QString &izvor = QStringLiteral("PPRIJEM P")) {
        return stupci + QStringLiteral("SELECT 1, 1, 2026, 3, 0, 'ANA', %1, P.DatPrijem, P.DatPrijem, P.DatPrijem, %2, %3, %4, %5, %6, "
                                       "%7, %8 FROM %9 WHERE P.GodinaKnj = 2026 AND P.BrojPoduzeca = 1 AND P.Prebačeno = FALSE AND %10")
                            .arg(brojDokum, opis, konto, anal, duguje, potražuje, protu, protuAnal, izvor, uvjet);
    };
    const QString opis = QStringLiteral("'Prijenos iz mal. prijemnica-kalkulacija'");
    // Tax contained in the price, per receipt and tariff: base and tax are rounded to 4 decimals
    // per item, the sum to 2. With 230 at 25 % the base is 184 and the tax 46; at 13 % they are
    // 203.5398 and 26.46. The casts are needed because PostgreSQL rounds to a given number of
    // decimals only for NUMERIC.
    const QString izračun = QStringLiteral(
        "CREATE TEMP TABLE POREZPRIJ AS SELECT S.BrojSklad, S.BrojPrijem, T.TBROJ, T.KONTO, ROUND(SUM(ROUND(CAST(T.STOPA * ROUND(CAST(S.Količina * "
        "S.VeleProdCj * 100 / (100 + T.STOPA) AS NUMERIC), 4) / 100 AS NUMERIC), 4)), 2) AS Porez FROM PPRIJEMS S JOIN POREZI T ON S.TBroj = T.TBROJ "
        "WHERE S.BrojPoduzeca = 1 AND S.GodinaKnj = 2026 GROUP BY S.BrojSklad, S.BrojPrijem, T.TBROJ, T.KONTO");
    const QString porezi = QStringLiteral("POREZPRIJ");
    // Sum of a receipt's taxes, looked up per receipt through the index created below. Napuni
    // gives each receipt items in both tariffs, so the sum isn't null.
    const QString ukupno = QStringLiteral("(SELECT SUM(X.Porez) FROM %1 X WHERE X.BrojSklad = P.BrojSklad AND X.BrojPrijem = P.BrojPrijem)")
                               .arg(porezi);
    // Order matters: the tax table precedes the lines that read it, and the mark comes after them,
    // because they select receipts not yet marked. Dropping the table lets the next round create
    // it again. A receipt yields 8 lines, so 20,000 give 160,000. For i = 45 the 6690 line is
    // 295.5 - 145.25 - 1.5 - 0.5 - 72.46 = 75.79, and both sides of the order total 325.5.
    const QStringList naredbe{
        veza.Početak(),
        izračun,
        QStringLiteral("CREATE INDEX IX_POREZPRIJ ON POREZPRIJ (BrojSklad, BrojPrijem)"),
        QStringLiteral("INSERT INTO NALOZI (BrojPoduzeca, BrojNaloga, GodinaKnj, DatumKnjiz, OpisNaloga) VALUES (1, 1, 2026, '2026-12-31', "
                       "'Prijenos iz maloprodaje')"),
        redak(QStringLiteral("P.OznakaOtpr"), opis, QStringLiteral("'2200'"), QStringLiteral("P.SifDobavlj"), QStringLiteral("0"),
              QStringLiteral("ROUND(P.UkNabVrij, 2) + ROUND(P.UlazniPorez, 2)"), QStringLiteral("'6600'"), QStringLiteral("P.BrojSklad"),
              QStringLiteral("(P.UkNabVrij <> 0 OR P.UlazniPorez <> 0)")),
        redak(QStringLiteral("P.OznakaOtpr"), QStringLiteral("'Pr.prij.' || ") + ref, QStringLiteral("'1400'"), QStringLiteral("0"),
              QStringLiteral("ROUND(P.UlazniPorez, 2)"), QStringLiteral("0"), QStringLiteral("'6600'"), QStringLiteral("P.BrojSklad"),
              QStringLiteral("P.UlazniPorez <> 0")),
        redak(ref, opis, QStringLiteral("'6510'"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("ROUND(P.UkZavisni1, 2)"),
              QStringLiteral("'6600'"), QStringLiteral("P.BrojSklad"), QStringLiteral("P.UkZavisni1 <> 0")),
        redak(ref, opis, QStringLiteral("'6520'"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("ROUND(P.UkZavisni2, 2)"),
              QStringLiteral("'6600'"), QStringLiteral("P.BrojSklad"), QStringLiteral("P.UkZavisni2 <> 0")),
        redak(ref, opis, QStringLiteral("'6690'"), QStringLiteral("0"), QStringLiteral("0"),
              QStringLiteral("ROUND(P.IznosPrij, 2) - ROUND(P.UkNabVrij, 2) - ROUND(P.UkZavisni1, 2) - ROUND(P.UkZavisni2, 2) - ") + ukupno,
              QStringLiteral("'6600'"), QStringLiteral("P.BrojSklad"), QStringLiteral("1 = 1")),
        redak(ref, opis, QStringLiteral("X.KONTO"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("X.Porez"),
              QStringLiteral("'6600'"), QStringLiteral("P.BrojSklad"),
              QStringLiteral("X.BrojSklad = P.BrojSklad AND X.BrojPrijem = P.BrojPrijem AND X.Porez <> 0"),
              QStringLiteral("PPRIJEM P, ") + porezi + QStringLiteral(" X")),
        redak(ref, opis, QStringLiteral("'6600'"), QStringLiteral("P.BrojSklad"), QStringLiteral("ROUND(P.IznosPrij, 2)"),
              QStringLiteral("0"), QStringLiteral("'2200'"), QStringLiteral("P.SifDobavlj"), QStringLiteral("P.IznosPrij <> 0")),
        QStringLiteral("UPDATE PPRIJEM SET Prebačeno = TRUE WHERE GodinaKnj = 2026 AND BrojPoduzeca = 1 AND Prebačeno = FALSE"),
        QStringLiteral("DROP TABLE POREZPRIJ"),
        QStringLiteral("COMMIT"),
    };
    // Starts once the SQL texts are built, so only their execution is timed, from opening the
    // transaction to COMMIT.
    QElapsedTimer t;
    t.start();
    QSqlQuery q(db);
    for (const QString &n : naredbe)
        Izvrši(q, n);
    return t.elapsed();
}

// Measures one engine on a database of its own: fills it once, then alternates the program's run
// and the statements by hand, with a reset before each, and keeps the shortest time of both.
void Mjeri(const PogonMjerenja &pogon)
{
    const BazaMjerenja baza = Mjerenje::NovaBaza(pogon, QStringLiteral("bench"), true);
    // Filling and resetting go straight to the server; the work by hand along the measured route.
    ObičnaVeza izravna(baza.connIzravno);
    const QSqlDatabase db = izravna.db();
    Napuni(db);
    ObičnaVeza veza(baza.conn);
    // Connection, company and year reach GenerirajNalog through these shared settings, not through
    // the request filled below, so they have to be set before the first round.
    DefVarijabli::ConString = baza.conn;
    DefVarijabli::BrojPoduzeća = 1;
    DefVarijabli::GodinaKnj = 2026;
    ZahtjevNaloga z;
    z.brojNaloga = 1;
    z.šifraOpisa = 3;
    // Covers all generated dates, which fall on the 15th of each month; the upper end is also the
    // order date written by hand.
    z.od = QDate(2026, 1, 1);
    z.doDatuma = QDate(2026, 12, 31);
    z.operater = QStringLiteral("ANA");

    // -1 means no round measured yet; 0 couldn't serve, as a short run may really take 0 ms.
    qint64 run = -1, ručno = -1;
    int redakaRun = 0, redakaRučno = 0;
    const int krugova = Mjerenje::Krugova(3);
    for (int krug = 0; krug < krugova; ++krug) {
        Poništi(db);
        QElapsedTimer t;
        t.start();
        // Any other outcome ends the program, since a run that posted nothing would look very
        // fast.
        if (GenerirajNalog(z) != IshodNaloga::Prebačeno)
            std::exit(1);
        // Read before the count below, so counting isn't charged to the run.
        const qint64 x = t.elapsed();
        QSqlQuery q(db);
        Izvrši(q, QStringLiteral("SELECT COUNT(*) FROM NALOZIST"));
        q.next();
        redakaRun = q.value(0).toInt();
        // Releases the SELECT before other statements write; on SQLite an unfinished read can keep
        // a lock that blocks the second connection.
        q.finish();
        // Without this second reset the statements by hand would find all receipts marked and
        // order 1 already present.
        Poništi(db);
        const qint64 y = RučnoNapisano(veza);
        Izvrši(q, QStringLiteral("SELECT COUNT(*) FROM NALOZIST"));
        q.next();
        redakaRučno = q.value(0).toInt();
        q.finish();
        run = run < 0 ? x : qMin(run, x);
        ručno = ručno < 0 ? y : qMin(ručno, y);
    }
    // Counts are those of the last round and compare only the number of lines, not their amounts.
    if (redakaRun != redakaRučno)
        std::printf("(%s: the run wrote %d lines, the statements by hand %d: the figures compare different work)\n",
                    qPrintable(pogon.naziv), redakaRun, redakaRučno);
    Mjerenje::Ispiši(QStringLiteral("posting run, %1 receipts (%2 lines) vs INSERT ... SELECT by hand").arg(Prijemnica).arg(redakaRun),
                     pogon.naziv, run, ručno, pogon.cilj(2, 3));
    Mjerenje::UkloniBazu(baza);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir mapa;
    Mjerenje::PrivremeneMape(mapa.path());
    QCoreApplication app(argc, argv);
    // Napuni inserts into tables it doesn't create, so their structures are registered before
    // Mjeri asks for a new database.
    RegistrirajStrukturuJezgre();
    RegistrirajStrukturuDokumenata();
    RegistrirajStrukturuIndeksaCijena();
    RegistrirajStrukturuNaloga();
    // Nobody sits at a bench to answer, so each message gets Da. Those beginning with Uspješno are
    // dropped and the rest go to stderr, apart from the figures.
    Poruke::PostaviObrađivač([](const Poruke::Poruka &p) {
        if (!p.tekst.startsWith(QStringLiteral("Uspješno")))
            std::fprintf(stderr, "%s\n", qPrintable(p.tekst));
        return Poruke::Odgovor::Da;
    });
    for (const PogonMjerenja &pogon : Mjerenje::Pogoni())
        Mjeri(pogon);
    return 0;
}
