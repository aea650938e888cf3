// The transaction guard: what it opened it closes, what it began it rolls back unless committed,
// and the failure that ended the work comes back from Poništi.
#include "CuvarTransakcije.h"
#include "RadSaBazom.h"
#include "TestBaza.h"
#include "TestPlatforme.h"

#include <QtTest>

namespace {

long Redaka(const QString &conn)
{
    cRadSaBazom b;
    Recordset rs;
    return b.OtvoriRecordset(conn, QStringLiteral("SELECT COUNT(*) FROM T"), rs) ? rs.Polje(0).toLongLong() : -1;
}

} // namespace

class TestCuvarTransakcije : public TestPlatforme {
    Q_OBJECT
private slots:
    void krajevi_data() { TestBaza::DodajPogone(); }
    void krajevi()
    {
        NOVA_BAZA_S(conn, false);
        cRadSaBazom b;
        QVERIFY(b.IzvršiSQL(conn, QStringLiteral("CREATE TABLE T (Broj INTEGER PRIMARY KEY)")));
        const QString upis = QStringLiteral("INSERT INTO T (Broj) VALUES (?)");

        // Left without a commit: rolled back, and the connection it opened is closed.
        {
            ČuvarTransakcije t(b, conn);
            QVERIFY(t.Započeta());
            QVERIFY(b.TransakcijaOtvorena());
            QVERIFY(b.IzvršiSQL(QString(), upis, {1}));
        }
        QVERIFY(!b.Veza().isValid());
        QCOMPARE(Redaka(conn), 0L);

        // Committed: written, and closed as well.
        {
            ČuvarTransakcije t(b, conn);
            QVERIFY(b.IzvršiSQL(QString(), upis, {1}));
            QVERIFY(t.Potvrdi());
            QVERIFY(!b.Veza().isValid());
            QVERIFY(t.Poništi().Uspjeh());
        }
        QCOMPARE(Redaka(conn), 1L);

        // A refused step: Poništi hands its error back after the rollback, once and again.
        {
            ČuvarTransakcije t(b, conn);
            QVERIFY(b.IzvršiSQL(QString(), upis, {2}));
            QVERIFY(!b.IzvršiSQL(QString(), upis, {1}));
            const Greška g = t.Poništi();
            QCOMPARE(g.vrsta, VrstaGreške::Duplikat);
            QVERIFY(!b.Veza().isValid());
            QCOMPARE(t.Poništi().vrsta, VrstaGreške::Duplikat);
            QVERIFY(!t.Potvrdi());
        }
        QCOMPARE(Redaka(conn), 1L);

        // A step that failed without an error of the database is still a failure.
        {
            ČuvarTransakcije t(b, conn);
            QVERIFY(!t.Poništi().Uspjeh());
        }

        // On a connection the caller opened, the guard leaves it open; on a transaction it found
        // open it begins nothing and rolls back nothing.
        QVERIFY(b.OtvoriVezu(conn));
        {
            ČuvarTransakcije t(b, conn);
            QVERIFY(t.Započeta());
            QVERIFY(b.IzvršiSQL(QString(), upis, {3}));
        }
        QVERIFY(b.Veza().isValid());
        QVERIFY(!b.TransakcijaOtvorena());
        QVERIFY(b.ZapočniTransakciju());
        QVERIFY(b.IzvršiSQL(QString(), upis, {4}));
        {
            ČuvarTransakcije t(b, conn);
            QVERIFY(!t.Započeta());
        }
        QVERIFY(b.TransakcijaOtvorena());
        QVERIFY(b.PotvrdiTransakciju());
        b.ZatvoriVezu();
        QCOMPARE(Redaka(conn), 2L);

        // No connection to be had: nothing begun, the reason kept.
        {
            ČuvarTransakcije t(b, TestBaza::NepostojećaBaza());
            QVERIFY(!t.Započeta());
            QVERIFY(!t.Poništi().tekst.isEmpty());
        }
    }
};

QTEST_MAIN(TestCuvarTransakcije)
#include "tst_cuvartransakcije.moc"
