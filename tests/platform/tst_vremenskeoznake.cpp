// Date and time values keep the wall-clock time the program wrote, whatever the client's and
// the server's time zones, and are stored in one form that compares with what SQL writes.
#include "PogonBaze.h"
#include "RadSaBazom.h"
#include "TestBaza.h"
#include "TestPlatforme.h"

#include <QtTest>
#include <ctime>

namespace {

// The client's time zone for the lifetime of the object.
class ZonaKlijenta {
public:
    explicit ZonaKlijenta(const char *zona)
        : m_stara(qgetenv("TZ"))
        , m_bilaPostavljena(qEnvironmentVariableIsSet("TZ"))
    {
        Postavi(zona);
    }
    ~ZonaKlijenta()
    {
        if (m_bilaPostavljena)
            qputenv("TZ", m_stara);
        else
            qunsetenv("TZ");
        tzset();
    }
    static void Postavi(const char *zona)
    {
        qputenv("TZ", zona);
        tzset();
    }

private:
    QByteArray m_stara;
    bool m_bilaPostavljena;
};

// The server's zone: the database's own default for every new session.
void ZonaPosluzitelja(const QString &conn, const QString &zona)
{
    if (cRadSaBazom().PogonZa(conn).JeUgrađen())
        return; // the embedded engine runs in the program's own zone
    TestBaza::Izvrši(conn, QStringLiteral("ALTER DATABASE %1 SET timezone TO '%2'").arg(ParametriVeze::Iz(conn).baza, zona));
}

QDateTime Vrijeme(const QString &conn, int id)
{
    return TestBaza::Vrijednost(conn, QStringLiteral("SELECT Vrijeme FROM T WHERE ID = ?"), {id}).toDateTime();
}

} // namespace

class TestVremenskeOznake : public TestPlatforme {
    Q_OBJECT
private slots:
    void zonaKlijentaIPosluzitelja_data() { TestBaza::DodajPogone(); }
    void zonaKlijentaIPosluzitelja()
    {
        NOVA_BAZA_S(conn, false);
        ZonaPosluzitelja(conn, QStringLiteral("America/New_York"));
        ZonaKlijenta zona("Asia/Tokyo");
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, Vrijeme TIMESTAMP, "
                                                      "Naziv VARCHAR(20))")));
        const QDateTime napisano(QDate(2024, 3, 5), QTime(10, 0, 0));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO T (ID, Vrijeme) VALUES (1, ?)"), {napisano}));
        QCOMPARE(Vrijeme(conn, 1), napisano);
        // One stored form: the text SQL itself writes for a date and time.
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT CAST(Vrijeme AS VARCHAR(30)) FROM T")).toString(),
                 QStringLiteral("2024-03-05 10:00:00"));
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM T WHERE Vrijeme = ?"), {napisano}), 1L);

        // A recordset change of the column finds the row it read and writes the time given.
        cRadSaBazom b;
        Recordset rs;
        QVERIFY(b.OtvoriRecordset(conn, QStringLiteral("SELECT * FROM T"), rs));
        QCOMPARE(rs.Polje(QStringLiteral("Vrijeme")).toDateTime(), napisano);
        QVERIFY(rs.PostaviPolje(QStringLiteral("Vrijeme"), napisano.addSecs(3600)));
        QVERIFY2(b.SpremiRecordset(conn, rs), qPrintable(b.OpisGreške()));
        QVERIFY(rs.PostaviPolje(QStringLiteral("Naziv"), QStringLiteral("drugi put")));
        QVERIFY2(b.SpremiRecordset(conn, rs), qPrintable(b.OpisGreške()));
        QCOMPARE(Vrijeme(conn, 1), napisano.addSecs(3600));

        // A date and time the statement writes itself is the client's now, and compares with
        // a bound one: the row written at midnight today is the earlier one.
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO T (ID, Vrijeme) VALUES (2, %1)").arg(b.DijalektZa(conn).SadaSQL())));
        const QDateTime sada = Vrijeme(conn, 2);
        QVERIFY2(qAbs(sada.secsTo(QDateTime::currentDateTime())) < 3600, qPrintable(sada.toString(Qt::ISODate)));
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO T (ID, Vrijeme) VALUES (3, ?)"),
                                 {QDateTime(sada.date(), QTime(0, 0))}));
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM T WHERE ID = 3 AND Vrijeme <= "
                                                     "(SELECT Vrijeme FROM T WHERE ID = 2)")), 1L);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM T WHERE Vrijeme >= ? AND Vrijeme < ?"),
                                {sada.date(), sada.date().addDays(1)}), 2L);

        // Read under another client zone, the stored time is still the wall-clock time written.
        ZonaKlijenta::Postavi("America/Los_Angeles");
        QCOMPARE(Vrijeme(conn, 1), napisano.addSecs(3600));
    }
};

QTEST_GUILESS_MAIN(TestVremenskeOznake)
#include "tst_vremenskeoznake.moc"
