/*
 * Sets the clock to a fixed moment and reads it back, then returns it to system time with an
 * invalid QDateTime.
 */
#include "Sat.h"
#include "TestPlatforme.h"

#include <QTest>

class tst_Sat : public TestPlatforme {
    Q_OBJECT
private slots:
    void zadaniTrenutakIPovratak()
    {
        const QDateTime t(QDate(2023, 12, 31), QTime(23, 59, 58));
        Sat::Postavi(t);
        QCOMPARE(Sat::Sada(), t);
        QCOMPARE(Sat::Danas(), QDate(2023, 12, 31));
        QCOMPARE(Sat::TekućaGodina(), 2023);

        Sat::Postavi(QDateTime());
        // Two separate clock reads differ slightly, so under five seconds passes.
        QVERIFY(qAbs(Sat::Sada().secsTo(QDateTime::currentDateTime())) < 5);
        QCOMPARE(Sat::TekućaGodina(), QDate::currentDate().year());
    }
};

QTEST_GUILESS_MAIN(tst_Sat)
#include "tst_sat.moc"
