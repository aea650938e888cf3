/*
 * Tests the splash window and the start routine that shows it: texts, size, the picture chosen by
 * the second of the Sat clock, and the hand-over to the loading of the main window. The picture
 * tests set the clock and write small one-colour files into the searched folders before creating
 * the splash, then recognise the picture by its path and colour. MainMal::Main gets its loader as
 * a callback, so the start runs without a real main window.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/MainMal.h"
#include "RegistarProzora.h"
#include "Sat.h"
#include "TestPrograma.h"
#include "Twips.h"
#include "core/pokretanje/frmSplashUl.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QtTest>

namespace {

// A picture of one colour in a folder where the splash looks; removed when the test ends.
struct SlikaUMapi {
    // The full path, used to write the file, to compare with PutanjaSlike and to remove the file.
    QString put;
    SlikaUMapi(const QString &mapa, const QString &ime, const QColor &boja, bool pokvarena = false)
        : put(QDir(mapa).filePath(ime))
    {
        QDir().mkpath(mapa);
        // Writes plain text under the picture's name, so the file is found but can't be decoded.
        if (pokvarena) {
            QFile f(put);
            if (f.open(QIODevice::WriteOnly))
                f.write("nije slika");
            return;
        }
        QImage slika(64, 48, QImage::Format_RGB32);
        slika.fill(boja);
        slika.save(put, "JPG", 95);
    }
    ~SlikaUMapi() { QFile::remove(put); }
};

QColor BojaUSredini(const QLabel *l)
{
    const QImage slika = l->pixmap().toImage();
    return slika.pixelColor(slika.width() / 2, slika.height() / 2);
}

// JPEG is lossy, so the colours are compared with a tolerance of 11 per channel: red 220 accepts
// 209 to 231.
bool Blizu(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

} // namespace

class TestSplash : public TestPrograma {
    Q_OBJECT
private slots:
    void natpisiIVelicina()
    {
        frmSplashUl s;
        QCOMPARE(s.lblVersion->text(), QStringLiteral("Verzija 27.1.1"));
        QCOMPARE(s.lblProductName->text(), QStringLiteral("Orvedal 27"));
        QCOMPARE(s.lblŠtoSeRadi->text(), QStringLiteral(" "));
        QVERIFY(!s.lblNapomena->text().isEmpty());
        // The sizes are in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so the
        // tolerance is one pixel and 13650 by 9105 is 910 by 607 pixels.
        QVERIFY(qAbs(Twips::UTwipse(s.width(), &s) - 13650) <= 15);
        QVERIFY(qAbs(Twips::UTwipse(s.height(), &s) - 9105) <= 15);
        QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(s.lblProductName->font().pointSizeF(), 32.0);
        QVERIFY(s.lblProductName->font().bold());
        QVERIFY(RegistarProzora::Prozori().contains(&s));
        s.PostaviTekst(QStringLiteral("Spajanje na bazu..."));
        QCOMPARE(s.lblŠtoSeRadi->text(), QStringLiteral("Spajanje na bazu..."));
    }

    // The picture of the start's second, beside the program or in its data folder.
    void slikaSekunde_data()
    {
        QTest::addColumn<int>("sekunda");
        QTest::addColumn<QString>("mapa");     // "" = no file
        QTest::addColumn<bool>("pokvarena");
        QTest::addColumn<bool>("izDatoteke");
        const QString program = QCoreApplication::applicationDirPath();
        // cleanPath resolves the "..", so the path can be compared as text with the one the splash
        // reports.
        const QString podaci = QDir::cleanPath(program + "/../share/orvedal");
        QTest::newRow("sekunda 7 uz program") << 7 << program << false << true;
        QTest::newRow("sekunda 7 u mapi podataka") << 7 << podaci << false << true;
        QTest::newRow("sekunda 7 bez slike") << 7 << "" << false << false;
        QTest::newRow("sekunda 0") << 0 << program << false << true;
        QTest::newRow("neispravna datoteka") << 59 << program << true << false;
    }
    void slikaSekunde()
    {
        QFETCH(int, sekunda);
        QFETCH(QString, mapa);
        QFETCH(bool, pokvarena);
        QFETCH(bool, izDatoteke);
        Sat::Postavi(QDateTime(QDate(2025, 3, 4), QTime(10, 20, sekunda)));
        // The second is padded to two digits: 7 gives UvSlika_07.jpg.
        const QString ime = QStringLiteral("UvSlika_%1.jpg").arg(sekunda, 2, 10, QLatin1Char('0'));
        // The picture of another second must not be taken.
        SlikaUMapi druga(QCoreApplication::applicationDirPath(), QStringLiteral("UvSlika_%1.jpg").arg((sekunda + 1) % 60, 2, 10, QLatin1Char('0')), Qt::blue);
        // Stays null in the row without a folder. In the others it removes the file when the test
        // ends, even after a failed check.
        std::unique_ptr<SlikaUMapi> slika;
        if (!mapa.isEmpty())
            slika = std::make_unique<SlikaUMapi>(mapa, ime, QColor(220, 30, 30), pokvarena);

        frmSplashUl s;
        QCOMPARE(s.TraženaSlika(), ime);
        QCOMPARE(s.PutanjaSlike(), izDatoteke ? slika->put : QString());
        // A picture is there in all rows, so a missing or broken file falls back to another one
        // instead of leaving the splash empty.
        QVERIFY(!s.UvImage->pixmap().isNull());
        QCOMPARE(s.UvImage->geometry(), s.rect());
        if (izDatoteke)
            QVERIFY(Blizu(BojaUSredini(s.UvImage), QColor(220, 30, 30)));
        else
            QCOMPARE(s.UvImage->pixmap().size(), s.size());
    }

    // The start: firm 1, the splash shown before the main window loads; the load closes it.
    void mainMal()
    {
        // Starts from another firm, so that the 1 seen inside the loader proves Main sets the firm
        // before loading.
        DefVarijabli::BrojPoduzeća = 5;
        bool vidljiv = false;
        qint16 firmaPriUčitavanju = 0;
        MainMal::PostaviUčitavanjeGlavnogProzora([&](frmSplashUl *splash) {
            vidljiv = splash && splash->isVisible() && MainMal::Splash() == splash;
            firmaPriUčitavanju = DefVarijabli::BrojPoduzeća;
            splash->PostaviTekst(QStringLiteral("Učitavanje..."));
            // Closing is the loader's job; Main's splash must then disappear from
            // MainMal::Splash().
            splash->close();
        });
        MainMal::Main();
        QVERIFY(vidljiv);
        QCOMPARE(firmaPriUčitavanju, qint16(1));
        // QTRY_VERIFY keeps processing events while it waits, so the check also holds if the
        // splash is released only after Main returns.
        QTRY_VERIFY(MainMal::Splash() == nullptr);

        // Without a main window to load, the splash does not stay.
        MainMal::PostaviUčitavanjeGlavnogProzora(nullptr);
        MainMal::Main();
        QTRY_VERIFY(MainMal::Splash() == nullptr);
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
