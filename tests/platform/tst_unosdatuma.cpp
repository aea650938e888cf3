#include "SkriptiranePoruke.h"
#include "TestPlatforme.h"
#include "TipkanjeUPolje.h"
#include "UnosDatuma.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A date box showing a date between a field before it and one after it, in a shown window.
struct ProzorSDatumom {
    explicit ProzorSDatumom(const QDate &datum)
    {
        auto *slog = new QVBoxLayout(&prozor);
        for (QWidget *w : std::initializer_list<QWidget *>{prije, okvir, poslije})
            slog->addWidget(w);
        okvir->setDate(datum);
        prozor.show();
    }
    QWidget prozor;
    QLineEdit *prije = new QLineEdit(&prozor);
    UnosDatuma *okvir = new UnosDatuma(&prozor);
    QLineEdit *poslije = new QLineEdit(&prozor);
};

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
            QVERIFY(Utipkaj(okvir, korak));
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
            QCOMPARE(okvir->selectedText(), upisano);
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
        ProzorSDatumom p(QDate(2026, 5, 10));
        QVERIFY(QTest::qWaitForWindowActive(&p.prozor));
        QLineEdit *prije = p.prije, *poslije = p.poslije;
        UnosDatuma *okvir = p.okvir;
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
            QVERIFY(KlikniNaZnak(okvir, položaj));
        } else {
            prije->setFocus(Qt::TabFocusReason);
            QTest::keyClick(prije, Qt::Key_Tab);
            if (ulaz != QLatin1String("Tab"))
                QTest::keyClick(okvir, ulaz == QLatin1String("Home") ? Qt::Key_Home : Qt::Key_End);
        }
        QVERIFY(okvir->hasFocus());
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
            QCOMPARE(okvir->selectedText(), upis);
            return;
        }
        QCOMPARE(poruke.Tekstovi(), QStringList());
        QVERIFY(!okvir->UpisTraje());
        QCOMPARE(okvir->date(), datum);
        QCOMPARE(okvir->text(), datum.toString(QStringLiteral("dd.MM.yyyy")));
        if (izlaz == Qt::Key_Tab)
            QVERIFY(poslije->hasFocus());
    }
    // Once typing starts the box is a plain text field: every key edits or moves in the text it
    // shows, a character no date has is refused, and only leaving the box, Down or Esc ends the
    // typing. The box shows 20.06.2024 between a field before and one after and is entered by
    // Tab. What each row ends with: the date, the messages said, where the focus is (0 the field
    // before, 1 the box, 2 the field after) and the text shown ("" its date).
    void obicnoPolje_data()
    {
        QTest::addColumn<QStringList>("tipke");
        QTest::addColumn<QString>("međuspremnik");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QStringList>("poruke");
        QTest::addColumn<int>("fokus");
        QTest::addColumn<QString>("tekst");
        const QDate prije(2024, 6, 20);
        const auto nije = [](const char *t) { return QStringList{QStringLiteral("Nije valjan datum dokumenta :") + QString::fromUtf8(t)}; };
        // A row that ends with a date taken, shown as the box shows a date.
        const auto red = [](const char *ime, const QStringList &tipke, const char *međuspremnik, QDate datum, const QStringList &poruke,
                            int fokus) {
            QTest::newRow(ime) << tipke << QString::fromUtf8(međuspremnik) << datum << poruke << fokus
                               << datum.toString(QStringLiteral("dd.MM.yyyy"));
        };
        // A row whose text is refused with the message once: the box keeps the text, the focus
        // and the date shown before.
        const auto odbijen = [&](const char *ime, const QStringList &tipke, const char *upisano) {
            QTest::newRow(ime) << tipke << QString() << prije << nije(upisano) << 1 << QString::fromUtf8(upisano);
        };
        red("Shift sam", QStringList{"10.5.", "{Shift}", "2024", "{Enter}"}, "", QDate(2024, 5, 10), QStringList(), 1);
        red("kosa crta sa Shift", QStringList{"10", "{Shift+/}", "5", "{Shift+/}", "2024", "{Enter}"}, "", QDate(2024, 5, 10), QStringList(), 1);
        red("Delete na kraju", QStringList{"11.6.2024", "{Delete}", "{Enter}"}, "", QDate(2024, 6, 11), QStringList(), 1);
        odbijen("točka prva", QStringList{".8", "{Enter}"}, ".8");
        red("lijepljenje", QStringList{"{Ctrl+V}", "{Enter}"}, "10.5.2024", QDate(2024, 5, 10), QStringList(), 1);
        red("lijepljenje ćelije", QStringList{"{Ctrl+V}", "{Enter}"}, "10.5.2024\n", QDate(2024, 5, 10), QStringList(), 1);
        red("lijepljenje teksta", QStringList{"{Ctrl+V}", "{Enter}"}, "sutra", prije, QStringList(), 1);
        odbijen("slovo odbijeno", QStringList{"31.11.2024", "x", "{Enter}"}, "31.11.2024");
        odbijen("Left pa Enter", QStringList{"31.11.2024", "{Left}", "{Enter}"}, "31.11.2024");
        odbijen("Shift+Tab s nedatumom", QStringList{"31.11.2024", "{Shift+Tab}"}, "31.11.2024");
        odbijen("Up s nedatumom", QStringList{"31.11.2024", "{Up}"}, "31.11.2024");
        odbijen("Down s nedatumom", QStringList{"31.11.2024", "{Down}"}, "31.11.2024");
        odbijen("prazno", QStringList{"{Backspace}", "{Enter}"}, "");
        red("klik u odbijeni pa ispravak", QStringList{"31.11.2024", "{Enter}", "{klik 2}", "{Backspace}", "0", "{Enter}"}, "", QDate(2024, 11, 30), nije("31.11.2024"), 1);
        red("ispravak usred teksta", QStringList{"15.6.2024", "{Left}", "{Left}", "{Left}", "{Left}", "{Left}", "{Backspace}", "7", "{Tab}"}, "", QDate(2024, 7, 15), QStringList(), 2);
        red("klik u mjesec pa znamenka", QStringList{"{klik 4}", "1", "{Enter}"}, "", QDate(2024, 6, 1), QStringList(), 1);
        red("Down bez upisa", QStringList{"{Down}"}, "", QDate(2024, 6, 19), QStringList(), 1);
        red("Down u mjesecu", QStringList{"{klik 4}", "{Down}"}, "", QDate(2024, 5, 20), QStringList(), 1);
        red("Down u godini dvaput", QStringList{"{klik 8}", "{Down}", "{Down}"}, "", QDate(2022, 6, 20), QStringList(), 1);
        red("Down nakon upisa", QStringList{"11.6.2024", "{Down}"}, "", QDate(2024, 6, 10), QStringList(), 1);
        red("Up bez upisa", QStringList{"{Up}"}, "", prije, QStringList(), 0);
        red("Up nakon upisa", QStringList{"11.6.2024", "{Up}"}, "", QDate(2024, 6, 11), QStringList(), 0);
        red("Esc", QStringList{"11.6.2024", "{Esc}"}, "", prije, QStringList(), 1);
        red("Esc nakon odbijenog", QStringList{"31.11.2024", "{Enter}", "{Esc}"}, "", prije, nije("31.11.2024"), 1);
        red("Tab", QStringList{"11.6.2024", "{Tab}"}, "", QDate(2024, 6, 11), QStringList(), 2);
    }
    void obicnoPolje()
    {
        QFETCH(QStringList, tipke);
        QFETCH(QString, međuspremnik);
        QFETCH(QDate, datum);
        QFETCH(QStringList, poruke);
        QFETCH(int, fokus);
        QFETCH(QString, tekst);
        ProzorSDatumom p(QDate(2024, 6, 20));
        QVERIFY(QTest::qWaitForWindowActive(&p.prozor));
        QLineEdit *prije = p.prije, *poslije = p.poslije;
        UnosDatuma *okvir = p.okvir;
        prije->setFocus(Qt::TabFocusReason);
        QTest::keyClick(prije, Qt::Key_Tab);
        QVERIFY(okvir->hasFocus());
        QApplication::clipboard()->setText(međuspremnik);
        SkriptiranePoruke rečeno;
        rečeno.PokrećiDogađaje();
        for (const QString &p : poruke)
            rečeno.Očekuj(p);
        for (const QString &korak : tipke)
            QVERIFY(Utipkaj(okvir, korak));
        QCoreApplication::processEvents();
        QCOMPARE(rečeno.Tekstovi(), poruke);
        QCOMPARE(okvir->date(), datum);
        QWidget *polja[] = {prije, okvir, poslije};
        QCOMPARE(QApplication::focusWidget(), polja[fokus]);
        QCOMPARE(okvir->text(), tekst);
    }

    // The calendar picks a date; a text typed is read first, and one that names no date keeps
    // the calendar shut.
    void kalendar()
    {
        QWidget prozor;
        auto *okvir = new UnosDatuma(&prozor);
        new QVBoxLayout(&prozor);
        prozor.layout()->addWidget(okvir);
        okvir->setDate(QDate(2024, 6, 20));
        prozor.show();
        QVERIFY(QTest::qWaitForWindowActive(&prozor));
        okvir->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(okvir, QStringLiteral("11.6."));
        QTest::keyClick(okvir, Qt::Key_Down, Qt::AltModifier);
        QCalendarWidget *kalendar = okvir->Kalendar();
        QVERIFY(kalendar && kalendar->isVisible());
        QCOMPARE(okvir->date(), QDate(2024, 6, 11));
        QCOMPARE(kalendar->selectedDate(), QDate(2024, 6, 11));
        QWidget *tablica = QApplication::focusWidget();
        QVERIFY(kalendar->isAncestorOf(tablica));
        QTest::keyClick(tablica, Qt::Key_Right);
        QTest::keyClick(tablica, Qt::Key_Return);
        QVERIFY(!kalendar->isVisible());
        QCOMPARE(okvir->date(), QDate(2024, 6, 12));
        QCOMPARE(okvir->text(), QStringLiteral("12.06.2024"));

        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Nije valjan datum dokumenta :31.6."));
        okvir->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(okvir, QStringLiteral("31.6."));
        QTest::keyClick(okvir, Qt::Key_F4);
        QCOMPARE(poruke.Preostalo(), 0);
        QVERIFY(!kalendar->isVisible());
        QCOMPARE(okvir->date(), QDate(2024, 6, 12));
    }
};

QTEST_MAIN(TestUnosDatuma)
#include "tst_unosdatuma.moc"
