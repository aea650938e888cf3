#include "Pokretac.h"
#include "TestPlatforme.h"
#include "ZapisnikPokretanja.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class tst_Pokretac : public TestPlatforme {
    Q_OBJECT
private slots:
    void zapisnikVidiNaredbe()
    {
        ZapisnikPokretanja pokretanja;
        QVERIFY(Pokretač::Pokreni(QStringLiteral("thunderbird"),
                                  {QStringLiteral("-compose"), QStringLiteral("to='a@b.hr',attachment='/tmp/Račun 1.pdf'")}));
        QVERIFY(Pokretač::Pokreni(QStringLiteral("galculator")));
        QVERIFY(Pokretač::Otvori(QStringLiteral("/tmp/Izvoz.xlsx")));
        QCOMPARE(pokretanja.Naredbe(), (QStringList{"thunderbird -compose to='a@b.hr',attachment='/tmp/Račun 1.pdf'",
                                                    "galculator", "/tmp/Izvoz.xlsx"}));
        QCOMPARE(pokretanja.Pozivi()[0].argumenti.size(), 2);
        QCOMPARE(pokretanja.Pozivi()[2].program, QString());
        QCOMPARE(pokretanja.Pozivi()[2].argumenti, QStringList{"/tmp/Izvoz.xlsx"});

        // A test can make the start fail, to reach the program's failure message.
        pokretanja.PostaviUspjeh(false);
        QVERIFY(!Pokretač::Pokreni(QStringLiteral("gnome-system-monitor")));
    }

    // The real launcher passes arguments as they are, never through a shell.
    void praviPokretacBezLjuske()
    {
        const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
        if (touch.isEmpty())
            QSKIP("touch nije instaliran");
        QTemporaryDir mapa;
        const QString ime = mapa.filePath(QStringLiteral("a b; rm -rf x $(echo c) Čđ"));
        QVERIFY(Pokretač::Pokreni(touch, {ime}));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ime), 10000);
    }

    void praviPokretacNepostojeciProgram()
    {
        QVERIFY(!Pokretač::Pokreni(QStringLiteral("/nema/takvog/programa")));
        QVERIFY(!Pokretač::Pokreni(QString()));
        QVERIFY(!Pokretač::Otvori(QString()));
    }
};

QTEST_GUILESS_MAIN(tst_Pokretac)
#include "tst_pokretac.moc"
