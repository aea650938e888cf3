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

    // Opening a file answers as xdg-open does: its failure ("no method available") is a failure,
    // a program it keeps running in the foreground has the file.
    void otvaranjePremaXdgOpen_data()
    {
        QTest::addColumn<QString>("skripta");
        QTest::addColumn<bool>("otvoreno");
        QTest::newRow("nema programa") << QStringLiteral("echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3")
                                       << false;
        QTest::newRow("otvoreno") << QStringLiteral("test -f \"$1\"") << true;
        QTest::newRow("program radi") << QStringLiteral("sleep 5") << true;
    }
    void otvaranjePremaXdgOpen()
    {
        QFETCH(QString, skripta);
        QFETCH(bool, otvoreno);
        QTemporaryDir mapa;
        QFile xdgOpen(mapa.filePath(QStringLiteral("xdg-open")));
        QVERIFY(xdgOpen.open(QIODevice::WriteOnly));
        xdgOpen.write("#!/bin/sh\n" + skripta.toUtf8() + '\n');
        xdgOpen.close();
        xdgOpen.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray staraStaza = qgetenv("PATH");
        qputenv("PATH", mapa.path().toUtf8() + ':' + staraStaza);
        const bool rezultat = Pokretač::Otvori(xdgOpen.fileName());
        qputenv("PATH", staraStaza);
        QCOMPARE(rezultat, otvoreno);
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
