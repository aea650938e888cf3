/*
 * Checks that the three trimming functions take only plain spaces off the ends, each from its own
 * side. A data row gives one input and the result expected of Trim, LTrim and RTrim.
 */
#include "Tekst.h"
#include "TestPlatforme.h"

#include <QTest>

class tst_Tekst : public TestPlatforme {
    Q_OBJECT
private slots:
    void samoRazmaci_data()
    {
        QTest::addColumn<QString>("ulaz");
        QTest::addColumn<QString>("trim");
        QTest::addColumn<QString>("ltrim");
        QTest::addColumn<QString>("rtrim");
        QTest::newRow("razmaci") << "  Čep 1  " << "Čep 1" << "Čep 1  " << "  Čep 1";
        QTest::newRow("tabulatori ostaju") << "\tx\t" << "\tx\t" << "\tx\t" << "\tx\t";
        // Trimming stops at the first character that is not a space, so one space goes at each end
        // and those between the tabs and x stay.
        QTest::newRow("razmak oko tabulatora") << " \t x \t " << "\t x \t" << "\t x \t " << " \t x \t";
        QTest::newRow("prijelomi ostaju") << " \r\na\n " << "\r\na\n" << "\r\na\n " << " \r\na\n";
        const QString tvrdi(QChar(0x00A0));
        // QString::trimmed() would strip U+00A0 as well, so it can't replace these functions.
        QTest::newRow("tvrdi razmak ostaje") << tvrdi + "a " << tvrdi + "a" << tvrdi + "a " << tvrdi + "a";
        QTest::newRow("samo razmaci") << "    " << "" << "" << "";
        QTest::newRow("prazno") << "" << "" << "" << "";
        QTest::newRow("unutarnji ostaju") << "a  b" << "a  b" << "a  b" << "a  b";
    }

    void samoRazmaci()
    {
        QFETCH(QString, ulaz);
        QFETCH(QString, trim);
        QFETCH(QString, ltrim);
        QFETCH(QString, rtrim);
        QCOMPARE(Tekst::Trim(ulaz), trim);
        QCOMPARE(Tekst::LTrim(ulaz), ltrim);
        QCOMPARE(Tekst::RTrim(ulaz), rtrim);
    }
};

QTEST_GUILESS_MAIN(tst_Tekst)
#include "tst_tekst.moc"
