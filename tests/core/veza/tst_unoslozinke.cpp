/*
 * Checks the password prompt: its look, the question asked through Pitaj, the handling of an empty
 * entry, the keys, and the moving window, logo and clock. Confirming or cancelling leaves its
 * result in the program-wide DefVarijabli::UnesenaLozinka, and Pitaj returns the text and leaves
 * that value empty. The value outlives a single prompt, so tests that inspect it first fill it
 * with an old text. The movements are called directly instead of waiting for the timers.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"
#include "Twips.h"
#include "VelicinaProzora.h"
#include "core/veza/frmUnosLozinkeZaOvjeru.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

class TestUnosLozinke : public TestPrograma {
    Q_OBJECT
private slots:
    void izgled()
    {
        frmUnosLozinkeZaOvjeru d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Unos lozinke"));
        QCOMPARE(d.txtLozinka->echoMode(), QLineEdit::Password);
        QCOMPARE(d.txtLozinka->maxLength(), 50);
        QCOMPARE(d.txtLozinka->toolTip(), QStringLiteral("Ovdje se treba upisati lozinka radnika ili učitati sa barcod čitačem"));
        QCOMPARE(d.CancelButton->text(), QStringLiteral("Pre&kid (Esc)"));
        // Sizes are given in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so 5505 x
        // 2550 becomes 367 x 170 pixels.
        QCOMPARE(d.size(), QSize(Twips::UPiksele(5505, &d), Twips::UPiksele(2550, &d)));
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(d.Timer1->interval(), 1000);
        QCOMPARE(d.Timer2->interval(), 10000);
        QCOMPARE(d.Timer3->interval(), 100);
        // isHidden() is used because isVisible() is false for every child of a window not yet
        // shown, and would prove nothing here.
        QVERIFY(d.txtVrijeme->isHidden());
    }

    // The text comes back exactly as typed, blanks included; the program-wide value is
    // cleared after use.
    void pitaj()
    {
        SkriptiraniDijalozi dijalozi;
        // The handler takes the user's place while Pitaj runs, and its return value serves as the
        // dialog's result. The cast to a reference throws if another kind of dialog turns up.
        dijalozi.Dodaj([](QDialog &d) {
            auto &prompt = dynamic_cast<frmUnosLozinkeZaOvjeru &>(d);
            prompt.txtLozinka->setText(QStringLiteral(" Tajna "));
            prompt.OKButton->click();
            return prompt.result();
        });
        QCOMPARE(frmUnosLozinkeZaOvjeru::Pitaj(QStringLiteral("Pitanje?")), QStringLiteral(" Tajna "));
        QCOMPARE(dijalozi.Naslovi(), QStringList{QStringLiteral("Pitanje?")});
        QVERIFY(DefVarijabli::UnesenaLozinka.isEmpty());
    }

    // The server dialog's longest question stands whole in the caption: the window widens for it
    // and stays centred on the screen; a short one keeps the design width.
    void dugoPitanje()
    {
        for (const QString &pitanje : {QStringLiteral("Ponovno unesite novu lozinku za sa account za SQL server:"),
                                       QStringLiteral("Pitanje?")}) {
            SkriptiraniDijalozi dijalozi;
            int širina = 0, treba = 0, dizajn = 0;
            QPoint središte;
            // The sizes are taken inside the handler, while the prompt still exists; the locals
            // captured by reference outlive the call to Pitaj.
            dijalozi.Dodaj([&](QDialog &d) {
                širina = d.width();
                treba = VeličinaProzora::ŠirinaZaNaslov(d);
                dizajn = Twips::UPiksele(5505, &d);
                središte = d.geometry().center();
                return int(QDialog::Rejected);
            });
            frmUnosLozinkeZaOvjeru::Pitaj(pitanje);
            QVERIFY2(širina >= treba, qPrintable(QStringLiteral("%1 < %2").arg(širina).arg(treba)));
            // The wider of the two wins: with a design width of 367 pixels, a caption needing 450
            // gives 450 and one needing 200 leaves 367.
            QCOMPARE(širina, qMax(dizajn, treba));
            const QPoint sredinaZaslona = QGuiApplication::primaryScreen()->geometry().center();
            // One pixel of tolerance covers the rounding when a centre falls between two whole
            // pixels.
            QVERIFY2(qAbs(središte.x() - sredinaZaslona.x()) <= 1, qPrintable(QString::number(središte.x())));
        }
    }

    // Blanks are no password: Yes gives up with the empty text, No goes back to the box.
    void praznaLozinka()
    {
        const QString pitanje = QStringLiteral("Nije upisana lozinka! Želite li prekinuti sa radom?");
        SkriptiranePoruke poruke;
        // Each call of Potvrdi below uses up one of these answers, No first and then Yes.
        poruke.Očekuj(pitanje, Poruke::Odgovor::Ne);
        poruke.Očekuj(pitanje, Poruke::Odgovor::Da);
        frmUnosLozinkeZaOvjeru d;
        d.txtLozinka->setText(QStringLiteral("   "));
        d.Potvrdi();
        // A new QDialog also starts with this result, so the check shows only that No did not
        // accept the dialog.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(poruke.Prikazane().first().zadani, Poruke::Odgovor::Ne);
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Pitanje);
        // The old text makes the next check meaningful: the value can be empty afterwards only if
        // giving up cleared it.
        DefVarijabli::UnesenaLozinka = QStringLiteral("staro");
        d.Potvrdi();
        QCOMPARE(DefVarijabli::UnesenaLozinka, QString());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // Down, Up, Tab and Enter in the box confirm; Esc gives the empty text whatever was typed.
    void tipke_data()
    {
        QTest::addColumn<int>("tipka");
        QTest::addColumn<QString>("lozinka");
        QTest::newRow("dolje") << int(Qt::Key_Down) << "abc";
        QTest::newRow("gore") << int(Qt::Key_Up) << "abc";
        QTest::newRow("tab") << int(Qt::Key_Tab) << "abc";
        QTest::newRow("enter") << int(Qt::Key_Return) << "abc";
        // The same "abc" is typed in this row too. The empty expected text also tells the test to
        // expect Rejected instead of Accepted.
        QTest::newRow("esc") << int(Qt::Key_Escape) << "";
    }
    void tipke()
    {
        QFETCH(int, tipka);
        QFETCH(QString, lozinka);
        frmUnosLozinkeZaOvjeru d;
        d.show();
        // Focus takes effect only in an active window, so the test waits for that before setting
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.txtLozinka->setFocus();
        QTest::keyClicks(d.txtLozinka, QStringLiteral("abc"));
        DefVarijabli::UnesenaLozinka = QStringLiteral("staro");
        QTest::keyClick(d.txtLozinka, Qt::Key(tipka));
        // Keeps processing events until the window is gone, so a close that comes slightly later
        // still counts.
        QTRY_VERIFY(!d.isVisible());
        QCOMPARE(d.result(), lozinka.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted));
        QCOMPARE(DefVarijabli::UnesenaLozinka, lozinka);
    }

    // The window jumps somewhere else on the screen and always stays wholly on it.
    void prozorSeSeli()
    {
        frmUnosLozinkeZaOvjeru d;
        d.show();
        const QRect ekran = d.screen()->geometry();
        QSet<QPoint> mjesta;
        for (int i = 0; i < 30; ++i) {
            d.PomakniProzor();
            // The frame geometry includes the title bar, so that has to stay on the screen as
            // well.
            QVERIFY(ekran.contains(d.frameGeometry()));
            mjesta.insert(d.pos());
        }
        // Asks for at least two different places in 30 jumps, not a new one each time, since a
        // jump may land where the window already was.
        QVERIFY(mjesta.size() > 1);
    }

    // The logo bounces: it never leaves the inner area by more than one step.
    void logoOdskace()
    {
        frmUnosLozinkeZaOvjeru d;
        // The logo may overshoot an edge by one step before it turns, so one step is the tolerance
        // on all four sides.
        const int korak = Twips::UPiksele(20, &d);
        bool okrenuoX = false;
        bool okrenuoY = false;
        for (int i = 0; i < 400; ++i) {
            d.PomakniLogo();
            const QRect logo = d.picDorvel->geometry();
            QVERIFY(logo.left() >= -korak && logo.top() >= -korak);
            QVERIFY(logo.right() <= d.rect().right() + korak && logo.bottom() <= d.rect().bottom() + korak);
            // A negative step means the logo is heading left, or up for the other axis. Seeing it
            // once in the 400 steps is enough, hence the accumulated flags.
            okrenuoX |= d.KorakX() < 0;
            okrenuoY |= d.KorakY() < 0;
        }
        QVERIFY(okrenuoX && okrenuoY);
    }

    // Clock and logo take turns, one second each.
    void sat()
    {
        frmUnosLozinkeZaOvjeru d;
        // The window has to be shown, or the clock would count as invisible even when it is
        // switched on.
        d.show();
        d.OtkucajSat();
        QVERIFY(d.txtVrijeme->isVisible());
        QVERIFY(!d.txtVrijeme->text().isEmpty());
        // The second call hides the clock again, so calls alternate between showing and hiding it.
        d.OtkucajSat();
        QVERIFY(!d.txtVrijeme->isVisible());
    }
};

QTEST_MAIN(TestUnosLozinke)
#include "tst_unoslozinke.moc"
