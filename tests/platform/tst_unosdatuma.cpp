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

// The x of a character position in the box's text, for a click there.
QPoint TočkaZnaka(QLineEdit *tekst, int položaj)
{
    const int y = tekst->height() / 2;
    for (int x = 0; x < tekst->width(); ++x)
        if (tekst->cursorPositionAt(QPoint(x, y)) == položaj)
            return {x + 1, y};
    return {};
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

    // A date typed into the box is a whole date wherever the focus came in or the cursor
    // stood: the first digit starts it over the date shown (Qt would take it into the section
    // under the cursor, month or year). Enter takes it; Tab takes it and leaves the box, as
    // from any other field (Qt would step on to the next section). A date that reads as none
    // is refused once, the focus kept; Esc puts the date back. The box holds 10.05.2026
    // between a field before it and one after it; "Up" comes back from the next field as the
    // program's keys give the previous field (Qt's Backtab reason: the year selected).
    void cijeliDatumNakonUlaska_data()
    {
        QTest::addColumn<QString>("ulaz");
        QTest::addColumn<QString>("upis");
        QTest::addColumn<int>("izlaz");
        QTest::addColumn<QDate>("datum");
        const QStringList ulazi{"Tab", "Shift+Tab", "Up", "klik u dan", "klik u mjesec", "klik u godinu", "Home", "End"};
        const std::pair<Qt::Key, const char *> izlazi[]{{Qt::Key_Return, "Enter"}, {Qt::Key_Tab, "Tab"}};
        for (const QString &ulaz : ulazi) {
            for (const QString upis : {"11.6.2026", "11. 6. 2026.", "11062026"})
                for (const auto &[izlaz, ime] : izlazi)
                    QTest::addRow("%s, %s, %s", qPrintable(ulaz), qPrintable(upis), ime)
                        << ulaz << upis << int(izlaz) << QDate(2026, 6, 11);
            for (const auto &[izlaz, ime] : izlazi)
                QTest::addRow("%s, 31.11.2026, %s", qPrintable(ulaz), ime) << ulaz << QStringLiteral("31.11.2026") << int(izlaz) << QDate();
            QTest::addRow("%s, 11.6.2026, Esc", qPrintable(ulaz)) << ulaz << QStringLiteral("11.6.2026") << int(Qt::Key_Escape)
                                                                 << QDate(2026, 5, 10);
        }
    }
    void cijeliDatumNakonUlaska()
    {
        QFETCH(QString, ulaz);
        QFETCH(QString, upis);
        QFETCH(int, izlaz);
        QFETCH(QDate, datum);
        QWidget prozor;
        auto *prije = new QLineEdit(&prozor);
        auto *okvir = new UnosDatuma(&prozor);
        auto *poslije = new QLineEdit(&prozor);
        auto *slog = new QVBoxLayout(&prozor);
        slog->addWidget(prije);
        slog->addWidget(okvir);
        slog->addWidget(poslije);
        okvir->setDate(QDate(2026, 5, 10));
        prozor.show();
        QVERIFY(QTest::qWaitForWindowActive(&prozor));
        auto *tekst = okvir->findChild<QLineEdit *>();
        SkriptiranePoruke poruke;

        if (ulaz == QLatin1String("Shift+Tab") || ulaz == QLatin1String("Up")) {
            poslije->setFocus(Qt::TabFocusReason);
            if (ulaz == QLatin1String("Shift+Tab"))
                QTest::keyClick(poslije, Qt::Key_Tab, Qt::ShiftModifier);
            else
                okvir->setFocus(Qt::BacktabFocusReason);
        } else if (ulaz.startsWith(QLatin1String("klik"))) {
            prije->setFocus(Qt::TabFocusReason);
            const int položaj = ulaz.endsWith(QLatin1String("dan")) ? 1 : ulaz.endsWith(QLatin1String("mjesec")) ? 4 : 8;
            const QPoint točka = TočkaZnaka(tekst, položaj);
            QVERIFY(!točka.isNull());
            QTest::mouseClick(tekst, Qt::LeftButton, {}, točka);
        } else {
            prije->setFocus(Qt::TabFocusReason);
            QTest::keyClick(prije, Qt::Key_Tab);
            if (ulaz != QLatin1String("Tab"))
                QTest::keyClick(okvir, ulaz == QLatin1String("Home") ? Qt::Key_Home : Qt::Key_End);
        }
        QVERIFY(okvir->hasFocus());
        // The part the way in left current, where Qt would have typed.
        const QDateTimeEdit::Section dio = ulaz == QLatin1String("klik u mjesec") ? QDateTimeEdit::MonthSection
                                         : QStringList{"Tab", "klik u dan", "Home"}.contains(ulaz) ? QDateTimeEdit::DaySection
                                                                                                  : QDateTimeEdit::YearSection;
        QCOMPARE(okvir->currentSection(), dio);

        QTest::keyClicks(okvir, upis);
        QCOMPARE(okvir->text(), upis);
        if (!datum.isValid())
            poruke.Očekuj(QStringLiteral("Nije valjan datum dokumenta :") + upis);
        QTest::keyClick(okvir, Qt::Key(izlaz));
        QTRY_COMPARE(poruke.Preostalo(), 0);
        if (!datum.isValid()) {
            // Whatever the focus change left for later has run: said once.
            QCoreApplication::processEvents();
            QCOMPARE(poruke.Tekstovi().size(), 1);
            QVERIFY(okvir->hasFocus());
            QCOMPARE(okvir->date(), QDate(2026, 5, 10));
            QCOMPARE(tekst->selectedText(), upis);
            return;
        }
        QCOMPARE(poruke.Tekstovi(), QStringList());
        QVERIFY(!okvir->UpisTraje());
        QCOMPARE(okvir->date(), datum);
        QCOMPARE(okvir->text(), datum.toString(QStringLiteral("dd.MM.yyyy")));
        if (izlaz == Qt::Key_Tab)
            QVERIFY(poslije->hasFocus());
    }
};

QTEST_MAIN(TestUnosDatuma)
#include "tst_unosdatuma.moc"
