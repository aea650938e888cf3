#include "QtPrijevodi.h"
#include "TestPlatforme.h"

#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QPushButton>
#include <QtTest>

// Qt's own texts come out in Croatian once the translations are loaded: the standard buttons,
// the file dialog's overwrite question and the file views' column headers.
class TestQtPrijevodi : public TestPlatforme {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestPlatforme::initTestCase();
        QVERIFY2(QtPrijevodi::Učitaj(), "qtbase_hr not found: is qt6-translations-l10n installed?");
    }

    void tekstoviQta_data()
    {
        QTest::addColumn<QString>("kontekst");
        QTest::addColumn<QString>("engleski");
        QTest::newRow("Cancel") << "QPlatformTheme" << "Cancel";
        QTest::newRow("Save") << "QPlatformTheme" << "Save";
        QTest::newRow("Yes") << "QPlatformTheme" << "&Yes";
        QTest::newRow("prepisati") << "QFileDialog" << "%1 already exists.\nDo you want to replace it?";
        QTest::newRow("Look in") << "QFileDialog" << "Look in:";
        QTest::newRow("Size") << "QFileSystemModel" << "Size";
        QTest::newRow("Date Modified") << "QFileSystemModel" << "Date Modified";
    }
    void tekstoviQta()
    {
        QFETCH(QString, kontekst);
        QFETCH(QString, engleski);
        const QString prijevod = QCoreApplication::translate(qPrintable(kontekst), qPrintable(engleski));
        QVERIFY2(!prijevod.isEmpty() && prijevod != engleski, qPrintable(prijevod));
    }

    // What a dialog of the program shows, not only the catalogue.
    void gumbiIZaglavlja()
    {
        QDialogButtonBox gumbi(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(gumbi.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Odustani"));
        QFileSystemModel model;
        QVERIFY(model.headerData(1, Qt::Horizontal).toString() != QLatin1String("Size"));
    }
};

QTEST_MAIN(TestQtPrijevodi)
#include "tst_qtprijevodi.moc"
