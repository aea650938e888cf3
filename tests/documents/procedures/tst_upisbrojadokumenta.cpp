/*
 * Drives the dialog that asks for a book year, a shop or warehouse and a document number, through
 * its checks, its proposed number and its ways of closing. Prikaži returns only once the dialog is
 * closed, so each slot first queues a script in SkriptiraniDijalozi that works the open dialog,
 * and looks at IzišaoSaPrekidom and the fields afterwards. Company, book year and connection are
 * static members of DefVarijabli, set before the dialog is made.
 */
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/sifarnici/frmSifarnik.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/procedures/frmMalUpisBrojaDokumenta.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace TestBaza;

namespace {

// Shop 12 Centar, warehouse 20 Veleprodaja, supplier 50.
void Pripremi(const QString &conn)
{
    // The flags make 12 valid only as a shop, 20 only as a warehouse and 50 as neither, so each
    // kind of document has codes to accept and to refuse.
    Izvrši(conn, QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja, Skladište) VALUES "
                                "(12, 'Centar', 'D', 'N'), (20, 'Veleprodaja', 'N', 'D'), (50, 'Dobavljač', 'N', 'N')"));
    DefVarijabli::ConString = conn;
}

// Leaves txtBroj empty, since a number is proposed only into an empty box. The window title is
// already set when this returns, before the dialog is shown.
void Pitaj(frmMalUpisBrojaDokumenta &d, int tip, const QString &skladište)
{
    d.TipDokumenta = tip;
    d.PostaviTipRada(1);
    d.txtGodinaKnj->setText(QString::number(DefVarijabli::GodinaKnj));
    d.txtSkladište->setText(skladište);
}

} // namespace

class tst_UpisBrojaDokumenta : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        // Set again before each run. The documents inserted below carry company 1, and those of
        // 2024 belong to the book year.
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::ImeOperatera = QStringLiteral("Ana");
    }

    // The caption and the shop of the caller; the three checks in order with their messages and
    // the focus; a code that names no shop opens the picker, cancelled it leaves 0; a known shop
    // proposes its last document of the book year (0 without one), never over a typed number.
    void provjere_data() { DodajPogone(); }
    void provjere()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        frmMalUpisBrojaDokumenta d;
        Pitaj(d, TipDokumenta::Prijemnica, QStringLiteral("12"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Upis broja  prijemnice"));
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &) {
            // QVERIFY and QCOMPARE leave a function with a plain return, which the outer lambda
            // can't do as it returns int. The inner one ends at a failed check and the outer still
            // returns its 0.
            [&] {
                QVERIFY(d.fraBroj->isVisible());
                QCOMPARE(d.lblSkladište->text(), QStringLiteral("Centar"));
                QVERIFY(d.txtGodinaKnj->isEnabled());
                const auto provjeri = [&](const QString &poruka, QLineEdit *fokus) {
                    // The message is announced first because Spremi shows it before returning. A
                    // refused save must leave the dialog open with the cursor in the box at fault.
                    poruke.Očekuj(poruka);
                    d.Spremi();
                    QVERIFY(d.isVisible());
                    // The dialog's own focusWidget is the child last given focus, so this holds
                    // even if the window isn't active.
                    QCOMPARE(d.focusWidget(), fokus);
                };
                d.txtGodinaKnj->setText(QStringLiteral("20a4"));
                provjeri(QStringLiteral("Mora se upisati godina i mora biti broj !"), d.txtGodinaKnj);
                d.txtGodinaKnj->setText(QStringLiteral(" "));
                provjeri(QStringLiteral("Mora se upisati godina i mora biti broj !"), d.txtGodinaKnj);
                // A valid year that is not the book year: it passes the check, has no effect on
                // the proposal and is still there at the end.
                d.txtGodinaKnj->setText(QStringLiteral("2023"));

                // Supplier 50 is no shop: the picker, closed without a choice.
                d.txtSkladište->setText(QStringLiteral("50"));
                // Queued from inside the running script, and before IzlazIzSkladišta, which opens
                // the picker. The cast to a reference throws if some other dialog appears.
                dijalozi.Dodaj([](QDialog &izbor) { dynamic_cast<frmŠifarnik &>(izbor).Izlaz(); return 0; });
                QVERIFY(!d.IzlazIzSkladišta());
                QCOMPARE(d.txtSkladište->text(), QStringLiteral("0"));
                QCOMPARE(d.txtBroj->text(), QString());
                provjeri(QStringLiteral("Mora se upisati maloprodaja!"), d.txtSkladište);

                // No receipt of shop 12 in the book year (2024, whatever year is typed): 0.
                d.txtSkladište->setText(QStringLiteral("12"));
                QVERIFY(d.IzlazIzSkladišta());
                QCOMPARE(d.txtBroj->text(), QStringLiteral("0"));
                d.txtBroj->setText(QStringLiteral("x"));
                provjeri(QStringLiteral("Mora se upisati broj dokumenta i mora biti broj !"), d.txtBroj);
                // Number 9 of 2023 is the decoy: a proposal following the typed year would give 9,
                // the book year gives 7.
                Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem) VALUES "
                                            "(1, 2024, 12, 7), (1, 2023, 12, 9)"));
                // A typed 3 survives leaving the shop box. Once the box is cleared, the same call
                // proposes 7.
                d.txtBroj->setText(QStringLiteral("3"));
                QVERIFY(d.IzlazIzSkladišta());
                QCOMPARE(d.txtBroj->text(), QStringLiteral("3"));
                d.txtBroj->clear();
                QVERIFY(d.IzlazIzSkladišta());
                QCOMPARE(d.txtBroj->text(), QStringLiteral("7"));
                d.Spremi();
                QVERIFY(!d.isVisible());
            }();
            return 0;
        });
        d.Prikaži(1);
        QVERIFY(!d.IzišaoSaPrekidom);
        QCOMPARE(d.txtGodinaKnj->text(), QStringLiteral("2023"));
        QCOMPARE(d.txtSkladište->text(), QStringLiteral("12"));
        // value(0) gives a default entry if no message was shown, where indexing an empty list
        // would not be valid.
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Upozorenje);
        // Both scripts were used up, so the picker really opened.
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    void oznacavanje_data() { DodajPogone(); }
    // Each box entered with Enter selects its text, the number proposed on leaving the shop
    // box too, so that a number typed there replaces the proposal.
    void oznacavanje()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem) VALUES (1, 2024, 12, 2)"));
        frmMalUpisBrojaDokumenta d;
        Pitaj(d, TipDokumenta::Prijemnica, QStringLiteral("12"));
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &) {
            [&] {
                // Key presses and QApplication::focusWidget depend on the active window, so the
                // script waits for it first.
                QVERIFY(QTest::qWaitForWindowActive(&d));
                QCOMPARE(d.txtGodinaKnj->selectedText(), QStringLiteral("2024"));
                QTest::keyClick(d.txtGodinaKnj, Qt::Key_Return);
                QCOMPARE(QApplication::focusWidget(), d.txtSkladište);
                QCOMPARE(d.txtSkladište->selectedText(), QStringLiteral("12"));
                QTest::keyClick(d.txtSkladište, Qt::Key_Return);
                QCOMPARE(QApplication::focusWidget(), d.txtBroj);
                // The proposal may arrive after the key press has been handled, so this retries
                // for a while instead of comparing once.
                QTRY_COMPARE(d.txtBroj->text(), QStringLiteral("2"));
                // The proposed 2 is selected, so typing 1 leaves "1". Without the selection both
                // digits would stand in the box.
                QTest::keyClicks(d.txtBroj, QStringLiteral("1"));
                QCOMPARE(d.txtBroj->text(), QStringLiteral("1"));
                // Page Down closes the dialog as a save, as the checks after Prikaži confirm.
                QTest::keyClick(d.txtBroj, Qt::Key_PageDown);
            }();
            // A failed check ends the inner lambda with the dialog still open. Closing it here
            // lets Prikaži return instead of waiting for ever.
            if (d.isVisible())
                d.Prekid();
            return 0;
        });
        d.Prikaži(1);
        QVERIFY(!d.IzišaoSaPrekidom);
        QCOMPARE(d.txtBroj->text(), QStringLiteral("1"));
    }

    // A dispatch note asks for the warehouse, proposes its last dispatch note; Esc cancels.
    void otpremnica_data() { DodajPogone(); }
    // Starts with shop 12, which a dispatch note doesn't accept, so the name stays empty until 20
    // is entered. The 31 comes from MOTPREMMALOP, not from the receipts table the other slots use.
    void otpremnica()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Izvrši(conn, QStringLiteral("INSERT INTO MOTPREMMALOP (BROJPODUZECA, GODINAKNJ, BROJSKLAD, BROJOTPREM) VALUES (1, 2024, 20, 31)"));
        frmMalUpisBrojaDokumenta d;
        Pitaj(d, TipDokumenta::Otpremnica, QStringLiteral("12"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Upis broja  otpr.za vl.maloprodaju"));
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &) {
            [&] {
                QCOMPARE(d.lblNatpisSkladišta->text(), QStringLiteral("Skladište:"));
                // Shop 12 is no warehouse.
                QCOMPARE(d.lblSkladište->text(), QString());
                d.txtSkladište->setText(QStringLiteral("20"));
                QVERIFY(d.IzlazIzSkladišta());
                QCOMPARE(d.lblSkladište->text(), QStringLiteral("Veleprodaja"));
                QCOMPARE(d.txtBroj->text(), QStringLiteral("31"));
                QVERIFY(QTest::qWaitForWindowActive(&d));
                // Sent to whichever box has the focus, as a real key press would be. The dialog
                // must close from there and report the cancel in IzišaoSaPrekidom.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QVERIFY(!d.isVisible());
            }();
            return 0;
        });
        d.Prikaži(1);
        QVERIFY(d.IzišaoSaPrekidom);
        QCOMPARE(dijalozi.Preostalo(), 0);
    }
};

QTEST_MAIN(tst_UpisBrojaDokumenta)
#include "tst_upisbrojadokumenta.moc"
