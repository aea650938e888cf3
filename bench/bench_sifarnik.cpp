// The partner picker over 50,000 partners against the same queries run plainly, on each engine
// of the run (OkolinaMjerenja.h): opening the picker (every partner read, the grid filled) and
// a search by part of the name. Prints each time and the ratio picker / plain.
#include "core/sifarnici/Komitenti.h"
#include "core/sifarnici/frmSifarnik.h"

#include "ObicnoCitanje.h"
#include "OkolinaMjerenja.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

const int Komitenata = Mjerenje::Veličina(50000);

// The columns and order the picker reads.
const QString Upit = QStringLiteral(
    "SELECT SifKomit, ImeKomit1, AdresaKom, MJESTOKOM, BrojDecCijena, BrojDecKoličina, Upozorenje, Maloprodaja "
    "FROM KOMITENT LEFT JOIN PTTMJESTA ON PTTMJESTA.PTTBROJKOM = KOMITENT.PTTBROJKOM");
// The Croatian order as each engine writes it by hand.
QString Redoslijed(bool postgres)
{
    return postgres ? QStringLiteral(" ORDER BY ImeKomit1 COLLATE \"hr-HR-x-icu\", SifKomit")
                    : QStringLiteral(" ORDER BY ImeKomit1 COLLATE HR_NOCASE, SifKomit");
}
const QString Traženo = QStringLiteral("ana");

// The filled tables, copied for every round.
BazaMjerenja Napravi(const PogonMjerenja &pogon)
{
    const BazaMjerenja baza = Mjerenje::NovaBaza(pogon, QStringLiteral("puni"), false);
    {
        ObičnaVeza v(baza.connIzravno);
        QSqlQuery q(v.db());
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
    }
    return baza;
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

Vremena Obično(const BazaMjerenja &baza)
{
    Vremena v;
    ObičnaVeza veza(baza.conn);
    std::vector<QVariantList> prikazani;
    v.otvaranje = Pročitaj(veza.db(), Upit + Redoslijed(baza.pogon.postgres), {}, prikazani);
    v.traženje = Pročitaj(veza.db(), Upit + QStringLiteral(" WHERE lower(ImeKomit1) LIKE lower(?) ESCAPE '!'") + Redoslijed(baza.pogon.postgres),
                          {QStringLiteral("%ana%")}, prikazani);
    return v;
}

Vremena UBiraču(const BazaMjerenja &baza)
{
    Komitenti k;
    k.ConnString = baza.conn;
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
    QTemporaryDir mapa;
    Mjerenje::PrivremeneMape(mapa.path());
    for (const PogonMjerenja &pogon : Mjerenje::Pogoni()) {
        const BazaMjerenja puna = Napravi(pogon);
        // The best of five rounds for each figure, each round on fresh copies, so a busy
        // machine disturbs less.
        Vremena a, b;
        const int krugova = Mjerenje::Krugova(5);
        for (int krug = 0; krug < krugova; ++krug) {
            const BazaMjerenja obično = Mjerenje::Kopija(puna, QStringLiteral("obicno%1").arg(krug));
            const BazaMjerenja birač = Mjerenje::Kopija(puna, QStringLiteral("birac%1").arg(krug));
            // Turn about, so neither side always runs on a warmer machine.
            Vremena x, y;
            if (krug % 2) {
                y = UBiraču(birač);
                x = Obično(obično);
            } else {
                x = Obično(obično);
                y = UBiraču(birač);
            }
            const auto najbolje = [krug](Vremena &n, const Vremena &v) {
                n.otvaranje = krug == 0 ? v.otvaranje : qMin(n.otvaranje, v.otvaranje);
                n.traženje = krug == 0 ? v.traženje : qMin(n.traženje, v.traženje);
            };
            najbolje(a, x);
            najbolje(b, y);
            Mjerenje::UkloniBazu(obično);
            Mjerenje::UkloniBazu(birač);
        }
        Mjerenje::UkloniBazu(puna);
        Mjerenje::Ispiši(QStringLiteral("partner picker: open over %1 partners").arg(Komitenata), pogon.naziv, b.otvaranje,
                         a.otvaranje, 0);
        Mjerenje::Ispiši(QStringLiteral("partner picker: search \"%1\"").arg(Traženo), pogon.naziv, b.traženje, a.traženje, 0);
    }
    return 0;
}
