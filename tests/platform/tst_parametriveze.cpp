#include "ParametriVeze.h"
#include "PogonBaze.h"
#include "TestOkolina.h"
#include "TestPlatforme.h"

#include <QtTest>

class TestParametriVeze : public TestPlatforme {
    Q_OBJECT
private slots:
    void izvor_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<bool>("ispravni");
        QTest::addColumn<bool>("ugrađena");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("datoteka"); // relative to the data folder
        const QString o = QStringLiteral("Provider=SQLOLEDB.1;Data Source=%1;Initial Catalog=%2;User ID=sa;Password=%3");
        QTest::newRow("local") << o.arg("(local)", "dorvel", "") << true << true << "" << 5432 << "dorvel.db";
        QTest::newRow("LOCAL case") << o.arg("(LOCAL)", "dorvel", "") << true << true << "" << 5432 << "dorvel.db";
        QTest::newRow("local instance") << o.arg("(local)\\SQLEXPRESS", "firma", "") << true << true << "" << 5432 << "SQLEXPRESS/firma.db";
        QTest::newRow("host") << o.arg("srv01", "dorvel", "x") << true << false << "srv01" << 5432 << "";
        QTest::newRow("host,port") << o.arg("10.0.0.5,5433", "dorvel", "x") << true << false << "10.0.0.5" << 5433 << "";
        QTest::newRow("host:port") << o.arg("srv.firm.lan:6000", "dorvel", "x") << true << false << "srv.firm.lan" << 6000 << "";
        QTest::newRow("host\\instance") << o.arg("10.0.0.5\\sqlexpress", "dorvel", "x") << true << false << "10.0.0.5" << 5432 << "";
        QTest::newRow("network library") << o.arg("srv01", "dorvel", "x") + ";Network Library=DBMSSOCN" << true << false << "srv01" << 5432 << "";
        QTest::newRow("no database") << o.arg("srv01", "", "x") << false << false << "" << 0 << "";
        QTest::newRow("no server") << o.arg("", "dorvel", "x") << false << false << "" << 0 << "";
        QTest::newRow("bad port") << o.arg("srv01,abc", "dorvel", "x") << false << false << "" << 0 << "";
        QTest::newRow("path in name") << o.arg("(local)", "../etc/passwd", "") << false << true << "" << 0 << "";
        QTest::newRow("hidden name") << o.arg("(local)", ".skrivena", "") << false << true << "" << 0 << "";
        QTest::newRow("unclosed quote") << o.arg("srv01", "dorvel", "\"abc") << false << false << "" << 0 << "";
    }
    void izvor()
    {
        QFETCH(QString, conn);
        QFETCH(bool, ispravni);
        QFETCH(bool, ugrađena);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, datoteka);
        const ParametriVeze p = ParametriVeze::Iz(conn);
        QCOMPARE(p.ispravni, ispravni);
        if (!ispravni) {
            QVERIFY(!p.greška.isEmpty());
            return;
        }
        QCOMPARE(p.pogon == Pogon::SQLite, ugrađena);
        QCOMPARE(PogonBaze::Za(conn).JeUgrađen(), ugrađena);
        if (ugrađena) {
            QCOMPARE(p.datoteka, TestOkolina::MapaPodataka() + '/' + datoteka);
        } else {
            QCOMPARE(p.host, host);
            QCOMPARE(p.port, port);
        }
    }

    // A server name as the user types it: only "(local)…" is the embedded engine, which has no
    // login password and whose databases the program creates itself.
    void pogonServera_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("ugrađen");
        QTest::newRow("local") << "(local)" << true;
        QTest::newRow("blanks and case") << "  (Local)\\Druga " << true;
        QTest::newRow("localhost") << "localhost" << false;
        QTest::newRow("(localhost)") << "(localhost)" << false;
        QTest::newRow("host,port") << "127.0.0.1,5432" << false;
    }
    void pogonServera()
    {
        QFETCH(QString, server);
        QFETCH(bool, ugrađen);
        const PogonBaze &pogon = PogonBaze::ZaServer(server);
        QCOMPARE(pogon.JeUgrađen(), ugrađen);
        QCOMPARE(pogon.ImaLozinkuZaPrijavu(), !ugrađen);
    }

    // A password may hold ';', '=' and quotes when it is quoted; it never leaks into other keys.
    void lozinkaUNavodnicima()
    {
        const ParametriVeze p = ParametriVeze::Iz(
            QStringLiteral("Data Source=srv01;Initial Catalog=dorvel;User ID=sa;Password=\"a;b=\"\"c\"\"\";Network Library=DBMSSOCN"));
        QVERIFY(p.ispravni);
        QCOMPARE(p.lozinka, QStringLiteral("a;b=\"c\""));
        QCOMPARE(p.korisnik, QStringLiteral("sa"));
        QCOMPARE(p.baza, QStringLiteral("dorvel"));
    }
};

QTEST_GUILESS_MAIN(TestParametriVeze)
#include "tst_parametriveze.moc"
