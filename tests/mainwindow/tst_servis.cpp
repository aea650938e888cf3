/*
 * Exercises the main window's service commands and their dialogs: the long-list settings, the
 * toolbar layout, the about box, outside programs, the author tool, the book windows and the
 * instruction films. A case usually queues scripted answers for dialogs and messages, triggers a
 * menu item or command, and then compares the stored settings, the program-wide values and the
 * recorded texts. The answers have to be queued first, because the dialogs and messages come up
 * while the command is still running. Settings and the values in DefVarijabli outlive a case, so
 * init() resets those that the cases depend on.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/InformacijeOProgramu.h"
#include "core/pokretanje/frmOProgramu.h"
#include "frmListaUputa.h"
#include "frmMalPostavljanjeCoolBara.h"
#include "frmUSlucajuVecegBrojaZapisa.h"
#include "KljuceviPostavki.h"
#include "MDIMal.h"
#include "PostavkeKorisnika.h"
#include "ProzorKnjige.h"
#include "RegistarProzora.h"
#include "SistemskePostavke.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestOkolina.h"
#include "TestPrograma.h"
#include "Twips.h"
#include "ZapisnikPokretanja.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Compared as whole strings with the texts shown, so the missing space after the comma is part of
// the expected wording.
const QString Mala = QStringLiteral("Za ovako mali broj zapisa preporučljivo je koristiti listu podataka,jer se dovoljno brzo učitava!");
const QString Velika = QStringLiteral(
    "Za ovako veliki broj zapisa preporučljivo je koristiti brzi prikaz podataka,jer treba dosta vremena da se popuni lista!");
// Tail of the playback error. It starts with a line break because it is appended directly to the
// player's own reason.
const QString SavjetPlayera =
    QStringLiteral("\nMožda niste instalirali odgovarajući player za avi datoteke. Kontaktirajte autora programa!");

// Returns the first column of the top-level rows in the order they stand, so comparing the result
// checks the sorting as well as the selection.
QStringList Stavke(const QTreeWidget *lista)
{
    QStringList imena;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        imena.append(lista->topLevelItem(i)->text(0));
    return imena;
}

// Creates empty files, enough for cases that only list names or use a replaced player. A failed
// QVERIFY returns from this helper only: the case is marked failed, but its caller runs on.
void NapraviDatoteke(const QString &mapa, const QStringList &imena)
{
    for (const QString &ime : imena) {
        QFile f(mapa + QLatin1Char('/') + ime);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

} // namespace

class TestServis : public TestPrograma {
    Q_OBJECT
private slots:
    // Runs before each case. The values 3 and 300 differ from the dialog's defaults, 2 and 1000,
    // so a case can tell a value that was read again from one that was never touched.
    void init()
    {
        DefVarijabli::OpcijaPrikazaZapisa = 3;
        DefVarijabli::KolikoZapisaTresh = 300;
        // Each case starts with nothing stored under the program's title or the list's caption.
        for (const QString &aplikacija : {QStringLiteral("Orvedal 27"), QStringLiteral("Lista uputa")})
            for (const QString &ime : PostavkeKorisnika::Imena(aplikacija, QStringLiteral("Settings")))
                PostavkeKorisnika::Obriši(aplikacija, QStringLiteral("Settings"), ime);
        // A command line or code left by an earlier case would spoil the steps that expect an
        // unconfigured program to stay silent or report itself unavailable.
        for (const char *ime : {"Kalkulator", "ObradaTeksta", "SistemskeInformacije", "KodAlataZaAutora"})
            SistemskePostavke::Obriši(QStringLiteral("Programi"), QString::fromLatin1(ime));
    }

    // Long lists: the dialog's own defaults, an unknown option, the threshold stored whatever the
    // option, and the program-wide values read again after the dialog, confirmed or not.
    void veciBrojPodataka()
    {
        MDIMal mdi;
        SkriptiraniDijalozi dijalozi;
        // The handler plays the user and returns the dialog's result. The dynamic_cast to a
        // reference throws if some other dialog comes up, so a wrong dialog can't be filled in by
        // mistake.
        dijalozi.Dodaj([](QDialog &d) {
            auto &f = dynamic_cast<frmUSlučajuVećegBrojaZapisa &>(d);
            // QCOMPARE and QVERIFY leave their function with a plain return, which doesn't compile
            // in a lambda returning int. The inner void lambda takes that return, and after a
            // failed check the dialog still gets its click and closes.
            [&] {
                QCOMPARE(f.windowTitle(), QStringLiteral("Postavke pri prikazu većeg broja zapisa"));
                // The buttons count from 0 and the stored options from 1: optOpcija[1] is option
                // 2, saved below as "2".
                QVERIFY(f.optOpcija[1]->isChecked());
                // The threshold can't be edited under option 2, yet its 1000 is still stored on
                // confirming.
                QVERIFY(!f.ubKolikoZapisa->isEnabled());
                QCOMPARE(f.ubKolikoZapisa->value(), 1000);
            }();
            f.cmdPostavi->click();
            return f.result();
        });
        mdi.NaredbaVećegBrojaPodataka();
        QCOMPARE(KljučeviPostavki::OpcijaPrikazaZapisa().Pročitaj(), QStringLiteral("2"));
        QCOMPARE(KljučeviPostavki::KolikoZapisaTresh().Pročitaj(), QStringLiteral("1000"));
        QCOMPARE(DefVarijabli::OpcijaPrikazaZapisa, qint16(2));
        QCOMPARE(DefVarijabli::KolikoZapisaTresh, 1000);

        // One value below the options, one above and one that is no number: each falls back to
        // option 2. The threshold "2500.4" is shown as 2500 and written back as "2500", so
        // confirming also cleans up the stored text.
        for (const char *opcija : {"0", "4", "abc"}) {
            KljučeviPostavki::OpcijaPrikazaZapisa().Spremi(QString::fromLatin1(opcija));
            KljučeviPostavki::KolikoZapisaTresh().Spremi(QStringLiteral("2500.4"));
            dijalozi.Dodaj([](QDialog &d) {
                auto &f = dynamic_cast<frmUSlučajuVećegBrojaZapisa &>(d);
                [&] {
                    QVERIFY(f.optOpcija[1]->isChecked());
                    QCOMPARE(f.ubKolikoZapisa->value(), 2500);
                }();
                f.cmdPostavi->click();
                return f.result();
            });
            mdi.NaredbaVećegBrojaPodataka();
            QCOMPARE(KljučeviPostavki::OpcijaPrikazaZapisa().Pročitaj(), QStringLiteral("2"));
            QCOMPARE(KljučeviPostavki::KolikoZapisaTresh().Pročitaj(), QStringLiteral("2500"));
        }

        // Option 3 enables the box; a cancel stores nothing, yet the values are read again.
        DefVarijabli::OpcijaPrikazaZapisa = 0;
        dijalozi.Dodaj([](QDialog &d) {
            auto &f = dynamic_cast<frmUSlučajuVećegBrojaZapisa &>(d);
            // Choosing option 3 and then cancelling would leave "3" in the settings if the cancel
            // stored anything.
            f.optOpcija[2]->click();
            [&] { QVERIFY(f.ubKolikoZapisa->isEnabled()); }();
            f.ubKolikoZapisa->setValue(50);
            f.cmdPrekid->click();
            return f.result();
        });
        mdi.NaredbaVećegBrojaPodataka();
        // The 2 is left from the last pass of the loop above. The program-wide value was set to 0
        // before the dialog, so its 2 can only come from reading the settings again.
        QCOMPARE(KljučeviPostavki::OpcijaPrikazaZapisa().Pročitaj(), QStringLiteral("2"));
        QCOMPARE(DefVarijabli::OpcijaPrikazaZapisa, qint16(2));
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    // Leaving the threshold box only advises, and the focus moves on.
    void savjetZaBrojZapisa()
    {
        frmUSlučajuVećegBrojaZapisa f;
        // Option 3 first: under the default option the box is disabled, and a disabled widget
        // can't take the focus.
        f.optOpcija[2]->click();
        f.show();
        // Qt gives the keyboard focus only to a widget in the active window, so without this the
        // hasFocus() checks below would time out.
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        SkriptiranePoruke poruke;
        // Both sides of each limit: 100 still gets the advice for short lists and 101 none; 2000
        // gets none and 2001 the advice for long ones.
        const QList<QPair<int, QString>> slučajevi = {{100, Mala}, {2000, QString()}, {2001, Velika}, {101, QString()}};
        for (const auto &[broj, savjet] : slučajevi) {
            f.ubKolikoZapisa->setFocus();
            QTRY_VERIFY(f.ubKolikoZapisa->hasFocus());
            f.ubKolikoZapisa->setValue(broj);
            if (!savjet.isEmpty())
                poruke.Očekuj(savjet);
            // Moving the focus away is what brings up the advice, so the expected message has to
            // be queued before this line.
            f.cmdPostavi->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(f.cmdPostavi->hasFocus());
            QCOMPARE(poruke.Preostalo(), 0);
            // The advice neither corrects the number nor holds the user back: the value stays as
            // entered and the dialog stays open.
            QCOMPARE(f.ubKolikoZapisa->value(), broj);
            QVERIFY(f.isVisible());
        }
        // Exactly two texts for four numbers shows that 2000 and 101 passed in silence.
        QCOMPARE(poruke.Tekstovi(), (QStringList{Mala, Velika}));
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Informacija);
    }

    // The layout dialog: opening changes nothing, a tick applies at once, the last row ("Servis")
    // governs the service band; nothing is stored by the dialog.
    void konfiguracijaTrake()
    {
        MDIMal mdi;
        // With nothing stored, restoring the layout leaves all the bars visible and each on a new
        // row, which is the state the dialog's ticks are checked against.
        mdi.UčitajPostavkeTrake();
        frmMalPostavljanjeCoolBara d(&mdi);
        for (int i = 0; i < frmMalPostavljanjeCoolBara::BrojRedova; ++i) {
            QVERIFY(d.chkTraka[i]->isChecked());
            QVERIFY(d.chkNoviRed[i]->isChecked());
        }
        QCOMPARE(d.chkTraka[0]->text(), QStringLiteral("Dokumenti (prij,otpr,...)"));
        QCOMPARE(d.chkTraka[4]->text(), QStringLiteral("Servis"));
        // The bars are numbered from 1 and the list from 0. isHidden() is used because the main
        // window is never shown here, and isVisible() would be false for a bar inside it whatever
        // its own setting.
        for (int n = 1; n <= 6; ++n)
            QVERIFY(!mdi.Trake()[n - 1]->isHidden());

        d.chkTraka[2]->click();
        QVERIFY(mdi.Traka("tbInventure")->isHidden());
        QVERIFY(mdi.Stavka("mnuDok(8)")->isVisible()); // the menu still offers it
        d.chkNoviRed[1]->click();
        QVERIFY(!mdi.NoviRed(mdi.Traka("tbPovRobe")));
        d.chkTraka[4]->click();
        QVERIFY(mdi.Traka("tbServis")->isHidden());
        // The dialog has fewer rows than the window has bars; the last row hides tbServis and
        // leaves tbOperater alone.
        QVERIFY(!mdi.Traka("tbOperater")->isHidden());
        QVERIFY(PostavkeKorisnika::Imena(QStringLiteral("Orvedal 27"), QStringLiteral("Settings")).isEmpty());

        // Read back as it is now.
        frmMalPostavljanjeCoolBara d2(&mdi);
        // The settings are still empty at this point, so the second dialog can only have taken
        // these states from the main window itself.
        QVERIFY(!d2.chkTraka[2]->isChecked());
        QVERIFY(!d2.chkNoviRed[1]->isChecked());
        QVERIFY(!d2.chkTraka[4]->isChecked());
        QVERIFY(d2.chkTraka[0]->isChecked());
    }

    // The bar's height change saves the layout, but only once the stored one was restored.
    void visinaTrakeSprema()
    {
        const QString app = QStringLiteral("Orvedal 27"), s = QStringLiteral("Settings");
        // One stored value that differs from the default, to show later that restoring uses it and
        // that saving keeps it.
        PostavkeKorisnika::Spremi(app, s, "Visible4", "False");
        MDIMal mdi;
        mdi.resize(1000, 700);
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        mdi.Traka("tbInventure")->setVisible(false);
        // That nothing happens can't be polled for, so a wrongly early save is given 50 ms to
        // appear before the check.
        QTest::qWait(50);
        QCOMPARE(PostavkeKorisnika::Imena(app, s), QStringList{"Visible4"}); // not restored yet: nothing written
        mdi.UčitajPostavkeTrake();
        // Polled, because the save follows from the layout change and not from a direct call here.
        QTRY_COMPARE(PostavkeKorisnika::Imena(app, s).size(), 18);
        // The restored False went back into the settings; a save made before restoring would have
        // replaced it with the bar's default state.
        QCOMPARE(PostavkeKorisnika::Pročitaj(app, s, "Visible4"), QStringLiteral("False"));
        mdi.Traka("tbPovRobe")->setVisible(false);
        QTRY_COMPARE(PostavkeKorisnika::Pročitaj(app, s, "Visible2"), QStringLiteral("False"));
    }

    // The about box: its texts, then the system information button in three stages, each changing
    // either the stored command or the outcome of the start.
    void oProgramu()
    {
        frmOProgramu o;
        QCOMPARE(o.windowTitle(), QStringLiteral("O programu: Orvedal 27"));
        QCOMPARE(o.lblVersion->text(), QStringLiteral("Verzija ") + InformacijeOProgramu::Verzija());
        // Two dots, so the version has three parts.
        QVERIFY(InformacijeOProgramu::Verzija().count(QLatin1Char('.')) == 2);
        QCOMPARE(o.lblDescription->text(), QStringLiteral("Naziv programa: Orvedal 27\nKomentar: ") + InformacijeOProgramu::Komentar());

        // No program configured, one that can't be started, one that starts.
        SkriptiranePoruke poruke;
        // Starts are recorded and, with false, reported as failed until PostaviUspjeh(true) below.
        ZapisnikPokretanja pokretanja(false);
        poruke.Očekuj(QStringLiteral("Sistemske informacije su sada nedostupne!"));
        o.cmdSysInfo->click();
        // Without a configured command no start is even attempted; the message comes straight
        // away.
        QVERIFY(pokretanja.Pozivi().isEmpty());
        SistemskePostavke::Spremi(QStringLiteral("Programi"), QStringLiteral("SistemskeInformacije"), QStringLiteral("/nema/hardinfo"));
        poruke.Očekuj(QStringLiteral("Sistemske informacije su sada nedostupne!"));
        o.cmdSysInfo->click();
        pokretanja.PostaviUspjeh(true);
        SistemskePostavke::Spremi(QStringLiteral("Programi"), QStringLiteral("SistemskeInformacije"),
                                  QStringLiteral("\"/usr/bin/hardinfo 2\" --sazetak"));
        // The quotes hold the space inside the program's path: the command splits into the program
        // "/usr/bin/hardinfo 2" and the single argument "--sazetak".
        o.cmdSysInfo->click();
        QCOMPARE(pokretanja.Pozivi().last().program, QStringLiteral("/usr/bin/hardinfo 2"));
        QCOMPARE(pokretanja.Pozivi().last().argumenti, QStringList{"--sazetak"});
        QCOMPARE(poruke.Preostalo(), 0);
        // Two messages for three clicks: the start that succeeded said nothing.
        QCOMPARE(poruke.Prikazane().size(), 2);
    }

    // Calculator and word processor: the installation's command lines, a missing one silent.
    void vanjskiProgrami()
    {
        MDIMal mdi;
        SkriptiranePoruke poruke;
        ZapisnikPokretanja pokretanja;
        mdi.Stavka("mnuKalkulator")->trigger();
        mdi.Stavka("mnuNotepad")->trigger();
        QVERIFY(pokretanja.Pozivi().isEmpty());
        // The main window already exists when the commands are stored, so the items must read them
        // when triggered and not when the menu is built.
        SistemskePostavke::Spremi(QStringLiteral("Programi"), QStringLiteral("Kalkulator"), QStringLiteral("galculator"));
        SistemskePostavke::Spremi(QStringLiteral("Programi"), QStringLiteral("ObradaTeksta"), QStringLiteral("abiword --nosplash"));
        mdi.Stavka("mnuKalkulator")->trigger();
        mdi.Stavka("mnuNotepad")->trigger();
        // Exactly these two entries, in the order of the clicks; the earlier clicks without a
        // command left no trace.
        QCOMPARE(pokretanja.Naredbe(), (QStringList{"galculator", "abiword --nosplash"}));
        pokretanja.PostaviUspjeh(false);
        mdi.Stavka("mnuKalkulator")->trigger(); // a failure says nothing
        QVERIFY(poruke.Prikazane().isEmpty());
        QCOMPARE(mdi.Stavka("mnuKalkulator")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    }

    // The author tool opens only with the installation's code; the books open their windows.
    void alatZaAutoraIKnjige()
    {
        MDIMal mdi;
        SkriptiranePoruke poruke;
        // init() removed the code, so this click must do nothing at all.
        mdi.Stavka("mnuZaAutora")->trigger();
        QVERIFY(poruke.Prikazane().isEmpty());
        SistemskePostavke::Spremi(QStringLiteral("Programi"), QStringLiteral("KodAlataZaAutora"), QStringLiteral("482913"));
        DefVarijabli::NazivVlasnika = QStringLiteral("Vlasnik d.o.o.");
        // The message is answered without naming its text, because only its beginning is checked
        // afterwards.
        poruke.Odgovori();
        mdi.Stavka("mnuZaAutora")->trigger();
        QVERIFY(poruke.Tekstovi().value(0).startsWith(QStringLiteral("Alat za autora programa - Vlasnik d.o.o.")));

        mdi.Stavka("mnuKnjige(2)")->trigger();
        mdi.Stavka("mnuKnjigaPrihodaRash")->trigger();
        // Creation order ties index 0 to the first item triggered above and index 1 to the second.
        const auto podprozori = mdi.Područje()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(podprozori.size(), 2);
        QCOMPARE(podprozori[0]->widget()->windowTitle(), QStringLiteral("Knjiga - Prometa za FBIH"));
        // The pointer form gives null for another kind of window, which the next check reports
        // before the pointer is used.
        auto *knjiga = dynamic_cast<ProzorKnjige *>(podprozori[1]->widget());
        QVERIFY(knjiga);
        QCOMPARE(knjiga->windowTitle(), QStringLiteral("Knjiga prihoda i rashoda (do 2009)"));
        QVERIFY(knjiga->lblPoruka->text().contains(QStringLiteral("vodi program za knjigovodstvo")));
    }

    // "Kaskadno": the main window maximised, then every window in the order it was opened at
    // 300 twips a step (the main window using up the first), each 400 twips a child smaller than
    // the screen; a maximised child keeps its state and still uses up its step.
    void kaskadno()
    {
        // The registry is static and outlives a case, so it is emptied before the main window is
        // created; windows of earlier cases then don't count in the opening order.
        RegistarProzora::Isprazni();
        MDIMal mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        for (int i : {0, 1, 2})
            mdi.NaredbaKnjige(i);
        const auto podprozori = mdi.Područje()->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(podprozori.size(), 3);
        mdi.Stavka("mnuPoslProzore(0)")->trigger();
        QVERIFY(mdi.isMaximized() || mdi.windowState().testFlag(Qt::WindowMaximized));
        const QSize ekran = mdi.screen()->geometry().size();
        // Three children at 400 twips each make 1200. A twip is 1/1440 inch, so at 96 dpi that is
        // 80 pixels off both the width and the height of the screen.
        const int manje = Twips::UPiksele(1200, &mdi);
        for (int i = 0; i < 3; ++i) {
            // The children stand at 900, 1200 and 1500 twips; at 96 dpi that is 60, 80 and 100
            // pixels, the same across and down.
            const int pomak = Twips::UPiksele(900 + 300 * i, &mdi);
            QCOMPARE(podprozori[i]->pos(), QPoint(pomak, pomak));
            QCOMPARE(podprozori[i]->size(), QSize(ekran.width() - manje, ekran.height() - manje));
        }
        // A child opened while another is maximised opens maximised too, as MDI children do.
        mdi.NaredbaKnjige(3);
        podprozori[1]->showMaximized();
        mdi.PosložiKaskadno();
        QVERIFY(podprozori[1]->isMaximized());
        // The third child is still at 1500 twips. Had the maximised one before it been skipped, it
        // would have moved up to 1200.
        QCOMPARE(podprozori[2]->pos(), QPoint(Twips::UPiksele(1500, &mdi), Twips::UPiksele(1500, &mdi)));
        // Now there are four children, so the size is reduced by 4 × 400 = 1600 twips.
        QCOMPARE(podprozori[2]->width(), ekran.width() - Twips::UPiksele(1600, &mdi));

        // Tiling puts the normal children side by side.
        podprozori[1]->showNormal();
        mdi.Stavka("mnuPoslProzore(2)")->trigger();
        // Listed afresh to take in the fourth child, which the earlier list doesn't hold. Strictly
        // growing x positions mean that no two windows share a column.
        const auto sada = mdi.Područje()->subWindowList(QMdiArea::CreationOrder);
        for (int i = 1; i < sada.size(); ++i)
            QVERIFY(sada[i]->x() > sada[i - 1]->x());
    }

    // The instruction list: the main window's prefixes, names matched without regard to case,
    // shown without ".avi"; the first opening asks for the folder before the list is filled.
    void listaUputa()
    {
        QTemporaryDir mapa;
        // The main window's prefixes take in 18, 91 and 9i but not 20, and "18 opis.txt" has a
        // fitting prefix but is no film. "9i Nivelacija.AVI" tests the upper-case extension.
        NapraviDatoteke(mapa.path(), {"18 Prijem robe.avi", "20 Kalkulacija.avi", "9i Nivelacija.AVI", "18 opis.txt",
                                      "91 Povrat.avi"});
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        // The folder is chosen by picking a file in it; only its folder is stored, and the file
        // itself needn't appear in the list.
        dijalozi.DodajDatoteku(mapa.path() + QStringLiteral("/20 Kalkulacija.avi"));
        QStringList prikazano;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &l = dynamic_cast<frmListaUputa &>(d);
            prikazano = Stavke(l.lvUpute);
            // The exit command is used here because, unlike closing through the frame, it stores
            // the window's position.
            l.tbIzlaz->trigger();
            return l.result();
        });
        MDIMal mdi;
        mdi.KlikTrake(QStringLiteral("Pokaži"));
        QCOMPARE(dijalozi.DatotečniUpiti().value(0).naslov, QStringLiteral("Izaberite drajv i direktoriju gdje se nalaze upute ..."));
        // Sorted by name: "91" comes before "9i" because a digit sorts before a letter.
        QCOMPARE(prikazano, (QStringList{"18 Prijem robe", "91 Povrat", "9i Nivelacija"}));
        QCOMPARE(KljučeviPostavki::LokacijaAVI().Pročitaj(), mapa.path());
        QCOMPARE(dijalozi.Naslovi(), QStringList{"Lista uputa"});
        // The close command stored the position.
        QVERIFY(KljučeviPostavki::Položaj(QStringLiteral("Lista uputa")).širina.Postoji());

        // Next time the folder is known; a cancelled folder choice changes nothing.
        frmListaUputa l;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &lista = dynamic_cast<frmListaUputa &>(d);
            dijalozi.DodajDatoteku(QString());
            lista.mnuLokacija->trigger();
            prikazano = Stavke(lista.lvUpute);
            return 0;
        });
        // The prefixes are joined without separators, two characters each: "1820" stands for 18
        // and 20, so both films appear and the 91 and 9i ones don't.
        l.Prikaži(QStringLiteral("1820"), &mdi);
        QCOMPARE(prikazano, (QStringList{"18 Prijem robe", "20 Kalkulacija"}));
        QCOMPARE(l.Mapa(), mapa.path());
        QCOMPARE(dijalozi.Preostalo(), 0);
        QVERIFY(poruke.Prikazane().isEmpty());
    }

    // Playing: the player gets the file; a film that can't be played is reported with the hint,
    // and the window stays; an empty list plays nothing.
    void prikazFilma()
    {
        QTemporaryDir mapa;
        // The second name has no space after its prefix and an upper-case extension, so it is
        // found only if the first two characters decide and case is ignored.
        NapraviDatoteke(mapa.path(), {"18 Prijem.avi", "18Uvod.AVI"});
        KljučeviPostavki::LokacijaAVI().Spremi(mapa.path());
        QStringList pušteno;
        QString greška;
        // The replacement notes each path and returns the text in greška, where an empty text
        // means the film played. Both variables are captured by reference, so the handler below
        // can switch the outcome between two films.
        frmListaUputa::PostaviReproduktor([&](const QString &datoteka) {
            pušteno.append(datoteka);
            return greška;
        });
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        frmListaUputa l;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &lista = dynamic_cast<frmListaUputa &>(d);
            const auto izaberi = [&](const char *naziv) {
                // Takes the name as listed, without its extension. If nothing matches, value(0) is
                // null and no row is current.
                lista.lvUpute->setCurrentItem(lista.lvUpute->findItems(QString::fromUtf8(naziv), Qt::MatchExactly).value(0));
            };
            izaberi("18 Prijem");
            lista.tbPrikaži->trigger();
            greška = QStringLiteral("Nepoznat format datoteke");
            poruke.Očekuj(QStringLiteral("Greška  : Nepoznat format datoteke") + SavjetPlayera);
            // The toolbar button played the film before; the menu item now takes the same film
            // through the failing path.
            lista.mnuPrikaži->trigger();
            [&] { QVERIFY(lista.isVisible() || !lista.result()); }();
            // A film listed case-blind plays under the name its file really has.
            greška.clear();
            izaberi("18Uvod");
            lista.tbPrikaži->trigger();
            lista.lvUpute->clear();
            lista.tbPrikaži->trigger();
            return 0;
        });
        l.Prikaži(QStringLiteral("18"), nullptr);
        // The player is set for the whole class and the replacement refers to this case's locals,
        // so it has to be withdrawn before they go out of scope. neispravanFilm() below also
        // relies on the program's own player being back.
        frmListaUputa::PostaviReproduktor(nullptr);
        // The first film appears twice, since the failed attempt reached the player too. The last
        // path keeps ".AVI" as on disk, and playing from the emptied list added nothing.
        QCOMPARE(pušteno, (QStringList{mapa.path() + "/18 Prijem.avi", mapa.path() + "/18 Prijem.avi", mapa.path() + "/18Uvod.AVI"}));
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Informacija);
        // Closing through the frame stores no position.
        QVERIFY(!KljučeviPostavki::Položaj(QStringLiteral("Lista uputa")).lijevo.Postoji());
    }

    // The program's own player on a file that is no film: the message, never a hang.
    void neispravanFilm()
    {
        QTemporaryDir mapa;
        QFile f(mapa.path() + QStringLiteral("/18 Pokvaren.avi"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // An AVI file begins with a RIFF header, which this run of one letter doesn't have.
        f.write(QByteArray(4096, 'x'));
        // Closing writes out the buffered bytes before the player opens the file.
        f.close();
        KljučeviPostavki::LokacijaAVI().Spremi(mapa.path());
        SkriptiranePoruke poruke;
        // The reason in the middle of the message comes from the player and isn't fixed here, so
        // any text is answered and only its start and end are checked below.
        poruke.Odgovori();
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            dynamic_cast<frmListaUputa &>(d).PrikažiFilm();
            return 0;
        });
        frmListaUputa l;
        l.Prikaži(QStringLiteral("18"), nullptr);
        QCOMPARE(poruke.Prikazane().size(), 1);
        QVERIFY(poruke.Tekstovi().value(0).startsWith(QStringLiteral("Greška  : ")));
        QVERIFY(poruke.Tekstovi().value(0).endsWith(SavjetPlayera));
    }

    // The close command while minimised closes without storing the position.
    void zatvaranjeMinimiziranog()
    {
        KljučeviPostavki::LokacijaAVI().Spremi(QDir::tempPath());
        frmListaUputa l;
        l.showMinimized();
        // If the platform didn't minimise the window, the case would prove nothing, so it stops
        // here.
        QVERIFY(l.isMinimized());
        l.SpremiPoložajIZatvori();
        QVERIFY(!KljučeviPostavki::Položaj(QStringLiteral("Lista uputa")).lijevo.Postoji());
    }
};

// Supplies main() with a QApplication. As the class is declared in a .cpp, its meta-object code
// has to be included below it.
QTEST_MAIN(TestServis)
#include "tst_servis.moc"
