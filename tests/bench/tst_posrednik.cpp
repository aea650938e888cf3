// The delaying go-between of the benches: bytes arrive whole and in order both ways, what the
// client sends waits at least the set time, a close is passed on, and a server that is not
// there shows as a closed connection.
#include "PosrednikSKasnjenjem.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Reads from s until n bytes have come or the time is up, while the other side writes out
// what it still holds.
QByteArray Primi(QTcpSocket &s, QTcpSocket &šalje, qsizetype n, int ms = 10000)
{
    QByteArray r;
    QElapsedTimer t;
    t.start();
    while (r.size() < n && t.elapsed() < ms) {
        šalje.flush();
        if (s.bytesAvailable() == 0)
            s.waitForReadyRead(20);
        r += s.readAll();
    }
    return r;
}

QByteArray Bajtovi(qsizetype n, int sjeme)
{
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char((i * 31 + sjeme) % 251);
    return b;
}

} // namespace

class TestPosrednik : public QObject {
    Q_OBJECT

private slots:
    void prosljedujeUzKasnjenje_data()
    {
        QTest::addColumn<double>("ms");
        QTest::newRow("bez kašnjenja") << 0.0;
        QTest::newRow("40 ms") << 40.0;
    }

    void prosljedujeUzKasnjenje()
    {
        QFETCH(double, ms);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        PosrednikSKašnjenjem posrednik;
        QString greška;
        QVERIFY2(posrednik.Pokreni(QStringLiteral("127.0.0.1"), server.serverPort(), ms, greška), qPrintable(greška));
        QVERIFY(posrednik.Vrata() > 0);

        QTcpSocket klijent;
        klijent.connectToHost(QHostAddress::LocalHost, quint16(posrednik.Vrata()));
        QVERIFY(klijent.waitForConnected(5000));
        QVERIFY(server.waitForNewConnection(5000));
        QTcpSocket *drugi = server.nextPendingConnection();

        // Small messages one after another, then a large one: in order, nothing lost, and
        // none sooner than the delay.
        QElapsedTimer t;
        t.start();
        klijent.write("prva;");
        klijent.flush();
        klijent.write("druga;");
        klijent.flush();
        QCOMPARE(Primi(*drugi, klijent, 11), QByteArray("prva;druga;"));
        QVERIFY2(t.elapsed() >= qint64(ms), qPrintable(QString::number(t.elapsed())));
        const QByteArray velika = Bajtovi(3 << 20, 7);
        klijent.write(velika);
        QCOMPARE(Primi(*drugi, klijent, velika.size()), velika);

        // The server's answer, large too, comes back whole.
        const QByteArray odgovor = Bajtovi(5 << 20, 3);
        drugi->write(odgovor);
        QCOMPARE(Primi(klijent, *drugi, odgovor.size()), odgovor);

        // The client's close reaches the server once what it sent has gone.
        klijent.write("zadnja");
        klijent.disconnectFromHost();
        QCOMPARE(Primi(*drugi, klijent, 6), QByteArray("zadnja"));
        QTRY_COMPARE_WITH_TIMEOUT(drugi->state(), QAbstractSocket::UnconnectedState, 5000);
    }

    void serverKojegNemaZatvaraVezu()
    {
        quint16 slobodna;
        {
            QTcpServer s;
            QVERIFY(s.listen(QHostAddress::LocalHost));
            slobodna = s.serverPort();
        }
        PosrednikSKašnjenjem posrednik;
        QString greška;
        QVERIFY(posrednik.Pokreni(QStringLiteral("127.0.0.1"), slobodna, 1, greška));
        QTcpSocket klijent;
        klijent.connectToHost(QHostAddress::LocalHost, quint16(posrednik.Vrata()));
        QTRY_COMPARE_WITH_TIMEOUT(klijent.state(), QAbstractSocket::UnconnectedState, 5000);
    }
};

QTEST_GUILESS_MAIN(TestPosrednik)
#include "tst_posrednik.moc"
