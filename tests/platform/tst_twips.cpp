#include "TestPlatforme.h"
#include "Twips.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Tables at 96 dpi and at the 120 dpi of a scaled desktop; each run fills the rows of its own
// density and skips the others.
class tst_Twips : public TestPlatforme {
    Q_OBJECT
private slots:
    void piksele_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("piksela");
        QTest::newRow("96: inč") << 96.0 << 1440 << 96;
        QTest::newRow("96: poslužitelj širina") << 96.0 << 8580 << 572;
        QTest::newRow("96: 7 dolje") << 96.0 << 7 << 0;
        QTest::newRow("96: 8 gore") << 96.0 << 8 << 1;
        QTest::newRow("96: negativno") << 96.0 << -8 << -1;
        QTest::newRow("96: nula") << 96.0 << 0 << 0;
        QTest::newRow("120: inč") << 120.0 << 1440 << 120;
        QTest::newRow("120: pola gore") << 120.0 << 6 << 1;
        QTest::newRow("120: -pola") << 120.0 << -6 << -1;
        QTest::newRow("120: visina") << 120.0 << 4275 << 356;
    }

    void piksele()
    {
        QFETCH(double, dpi);
        QFETCH(int, twips);
        QFETCH(int, piksela);
        if (Twips::Dpi() != dpi)
            QSKIP("zaslon je druge gustoće");
        QCOMPARE(Twips::UPiksele(twips), piksela);
    }

    void twipsi_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("piksela");
        QTest::addColumn<int>("twips");
        QTest::newRow("96: inč") << 96.0 << 96 << 1440;
        QTest::newRow("96: piksel") << 96.0 << 1 << 15;
        QTest::newRow("96: negativno") << 96.0 << -3 << -45;
        QTest::newRow("120: piksel") << 120.0 << 1 << 12;
        QTest::newRow("120: 7") << 120.0 << 7 << 84;
    }

    void twipsi()
    {
        QFETCH(double, dpi);
        QFETCH(int, piksela);
        QFETCH(int, twips);
        if (Twips::Dpi() != dpi)
            QSKIP("zaslon je druge gustoće");
        QCOMPARE(Twips::UTwipse(piksela), twips);
    }

    void gustocaZaslona()
    {
        QWidget w;
        QCOMPARE(Twips::Dpi(&w), w.screen()->logicalDotsPerInch());
        QCOMPARE(Twips::Dpi(), QGuiApplication::primaryScreen()->logicalDotsPerInch());
        // Pixels back to twips land within half a pixel of where they started.
        for (int t : {0, 1, 7, 300, 400, 1020, 4765, 8580, -300})
            QVERIFY(qAbs(Twips::UTwipse(Twips::UPiksele(t, &w), &w) - t) <= 1440 / Twips::Dpi(&w) / 2 + 1);
    }
};

// Two runs: the offscreen screen as it comes (96 dpi), then a screen of 120 dpi with Qt's own
// scaling off, where the logical DPI is what the widgets use.
int main(int argc, char **argv)
{
    int rezultat = 0;
    {
        QApplication app(argc, argv);
        tst_Twips t;
        rezultat |= QTest::qExec(&t, argc, argv);
    }
    QTemporaryDir mapa;
    const QString konfiguracija = mapa.filePath(QStringLiteral("zaslon.json"));
    QFile f(konfiguracija);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(R"({"screens":[{"name":"z","x":0,"y":0,"width":1600,"height":900,"logicalDpi":120,"logicalBaseDpi":96,"dpr":1}]})");
    f.close();
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_QPA_PLATFORM", QFile::encodeName(QStringLiteral("offscreen:configfile=") + konfiguracija));
    {
        QApplication app(argc, argv);
        if (Twips::Dpi() != 120.0) {
            qCritical("Zaslon od 120 dpi nije postavljen (%g)", Twips::Dpi());
            return 1;
        }
        tst_Twips t;
        rezultat |= QTest::qExec(&t, argc, argv);
    }
    return rezultat;
}

#include "tst_twips.moc"
