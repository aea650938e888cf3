#include "KljuceviPostavki.h"
#include "MDIMal.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/pokretanje/DefVarijabli.h"
#include "mainwindow/IzvozUCSV.h"

#include <QAction>
#include <QtTest>

class TestIzvozUCSV : public TestPrograma {
    Q_OBJECT
private slots:
    // The mark follows the setting at start (missing: off); a click reverses it and stores it.
    void kvacicaISpremanje()
    {
        DefVarijabli::ConString = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        MDIMal mdi;
        QAction *stavka = mdi.Stavka(QStringLiteral("mnuExportUCSV"));
        IzvozUCSV::PostaviIzPostavke(stavka);
        QVERIFY(!stavka->isChecked());
        QVERIFY(!KljučeviPostavki::PrebacujUCSV().Postoji());

        stavka->trigger();
        QVERIFY(stavka->isChecked());
        QCOMPARE(KljučeviPostavki::PrebacujUCSV().Pročitaj(), QStringLiteral("True"));
        stavka->trigger();
        QVERIFY(!stavka->isChecked());
        QCOMPARE(KljučeviPostavki::PrebacujUCSV().Pročitaj(), QStringLiteral("False"));

        // Stored by another window or an earlier run: read, not written back.
        QVERIFY(KljučeviPostavki::PrebacujUCSV().Spremi(QStringLiteral("true")));
        IzvozUCSV::PostaviIzPostavke(stavka);
        QVERIFY(stavka->isChecked());
        QCOMPARE(KljučeviPostavki::PrebacujUCSV().Pročitaj(), QStringLiteral("true"));
    }
};

QTEST_MAIN(TestIzvozUCSV)
#include "tst_izvozucsv.moc"
