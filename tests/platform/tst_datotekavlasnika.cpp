/*
 * Saves files through DatotekaVlasnika::Otvori and a QSaveFile under different umasks and reads
 * their rights after the commit. Each row sets its umask first, then writes one file that was not
 * there and one that was.
 */
#include "DatotekaVlasnika.h"
#include "MaskaPrava.h"
#include "TestPlatforme.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

class TestDatotekaVlasnika : public TestPlatforme {
    Q_OBJECT
private slots:
    void prava_data()
    {
        QTest::addColumn<int>("maska");
        QTest::addColumn<int>("nova");
        QTest::newRow("usual umask") << 022 << 0600;
        QTest::newRow("open umask") << 0 << 0600;
        QTest::newRow("private umask") << 077 << 0600;
        // The umask also takes the owner's write bit: 0600 & ~0277 = 0400.
        QTest::newRow("stricter: no writing") << 0277 << 0400;
    }
    // A new file is its user's alone, or less where the umask says so; a replaced one keeps its
    // own rights.
    void prava()
    {
        QFETCH(int, maska);
        QFETCH(int, nova);
        const MaskaPrava umask(static_cast<mode_t>(maska));
        QTemporaryDir mapa;
        const auto zapiši = [](const QString &put) {
            QSaveFile f(put);
            return DatotekaVlasnika::Otvori(f) && f.write("podaci") == 6 && f.commit();
        };
        const QString put = mapa.filePath(QStringLiteral("nova.txt"));
        QVERIFY(zapiši(put));
        QCOMPARE(NačinDatoteke(put), nova);

        const QString stara = mapa.filePath(QStringLiteral("stara.txt"));
        QFile f(stara);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // chmod ignores the umask, so the old file has 0640 in each row, a mode that no row
        // expects of a new file.
        QVERIFY(::chmod(QFile::encodeName(stara).constData(), 0640) == 0);
        QVERIFY(zapiši(stara));
        QCOMPARE(NačinDatoteke(stara), 0640);
    }
};

QTEST_GUILESS_MAIN(TestDatotekaVlasnika)
#include "tst_datotekavlasnika.moc"
