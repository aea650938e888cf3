#include "LokalPrograma.h"
#include "Novac.h"

#include <QtTest>

class TestLokalPrograma : public QObject {
    Q_OBJECT
private slots:
    // No regional settings (C, POSIX) give the Croatian conventions; named ones stay the user's.
    void izbor_data()
    {
        QTest::addColumn<QLocale>("sustavni");
        QTest::addColumn<QString>("ime");
        QTest::newRow("C") << QLocale::c() << QStringLiteral("hr_HR");
        QTest::newRow("C po imenu") << QLocale(QStringLiteral("C")) << QStringLiteral("hr_HR");
        QTest::newRow("POSIX") << QLocale(QStringLiteral("POSIX")) << QStringLiteral("hr_HR");
        QTest::newRow("hrvatski") << QLocale(QStringLiteral("hr_HR")) << QStringLiteral("hr_HR");
        QTest::newRow("njemački") << QLocale(QStringLiteral("de_DE")) << QStringLiteral("de_DE");
        QTest::newRow("engleski") << QLocale(QStringLiteral("en_US")) << QStringLiteral("en_US");
    }
    void izbor()
    {
        QFETCH(QLocale, sustavni);
        QFETCH(QString, ime);
        QCOMPARE(LokalPrograma::Izaberi(sustavni).name(), ime);
    }

    // What the operator of a machine without regional settings types and sees.
    void bezRegionalnihPostavki()
    {
        const QLocale l = LokalPrograma::Izaberi(QLocale::c());
        QCOMPARE(Novac::IzLokalnogTeksta(QStringLiteral("0,80"), 2, l), Novac::IzTeksta(QStringLiteral("0.8")));
        QCOMPARE(Novac::IzLokalnogTeksta(QStringLiteral("1.234,5"), 2, l), Novac::IzTeksta(QStringLiteral("1234.5")));
        QCOMPARE(Novac::IzLokalnogTeksta(QStringLiteral("0,8x"), 2, l), std::nullopt);
        // A point where the comma belongs is refused, never dropped.
        QCOMPARE(Novac::IzLokalnogTeksta(QStringLiteral("0.80"), 2, l), std::nullopt);
        QCOMPARE(Novac::IzTeksta(QStringLiteral("62.5"))->ULokalniTekst(2, l), QStringLiteral("62,50"));
        QCOMPARE(l.standaloneMonthName(12), QStringLiteral("prosinac"));
    }

    // Dates in lists and texts: the system's short date form where it names regional settings,
    // dd.MM.yyyy where it names none (not the C locale's "17 Dec 2026"); the program's default
    // locale plays no part.
    void datum_data()
    {
        QTest::addColumn<QLocale>("sustavni");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("C") << QLocale::c() << QStringLiteral("17.12.2026");
        QTest::newRow("POSIX") << QLocale(QStringLiteral("POSIX")) << QStringLiteral("17.12.2026");
        QTest::newRow("hrvatski") << QLocale(QStringLiteral("hr_HR")) << QStringLiteral("17. 12. 2026.");
        QTest::newRow("engleski") << QLocale(QStringLiteral("en_US")) << QStringLiteral("12/17/26");
        QTest::newRow("njemački") << QLocale(QStringLiteral("de_DE")) << QStringLiteral("17.12.26");
    }
    void datum()
    {
        QFETCH(QLocale, sustavni);
        QFETCH(QString, tekst);
        const QDate d(2026, 12, 17);
        for (const QLocale &zadani : {QLocale::c(), QLocale(QLocale::Croatian, QLocale::Croatia), QLocale(QStringLiteral("en_US"))}) {
            QLocale::setDefault(zadani);
            QCOMPARE(LokalPrograma::Datum(d, sustavni), tekst);
        }
        QLocale::setDefault(QLocale::system());
        QCOMPARE(LokalPrograma::Datum(QDate(), sustavni), QString());
    }
};

QTEST_GUILESS_MAIN(TestLokalPrograma)
#include "tst_lokalprograma.moc"
