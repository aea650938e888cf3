/*
 * Tests two modal text viewers, one plain and one rich-text: their answer buttons, find bar,
 * shortcuts, printing, saving and stored window place. Showing a viewer blocks until it closes, so
 * a test first queues a callback, then calls Prikaži, and the callback works the window from
 * inside. Values that exist only while the window is up are copied into locals there and compared
 * after Prikaži returns. The stored place is shared between tests and is therefore cleared before
 * each one. Tests that open file dialogs, messages or a second dialog queue the replies in the
 * order they will be asked for.
 */
#include "reports/frmPrikazTeksta.h"
#include "reports/frmIspisCR.h"
#include "reports/frmPrikazTekstaRTF.h"
#include "KljuceviPostavki.h"
#include "MaskaPrava.h"
#include "ModalniPrikaz.h"
#include "NaModalnom.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestPrograma.h"
#include "Twips.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// The ways a test can leave a viewer: two keys, three buttons and closing the window itself.
enum class Radnja { Esc, Enter, Ok, Da, Ne, Zatvori };

// Works the shown window from inside its exec().
template <class Prozor>
void UProzoru(Prozor &prozor, std::function<void(Prozor &)> radnja)
{
    // The window is held by reference and must outlive its showing. A failed QCOMPARE inside
    // radnja returns from that callback only, so the visibility check that follows still runs and
    // clicks OK; otherwise Prikaži would never return. click() also works on a button hidden by
    // the Da/Ne mode.
    NaModalnomProzoru([&prozor, radnja](QWidget *w) {
        QCOMPARE(w, static_cast<QWidget *>(&prozor));
        radnja(prozor);
        if (prozor.isVisible())
            prozor.OKButton->click();
    });
}

// Leaves the shown window the given way.
template <class Prozor>
void Napusti(Prozor &p, Radnja radnja)
{
    // Esc and Enter go to whichever widget has the focus, as a user's keys would, so they also
    // test that the window sees keys typed in the text. The buttons are clicked directly, whatever
    // has the focus.
    switch (radnja) {
    case Radnja::Esc: QTest::keyClick(p.focusWidget(), Qt::Key_Escape); break;
    case Radnja::Enter: QTest::keyClick(p.focusWidget(), Qt::Key_Return); break;
    case Radnja::Ok: p.OKButton->click(); break;
    case Radnja::Da: p.cmdDa->click(); break;
    case Radnja::Ne: p.cmdNe->click(); break;
    case Radnja::Zatvori: p.close(); break;
    }
}

// selectedText() marks paragraph breaks with U+2029 instead of a newline, so it compares directly
// only with one-line texts such as those used here.
QString Označeno(const QTextEdit *okvir) { return okvir->textCursor().selectedText(); }

QByteArray Sadržaj(const QString &put)
{
    // The marker keeps a file that can't be opened distinct from an empty one in a failed
    // comparison.
    QFile f(put);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nema>");
}

} // namespace

// Lets Radnja travel through QTest::addColumn and QFETCH. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Radnja)

class TestPrikazTeksta : public TestPrograma {
    Q_OBJECT

    template <class Prozor>
    static void PrikažiPreglednik(Prozor &p, const QString &tekst, bool daNe)
    {
        // Only the rich-text viewer takes the fifth argument, which shows or hides cmdUExcel. The
        // test depends on Prozor, so the call that doesn't fit the other viewer is never
        // instantiated.
        if constexpr (std::is_same_v<Prozor, frmPrikazTekstaRTF>)
            p.Prikaži(QStringLiteral("Rezultat"), tekst, daNe, QString(), false);
        else
            p.Prikaži(QStringLiteral("Rezultat"), tekst, daNe, QString());
    }

    // Shows one window object twice and checks that the second showing has nothing left from the
    // first. It reads the columns daNe and radnja, so it can run only under a test whose data has
    // them.
    template <class Prozor>
    void PrviPaDrugiPrikaz()
    {
        QFETCH(bool, daNe);
        QFETCH(Radnja, radnja);
        Prozor f;
        // Prozor is named explicitly because it can't be deduced from a lambda passed as a
        // std::function.
        UProzoru<Prozor>(f, [&](Prozor &p) {
            p.txtFind->setText(QStringLiteral("greška"));
            if (p.chkCase->isVisibleTo(&p))
                p.chkCase->click();
            // Both words are lower case, so ticking "Aa" in the viewer that shows it leaves the
            // count at two. The search, the tick and the selection are now all set to something
            // the next showing must not inherit.
            QCOMPARE(p.lblFindInfo->text(), QStringLiteral("1 / 2"));
            Napusti(p, radnja);
            QVERIFY(!p.isVisible());
        });
        PrikažiPreglednik(f, QStringLiteral("greška x greška"), daNe);
        // Read between the two showings: the second one ends with the OK click in UProzoru, which
        // would store the place itself.
        const bool spremljen = KljučeviPostavki::PoložajPrikazaTeksta().širina.Postoji();

        // The flags start at the values that fail, and an unset broj can't equal "0 / 0", so a
        // callback that never ran can't pass for a clean window.
        QString traženo, broj;
        bool aa = true, označeno = true;
        UProzoru<Prozor>(f, [&](Prozor &p) {
            traženo = p.txtFind->text();
            broj = p.lblFindInfo->text();
            aa = p.chkCase->isChecked();
            označeno = p.txtPoruka->textCursor().hasSelection();
        });
        PrikažiPreglednik(f, QStringLiteral("drugi tekst"), false);
        QCOMPARE(traženo, QString());
        // A fresh window says "0 / 0", while a search field that was emptied by hand leaves the
        // label blank; see trazenjeURtf.
        QCOMPARE(broj, QStringLiteral("0 / 0"));
        QVERIFY(!aa);
        QVERIFY(!označeno);
        // Only unloading keeps something for the next one: the window's place.
        QCOMPARE(spremljen, radnja == Radnja::Ok || radnja == Radnja::Esc || radnja == Radnja::Zatvori);
    }
private slots:
    // Qt Test runs this before each test function and each data row. With the four values gone,
    // širina.Postoji() later tells whether the current row stored a place, not an earlier one.
    void init()
    {
        const auto položaj = KljučeviPostavki::PoložajPrikazaTeksta();
        for (const auto &p : {položaj.lijevo, položaj.gore, položaj.širina, položaj.visina})
            p.Obriši();
    }

    // pritisnutoDa is the answer expected after the window is gone, spremaPolozaj whether a place
    // is then stored. The two are independent: closing a Da/Ne window by its frame stores the
    // place but still counts as not Da.
    void odgovori_data()
    {
        QTest::addColumn<bool>("daNe");
        QTest::addColumn<Radnja>("radnja");
        QTest::addColumn<bool>("pritisnutoDa");
        QTest::addColumn<bool>("spremaPolozaj");
        QTest::newRow("Ok: Esc zatvara") << false << Radnja::Esc << false << true;
        QTest::newRow("Ok: Enter zatvara") << false << Radnja::Enter << false << true;
        QTest::newRow("Ok: gumb") << false << Radnja::Ok << false << true;
        QTest::newRow("Da/Ne: Esc je Ne") << true << Radnja::Esc << false << false;
        QTest::newRow("Da/Ne: Da") << true << Radnja::Da << true << false;
        QTest::newRow("Da/Ne: Ne") << true << Radnja::Ne << false << false;
        QTest::newRow("Da/Ne: zatvaranje prozora") << true << Radnja::Zatvori << false << true;
    }
    // The answer buttons by mode, what Esc, Enter and the close box answer, and that only unloading
    // (Ok, the close box) stores the window's place.
    void odgovori()
    {
        QFETCH(bool, daNe);
        QFETCH(Radnja, radnja);
        QFETCH(bool, pritisnutoDa);
        QFETCH(bool, spremaPolozaj);
        frmPrikazTekstaRTF f;
        // Visibility has to be read while the window is up, as the children of a closed window
        // report false.
        bool vidljivi[4] = {};
        UProzoru<frmPrikazTekstaRTF>(f, [&](frmPrikazTekstaRTF &p) {
            vidljivi[0] = p.cmdDa->isVisible();
            vidljivi[1] = p.OKButton->isVisible();
            vidljivi[2] = p.cmdNe->isVisible();
            vidljivi[3] = p.cmdUExcel->isVisible();
            QCOMPARE(p.windowTitle(), QStringLiteral("Opis greške"));
            QCOMPARE(p.lblPitanje->text(), QStringLiteral("Poslati ponovno?"));
            // The text has the focus from the start, so the Enter and Esc rows send their key to
            // the text box and not to a button.
            QCOMPARE(p.focusWidget(), static_cast<QWidget *>(p.txtPoruka));
            Napusti(p, radnja);
            QVERIFY(!p.isVisible());
        });
        f.Prikaži(QStringLiteral("Opis greške"), QStringLiteral("Greška: 535 Authentication failed"), daNe,
                  QStringLiteral("Poslati ponovno?"), false);
        QCOMPARE(vidljivi[0], daNe);
        QCOMPARE(vidljivi[1], !daNe);
        QCOMPARE(vidljivi[2], daNe);
        QVERIFY(!vidljivi[3]);
        QCOMPARE(f.PritisnutoDa, pritisnutoDa);
        // The text stays in the window object after it was left, whichever way that was.
        QCOMPARE(f.txtPoruka->toPlainText(), QStringLiteral("Greška: 535 Authentication failed"));
        QCOMPARE(KljučeviPostavki::PoložajPrikazaTeksta().širina.Postoji(), spremaPolozaj);
    }

    // "&Da" only hides the window; the next showing starts with no answer given.
    void daSeNePrenosiUSljedeciPrikaz()
    {
        // One object serves both showings. The first ends with Da and sets PritisnutoDa; the
        // second ends with Ne, so a flag that was not reset would still be true at the end.
        frmPrikazTekstaRTF f;
        UProzoru<frmPrikazTekstaRTF>(f, [](frmPrikazTekstaRTF &p) { p.cmdDa->click(); });
        f.Prikaži(QStringLiteral("Pitanje"), QStringLiteral("tekst"), true, QString(), true);
        QVERIFY(f.PritisnutoDa);
        bool uExcel = false;
        UProzoru<frmPrikazTekstaRTF>(f, [&](frmPrikazTekstaRTF &p) {
            // With true as the last argument of Prikaži the Excel button is shown; odgovori checks
            // the opposite case.
            uExcel = p.cmdUExcel->isVisible();
            p.cmdNe->click();
        });
        f.Prikaži(QStringLiteral("Pitanje"), QStringLiteral("tekst"), true, QString(), true);
        QVERIFY(uExcel);
        QVERIFY(!f.PritisnutoDa);
    }

    void nistaOdTrazenjaZaSljedeceg_data()
    {
        QTest::addColumn<bool>("rtf");
        QTest::addColumn<bool>("daNe");
        QTest::addColumn<Radnja>("radnja");
        // Five ways of leaving for two viewers make ten rows. Esc is tried only in Ok mode: in
        // Da/Ne mode it means Ne and stores no place, which would break the last comparison in
        // PrviPaDrugiPrikaz.
        for (const bool rtf : {true, false}) {
            const char *ime = rtf ? "RTF" : "obični";
            QTest::addRow("%s: Ok", ime) << rtf << false << Radnja::Ok;
            QTest::addRow("%s: Esc", ime) << rtf << false << Radnja::Esc;
            QTest::addRow("%s: zatvaranje", ime) << rtf << false << Radnja::Zatvori;
            QTest::addRow("%s: Da", ime) << rtf << true << Radnja::Da;
            QTest::addRow("%s: Ne", ime) << rtf << true << Radnja::Ne;
        }
    }
    // Whichever way the viewer was left, the next caller's text opens with an empty find bar,
    // "Aa" unticked and the count label at its start: the old search belongs to the old text.
    void nistaOdTrazenjaZaSljedeceg()
    {
        QFETCH(bool, rtf);
        // The viewer type is a template argument, so the runtime column has to choose between two
        // instances.
        if (rtf)
            PrviPaDrugiPrikaz<frmPrikazTekstaRTF>();
        else
            PrviPaDrugiPrikaz<frmPrikazTeksta>();
    }

    // Both viewers share one place: what one stores when it unloads, the other opens with.
    void zajednickiPolozaj()
    {
        frmPrikazTekstaRTF rtf;
        UProzoru<frmPrikazTekstaRTF>(rtf, [](frmPrikazTekstaRTF &p) {
            p.resize(700, 420);
            p.OKButton->click();
        });
        rtf.Prikaži(QStringLiteral("A"), QStringLiteral("a"), false, QString(), false);
        const auto položaj = KljučeviPostavki::PoložajPrikazaTeksta();
        // The width is stored as text in twips. The expected value goes through the same
        // conversion for the same window, so the test isn't tied to one screen resolution.
        QCOMPARE(položaj.širina.Pročitaj(), QString::number(Twips::UTwipse(700, &rtf)));

        frmPrikazTeksta obični;
        QSize veličina;
        // The callback doesn't close the window; UProzoru does that after the size has been read.
        UProzoru<frmPrikazTeksta>(obični, [&](frmPrikazTeksta &p) { veličina = p.size(); });
        obični.Prikaži(QStringLiteral("B"), QStringLiteral("b"), false, QString());
        // One pixel of difference is allowed for rounding on the way from pixels to twips and
        // back.
        QVERIFY(qAbs(veličina.width() - 700) <= 1);
        QVERIFY(qAbs(veličina.height() - 420) <= 1);
    }

    // "U Excel" hands the whole text to the JSON export, which reports a text that is not JSON.
    void uExcel()
    {
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        // Queues one reply for the message that the click below brings up. It must be there before
        // the click, since the message is shown from inside it.
        poruke.Odgovori();
        frmPrikazTekstaRTF f;
        dijalozi.Dodaj([](QDialog &d) {
            // The cast to a reference throws if the dialog that came up is not this viewer.
            dynamic_cast<frmPrikazTekstaRTF &>(d).cmdUExcel->click();
            return int(QDialog::Accepted);
        });
        f.Prikaži(QStringLiteral("Odgovor"), QStringLiteral("Greška: nije JSON"), false, QString(), true);
        QCOMPARE(poruke.Tekstovi().size(), 1);
        // Only the fixed beginning is compared; the detail after the line break is left open.
        QVERIFY(poruke.Tekstovi().at(0).startsWith(QStringLiteral("JSON nije ispravan:\n")));
    }

    void trazenjeURtf()
    {
        // The text "Greška: x Greška y greška" has matches at 0, 10 and 19, and only the last is
        // lower case. That gives three hits without "Aa" and one with it.
        frmPrikazTekstaRTF f;
        UProzoru<frmPrikazTekstaRTF>(f, [](frmPrikazTekstaRTF &p) {
            QCOMPARE(p.lblFindInfo->text(), QStringLiteral("0 / 0"));
            p.txtFind->setText(QStringLiteral("greška"));
            QCOMPARE(p.lblFindInfo->text(), QStringLiteral("1 / 3"));
            QCOMPARE(Označeno(p.txtPoruka), QStringLiteral("Greška"));
            QCOMPARE(p.txtPoruka->textCursor().selectionStart(), 0);

            QTest::keyClick(p.txtPoruka, Qt::Key_F3);
            QCOMPARE(p.lblFindInfo->text(), QStringLiteral("2 / 3"));
            // Going back twice from 2 passes 1 and wraps to 3.
            QTest::keyClick(p.txtPoruka, Qt::Key_F3, Qt::ShiftModifier);
            QTest::keyClick(p.txtPoruka, Qt::Key_F3, Qt::ShiftModifier);
            QCOMPARE(p.lblFindInfo->text(), QStringLiteral("3 / 3"));
            // F3 goes back only with Shift alone.
            QTest::keyClick(p.txtPoruka, Qt::Key_F3, Qt::ShiftModifier | Qt::ControlModifier);
            // With Ctrl added the key searches forward, so from 3 it wraps to 1. A step back would
            // have shown "2 / 3".
            QCOMPARE(p.lblFindInfo->text(), QStringLiteral("1 / 3"));

            p.chkCase->click();
            // Ticking "Aa" searches again at once, with no further key: only the lower-case word
            // at 19 is left.
            QCOMPARE(p.lblFindInfo->text(), QStringLiteral("1 / 1"));
            QCOMPARE(p.txtPoruka->textCursor().selectionStart(), 19);

            p.txtFind->setText(QStringLiteral("zzz"));
            QCOMPARE(p.lblFindInfo->text(), QStringLiteral("0 / 0"));
            p.txtFind->clear();
            // No match gives "0 / 0", but an empty search gives a blank label, and asking for the
            // next match then changes nothing.
            QCOMPARE(p.lblFindInfo->text(), QString());
            p.cmdFindNext->click();
            QCOMPARE(p.lblFindInfo->text(), QString());
        });
        f.Prikaži(QStringLiteral("Rezultat"), QStringLiteral("Greška: x Greška y greška"), false, QString(), false);
    }

    void tipkePrecaca()
    {
        frmPrikazTekstaRTF f;
        UProzoru<frmPrikazTekstaRTF>(f, [](frmPrikazTekstaRTF &p) {
            p.txtFind->setText(QStringLiteral("ab"));
            p.txtPoruka->setFocus();
            // Ctrl with another modifier is not the command.
            QTest::keyClick(p.txtPoruka, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(p.focusWidget(), static_cast<QWidget *>(p.txtPoruka));
            QTest::keyClick(p.txtPoruka, Qt::Key_F, Qt::ControlModifier);
            QCOMPARE(p.focusWidget(), static_cast<QWidget *>(p.txtFind));
            // The cursor stands after both letters of "ab" with nothing selected, so further
            // typing adds to the search instead of replacing it.
            QCOMPARE(p.txtFind->cursorPosition(), 2);
            QVERIFY(!p.txtFind->hasSelectedText());

            // Ctrl+A in the find field acts on the message: it moves the focus there and selects
            // the whole text, not the search word.
            QTest::keyClick(p.txtFind, Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(p.focusWidget(), static_cast<QWidget *>(p.txtPoruka));
            QCOMPARE(Označeno(p.txtPoruka), QStringLiteral("ab cd ab"));

            p.cmdSelectAll->setFocus();
            // Moving to the end drops the selection left by Ctrl+A. Without this the next check
            // couldn't tell whether Ctrl+Alt+A had selected anything.
            p.txtPoruka->moveCursor(QTextCursor::End);
            QTest::keyClick(p.txtPoruka, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
            QCOMPARE(Označeno(p.txtPoruka), QString());
            p.cmdSelectAll->click();
            QCOMPARE(Označeno(p.txtPoruka), QStringLiteral("ab cd ab"));
        });
        f.Prikaži(QStringLiteral("Rezultat"), QStringLiteral("ab cd ab"), false, QString(), false);
    }

    // Typing "a" then "b": the plain viewer steps on from the selected "a" to the second "ab";
    // the rich-text viewer starts from the top each time.
    void trazenjeDokSeTipka()
    {
        frmPrikazTeksta obični;
        UProzoru<frmPrikazTeksta>(obični, [](frmPrikazTeksta &p) {
            QVERIFY(!p.chkCase->isVisible());
            // The keys are sent one by one because each letter starts its own search; setText
            // would search just once, for the whole word. In "ab ab" the letter "a" selects
            // position 0, and "ab" is then found at 3.
            QTest::keyClicks(p.txtFind, QStringLiteral("ab"));
            QCOMPARE(p.lblFindInfo->text(), QStringLiteral("2 / 2"));
            QCOMPARE(p.txtPoruka->textCursor().selectionStart(), 3);
            p.txtFind->setText(QStringLiteral("AB"));
            // The search goes on from the second match and wraps to the first. Upper case still
            // finds lower case, as this viewer shows no "Aa" box.
            QCOMPARE(p.lblFindInfo->text(), QStringLiteral("1 / 2"));
        });
        obični.Prikaži(QStringLiteral("Rezultat"), QStringLiteral("ab ab"), false, QString());

        frmPrikazTekstaRTF rtf;
        UProzoru<frmPrikazTekstaRTF>(rtf, [](frmPrikazTekstaRTF &p) {
            QTest::keyClicks(p.txtFind, QStringLiteral("ab"));
            QCOMPARE(p.lblFindInfo->text(), QStringLiteral("1 / 2"));
        });
        rtf.Prikaži(QStringLiteral("Rezultat"), QStringLiteral("ab ab"), false, QString(), false);
    }

    // The printout holds the caption and the whole text.
    void ispis()
    {
        QTemporaryDir mapa;
        const QString pdf = mapa.filePath(QStringLiteral("ispis.pdf"));
        SkriptiraniDijalozi dijalozi;
        // The chosen printer is a PDF file.
        ModalniPrikaz::PostaviObrađivačPisača([&](QPrinter &pisač) {
            pisač.setOutputFormat(QPrinter::PdfFormat);
            pisač.setOutputFileName(pdf);
            return true;
        });
        frmPrikazTeksta f;
        // The report viewer opens from inside this click, while the first callback is still
        // running. Both callbacks must therefore be queued before Prikaži, the viewer's first.
        dijalozi.Dodaj([](QDialog &d) {
            dynamic_cast<frmPrikazTeksta &>(d).cmdIspis->click();
            return int(QDialog::Accepted);
        });
        // The print goes through the report viewer, which prints on the chosen printer.
        dijalozi.Dodaj([](QDialog &d) {
            dynamic_cast<frmIspisCR &>(d).cmdIspis->click();
            return int(QDialog::Accepted);
        });
        f.Prikaži(QStringLiteral("Opis greške"), QStringLiteral("Greška: prvi redak\nšđčćž drugi redak"), false, QString());
        // The handler refers to the local pdf, so it must not stay set after this test.
        ModalniPrikaz::PostaviObrađivačPisača(nullptr);
        QProcess p;
        // Needs pdftotext on the machine. The last "-" sends the text to standard output; if the
        // program can't be started, waitForFinished returns false and the test fails.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(tekst.contains(QStringLiteral("Opis greške")), qPrintable(tekst));
        // The two lines are looked for separately, since the extracted layout may put other
        // spacing between them. The second also proves that the accented letters survive printing.
        QVERIFY(tekst.contains(QStringLiteral("Greška: prvi redak")));
        QVERIFY(tekst.contains(QStringLiteral("šđčćž drugi redak")));
    }

    void spremanje()
    {
        // Must come before the file is created: with this mask a plain new file gets 0666 & ~022 =
        // 0644. That makes the rights checked at the end independent of the user's own mask.
        const MaskaPrava umask(022);
        QTemporaryDir mapa;
        const QString put = mapa.filePath(QStringLiteral("poruka.txt"));
        // Accented letters and the closing newline make the byte comparison notice a wrong
        // encoding or a trimmed end.
        const QString tekst = QStringLiteral("Greška: čćžšđ\nredak 2\n");
        QFile postojeća(put);
        QVERIFY(postojeća.open(QIODevice::WriteOnly));
        postojeća.write("staro");
        postojeća.close();

        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        const QString pitanje = QStringLiteral("Datoteka sa tim imenom već postoji ! Želite li je prepisati?");
        frmPrikazTekstaRTF f;
        QByteArray nakonNe, nakonDa;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &p = dynamic_cast<frmPrikazTekstaRTF &>(d);
            // An empty name stands for a cancelled file dialog. No message is scripted for it, as
            // nothing is to be asked or written.
            dijalozi.DodajDatoteku(QString()); // cancelled
            p.cmdSpremiTekst->click();
            dijalozi.DodajDatoteku(put);
            poruke.Očekuj(pitanje, Poruke::Odgovor::Ne);
            // The menu command is used here in place of the button, so both ways to save are
            // covered.
            p.mnuSpremiTekst->trigger();
            // Read at once, because the next save replaces the contents. After Ne the file must
            // still hold "staro".
            nakonNe = Sadržaj(put);
            dijalozi.DodajDatoteku(put);
            poruke.Očekuj(pitanje, Poruke::Odgovor::Da);
            p.cmdSpremiTekst->click();
            nakonDa = Sadržaj(put);
            // A name without an extension gets ".txt"; a new file is written without a question.
            dijalozi.DodajDatoteku(mapa.filePath(QStringLiteral("novi")));
            p.cmdSpremiTekst->click();
            return int(QDialog::Accepted);
        });
        f.Prikaži(QStringLiteral("Rezultat"), tekst, false, QString(), false);
        QCOMPARE(nakonNe, QByteArray("staro"));
        QCOMPARE(nakonDa, tekst.toUtf8());
        QCOMPARE(Sadržaj(mapa.filePath(QStringLiteral("novi.txt"))), tekst.toUtf8());
        // A new file is its user's alone; a replaced one keeps its rights.
        QCOMPARE(NačinDatoteke(mapa.filePath(QStringLiteral("novi.txt"))), 0600);
        QCOMPARE(NačinDatoteke(put), 0644);
        // Four saves asked for a name: the cancelled one, the one refused, the one confirmed and
        // the new file.
        QCOMPARE(dijalozi.DatotečniUpiti().size(), 4);
        QCOMPARE(dijalozi.DatotečniUpiti().at(0).imeDatoteke, QStringLiteral("Tekst poruke.txt"));
        QCOMPARE(dijalozi.DatotečniUpiti().at(0).naslov, QStringLiteral("Izaberite uređaj i direktoriju TXT datoteke za spremanje"));
        QCOMPARE(poruke.Prikazane().at(0).gumbi, Poruke::Gumbi::DaNe);
        // No scripted reply may be left over; one that was would mean an expected question never
        // came.
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // A file that can't be written is reported.
    void neuspjeloSpremanje_data()
    {
        // postoji says whether the chosen name is already taken, which decides if the overwrite
        // question comes before the error.
        QTest::addColumn<QString>("ime");
        QTest::addColumn<bool>("postoji");
        QTest::newRow("mapa ne postoji") << "nema/poruka.txt" << false;
        QTest::newRow("ime je mapa") << "mapa.txt" << true;
    }
    void neuspjeloSpremanje()
    {
        QFETCH(QString, ime);
        QFETCH(bool, postoji);
        QTemporaryDir mapa;
        // A folder named like a text file: the name exists, so the viewer asks about overwriting,
        // but it can't be opened for writing.
        QVERIFY(QDir(mapa.path()).mkdir(QStringLiteral("mapa.txt")));
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        frmPrikazTeksta f;
        dijalozi.Dodaj([&](QDialog &d) {
            dijalozi.DodajDatoteku(mapa.filePath(ime));
            if (postoji)
                poruke.Odgovori(Poruke::Odgovor::Da);
            // The reply to the error message, queued after the Da for the overwrite question
            // because the messages come in that order.
            poruke.Odgovori();
            dynamic_cast<frmPrikazTeksta &>(d).cmdSpremiTekst->click();
            return int(QDialog::Accepted);
        });
        f.Prikaži(QStringLiteral("Rezultat"), QStringLiteral("novo"), false, QString());
        // The taken name gives two messages, the question and the error; the folder that doesn't
        // exist gives the error alone.
        QCOMPARE(poruke.Tekstovi().size(), postoji ? 2 : 1);
        QVERIFY(poruke.Tekstovi().constLast().startsWith(QStringLiteral("Desila se greška: Tekst nije spremljen u datoteku ")));
        QCOMPARE(poruke.Preostalo(), 0);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestPrikazTeksta)
#include "tst_prikazteksta.moc"
