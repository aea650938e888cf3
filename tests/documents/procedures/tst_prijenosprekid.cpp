#include "BazaKnjiga.h"
#include "PrijenosUKnjige.h"
#include "Poruke.h"
#include "RadSaBazom.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/pokretanje/DefVarijabli.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QtTest>
#include <cstdio>

using namespace TestBaza;
using namespace BazaKnjiga;

namespace {

const char *const ZastavicaDjeteta = "--prijenos-dijete";

// The child: transfers receipt 3-7/2024 of the database, answering Yes, and tells the parent
// when it was asked.
int Dijete(const QString &conn)
{
    DefVarijabli::ConString = conn;
    DefVarijabli::BrojPoduzeća = 1;
    DefVarijabli::GodinaKnj = 2024;
    Poruke::PostaviObrađivač([](const Poruke::Poruka &) {
        std::fputs("pitanje\n", stdout);
        std::fflush(stdout);
        return Poruke::Odgovor::Da;
    });
    ProcMal::DokumentZaKnjige d;
    d.tip = TipDokumenta::Prijemnica;
    d.skladište = 3;
    d.broj = 7;
    d.godina = 2024;
    d.datum = Datum;
    ProcMal::Rekapitulacija r;
    r.tarife = {{QStringLiteral("1"), Novac::IzCijelog(25), Novac::IzCijelog(80), Novac::IzCijelog(20)}};
    return ProcMal::PrebaciUEvidPorezaITrgKnjigu(d, r) == ProcMal::IshodPrijenosa::Prebačen ? 0 : 1;
}

} // namespace

class tst_PrijenosPrekid : public TestPrograma {
    Q_OBJECT
private slots:
    // A transfer killed in the middle of its transaction (the tax records and the mark
    // written, the trade book's row on its way) leaves nothing: no row in either book and the
    // document not marked, so the next print asks again.
    void prekinutiPrijenos()
    {
        const QString conn = NovaBaza(QStringLiteral("sqlite"));
        QVERIFY(!conn.isEmpty());
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        Zaglavlje(conn, TipDokumenta::Prijemnica, 3, 7);
        // The trade book's row waits on a search that never ends in time.
        Izvrši(conn, QStringLiteral("CREATE TABLE VELIKA (X INTEGER)"));
        Izvrši(conn, QStringLiteral("INSERT INTO VELIKA SELECT x FROM (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                                    "FROM c WHERE x < 3000) SELECT x FROM c)"));
        Izvrši(conn, QStringLiteral("CREATE TRIGGER ZADRZI BEFORE INSERT ON TRGKNJIGANAMALO BEGIN "
                                    "SELECT COUNT(*) FROM VELIKA a, VELIKA b, VELIKA c; END"));
        DefVarijabli::OslobodiRadSaBazom();

        QProcess dijete;
        dijete.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ZastavicaDjeteta), conn});
        QVERIFY(dijete.waitForStarted(30000));
        QVERIFY2(dijete.waitForReadyRead(60000), "the child was never asked");
        QCOMPARE(dijete.readLine().trimmed(), QByteArray("pitanje"));

        // The child holds the database's write lock: it is inside its transaction. Looked for
        // until it is seen; the deadline only stops a child that never gets there.
        cRadSaBazom druga;
        druga.PostaviVrijemeČekanjaVeze(1);
        QVERIFY(druga.OtvoriVezu(conn));
        bool zaključano = false;
        for (const QDeadlineTimer rok(60000); !zaključano && !rok.hasExpired();) {
            QTest::qWait(250);
            if (druga.ZapočniTransakciju())
                druga.PoništiTransakciju();
            else
                zaključano = true;
        }
        QVERIFY(zaključano);
        QCOMPARE(dijete.state(), QProcess::Running);
        dijete.kill(); // SIGKILL
        QVERIFY(dijete.waitForFinished(30000));
        QCOMPARE(dijete.exitStatus(), QProcess::CrashExit);
        druga.ZatvoriVezu();

        QCOMPARE(Redova(conn, QStringLiteral("EVIDPOREZA")), 0L);
        QCOMPARE(Redova(conn, QStringLiteral("TRGKNJIGANAMALO")), 0L);
        QVERIFY(!Knjižen(conn, TipDokumenta::Prijemnica, 3, 7));
        Izvrši(conn, QStringLiteral("DROP TRIGGER ZADRZI"));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], ZastavicaDjeteta) == 0) {
        QCoreApplication app(argc, argv);
        return Dijete(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    tst_PrijenosPrekid test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_prijenosprekid.moc"
