#include "TestPlatforme.h"
#include "VelicinaProzora.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

class tst_VelicinaProzora : public TestPlatforme {
    Q_OBJECT
private slots:
    // A caption stands whole in a title bar: the caption in the title font, bold as title bars
    // draw it (in the program's font where that is wider), beside the icon and the three
    // buttons, each about as wide as the bar is high.
    void sirinaZaNaslov_data()
    {
        QTest::addColumn<QString>("naslov");
        QTest::newRow("kratki") << QStringLiteral("Opis");
        QTest::newRow("prijava") << QStringLiteral("Prijava operatera");
        QTest::newRow("prava") << QStringLiteral("Definiranje prava za operatera za malopr.objekte");
        QTest::newRow("hrvatska slova") << QStringLiteral("ŠĐČĆŽ šđčćž — Izmjena lozinke");
    }
    void sirinaZaNaslov()
    {
        QFETCH(QString, naslov);
        QDialog d;
        d.setWindowTitle(naslov);
        const int gumbi = 4 * d.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &d);
        for (QFont slova : {QFontDatabase::systemFont(QFontDatabase::TitleFont), QApplication::font()}) {
            slova.setBold(true);
            const int treba = QFontMetrics(slova).horizontalAdvance(naslov) + gumbi;
            QVERIFY2(VeličinaProzora::ŠirinaZaNaslov(d) >= treba,
                     qPrintable(QStringLiteral("%1 < %2 (%3)").arg(VeličinaProzora::ŠirinaZaNaslov(d)).arg(treba).arg(slova.toString())));
        }
    }

    // A message box lays itself out anew on a new icon or style and deletes the old layout with
    // the spacer that kept the caption's width: the new layout keeps it as well, through later
    // changes of the title.
    void sirinaNakonNovogRasporeda()
    {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QMessageBox kutija;
        kutija.setText(QStringLiteral("Da"));
        kutija.setWindowTitle(QStringLiteral("Opis"));
        VeličinaProzora::DržiŠirinuZaNaslov(kutija);
        kutija.setIcon(QMessageBox::Warning);
        kutija.setStyle(fusion.get());
        kutija.setWindowTitle(QStringLiteral("Ponovno unesite novu lozinku za sa account za SQL server:"));
        kutija.setIcon(QMessageBox::Information);
        kutija.show();
        QVERIFY2(kutija.width() >= VeličinaProzora::ŠirinaZaNaslov(kutija),
                 qPrintable(QStringLiteral("%1 < %2").arg(kutija.width()).arg(VeličinaProzora::ŠirinaZaNaslov(kutija))));
    }
};

QTEST_MAIN(tst_VelicinaProzora)
#include "tst_velicinaprozora.moc"
