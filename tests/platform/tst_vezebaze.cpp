#include "BrojacNaredbi.h"
#include "PripremljenaNaredba.h"
#include "RadSaBazom.h"
#include "SqliteFunkcije.h"
#include "TestBaza.h"
#include "TestPlatforme.h"

#include <QElapsedTimer>
#include <QtTest>

#include <sqlite3.h>

namespace {

// The program's wait as it was before a test changed it.
struct VratiČekanje {
    int bilo = cRadSaBazom().VrijemeČekanjaVeze();
    ~VratiČekanje() { cRadSaBazom().PostaviVrijemeČekanjaVeze(bilo); }
};

// The wait the session of a component's held connection has now, in milliseconds.
long ČekanjeSesije(cRadSaBazom &b)
{
    Recordset rs;
    const QString sql = b.PogonZa(QString()).JeUgrađen()
                            ? QStringLiteral("PRAGMA busy_timeout")
                            : QStringLiteral("SELECT CAST(EXTRACT(EPOCH FROM current_setting('lock_timeout')::interval) * 1000 AS INTEGER)");
    if (!b.OtvoriRecordset(QString(), sql, rs))
        return -1;
    return rs.Polje(0).toLongLong();
}

QList<int> Stupac(const QString &conn, const QString &sql)
{
    cRadSaBazom b;
    Recordset rs;
    QList<int> r;
    if (!b.OtvoriRecordset(conn, sql, rs))
        return {-1};
    for (; !rs.Eof(); rs.MoveNext())
        r.append(rs.Polje(0).toInt());
    return r;
}

// Each engine, and PostgreSQL once more with its messages in German: a server need not answer
// in English, so the program tells its errors apart by their codes alone.
void PogoniIJeziciPoruka()
{
    QTest::addColumn<QString>("pogon");
    QTest::addColumn<QString>("poruke");
    QTest::newRow("sqlite") << QStringLiteral("sqlite") << QString();
    QTest::newRow("postgresql") << QStringLiteral("postgresql") << QString();
    QTest::newRow("postgresql, poruke na njemackom") << QStringLiteral("postgresql") << QStringLiteral("de_DE.UTF-8");
}

// The sessions opened on conn from now on get the server's messages in the row's language (none:
// as the server is set up). False when the test can't go on (skipped or failed).
bool JezikPoruka(const QString &conn)
{
    QFETCH(QString, poruke);
    if (poruke.isEmpty())
        return true;
    cRadSaBazom b;
    if (!b.IzvršiSQL(conn, QStringLiteral("ALTER DATABASE %1 SET lc_messages = '%2'").arg(ParametriVeze::Iz(conn).baza, poruke))) {
        QTest::qSkip(qPrintable(QStringLiteral("the server has no messages in %1: %2").arg(poruke, b.OpisGreške())), __FILE__, __LINE__);
        return false;
    }
    VezeBaze::ZatvoriNeaktivne(conn); // a session keeps the language it began with
    const QString jezik = TestBaza::Vrijednost(conn, QStringLiteral("SHOW lc_messages")).toString();
    if (jezik == poruke)
        return true;
    QTest::qFail(qPrintable(QStringLiteral("lc_messages is %1").arg(jezik)), __FILE__, __LINE__);
    return false;
}

// Another workplace's program widens column B of table T (A, B) to širina characters; on SQLite,
// which changes no column's type in place, by building the table anew.
bool ProširiB(const QString &conn, int širina)
{
    const bool sqlite = ParametriVeze::Iz(conn).pogon == Pogon::SQLite;
    return TestBaza::IzvršiUDrugomProcesu(
        conn, sqlite ? QStringLiteral("BEGIN; CREATE TABLE N (A INTEGER NOT NULL PRIMARY KEY, B VARCHAR(%1)); INSERT INTO N SELECT * FROM T; "
                                      "DROP TABLE T; ALTER TABLE N RENAME TO T; COMMIT;").arg(širina)
                     : QStringLiteral("ALTER TABLE T ALTER COLUMN B TYPE VARCHAR(%1)").arg(širina));
}

// While it is set, the first table read named tablica in a statement the engine prepares on db
// (its authorizer is asked then) makes another workplace's program run sql first.
class PriPripremi {
public:
    PriPripremi(const QSqlDatabase &db, const QString &conn, const char *tablica, const QString &sql)
        : m_ručka(SqliteFunkcije::Ručka(db)), m_conn(conn), m_tablica(tablica), m_sql(sql)
    {
        sqlite3_set_authorizer(m_ručka, &PriPripremi::Pitaj, this);
    }
    ~PriPripremi() { sqlite3_set_authorizer(m_ručka, nullptr, nullptr); }
    PriPripremi(const PriPripremi &) = delete;
    PriPripremi &operator=(const PriPripremi &) = delete;
    bool Izvršeno() const { return m_izvršeno; }

private:
    static int Pitaj(void *p, int radnja, const char *tablica, const char *, const char *, const char *)
    {
        auto *ovaj = static_cast<PriPripremi *>(p);
        if (radnja == SQLITE_READ && !ovaj->m_izvršeno && qstricmp(tablica, ovaj->m_tablica) == 0) {
            ovaj->m_izvršeno = true;
            TestBaza::IzvršiUDrugomProcesu(ovaj->m_conn, ovaj->m_sql);
        }
        return SQLITE_OK;
    }
    sqlite3 *m_ručka;
    QString m_conn;
    const char *m_tablica;
    QString m_sql;
    bool m_izvršeno = false;
};

} // namespace

// The connections kept between actions and the statements each keeps prepared, as other
// workplaces and the program's own settings change what lies under them.
class TestVezeBaze : public TestPlatforme {
    Q_OBJECT
private slots:
    // Another workplace's program adds a column to a table between two actions, ten times over:
    // each read through the statement kept from before gives the table's rows with every column
    // it has now, on the shared connection and on a component's own, and a row read so is saved.
    void stupacDrugogRadnogMjesta_data() { PogoniIJeziciPoruka(); }
    void stupacDrugogRadnogMjesta()
    {
        NOVA_BAZA_S(conn, false);
        if (!JezikPoruka(conn))
            return;
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE T (A INTEGER NOT NULL PRIMARY KEY, B VARCHAR(10))")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO T (A, B) VALUES (1, 'prvi'), (2, 'x')")));
        const QString upit = QStringLiteral("SELECT * FROM T WHERE A = ?");
        cRadSaBazom b, vlastita;
        QVERIFY(vlastita.OtvoriVezu(conn));
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, upit, rs, -1, 0, {2}));
        QVERIFY(rs.PostaviPolje(QStringLiteral("B"), QStringLiteral("drugi")));
        QVERIFY(rs.Update());
        QVERIFY2(b.SpremiRecordset(conn, rs), qPrintable(b.OpisGreške()));
        const auto pročitaj = [&](const QString &veza, int a, int stupaca) {
            Recordset rs;
            QVERIFY2(b.OtvoriRecordset(veza, upit, rs, -1, 0, {a}), qPrintable(b.OpisGreške()));
            QCOMPARE(rs.RecordCount(), 1);
            QCOMPARE(rs.BrojPolja(), stupaca);
            QCOMPARE(rs.Polje(QStringLiteral("A")).toInt(), a);
            QCOMPARE(rs.Polje(QStringLiteral("B")).toString(), a == 1 ? QStringLiteral("prvi") : QStringLiteral("drugi"));
            if (stupaca > 2)
                QCOMPARE(rs.Polje(stupaca - 1).toInt(), 100 + stupaca);
        };
        for (int i = 0; i < 10; ++i) {
            const int stupaca = 2 + i;
            for (int a : {1, 2}) {
                pročitaj(conn, a, stupaca);
                QVERIFY2(vlastita.OtvoriRecordset(QString(), upit, rs, -1, 0, {a}), qPrintable(vlastita.OpisGreške()));
                QCOMPARE(rs.BrojPolja(), stupaca);
            }
            QVERIFY(TestBaza::IzvršiUDrugomProcesu(
                conn, QStringLiteral("ALTER TABLE T ADD COLUMN C%1 INTEGER DEFAULT %2").arg(i).arg(100 + stupaca + 1)));
        }
        pročitaj(conn, 1, 12);
        // The table's description for saving is read anew as well.
        QVERIFY(b.OtvoriRecordset(conn, upit, rs, -1, 0, {2}));
        QVERIFY(rs.PostaviPolje(QStringLiteral("C9"), 7));
        QVERIFY(rs.Update());
        QVERIFY2(b.SpremiRecordset(conn, rs), qPrintable(b.OpisGreške()));
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT C9 FROM T WHERE A = 2")), 7L);
    }

    // Inside a transaction the kept statement can't be run once more without undoing what the
    // transaction did before it: the transaction fails as it must, and once rolled back the
    // same action works.
    void stupacUTransakciji_data() { PogoniIJeziciPoruka(); }
    void stupacUTransakciji()
    {
        NOVA_BAZA_S(conn, false);
        if (!JezikPoruka(conn))
            return;
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE T (A INTEGER NOT NULL PRIMARY KEY, B VARCHAR(10))")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO T (A, B) VALUES (1, 'prvi')")));
        const QString upit = QStringLiteral("SELECT * FROM T WHERE A = ?");
        cRadSaBazom b;
        QVERIFY(b.OtvoriVezu(conn));
        Recordset rs;
        QVERIFY(b.OtvoriRecordsetNaVezi(upit, rs, 3, -1, {1}));
        QVERIFY(TestBaza::IzvršiUDrugomProcesu(conn, QStringLiteral("ALTER TABLE T ADD COLUMN C INTEGER DEFAULT 5")));
        const auto radnja = [&] {
            return b.ZapočniTransakciju() && b.IzvršiSQL(QString(), QStringLiteral("UPDATE T SET B = ? WHERE A = 1"), {QStringLiteral("novi")})
                && b.OtvoriRecordsetNaVezi(upit, rs, 3, -1, {1}) && b.PotvrdiTransakciju();
        };
        if (!radnja()) {
            QVERIFY(!b.PogonZa(QString()).JeUgrađen());
            QVERIFY(b.PoništiTransakciju());
            QVERIFY2(radnja(), qPrintable(b.OpisGreške()));
        }
        QCOMPARE(rs.BrojPolja(), 3);
        QCOMPARE(rs.Polje(QStringLiteral("C")).toInt(), 5);
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT B FROM T")).toString(), QStringLiteral("novi"));
    }

    // Another workplace's program widens a column between two writes, five times over (on
    // SQLite, which changes no column's type in place, by building the table anew): a statement
    // prepared for a long run and the recordset's write of a new row, each kept from before and
    // giving the column back, write at the first call. Run alone the statement is prepared anew
    // and runs once more; the recordset's write runs in a transaction of its own, which the kept
    // statement fails, and so runs once more, whole.
    void siriStupacDrugogRadnogMjesta_data() { PogoniIJeziciPoruka(); }
    void siriStupacDrugogRadnogMjesta()
    {
        NOVA_BAZA_S(conn, false);
        if (!JezikPoruka(conn))
            return;
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE T (A INTEGER NOT NULL PRIMARY KEY, B VARCHAR(10))")));
        cRadSaBazom b;
        QVERIFY(b.OtvoriVezu(conn));
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM T WHERE A < 0"), rs));
        // One kind of write at a time: the first write of this program to meet a change drops
        // the statements every connection kept, so the other would not meet it.
        for (int i = 0; i < 5; ++i) {
            rs.AddNew();
            QVERIFY(rs.PostaviPolje(QStringLiteral("A"), 2 * i + 1) && rs.PostaviPolje(QStringLiteral("B"), QStringLiteral("skup")));
            QVERIFY(rs.Update());
            QVERIFY2(b.SpremiRecordset(conn, rs), qPrintable(b.OpisGreške()));
            QVERIFY(ProširiB(conn, 11 + i));
        }
        for (int i = 0; i < 5; ++i) {
            PripremljenaNaredba n(b.Veza());
            QVERIFY2(b.PripremiNaVezi(n, QStringLiteral("INSERT INTO T (A, B) VALUES (?, ?) RETURNING B"))
                         && b.IzvršiPripremljenu(n, {2 * i, QStringLiteral("naredba")}),
                     qPrintable(b.OpisGreške()));
            QCOMPARE(n.Redak(), QVariantList{QStringLiteral("naredba")});
            QVERIFY(ProširiB(conn, 16 + i));
        }
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM T WHERE B = 'naredba'")), 5L);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM T WHERE B = 'skup'")), 5L);
    }

    // The same change under a transaction the caller holds: the write can't start that over, so
    // the caller's transaction fails (PostgreSQL), what the caller wrote in it before goes with
    // it and the new row stays pending; the caller's transaction run again writes both.
    void siriStupacUTransakcijiPozivatelja_data() { PogoniIJeziciPoruka(); }
    void siriStupacUTransakcijiPozivatelja()
    {
        NOVA_BAZA_S(conn, false);
        if (!JezikPoruka(conn))
            return;
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE T (A INTEGER NOT NULL PRIMARY KEY, B VARCHAR(10))")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE D (A INTEGER NOT NULL PRIMARY KEY)")));
        const bool sqlite = ParametriVeze::Iz(conn).pogon == Pogon::SQLite;
        cRadSaBazom b;
        QVERIFY(b.OtvoriVezu(conn));
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(QString(), QStringLiteral("SELECT * FROM T WHERE A < 0"), rs));
        const auto transakcija = [&](int a) {
            return b.ZapočniTransakciju() && b.IzvršiSQL(QString(), QStringLiteral("INSERT INTO D (A) VALUES (?)"), {a})
                && b.SpremiRecordset(QString(), rs) && b.PotvrdiTransakciju();
        };
        for (int a : {1, 2}) {
            rs.AddNew();
            QVERIFY(rs.PostaviPolje(QStringLiteral("A"), a) && rs.PostaviPolje(QStringLiteral("B"), QStringLiteral("skup")));
            QVERIFY(rs.Update());
            if (a == 2 && !sqlite) {
                QVERIFY(!transakcija(a));
                QCOMPARE(b.Vrsta(), cRadSaBazom::VrstaGreške::ZastarjelaNaredba);
                QVERIFY(b.PoništiTransakciju());
                QVERIFY(rs.ImaPromjena());
                QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM D")), 1L);
            }
            QVERIFY2(transakcija(a), qPrintable(b.OpisGreške()));
            QVERIFY(ProširiB(conn, 10 + a));
        }
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM D")), 2L);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM T")), 2L);
    }

    // SQLite: another workplace's program adds a column after the structure was looked at for a
    // statement not prepared before, while Qt's driver prepares it: the statement reads the
    // database as it was when looked at, whole, and the next one as it is now.
    void stupacPriPripremi_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<QVariantList>("vrijednosti");
        QTest::newRow("s vrijednostima") << QStringLiteral("sqlite") << QVariantList{1};
        QTest::newRow("bez vrijednosti") << QStringLiteral("sqlite") << QVariantList{};
    }
    void stupacPriPripremi()
    {
        QFETCH(QVariantList, vrijednosti);
        NOVA_BAZA_S(conn, false);
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE T (A INTEGER NOT NULL PRIMARY KEY, B VARCHAR(10))")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO T (A, B) VALUES (1, 'prvi')")));
        const QString upit = vrijednosti.isEmpty() ? QStringLiteral("SELECT * FROM T") : QStringLiteral("SELECT * FROM T WHERE A = ?");
        cRadSaBazom b;
        QVERIFY(b.OtvoriVezu(conn));
        for (int stupaca = 2; stupaca < 5; ++stupaca) {
            Recordset rs;
            {
                const PriPripremi drugi(b.Veza(), conn, "T",
                                        QStringLiteral("ALTER TABLE T ADD COLUMN C%1 INTEGER DEFAULT %1").arg(stupaca));
                // Each time a text not prepared before.
                QVERIFY2(b.OtvoriRecordset(QString(), upit + QStringLiteral(" ORDER BY %1").arg(stupaca - 1), rs, -1, 0, vrijednosti),
                         qPrintable(b.OpisGreške()));
                QVERIFY(drugi.Izvršeno());
            }
            QCOMPARE(rs.BrojPolja(), stupaca);
            QCOMPARE(rs.RecordCount(), 1);
            QCOMPARE(rs.Polje(QStringLiteral("B")).toString(), QStringLiteral("prvi"));
            QVERIFY(b.OtvoriRecordset(QString(), upit, rs, -1, 0, vrijednosti));
            QCOMPARE(rs.BrojPolja(), stupaca + 1);
            QCOMPARE(rs.Polje(stupaca).toInt(), stupaca);
        }
    }

    // One text written with its values once by position and once through a statement prepared
    // for a long run (by name): each keeps its own statement and writes its own value.
    void vezanjeVrijednosti_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<bool>("pripremljenaPrva");
        QTest::newRow("sqlite, položajem prvo") << QStringLiteral("sqlite") << false;
        QTest::newRow("sqlite, pripremljena prva") << QStringLiteral("sqlite") << true;
        QTest::newRow("postgresql, položajem prvo") << QStringLiteral("postgresql") << false;
        QTest::newRow("postgresql, pripremljena prva") << QStringLiteral("postgresql") << true;
    }
    void vezanjeVrijednosti()
    {
        QFETCH(bool, pripremljenaPrva);
        NOVA_BAZA_S(conn, false);
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE T (A INTEGER)")));
        const QString sql = QStringLiteral("INSERT INTO T (A) VALUES (?)");
        cRadSaBazom b;
        QVERIFY(b.OtvoriVezu(conn));
        for (int i = 1; i <= 4; ++i) {
            if ((i % 2 == 1) == pripremljenaPrva) {
                PripremljenaNaredba n(b.Veza());
                QVERIFY2(b.PripremiNaVezi(n, sql) && b.IzvršiPripremljenu(n, {i}), qPrintable(b.OpisGreške()));
            } else {
                QVERIFY2(b.IzvršiSQL(QString(), sql, {i}), qPrintable(b.OpisGreške()));
            }
        }
        QCOMPARE(Stupac(conn, QStringLiteral("SELECT A FROM T ORDER BY A")), QList<int>({1, 2, 3, 4}));
    }

    // A connection given back to the pool is rolled back only when a transaction is open on
    // it: otherwise nothing is sent.
    void povratUBazen_data() { TestBaza::DodajPogone(); }
    void povratUBazen()
    {
        NOVA_BAZA_S(conn, false);
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE T (A INTEGER)")));
        const struct {
            const char *radnja;
            bool transakcija;
            QVariantList vrijednosti;
        } slučajevi[] = {{"upis", false, {}}, {"upis s vrijednostima", false, {1}}, {"upis u transakciji", true, {1}}};
        for (const auto &s : slučajevi) {
            cRadSaBazom b;
            QVERIFY(b.OtvoriVezu(conn));
            if (s.transakcija)
                QVERIFY(b.ZapočniTransakciju());
            QVERIFY(b.IzvršiSQL(QString(), s.vrijednosti.isEmpty() ? QStringLiteral("INSERT INTO T (A) VALUES (1)")
                                                                    : QStringLiteral("INSERT INTO T (A) VALUES (?)"),
                                s.vrijednosti));
            Recordset rs;
            QVERIFY(b.OtvoriRecordset(QString(), QStringLiteral("SELECT A FROM T WHERE A = ?"), rs, -1, 0, {1}));
            BrojacNaredbi::Poništi();
            QVERIFY(b.ZatvoriVezu());
            QVERIFY2(BrojacNaredbi::Naredbi() == (s.transakcija ? 1 : 0), s.radnja);
        }
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM T")), 2L);
    }

    // The wait the program sets reaches a component's own connection opened afterwards, and
    // one lent again after its transaction; it outlasts a rollback of the transaction it was
    // set in.
    void cekanjePrograma_data() { TestBaza::DodajPogone(); }
    void cekanjePrograma()
    {
        NOVA_BAZA_S(conn, false);
        const VratiČekanje vrati;
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE T (A INTEGER NOT NULL PRIMARY KEY, B INTEGER)")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO T (A, B) VALUES (1, 0)")));
        cRadSaBazom program;
        QVERIFY(program.OtvoriVezu(conn));
        QVERIFY(program.ZapočniTransakciju());
        program.PostaviVrijemeČekanjaVeze(1);
        QCOMPARE(ČekanjeSesije(program), 1000L);
        QVERIFY(program.PoništiTransakciju());
        QCOMPARE(ČekanjeSesije(program), 1000L);
        QVERIFY(program.ZatvoriVezu());

        cRadSaBazom drugi;
        QVERIFY(drugi.OtvoriVezu(conn));
        QVERIFY(drugi.ZapočniTransakciju());
        QVERIFY(drugi.IzvršiSQL(QString(), QStringLiteral("UPDATE T SET B = 1 WHERE A = 1")));
        // A component's own connection, the one given back above among them.
        for (int i = 0; i < 2; ++i) {
            cRadSaBazom vlastita;
            QVERIFY(vlastita.OtvoriVezu(conn));
            QCOMPARE(ČekanjeSesije(vlastita), 1000L);
            QElapsedTimer sat;
            sat.start();
            const bool upisano = vlastita.ZapočniTransakciju()
                                 && vlastita.IzvršiSQL(QString(), QStringLiteral("UPDATE T SET B = 2 WHERE A = 1"));
            QVERIFY(!upisano);
            QCOMPARE(vlastita.Vrsta(), cRadSaBazom::VrstaGreške::Zakljucano);
            // Its 1 s, not the default 15 s: a busy machine only makes a wait longer, and the
            // upper bound lies far from both.
            QVERIFY2(sat.elapsed() >= 900 && sat.elapsed() < 10000, qPrintable(QString::number(sat.elapsed())));
        }
        QVERIFY(drugi.PoništiTransakciju());
    }
};

QTEST_GUILESS_MAIN(TestVezeBaze)
#include "tst_vezebaze.moc"
