/*
 * Drives the change of working year three ways: through the menu command, through the dialog
 * worked by a handler that stands in for the user, and through the real dialog under its modal
 * loop. The data goes from DefVarijabli::GodinaKnj into the year box, through the range check, and
 * back to that variable and to the label. Replies and expected messages have to be queued before
 * the call that opens the dialog, because that call returns only when the dialog is done. The
 * results are compared after it, with the fixed clock deciding which year counts as current.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "core/firme/IzmjenaRadneGodine.h"
#include "NaModalnom.h"
#include "RegistarProzora.h"
#include "Sat.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"
#include "core/firme/frmUnosRadneGodine.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

using Poruke::Ikona;

namespace {

// Manja and Veća go with a refused year, OdTekuće with one that is accepted all the same. The 2025
// in the last text has to match the clock set in init().
const QString Manja = QStringLiteral("Radna godina ne može biti manja od 1990 !");
const QString Veća = QStringLiteral("Radna godina ne može biti veća od 2999 !");
const QString OdTekuće = QStringLiteral("Radna godina ne može biti veća od tekuće godine 2025 !");

} // namespace

class TestRadnaGodina : public TestPrograma {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row, so a year stored by one row
    // does not reach the next.
    void init()
    {
        Sat::Postavi(QDateTime(QDate(2025, 3, 14), QTime(9, 0)));
        DefVarijabli::GodinaKnj = 2025;
    }

    // The menu command refuses while another window is open, naming every window, the main
    // window's included; once it is closed, the dialog opens with the current year.
    void naredbaSOtvorenimProzorom()
    {
        // The order of registration matters: the message below lists the main window first and the
        // list second.
        QWidget glavni;
        glavni.setWindowTitle(QStringLiteral("Orvedal 27 Firma: Šećer d.d."));
        RegistarProzora::Dodaj(&glavni);
        auto lista = std::make_unique<QWidget>();
        lista->setWindowTitle(QStringLiteral("Lista prijemnica"));
        RegistarProzora::Dodaj(lista.get());
        // The space at the end is a marker: the refused command leaves it, while the later run
        // writes the label anew without it, which shows a rewrite even though the year stays 2025.
        QLabel ploča(QStringLiteral("Radna godina: 2025 "));

        {
            // The inner block ends both scripts before the second half sets up its own.
            SkriptiraniDijalozi dijalozi;
            SkriptiranePoruke poruke;
            poruke.Očekuj(QStringLiteral("Izmjena radne godine moguća kada se zatvore sve otvorene forme za upis podataka. "
                                         "Zatvorite ih ako želite mijenjati radnu godinu! \n\nOtvoreni prozori su: \n"
                                         "Orvedal 27 Firma: Šećer d.d.\nLista prijemnica\n"));
            QVERIFY(!MainMal::NaredbaIzmjeneRadneGodine(&glavni, &ploča));
            QCOMPARE(poruke.Preostalo(), 0);
            QCOMPARE(poruke.Prikazane().first().ikona, Ikona::Informacija);
            // No title was recorded, so the refusal comes before a dialog is opened.
            QCOMPARE(dijalozi.Naslovi(), QStringList());
            QCOMPARE(ploča.text(), QStringLiteral("Radna godina: 2025 "));
        }

        // Destroying the list is enough to let the command through, although the main window is
        // still registered.
        lista.reset();
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        QString prikazana;
        dijalozi.Dodaj([&prikazana](QDialog &d) {
            // A cast to a reference throws std::bad_cast if some other dialog turns up, so a wrong
            // window cannot pass unnoticed.
            auto &g = dynamic_cast<frmUnosRadneGodine &>(d);
            prikazana = g.txtGodina->text();
            g.cmdPrekid->click();
            return g.result();
        });
        // True means that the command was let through to the dialog, not that the year changed:
        // the handler cancels here.
        QVERIFY(MainMal::NaredbaIzmjeneRadneGodine(&glavni, &ploča));
        QCOMPARE(dijalozi.Naslovi(), QStringList{QStringLiteral("Upis tekuće radne godine")});
        QCOMPARE(prikazana, QStringLiteral("2025"));
        QCOMPARE(ploča.text(), QStringLiteral("Radna godina: 2025"));
        QCOMPARE(DefVarijabli::GodinaKnj, qint16(2025));
    }

    // "&Postavi" with a typed year: the range messages keep the dialog open; a year after the
    // current one is only warned about.
    void postavi_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("poruke");
        QTest::addColumn<QList<int>>("ikone");
        QTest::addColumn<bool>("prihvaćena");
        QTest::addColumn<int>("godina");
        const int info = int(Ikona::Informacija);
        const int obična = int(Ikona::Nema);
        // In the refused rows the handler has to cancel in the end, so the year expected
        // afterwards is the starting 2025.
        QTest::newRow("1989") << "1989" << QStringList{Manja} << QList<int>{info} << false << 2025;
        QTest::newRow("3000") << "3000" << QStringList{Veća} << QList<int>{info} << false << 2025;
        // Text without a number counts as 0, which is under 1990, so an empty box and "ab" get the
        // same message as 1989.
        QTest::newRow("prazno je 0") << "" << QStringList{Manja} << QList<int>{info} << false << 2025;
        QTest::newRow("nije broj") << "ab" << QStringList{Manja} << QList<int>{info} << false << 2025;
        QTest::newRow("sljedeca godina") << "2026" << QStringList{OdTekuće} << QList<int>{obična} << true << 2026;
        // Both limits belong to the range: 2999 gets only the warning and 1990 no message at all.
        QTest::newRow("2999") << "2999" << QStringList{OdTekuće} << QList<int>{obična} << true << 2999;
        QTest::newRow("1990") << "1990" << QStringList() << QList<int>() << true << 1990;
        QTest::newRow("tekuca") << " 2025 " << QStringList() << QList<int>() << true << 2025;
        // 2022.5 becomes 2022, the even one of its two neighbours, without a message.
        QTest::newRow("pola na parni") << "2022.5" << QStringList() << QList<int>() << true << 2022;
    }
    void postavi()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, poruke);
        QFETCH(QList<int>, ikone);
        QFETCH(bool, prihvaćena);
        QFETCH(int, godina);
        DefVarijabli::GodinaKnj = 2025;
        QLabel ploča;
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke prikazane;
        for (const QString &p : poruke)
            prikazane.Očekuj(p);
        // Both flags live outside the handler because the dialog's state has to be noted while it
        // still runs and compared after the call returns.
        bool ostaoOtvoren = false;
        bool prekid = false;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &g = dynamic_cast<frmUnosRadneGodine &>(d);
            // Showing the dialog gives isVisible() a meaning after the click: still visible means
            // that the year was refused.
            g.show();
            g.txtGodina->setText(tekst);
            g.cmdSpremi->click();
            ostaoOtvoren = g.isVisible();
            // Read before the cancel click below, which would otherwise decide the value.
            prekid = g.IzišaoSaPrekidom;
            if (ostaoOtvoren)
                g.cmdPrekid->click();
            return g.result();
        });
        MainMal::IzmjenaRadneGodine(&ploča);
        QCOMPARE(prikazane.Tekstovi(), poruke);
        QList<int> viđeneIkone;
        for (const auto &p : prikazane.Prikazane())
            viđeneIkone << int(p.ikona);
        QCOMPARE(viđeneIkone, ikone);
        QCOMPARE(ostaoOtvoren, !prihvaćena);
        // A refused "&Postavi" does not count as leaving by cancel, so this holds for all rows.
        QVERIFY(!prekid);
        QCOMPARE(int(DefVarijabli::GodinaKnj), godina);
        // The label shows the year that is in force, not the one typed: after 1989 is refused it
        // reads 2025.
        QCOMPARE(ploča.text(), QStringLiteral("Radna godina: %1").arg(godina));
    }

    // The arrows change the year by one, even past the range; only leaving the box checks it.
    void strelice()
    {
        // Set before the dialog is built, since the box starts from it: two steps up from 2998
        // give 3000, one past the limit.
        DefVarijabli::GodinaKnj = 2998;
        frmUnosRadneGodine d;
        SkriptiranePoruke poruke;
        d.UpDown1->gore->click();
        d.UpDown1->gore->click();
        QCOMPARE(d.txtGodina->text(), QStringLiteral("3000"));
        // An empty box counts as 0 for the arrows too, so one step down gives -1.
        d.txtGodina->setText(QString());
        d.UpDown1->dolje->click();
        QCOMPARE(d.txtGodina->text(), QStringLiteral("-1"));
        // Typing stops at 4 characters; the arrows may go past.
        d.txtGodina->setText(QStringLiteral("9999"));
        d.UpDown1->gore->click();
        QCOMPARE(d.txtGodina->text(), QStringLiteral("10000"));
        QCOMPARE(poruke.Prikazane().size(), 0);
        QVERIFY(!d.IzišaoSaPrekidom);
    }

    // The real dialog under its own modal loop, driven by keys: the dialog takes Up, Down and
    // Esc before the program's keyboard conventions; Tab out of the box checks the year and
    // keeps the focus in the box when it is refused; "&Postavi" checks again after a change
    // made with the focus elsewhere.
    void tipkeIIzlazIzPolja()
    {
        DefVarijabli::GodinaKnj = 2998;
        QLabel ploča;
        SkriptiranePoruke poruke;
        // A failed check inside the handler only returns from the handler, so this flag tells the
        // test function whether the steps ran to the end.
        bool gotovo = false;
        // The handler is handed over before IzmjenaRadneGodine() is called, because that call
        // blocks until the dialog closes.
        NaModalnomProzoru([&](QWidget *w) {
            // Whatever fails below, the dialog closes and the test goes on.
            const auto zatvori = qScopeGuard([w] { if (w->isVisible()) w->close(); });
            auto *d = qobject_cast<frmUnosRadneGodine *>(w);
            QVERIFY(d);
            QVERIFY(QTest::qWaitForWindowActive(d));
            QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
            // Focus arrives through the event loop, so it is waited for rather than read once.
            QTRY_VERIFY(d->txtGodina->hasFocus());
            QCOMPARE(d->txtGodina->text(), QStringLiteral("2998"));
            QTest::keyClick(d->txtGodina, Qt::Key_Up);
            QTest::keyClick(d->txtGodina, Qt::Key_Up);
            QCOMPARE(d->txtGodina->text(), QStringLiteral("3000"));
            QVERIFY(d->txtGodina->hasFocus());

            poruke.Očekuj(Veća);
            QTest::keyClick(d->txtGodina, Qt::Key_Tab);
            QTRY_COMPARE(poruke.Prikazane().size(), 1);
            QTRY_VERIFY(d->txtGodina->hasFocus());

            // Down brings 3000 to 2999, which is in range but after the current year. That year
            // comes from the clock, 2025, not from the working year 2998. After the warning the
            // focus is free to move on to "&Postavi".
            poruke.Očekuj(OdTekuće);
            QTest::keyClick(d->txtGodina, Qt::Key_Down);
            QTest::keyClick(d->txtGodina, Qt::Key_Tab);
            QTRY_COMPARE(poruke.Prikazane().size(), 2);
            QVERIFY(d->cmdSpremi->hasFocus());

            // Up with the focus on "&Postavi", then "&Postavi": the range is checked again.
            poruke.Očekuj(Veća);
            QTest::keyClick(d->cmdSpremi, Qt::Key_Up);
            QCOMPARE(d->txtGodina->text(), QStringLiteral("3000"));
            // Space presses the focused button. The message is shown during the click, so the
            // count is compared without waiting.
            QTest::keyClick(d->cmdSpremi, Qt::Key_Space);
            QCOMPARE(poruke.Prikazane().size(), 3);
            QVERIFY(d->isVisible());
            QTRY_VERIFY(d->txtGodina->hasFocus());

            // Esc leaves without the year.
            QTest::keyClick(d->txtGodina, Qt::Key_Escape);
            // Esc is pressed with 3000 still in the box, yet it brings no fourth message, as the
            // list compared at the end shows.
            QVERIFY(d->IzišaoSaPrekidom);
            gotovo = true;
        });
        MainMal::IzmjenaRadneGodine(&ploča);
        // Ends the test here if the handler stopped early, before the comparisons that rely on all
        // its steps.
        if (!gotovo) {
            QFAIL("the dialog was not driven to its end");
        }
        QCOMPARE(poruke.Tekstovi(), QStringList({Veća, OdTekuće, Veća}));
        QCOMPARE(DefVarijabli::GodinaKnj, qint16(2998));
        QCOMPARE(ploča.text(), QStringLiteral("Radna godina: 2998"));
    }
};

QTEST_MAIN(TestRadnaGodina)
#include "tst_radnagodina.moc"
