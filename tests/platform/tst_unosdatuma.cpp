#include "SkriptiranePoruke.h"
#include "TestPlatforme.h"
#include "UnosDatuma.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// One step of typing: a text typed as it stands, or a key named in braces.
void Utipkaj(QWidget *w, const QString &korak)
{
    if (korak == QLatin1String("{Home}"))
        QTest::keyClick(w, Qt::Key_Home);
    else if (korak == QLatin1String("{End}"))
        QTest::keyClick(w, Qt::Key_End);
    else if (korak == QLatin1String("{Backspace}"))
        QTest::keyClick(w, Qt::Key_Backspace);
    else if (korak == QLatin1String("{Ctrl+A}"))
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    else
        QTest::keyClicks(w, korak);
}

} // namespace

class TestUnosDatuma : public TestPlatforme {
    Q_OBJECT
private slots:
    // The box holds 17.12.2026 and gets the focus as Enter or Tab gives it (the day selected);
    // the keys are typed and Enter pressed. A date that reads as none is refused with the
    // message, the box keeps the focus and the text typed, and the date stays.
    void tipke_data()
    {
        QTest::addColumn<QStringList>("tipke");
        QTest::addColumn<QDate>("datum");
        const QDate odbijen;
        QTest::newRow("d.m.yyyy puni") << QStringList{"10.11.2026"} << QDate(2026, 11, 10);
        QTest::newRow("jedna znamenka dana") << QStringList{"1.11.2026"} << QDate(2026, 11, 1);
        QTest::newRow("jedna znamenka mjeseca") << QStringList{"1.2.2027"} << QDate(2027, 2, 1);
        QTest::newRow("samo znamenke") << QStringList{"10112026"} << QDate(2026, 11, 10);
        QTest::newRow("samo znamenke, kratka godina") << QStringList{"101125"} << QDate(2025, 11, 10);
        QTest::newRow("kratka godina") << QStringList{"10.11.26"} << QDate(2026, 11, 10);
        QTest::newRow("točka na kraju") << QStringList{"10.11.2026."} << QDate(2026, 11, 10);
        QTest::newRow("druge crtice") << QStringList{"10/11-2026"} << QDate(2026, 11, 10);
        QTest::newRow("dan i mjesec") << QStringList{"10.11."} << QDate(2026, 11, 10);
        QTest::newRow("samo dan") << QStringList{"5"} << QDate(2026, 12, 5);
        QTest::newRow("prijestupna") << QStringList{"29.2.2028"} << QDate(2028, 2, 29);
        QTest::newRow("nakon Home") << QStringList{"{End}", "{Home}", "10.11.2026"} << QDate(2026, 11, 10);
        QTest::newRow("preko označenog") << QStringList{"{End}", "{Ctrl+A}", "10.11.2026"} << QDate(2026, 11, 10);
        QTest::newRow("ispravak") << QStringList{"10.12", "{Backspace}", "1.2026"} << QDate(2026, 11, 10);
        QTest::newRow("ponovno preko označenog") << QStringList{"3.3.2026", "{Ctrl+A}", "10.11.2026"} << QDate(2026, 11, 10);
        // As the lists show a date: a blank after each point.
        QTest::newRow("razmaci, dan i mjesec") << QStringList{"10. 5."} << QDate(2026, 5, 10);
        QTest::newRow("razmaci, točka na kraju") << QStringList{"10. 5. 2027."} << QDate(2027, 5, 10);
        QTest::newRow("razmaci, mjesec s nulom") << QStringList{"10. 05. 2027"} << QDate(2027, 5, 10);
        QTest::newRow("razmaci nakon Home") << QStringList{"{End}", "{Home}", "10. 5. 2027."} << QDate(2027, 5, 10);
        QTest::newRow("razmaci preko označenog") << QStringList{"{End}", "{Ctrl+A}", "1. 2."} << QDate(2026, 2, 1);
        QTest::newRow("razmak na kraju") << QStringList{"10. 5. "} << QDate(2026, 5, 10);
        QTest::newRow("31. studenoga") << QStringList{"31.11.2026"} << odbijen;
        QTest::newRow("13. mjesec") << QStringList{"10.13.2026"} << odbijen;
        QTest::newRow("29. veljače 2026.") << QStringList{"29.2.2026"} << odbijen;
        QTest::newRow("sedam znamenki") << QStringList{"1011202"} << odbijen;
        QTest::newRow("troznamenkasta godina") << QStringList{"10.11.202"} << odbijen;
        QTest::newRow("četiri dijela") << QStringList{"10.11.2026.5"} << odbijen;
        QTest::newRow("razmaci bez točaka") << QStringList{"10 5 2026"} << odbijen;
        QTest::newRow("razmak u broju") << QStringList{"1 0.5.2026"} << odbijen;
    }
    void tipke()
    {
        QFETCH(QStringList, tipke);
        QFETCH(QDate, datum);
        QWidget prozor;
        auto *okvir = new UnosDatuma(&prozor);
        auto *sljedeće = new QLineEdit(&prozor);
        auto *slog = new QVBoxLayout(&prozor);
        slog->addWidget(okvir);
        slog->addWidget(sljedeće);
        const QDate prije(2026, 12, 17);
        okvir->setDate(prije);
        prozor.show();
        QVERIFY(QTest::qWaitForWindowActive(&prozor));
        okvir->setFocus(Qt::TabFocusReason);
        QCOMPARE(okvir->text(), QStringLiteral("17.12.2026"));

        SkriptiranePoruke poruke;
        QString upisano;
        for (const QString &korak : tipke) {
            Utipkaj(okvir, korak);
            upisano = okvir->text();
        }
        if (!datum.isValid())
            poruke.Očekuj(QStringLiteral("Nije valjan datum dokumenta :") + upisano);
        QTest::keyClick(okvir, Qt::Key_Return);
        QCOMPARE(poruke.Preostalo(), 0);
        if (datum.isValid()) {
            QCOMPARE(okvir->date(), datum);
            QCOMPARE(okvir->text(), datum.toString(QStringLiteral("dd.MM.yyyy")));
            QVERIFY(!okvir->UpisTraje());
        } else {
            QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
            QCOMPARE(okvir->date(), prije);
            QVERIFY(okvir->hasFocus());
            QCOMPARE(okvir->text(), upisano);
            QCOMPARE(okvir->findChild<QLineEdit *>()->selectedText(), upisano);
            // Leaving the box does not take it either; the box says so and keeps the focus.
            poruke.Očekuj(QStringLiteral("Nije valjan datum dokumenta :") + upisano);
            sljedeće->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(poruke.Preostalo(), 0);
            QVERIFY(okvir->hasFocus());
            QCOMPARE(okvir->date(), prije);
            // What is typed over it then is a date of its own.
            QTest::keyClicks(okvir, QStringLiteral("2.1.2027"));
            QTest::keyClick(okvir, Qt::Key_Return);
            QCOMPARE(okvir->date(), QDate(2027, 1, 2));
        }
    }
};

QTEST_MAIN(TestUnosDatuma)
#include "tst_unosdatuma.moc"
