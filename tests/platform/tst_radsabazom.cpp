#include "BrojacNaredbi.h"
#include "Dijalekt.h"
#include "PogonBaze.h"
#include "PogonPostgreSQL.h"
#include "RadSaBazom.h"
#include "TestBaza.h"
#include "TestPlatforme.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTcpServer>
#include <QtTest>
#include <functional>
#include <thread>

namespace {

// A header with items: the refusals the program tells apart need a real foreign key.
bool NapraviTablice(cRadSaBazom &b, const QString &conn)
{
    const Dijalekt &d = b.DijalektZa(conn);
    return b.IzvršiSQL(conn, QStringLiteral("CREATE TABLE ZAG (Firma SMALLINT NOT NULL, Broj INTEGER NOT NULL, "
                                            "Naziv VARCHAR(50), PRIMARY KEY (Firma, Broj))"))
        && b.IzvršiSQL(conn, QStringLiteral("CREATE TABLE STA (RedniBroj %1, Firma SMALLINT NOT NULL, Broj INTEGER NOT NULL, "
                                            "FOREIGN KEY (Firma, Broj) REFERENCES ZAG (Firma, Broj))").arg(d.IdentitetKolona()));
}

long Broj(cRadSaBazom &b, const QString &conn, const QString &sql, const QVariantList &par = {})
{
    Recordset rs;
    if (!b.OtvoriRecordset(conn, sql, rs, -1, 0, par))
        return -1;
    return rs.Polje(0).toLongLong();
}

} // namespace

class TestRadSaBazom : public TestPlatforme {
    Q_OBJECT
private slots:
    void transakcije_data() { TestBaza::DodajPogone(); }
    void transakcije()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY2(NapraviTablice(b, conn), qPrintable(b.OpisGreške()));

        // Nothing held yet: the empty string has no connection to use.
        QVERIFY(!b.IzvršiSQL(QString(), QStringLiteral("SELECT 1")));
        QVERIFY(!b.OpisGreške().isEmpty());
        QVERIFY(!b.ZapočniTransakciju());

        QVERIFY(b.OtvoriVezu(conn));
        QVERIFY(b.Veza().isOpen());
        QVERIFY(b.ZapočniTransakciju());
        QVERIFY(b.TransakcijaOtvorena());
        QVERIFY(b.IzvršiSQL(QString(), QStringLiteral("INSERT INTO ZAG (Firma, Broj) VALUES (1, 1)")));
        QVERIFY(b.PoništiTransakciju());
        QVERIFY(!b.TransakcijaOtvorena());
        QCOMPARE(Broj(b, QString(), QStringLiteral("SELECT COUNT(*) FROM ZAG")), 0L);

        // A failed statement in the middle: the caller rolls back and nothing of it stays.
        QVERIFY(b.ZapočniTransakciju());
        QVERIFY(b.IzvršiSQL(QString(), QStringLiteral("INSERT INTO ZAG (Firma, Broj) VALUES (1, 2)")));
        QVERIFY(!b.IzvršiSQL(QString(), QStringLiteral("INSERT INTO ZAG (Firma, Broj) VALUES (1, 2)")));
        QVERIFY(b.PoništiTransakciju());
        QCOMPARE(Broj(b, conn, QStringLiteral("SELECT COUNT(*) FROM ZAG")), 0L);

        QVERIFY(b.ZapočniTransakciju());
        QVERIFY(!b.ZapočniTransakciju()); // no nesting
        QVERIFY(b.IzvršiSQL(QString(), QStringLiteral("INSERT INTO ZAG (Firma, Broj) VALUES (1, 3)")));
        QVERIFY(b.PotvrdiTransakciju());
        QVERIFY(!b.PotvrdiTransakciju());
        QCOMPARE(Broj(b, conn, QStringLiteral("SELECT COUNT(*) FROM ZAG")), 1L);

        // Closing with an open transaction leaves nothing of it.
        QVERIFY(b.ZapočniTransakciju());
        QVERIFY(b.IzvršiSQL(QString(), QStringLiteral("INSERT INTO ZAG (Firma, Broj) VALUES (1, 4)")));
        QVERIFY(b.ZatvoriVezu());
        QVERIFY(!b.TransakcijaOtvorena());
        QVERIFY(!b.Veza().isValid());
        QCOMPARE(Broj(b, conn, QStringLiteral("SELECT COUNT(*) FROM ZAG")), 1L);
    }

    void vrsteGresaka_data() { TestBaza::DodajPogone(); }
    void vrsteGresaka()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY(NapraviTablice(b, conn));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO ZAG (Firma, Broj) VALUES (1, 1)")));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO STA (Firma, Broj) VALUES (1, 1)")));
        QCOMPARE(b.BrojGreške(), 0L);

        QVERIFY(!b.IzvršiSQL(conn, QStringLiteral("INSERT INTO ZAG (Firma, Broj) VALUES (?, ?)"), {1, 1}));
        QCOMPARE(b.BrojGreške(), cRadSaBazom::GreškaDuplikat);
        QCOMPARE(b.Vrsta(), cRadSaBazom::VrstaGreške::Duplikat);

        QVERIFY(!b.IzvršiSQL(conn, QStringLiteral("INSERT INTO STA (Firma, Broj) VALUES (1, 99)")));
        QCOMPARE(b.BrojGreške(), cRadSaBazom::GreškaDuplikat); // broken reference

        QVERIFY(!b.IzvršiSQL(conn, QStringLiteral("DELETE FROM ZAG WHERE Firma = 1 AND Broj = 1")));
        QCOMPARE(b.BrojGreške(), cRadSaBazom::GreškaUVezi);
        QCOMPARE(b.Vrsta(), cRadSaBazom::VrstaGreške::UVezi);

        // A header with items can't be re-keyed either.
        QVERIFY(!b.IzvršiSQL(conn, QStringLiteral("UPDATE ZAG SET Broj = 5 WHERE Broj = 1")));
        QCOMPARE(b.Vrsta(), cRadSaBazom::VrstaGreške::Duplikat);
        QCOMPARE(Broj(b, conn, QStringLiteral("SELECT COUNT(*) FROM ZAG WHERE Broj = 1")), 1L);

        QVERIFY(!b.IzvršiSQL(conn, QStringLiteral("SELEC nonsense")));
        QCOMPARE(b.Vrsta(), cRadSaBazom::VrstaGreške::Ostalo);
        QVERIFY(b.BrojGreške() != 0);
        QVERIFY(!b.OpisGreške().isEmpty());
        QVERIFY(b.TrenutnaGreška().Postoji());
        QCOMPARE(b.TrenutnaGreška().broj, b.BrojGreške());
        QCOMPARE(b.TrenutnaGreška().tekst, b.OpisGreške());

        // A successful call clears the error.
        long n = -1;
        QVERIFY(b.IzvršiSQLBrojZapisa(conn, QStringLiteral("UPDATE ZAG SET Naziv = 'x'"), n));
        QCOMPARE(n, 1L);
        QCOMPARE(b.BrojGreške(), 0L);
        QVERIFY(b.OpisGreške().isEmpty());
        QVERIFY(b.TrenutnaGreška().Uspjeh());
    }

    // Typed text is a value, never SQL: stored and found exactly, case-blind where asked.
    void tekstJeVrijednost_data() { TestBaza::DodajPogone(); }
    void tekstJeVrijednost()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY(NapraviTablice(b, conn));
        const QStringList tekstovi = {QStringLiteral("O'Reilly d.o.o."), QStringLiteral("100% pamuk_x"),
                                      QStringLiteral("a'; DROP TABLE ZAG; --"), QStringLiteral("ČOKOLADA Šećer Đak žito ćup")};
        for (int i = 0; i < tekstovi.size(); ++i)
            QVERIFY2(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO ZAG (Firma, Broj, Naziv) VALUES (1, ?, ?)"), {i + 1, tekstovi[i]}),
                     qPrintable(b.OpisGreške()));
        for (int i = 0; i < tekstovi.size(); ++i) {
            Recordset rs;
            QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT Naziv FROM ZAG WHERE Naziv = ?"), rs, -1, 0, {tekstovi[i]}));
            QCOMPARE(rs.RecordCount(), 1);
            QCOMPARE(rs.Polje(QStringLiteral("NAZIV")).toString(), tekstovi[i]);
        }
        QCOMPARE(Broj(b, conn, QStringLiteral("SELECT COUNT(*) FROM ZAG WHERE ") + Dijalekt::JednakBezVelikihSlova("Naziv"),
                      {QStringLiteral("čokolada šećer đak ŽITO ĆUP")}), 1L);
        const QString sadrži = QStringLiteral("SELECT COUNT(*) FROM ZAG WHERE ") + Dijalekt::SadržiBezVelikihSlova("Naziv");
        QCOMPARE(Broj(b, conn, sadrži, {Dijalekt::UzorakSadrži(QStringLiteral("šEĆ"))}), 1L);
        QCOMPARE(Broj(b, conn, sadrži, {Dijalekt::UzorakSadrži(QStringLiteral("0% P"))}), 1L);
        QCOMPARE(Broj(b, conn, sadrži, {Dijalekt::UzorakSadrži(QStringLiteral("%"))}), 1L);   // the % sign itself
        QCOMPARE(Broj(b, conn, sadrži, {Dijalekt::UzorakSadrži(QStringLiteral("n_x"))}), 0L); // _ is no wildcard
        QCOMPARE(Broj(b, conn, sadrži, {Dijalekt::UzorakSadrži(QStringLiteral("'"))}), 2L);
        QCOMPARE(Broj(b, conn, QStringLiteral("SELECT COUNT(*) FROM ZAG")), 4L);
    }

    // Case-blind LIKE gives the same answers on both engines: % and _, Croatian letters, the
    // escape character, and patterns with many % (whose answer must come at all, however long
    // the text).
    void likeBezVelikihSlova_data() { TestBaza::DodajPogone(); }
    void likeBezVelikihSlova()
    {
        NOVA_BAZA_S(conn, false);
        const QString mnogo = QString(300, u'a');
        QString tridesetPutaA, tridesetPutaAPaB;
        for (int i = 0; i < 30; ++i)
            tridesetPutaA += QStringLiteral("%a");
        tridesetPutaAPaB = tridesetPutaA + QStringLiteral("%b");
        const struct {
            QString tekst, uzorak;
            long odgovara;
        } slučajevi[] = {
            {QStringLiteral(""), QStringLiteral("%"), 1},
            {QStringLiteral(""), QStringLiteral("_"), 0},
            {QStringLiteral("Abc"), QStringLiteral("a%"), 1},
            {QStringLiteral("abc"), QStringLiteral("_B_"), 1},
            {QStringLiteral("abc"), QStringLiteral("_b"), 0},
            {QStringLiteral("abc"), QStringLiteral("abc_"), 0},
            {QStringLiteral("kuhinjska ČAŠA"), QStringLiteral("%čaša%"), 1},
            {QStringLiteral("ĐURĐA"), QStringLiteral("đ_r%a"), 1},
            {QStringLiteral("žito"), QStringLiteral("%Ž%T_"), 1},
            {QStringLiteral("aXbYc"), QStringLiteral("a%b%c"), 1},
            {QStringLiteral("aXcYb"), QStringLiteral("a%b%c"), 0},
            {QStringLiteral("aab"), QStringLiteral("%ab"), 1},
            {QStringLiteral("abab"), QStringLiteral("%ab%ab"), 1},
            {QStringLiteral("abacab"), QStringLiteral("%a_%b"), 1},
            {QStringLiteral("ab"), QStringLiteral("%%%b%%"), 1},
            {QStringLiteral("50%"), QStringLiteral("%!%"), 1},
            {QStringLiteral("50"), QStringLiteral("%!%"), 0},
            {QStringLiteral("a_b"), QStringLiteral("a!_b"), 1},
            {QStringLiteral("axb"), QStringLiteral("a!_b"), 0},
            {mnogo, tridesetPutaA, 1},
            {mnogo, tridesetPutaA + u'%', 1},
            {mnogo, tridesetPutaAPaB, 0},
            {mnogo + u'b', tridesetPutaAPaB, 1},
        };
        cRadSaBazom b;
        for (const auto &s : slučajevi)
            QVERIFY2(Broj(b, conn, QStringLiteral("SELECT CASE WHEN lower(?) LIKE lower(?) ESCAPE '!' THEN 1 ELSE 0 END"),
                          {s.tekst, s.uzorak})
                         == s.odgovara,
                     qPrintable(s.tekst.left(20) + QStringLiteral(" LIKE ") + s.uzorak.left(40) + u' ' + b.OpisGreške()));
    }

    void provjeraVeze_data() { TestBaza::DodajPogone(); }
    void provjeraVeze()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        b.PostaviVrijemeČekanjaVeze(30);
        QVERIFY2(b.ProvjeriVezu(conn), qPrintable(b.OpisGreške()));
        QCOMPARE(b.VrijemeČekanjaVeze(), 30);

        QFETCH(QString, pogon);
        if (pogon == QLatin1String("sqlite")) {
            // A missing database fails and no file appears.
            const QString nema = TestBaza::UgrađenaBaza(QStringLiteral("nepostojeća"));
            QVERIFY(!b.ProvjeriVezu(nema));
            QVERIFY(!b.OpisGreške().isEmpty());
            QVERIFY(!QFileInfo::exists(ParametriVeze::Iz(nema).datoteka));
            QVERIFY(!b.OtvoriVezu(nema));
            QVERIFY(!QFileInfo::exists(ParametriVeze::Iz(nema).datoteka));
            // A file that is no database.
            QFile smeće(ParametriVeze::Iz(TestBaza::UgrađenaBaza(QStringLiteral("smece"))).datoteka);
            QVERIFY(smeće.open(QIODevice::WriteOnly));
            smeće.write(QByteArray(4096, 'x'));
            smeće.close();
            QVERIFY(!b.ProvjeriVezu(TestBaza::UgrađenaBaza(QStringLiteral("smece"))));
            return;
        }
        // A server that accepts and never answers: the test gives up after about 5 seconds, not
        // the connection's 30 (the bound lies between, far from both for a busy machine).
        QTcpServer nijemi;
        QVERIFY(nijemi.listen(QHostAddress::LocalHost));
        const QString conn2 = QStringLiteral("Provider=SQLOLEDB.1;Data Source=127.0.0.1,%1;Initial Catalog=x;User ID=sa;Password=y")
                                  .arg(nijemi.serverPort());
        QElapsedTimer t;
        t.start();
        QVERIFY(!b.ProvjeriVezu(conn2));
        QVERIFY2(t.elapsed() < 20000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(b.VrijemeČekanjaVeze(), 30);
        QVERIFY(!b.OpisGreške().contains(QLatin1String("Password=y")));
        // A wrong password is a failure with a message, and the message holds no password.
        QString krivi = conn;
        krivi.replace(QRegularExpression(QStringLiteral("Password=\"[^\"]*\"")), QStringLiteral("Password=\"kriva-lozinka\""));
        QVERIFY(!b.ProvjeriVezu(krivi));
        QVERIFY(!b.OpisGreške().contains(QLatin1String("kriva-lozinka")));
    }

    // Rows another workplace holds in an open transaction: the statement gives up within the
    // wait time with the lock's own kind and message, on every road, and works once released.
    void zakljucano_data() { TestBaza::DodajPogone(); }
    void zakljucano()
    {
        NOVA_BAZA_S(conn, false);
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE ZAG (Broj INTEGER NOT NULL PRIMARY KEY, Naziv VARCHAR(20))")));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO ZAG VALUES (1, 'prvi')")));
        cRadSaBazom drugi;
        QVERIFY(drugi.OtvoriVezu(conn));
        QVERIFY(drugi.ZapočniTransakciju());
        QVERIFY(drugi.IzvršiSQL(QString(), QStringLiteral("UPDATE ZAG SET Naziv = 'drugi' WHERE Broj = 1")));

        // The wait time set after the connections opened holds for them too.
        cRadSaBazom b;
        QVERIFY(b.OtvoriVezu(conn));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("SELECT 1")));
        b.PostaviVrijemeČekanjaVeze(1);
        const bool ugrađen = b.PogonZa(conn).JeUgrađen();
        for (const QString &veza : {QString(), conn})
            QCOMPARE(Broj(b, veza, ugrađen ? QStringLiteral("PRAGMA busy_timeout")
                                           : QStringLiteral("SELECT CASE WHEN current_setting('lock_timeout') = '1s' THEN 1000 END")),
                     1000L);
        const auto zaključano = [&b] {
            QCOMPARE(b.Vrsta(), cRadSaBazom::VrstaGreške::Zakljucano);
            QCOMPARE(b.BrojGreške(), cRadSaBazom::GreškaZaključano);
            QCOMPARE(b.OpisGreške(), QStringLiteral("Podaci su zaključani: drugi korisnik upravo mijenja iste podatke. "
                                                    "Pokušajte ponovo za nekoliko trenutaka."));
        };
        QVERIFY(!b.IzvršiSQL(conn, QStringLiteral("UPDATE ZAG SET Naziv = 'treći' WHERE Broj = 1")));
        zaključano();
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM ZAG"), rs));
        QVERIFY(rs.PostaviPolje(QStringLiteral("Naziv"), QStringLiteral("treći")));
        QVERIFY(!b.SpremiRecordset(conn, rs));
        zaključano();
        QVERIFY(rs.ImaPromjena());
        // In a transaction of its own (SQLite refuses it at its start, PostgreSQL at the row).
        if (b.ZapočniTransakciju()) {
            QVERIFY(!b.IzvršiSQL(QString(), QStringLiteral("DELETE FROM ZAG WHERE Broj = 1")));
            zaključano();
            QVERIFY(b.PoništiTransakciju());
        } else {
            zaključano();
        }

        QVERIFY(drugi.PoništiTransakciju());
        QVERIFY2(b.SpremiRecordset(conn, rs), qPrintable(b.OpisGreške()));
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT Naziv FROM ZAG")).toString(), QStringLiteral("treći"));
    }

    // While the held connection's transaction is open, a statement given the same database's
    // connection string would wait for that transaction: it is refused at once.
    void vlastitaTransakcija_data() { TestBaza::DodajPogone(); }
    void vlastitaTransakcija()
    {
        NOVA_BAZA_S(conn, false);
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE ZAG (Broj INTEGER NOT NULL PRIMARY KEY, Naziv VARCHAR(20))")));
        cRadSaBazom b;
        b.PostaviVrijemeČekanjaVeze(30);
        QVERIFY(b.OtvoriVezu(conn));
        QVERIFY(b.ZapočniTransakciju());
        QVERIFY(b.IzvršiSQL(QString(), QStringLiteral("INSERT INTO ZAG VALUES (1, 'prvi')")));
        QString drukčijeNapisan = conn;
        drukčijeNapisan.replace(QStringLiteral("Provider=SQLOLEDB.1;"), QStringLiteral("Provider=SQLOLEDB.1; "));
        for (const QString &isti : {conn, drukčijeNapisan}) {
            QVERIFY(!b.IzvršiSQL(isti, QStringLiteral("UPDATE ZAG SET Naziv = 'drugi'")));
            QVERIFY2(b.OpisGreške().contains(QStringLiteral("čekala samu sebe")), qPrintable(b.OpisGreške()));
        }
        QVERIFY(b.TransakcijaOtvorena());
        QVERIFY(b.IzvršiSQL(QString(), QStringLiteral("UPDATE ZAG SET Naziv = 'drugi'")));
        QVERIFY(b.PotvrdiTransakciju());
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("UPDATE ZAG SET Naziv = 'treći'")));
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT Naziv FROM ZAG")).toString(), QStringLiteral("treći"));
    }

    // A failed connection says why in the user's words, on the real engines.
    // The counter counts what reaches the database: a statement on its own once, one with values
    // on a server as its PREPARE, EXECUTE and DEALLOCATE, a refused one too, and each connection.
    void brojacNaredbi_data() { TestBaza::DodajPogone(); }
    void brojacNaredbi()
    {
        NOVA_BAZA_S(conn, false);
        QFETCH(QString, pogon);
        const bool server = pogon == QLatin1String("postgresql");
        cRadSaBazom b;
        BrojacNaredbi::Poništi();
        QVERIFY(b.OtvoriVezu(conn));
        QCOMPARE(BrojacNaredbi::OtvorenihVeza(), 1);
        const auto izbroji = [](const std::function<bool()> &radnja, qint64 naredbi) {
            BrojacNaredbi::Poništi();
            radnja();
            QCOMPARE(BrojacNaredbi::Naredbi(), naredbi);
            QCOMPARE(BrojacNaredbi::OtvorenihVeza(), 0);
        };
        izbroji([&] { return b.IzvršiSQL(QString(), QStringLiteral("CREATE TABLE T (A INTEGER PRIMARY KEY, B VARCHAR(10))")); }, 1);
        izbroji([&] { return b.IzvršiSQL(QString(), QStringLiteral("INSERT INTO T (A, B) VALUES (?, ?)"), {1, QStringLiteral("x")}); },
                server ? 3 : 1);
        izbroji([&] { return b.IzvršiSQL(QString(), QStringLiteral("INSERT INTO T (A, B) VALUES (1, 'y')")); }, 1);
    }

    // Connections are kept between actions: a component's own connection, given back, serves the
    // next one, rolled back when it was left in a transaction; the statements of components
    // outside a transaction share one; a statement with values run again costs one round trip.
    void bazenVeza_data() { TestBaza::DodajPogone(); }
    void bazenVeza()
    {
        NOVA_BAZA_S(conn, false);
        {
            cRadSaBazom b;
            QVERIFY2(NapraviTablice(b, conn), qPrintable(b.OpisGreške()));
        }
        BrojacNaredbi::Poništi();
        qint64 upis = 0;
        for (int i = 0; i < 3; ++i) {
            cRadSaBazom a, b;
            const qint64 prije = BrojacNaredbi::Naredbi();
            QVERIFY(a.IzvršiSQL(conn, QStringLiteral("INSERT INTO ZAG (Firma, Broj) VALUES (?, ?)"), {1, i}));
            upis = BrojacNaredbi::Naredbi() - prije;
            QCOMPARE(Broj(b, conn, QStringLiteral("SELECT COUNT(*) FROM ZAG WHERE Firma = ?"), {1}), long(i + 1));
            QVERIFY(a.OtvoriVezu(conn));
            QVERIFY(a.ZapočniTransakciju());
            QVERIFY(a.IzvršiSQL(QString(), QStringLiteral("INSERT INTO ZAG (Firma, Broj) VALUES (2, ?)"), {i}));
            QVERIFY(a.ZatvoriVezu());
        }
        QCOMPARE(upis, 1);
        QCOMPARE(BrojacNaredbi::OtvorenihVeza(), 1); // one lent in turn; the shared one was open already
        cRadSaBazom c;
        QCOMPARE(Broj(c, conn, QStringLiteral("SELECT COUNT(*) FROM ZAG WHERE Firma = 2")), 0L);
        // Two components holding connections at once hold two.
        cRadSaBazom d;
        QVERIFY(c.OtvoriVezu(conn) && d.OtvoriVezu(conn));
        QVERIFY(c.ZapočniTransakciju());
        QVERIFY(c.IzvršiSQL(QString(), QStringLiteral("INSERT INTO ZAG (Firma, Broj) VALUES (3, 1)")));
        QCOMPARE(Broj(d, QString(), QStringLiteral("SELECT COUNT(*) FROM ZAG WHERE Firma = 3")), 0L);
        QVERIFY(c.PotvrdiTransakciju());
        QCOMPARE(Broj(d, QString(), QStringLiteral("SELECT COUNT(*) FROM ZAG WHERE Firma = 3")), 1L);
    }

    // A changed structure: statements prepared before it and the table's description kept for
    // saving are made anew; a warm save of one row sends its row's statement and, on its own,
    // the transaction's two.
    void promjenaStrukture_data() { TestBaza::DodajPogone(); }
    void promjenaStrukture()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("CREATE TABLE T (A INTEGER PRIMARY KEY, B VARCHAR(10))")));
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("INSERT INTO T (A, B) VALUES (1, 'x')")));
        Recordset rs;
        const QString upit = QStringLiteral("SELECT * FROM T WHERE A = ?");
        for (const char *b2 : {"y", "z"}) {
            QVERIFY(b.OtvoriRecordset(conn, upit, rs, -1, 0, {1}));
            QVERIFY(rs.PostaviPolje(QStringLiteral("B"), QLatin1String(b2)));
            QVERIFY(rs.Update());
            BrojacNaredbi::Poništi();
            QVERIFY2(b.SpremiRecordset(conn, rs), qPrintable(b.OpisGreške()));
        }
        QCOMPARE(BrojacNaredbi::Naredbi(), 3);

        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("ALTER TABLE T ADD C INTEGER")));
        QVERIFY2(b.OtvoriRecordset(conn, upit, rs, -1, 0, {1}), qPrintable(b.OpisGreške()));
        QCOMPARE(rs.BrojPolja(), 3);
        QVERIFY(rs.PostaviPolje(QStringLiteral("C"), 7));
        QVERIFY(rs.Update());
        QVERIFY2(b.SpremiRecordset(conn, rs), qPrintable(b.OpisGreške()));
        QCOMPARE(Broj(b, conn, QStringLiteral("SELECT C FROM T WHERE B = 'z'")), 7L);
        QStringList stupci;
        QVERIFY(b.StupciTablice(conn, QStringLiteral("T"), stupci));
        QCOMPARE(stupci.size(), 3);
    }

    // A connection whose server session ended while it lay idle is dropped, not used: the next
    // statement, on the shared connection and on a component's own, runs on a new one.
    void prekinutaVeza_data() { TestBaza::DodajPogone(); }
    void prekinutaVeza()
    {
        NOVA_BAZA_S(conn, false);
        QFETCH(QString, pogon);
        if (pogon != QLatin1String("postgresql"))
            QSKIP("an embedded database has no session to end");
        cRadSaBazom a;
        const long radna = Broj(a, conn, QStringLiteral("SELECT pg_backend_pid()"));
        QVERIFY(a.OtvoriVezu(conn));
        const long vlastita = Broj(a, QString(), QStringLiteral("SELECT pg_backend_pid()"));
        QVERIFY(a.ZatvoriVezu());
        QVERIFY(radna > 0 && vlastita > 0 && radna != vlastita);

        // From another workplace (a thread has connections of its own). Each call returns once
        // its session has ended (true), or false after a minute, which only bounds a hang.
        long prekinuto = 0;
        std::thread([&] {
            cRadSaBazom drugi;
            prekinuto = Broj(drugi, conn,
                             QStringLiteral("SELECT CASE WHEN pg_terminate_backend(?, 60000) AND pg_terminate_backend(?, 60000) "
                                            "THEN 1 ELSE 0 END"),
                             {qint64(radna), qint64(vlastita)});
        }).join();
        QCOMPARE(prekinuto, 1L);

        BrojacNaredbi::Poništi();
        QVERIFY2(Broj(a, conn, QStringLiteral("SELECT pg_backend_pid()")) > 0, qPrintable(a.OpisGreške()));
        QVERIFY2(a.OtvoriVezu(conn), qPrintable(a.OpisGreške()));
        QVERIFY2(Broj(a, QString(), QStringLiteral("SELECT pg_backend_pid()")) > 0, qPrintable(a.OpisGreške()));
        QCOMPARE(BrojacNaredbi::OtvorenihVeza(), 2);
    }

    void razlogNeuspjeleVeze_data() { TestBaza::DodajPogone(); }
    void razlogNeuspjeleVeze()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        const ParametriVeze p = ParametriVeze::Iz(conn);
        QString nemaBaze = conn;
        nemaBaze.replace(QStringLiteral("Initial Catalog=") + p.baza, QStringLiteral("Initial Catalog=nema_te_baze"));
        QVERIFY(!b.ProvjeriVezu(nemaBaze));
        if (p.pogon == Pogon::SQLite) {
            QCOMPARE(b.OpisGreške(), QStringLiteral("Baza podataka \"nema_te_baze\" ne postoji."));
            return;
        }
        QCOMPARE(b.OpisGreške(), QStringLiteral("Baza podataka \"nema_te_baze\" ne postoji na serveru \"%1\".").arg(p.izvor));

        QString krivi = conn;
        krivi.replace(QRegularExpression(QStringLiteral("Password=(\"[^\"]*\"|[^;]*)")), QStringLiteral("Password=kriva"));
        QVERIFY(!b.ProvjeriVezu(krivi));
        QCOMPARE(b.OpisGreške(), QStringLiteral("Server \"%1\" ne prihvaća lozinku za prijavu \"sa\" (ili ta prijava na serveru ne "
                                                "postoji). Ispravnu lozinku spremite naredbom \"Unos sa lozinke\".")
                                     .arg(p.izvor));

        // A port nothing listens on (one just freed), and a computer no name service knows.
        QTcpServer zatvoreni;
        QVERIFY(zatvoreni.listen(QHostAddress::LocalHost));
        const quint16 vrata = zatvoreni.serverPort();
        zatvoreni.close();
        QVERIFY(!b.ProvjeriVezu(QStringLiteral("Data Source=127.0.0.1:%1;Initial Catalog=x;User ID=sa;Password=y").arg(vrata)));
        QVERIFY2(b.OpisGreške().startsWith(QStringLiteral("Računalo \"127.0.0.1\" odbija vezu na vratima %1:").arg(vrata)),
                 qPrintable(b.OpisGreške()));
        QVERIFY(!b.ProvjeriVezu(QStringLiteral("Data Source=nema-takvog.invalid;Initial Catalog=x;User ID=sa;Password=y")));
        QCOMPARE(b.OpisGreške(), QStringLiteral("Računalo \"nema-takvog.invalid\" nije pronađeno. Provjerite ime ili IP adresu servera."));
    }

    // The driver's texts that a test server doesn't give on demand; anything unknown keeps the
    // driver's words behind the program's own.
    void razlogIzTekstaPogona_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("razlog");
        QTest::newRow("bez lozinke") << "connection to server at \"10.0.0.5\", port 5432 failed: fe_sendauth: no password supplied"
                                     << "Server \"10.0.0.5:5432\" traži lozinku za prijavu \"sa\", a na ovom računalu nije spremljena.";
        QTest::newRow("nema prijave") << "FATAL:  role \"sa\" does not exist"
                                      << "Na serveru \"10.0.0.5:5432\" ne postoji prijava \"sa\".";
        QTest::newRow("nema baze") << "FATAL:  database \"dorvel\" does not exist"
                                         << "Baza podataka \"dorvel\" ne postoji na serveru \"10.0.0.5:5432\".";
        QTest::newRow("pg_hba") << "FATAL:  no pg_hba.conf entry for host \"10.0.0.9\", user \"sa\", database \"dorvel\", no encryption"
                                << "Server \"10.0.0.5:5432\" ne dopušta prijavu \"sa\" s ovog računala; to dopušta administrator servera.";
        QTest::newRow("istek") << "timeout expired" << "Server \"10.0.0.5:5432\" se ne javlja. Provjerite adresu servera i mrežu.";
        QTest::newRow("ime") << "could not translate host name \"10.0.0.5\" to address: Temporary failure in name resolution"
                             << "Računalo \"10.0.0.5\" nije pronađeno. Provjerite ime ili IP adresu servera.";
        QTest::newRow("drugo") << "  FATAL:  the database system is starting up\n"
                               << "Nije moguće spojiti se na server \"10.0.0.5:5432\": FATAL:  the database system is starting up";
    }
    void razlogIzTekstaPogona()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, razlog);
        const ParametriVeze p = ParametriVeze::Iz(QStringLiteral("Data Source=10.0.0.5:5432;Initial Catalog=dorvel;User ID=sa;Password=x"));
        QVERIFY(p.ispravni);
        QCOMPARE(PogonPostgreSQL::RazlogNeuspjehaVeze(p, tekst), razlog);
    }
};

QTEST_GUILESS_MAIN(TestRadSaBazom)
#include "tst_radsabazom.moc"
