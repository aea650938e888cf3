#include "TestPlatforme.h"
#include "Windows1250.h"

#include <QSet>
#include <QTest>
#include <iconv.h>

namespace {
const QList<int> Nepridruženi{0x81, 0x83, 0x88, 0x90, 0x98};
}

class tst_Windows1250 : public TestPlatforme {
    Q_OBJECT
private slots:
    void hrvatskaSlovaIEuro_data()
    {
        QTest::addColumn<QString>("znak");
        QTest::addColumn<int>("bajt");
        const QList<std::pair<const char *, int>> t{{"Č", 0xC8}, {"č", 0xE8}, {"Ć", 0xC6}, {"ć", 0xE6}, {"Đ", 0xD0},
                                                    {"đ", 0xF0}, {"Š", 0x8A}, {"š", 0x9A}, {"Ž", 0x8E}, {"ž", 0x9E},
                                                    {"€", 0x80}, {"A", 0x41}, {"~", 0x7E}};
        for (const auto &[z, b] : t)
            QTest::newRow(z) << QString::fromUtf8(z) << b;
    }

    void hrvatskaSlovaIEuro()
    {
        QFETCH(QString, znak);
        QFETCH(int, bajt);
        QCOMPARE(int(Windows1250::Kod(znak.at(0))), bajt);
        QCOMPARE(Windows1250::Kodiraj(znak), QByteArray(1, char(bajt)));
        QCOMPARE(Windows1250::Dekodiraj(QByteArray(1, char(bajt))), znak);
    }

    void recenicaTamoINatrag()
    {
        const QString tekst = QStringLiteral("Čokolada ćevapi, Đurđa: šaš žito 5,00 € \t\r\n");
        const QByteArray b = Windows1250::Kodiraj(tekst);
        QCOMPARE(b.size(), tekst.size());
        QCOMPARE(b.left(4), QByteArray("\xC8oko"));
        QCOMPARE(Windows1250::Dekodiraj(b), tekst);
        // Code 0 is a byte like any other (scrambled values contain it).
        QCOMPARE(Windows1250::Dekodiraj(QByteArray("a\0b", 3)), QString(QStringLiteral("a%1b")).arg(QChar(0)));
        QCOMPARE(Windows1250::Kodiraj(QString(QChar(0))), QByteArray(1, '\0'));
    }

    void znakoviIzvanStraniceSuUpitnik_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("bajtovi");
        QTest::newRow("ñ") << QStringLiteral("Señor") << QByteArray("Se?or");
        QTest::newRow("grčki") << QStringLiteral("Ωmega") << QByteArray("?mega");
        QTest::newRow("kineski") << QStringLiteral("中文") << QByteArray("??");
        QTest::newRow("izvan osnovne ravnine") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
        QTest::newRow("zamjenski znak") << QString(QChar(0xFFFD)) << QByteArray("?");
        QTest::newRow("usamljeni surogat") << QString(QChar(0xD800)) + u'x' << QByteArray("?x");
    }

    void znakoviIzvanStraniceSuUpitnik()
    {
        QFETCH(QString, tekst);
        QFETCH(QByteArray, bajtovi);
        QCOMPARE(Windows1250::Kodiraj(tekst), bajtovi);
    }

    // Every byte decodes, the defined ones to distinct characters that encode back to the same byte.
    void cijelaTablicaDosljedna()
    {
        QSet<QChar> viđeni;
        for (int b = 0; b < 256; ++b) {
            const QString z = Windows1250::Dekodiraj(QByteArray(1, char(b)));
            QCOMPARE(z.size(), 1);
            if (Nepridruženi.contains(b)) {
                QCOMPARE(z.at(0), QChar(0xFFFD));
                QCOMPARE(Windows1250::Kodiraj(z), QByteArray("?"));
                continue;
            }
            QVERIFY2(z.at(0) != QChar(0xFFFD), qPrintable(QString::number(b, 16)));
            QVERIFY2(!viđeni.contains(z.at(0)), qPrintable(QString::number(b, 16)));
            viđeni.insert(z.at(0));
            QCOMPARE(int(Windows1250::Kod(z.at(0))), b);
        }
        QCOMPARE(viđeni.size(), 251);
    }

    // An independent reading of the code page: the C library's converter, where installed.
    void premaSistemskomPretvaracu()
    {
        iconv_t cd = iconv_open("UTF-16LE", "CP1250");
        if (cd == iconv_t(-1))
            QSKIP("pretvarač CP1250 nije instaliran");
        for (int b = 0x80; b < 256; ++b) {
            char ulaz = char(b);
            char16_t izlaz[2] = {};
            char *u = &ulaz;
            char *i = reinterpret_cast<char *>(izlaz);
            size_t nu = 1, ni = sizeof izlaz;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            const bool uspio = iconv(cd, &u, &nu, &i, &ni) != size_t(-1);
            const QChar naš = Windows1250::Dekodiraj(QByteArray(1, ulaz)).at(0);
            if (!uspio)
                QVERIFY2(Nepridruženi.contains(b), qPrintable(QString::number(b, 16)));
            else
                QVERIFY2(naš == QChar(izlaz[0]), qPrintable(QStringLiteral("%1: %2 / %3").arg(b, 0, 16).arg(naš.unicode(), 0, 16).arg(int(izlaz[0]), 0, 16)));
        }
        iconv_close(cd);
    }
};

QTEST_GUILESS_MAIN(tst_Windows1250)
#include "tst_windows1250.moc"
