#include "core/pokretanje/DefVarijabli.h"
#include "KrajPrograma.h"
#include "MDIMal.h"
#include "PostavkeKorisnika.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"
#include "Twips.h"
#include "KorisnikSustava.h"
#include "TestBaza.h"
#include "documents/lists/VrsteDokumenata.h"
#include "rights/PravaDokumenta.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

class TestMDIMal : public TestPrograma {
    Q_OBJECT
private slots:
    void init() { KorisnikSustava::PostaviZaTest(QStringLiteral("blagajna")); }

    void izbornikIStatus()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY(!conn.isEmpty());
        DefVarijabli::ConString = conn;
        MDIMal mdi;
        // Top-level menus in their order.
        QStringList vrh;
        for (QAction *a : mdi.menuBar()->actions())
            vrh << a->text();
        QCOMPARE(vrh, (QStringList{"Dokumenti", "Brisanje", "Šifarnici", "Servis", "Prijava/Odjava", "Izmjena lozinke",
                                   "Izlaz", "Pomoć"}));
        QCOMPARE(mdi.Stavka("mnuDok(9)")->text(), QStringLiteral("Višak-manjak-popis"));
        QVERIFY(mdi.Stavka("mnuDok(7)")->isSeparator());
        QCOMPARE(mdi.Stavka("mnuIzmjenaRadneGodine")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QCOMPARE(mdi.Stavka("mnuIzmjenaFirme")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        QVERIFY(!mdi.Stavka("mnuSpremiSlikuIzBazeNaLok")->isEnabled());
        QVERIFY(mdi.Stavka("mnuExportUCSV")->isCheckable());
        QCOMPARE(mdi.Izbornik("mnuKnj")->actions().size(), 10);

        // Panels 3 to 5 end in a blank; the caption carries the firm.
        DefVarijabli::ImeOperatera = QStringLiteral("BLAGAJNA1");
        DefVarijabli::ImeServera = QStringLiteral("(local)");
        DefVarijabli::ImeBaze = QStringLiteral("dorvel");
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("UPDATE CONFIG SET NazivFirme = ? WHERE BROJPODUZECA = 1"),
                                 {QStringLiteral("Trgovina Šimić d.o.o.")}));
        mdi.podaciOFirmi.ConnString = conn;
        mdi.podaciOFirmi.BrojPoduzeća = 1;
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Operater BLAGAJNA1 do sada nema definirano nikakvo pravo. Postavite prava!"));
        mdi.OsvjeziStanje();
        QCOMPARE(mdi.Ploča(3)->text(), QStringLiteral("BLAGAJNA1 "));
        QCOMPARE(mdi.Ploča(4)->text(), QStringLiteral("(local) "));
        QCOMPARE(mdi.Ploča(5)->text(), QStringLiteral("dorvel "));
        QCOMPARE(mdi.windowTitle(), MDIMal::NaslovnaLinija() + QStringLiteral(" Firma: Trgovina Šimić d.o.o."));
        QCOMPARE(mdi.Ploča(3)->toolTip(), QStringLiteral("Trenutno prijavljeni korisnik programa"));
        QCOMPARE(mdi.Ploča(6)->objectName(), QStringLiteral("RadnaGodina"));

        // The firm choice's panel names the firm and is as wide as its text.
        QCOMPARE(mdi.Ploča(2)->text(), QStringLiteral("Firma: Trgovina Šimić d.o.o. "));
        QCOMPARE(mdi.Ploča(2)->toolTip(), QStringLiteral("Izbor firme"));
        mdi.resize(1200, 700);
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        QTRY_VERIFY(mdi.Ploča(2)->width() >= mdi.Ploča(2)->fontMetrics().horizontalAdvance(mdi.Ploča(2)->text()));
    }

    // Reset, rights and the additional rules, in that order; after a login the rights alone.
    void izborniciPoPravima_data() { TestBaza::DodajPogone(); }
    void izborniciPoPravima()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        auto pravo = [&](const QString &op, const QString &program, const QString &p, int d) {
            TestBaza::DodajPravo(conn, op, program, p, d);
        };
        MDIMal mdi;
        auto vidljiva = [&](const char *ime) { return mdi.Stavka(QString::fromUtf8(ime))->isVisible(); };

        // Nobody holds the two rights yet: everybody may set them up.
        DefVarijabli::ImeOperatera = QStringLiteral("ANA");
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Operater ANA do sada nema definirano nikakvo pravo. Postavite prava!"));
        mdi.OsvjeziStanje();
        QVERIFY(vidljiva("mnuPostPrava"));
        QVERIFY(vidljiva("mnuPodaciOFirmi"));
        QVERIFY(!vidljiva("mnuBackupDatabase"));
        QVERIFY(!vidljiva("mnuBris"));
        QVERIFY(!vidljiva("mnuDok(15)"));

        // Once someone holds them, only the holders see the items. A row of another area
        // counts for the firm data, not for the rights.
        pravo("IVO", "Orvedal", "POSTAVLJANJEPRAVA", 1);
        pravo("IVO", "Fin", "MIJENJANJEPODATAKAOFIRMI", 1);
        pravo("ANA", "Orvedal", "BRISGOD", 1);
        pravo("ANA", "Orvedal", "BACKUPPODATAKA", 1);
        mdi.OsvjeziStanje();
        QVERIFY(!vidljiva("mnuPostPrava"));
        QVERIFY(!vidljiva("mnuPodaciOFirmi"));
        QVERIFY(vidljiva("mnuBackupDatabase"));
        QVERIFY(vidljiva("mnuBris"));
        QVERIFY(vidljiva("mnuBrisanje(0)"));
        QVERIFY(!vidljiva("mnuBrisanje(1)"));

        // A system user whose name begins with "admin" sees the firm data and the server item.
        KorisnikSustava::PostaviZaTest(QStringLiteral("Administrator"));
        mdi.OsvjeziStanje();
        QVERIFY(vidljiva("mnuPodaciOFirmi"));
        QVERIFY(vidljiva("mnuUnosSQLservera"));
        // After a login only the rights apply: the item is hidden until the next refresh.
        DefVarijabli::ImeOperatera = QStringLiteral("MARA");
        pravo("MARA", "Orvedal", "BRISSKL", 1);
        mdi.PostaviIzbornikePoPravima();
        QVERIFY(!vidljiva("mnuPodaciOFirmi"));
        QVERIFY(!vidljiva("mnuBackupDatabase"));
        QVERIFY(vidljiva("mnuBris"));
        QVERIFY(!vidljiva("mnuBrisanje(0)"));
        QVERIFY(vidljiva("mnuBrisanje(1)"));
        KorisnikSustava::PostaviZaTest(QStringLiteral("blagajna"));

        // A name whose 10th character is a blank keys as the hub writes it, without the blank.
        pravo("Marija Ho", "Orvedal", "BACKUPPODATAKA", 1);
        DefVarijabli::ImeOperatera = QStringLiteral("Marija Ho Kovač");
        mdi.PostaviIzbornikePoPravima();
        QVERIFY(vidljiva("mnuBackupDatabase"));
        DefVarijabli::ImeOperatera = QStringLiteral("MARA");
        mdi.PostaviIzbornikePoPravima();

        // Closing the rights hub refreshes the menus.
        {
            SkriptiraniDijalozi hub;
            poruke.Očekuj(QStringLiteral("Još nema upisanih operatera! Prijavite novog operatera!"));
            hub.Dodaj([](QDialog &d) { return d.metaObject()->className() == QByteArray("frmMalPostavljanjePravaPrograma")
                                                   ? int(QDialog::Rejected) : -1; });
            mdi.Stavka("mnuPostPrava")->setVisible(true);
            mdi.Stavka("mnuPostPrava")->trigger();
            QVERIFY(!vidljiva("mnuBackupDatabase")); // MARA's rights again
            QCOMPARE(hub.Preostalo(), 0);
        }

        // Without the backup right the tool-bar button does nothing either.
        SkriptiraniDijalozi dijalozi; // a file dialog here would fail the test
        mdi.KlikTrake(QStringLiteral("Backup"));
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    // Every close request but "Izlaz" is refused with the message; the window stays.
    // Each click on a document item or its button opens another list of its kind in the MDI
    // area; nothing while the item or the "Dokumenti" menu is hidden or disabled.
    void dokumenti()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY(!conn.isEmpty());
        DefVarijabli::ConString = conn;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::ImeOperatera = QStringLiteral("ANA");
        for (const char *program : {"Mal.Prijemnice", "Mal.Inventure"})
            TestBaza::DodajPravo(conn, QStringLiteral("ANA"), QString::fromUtf8(program), QStringLiteral("Pristup"));
        for (const char *naslov : {"Prijemnice - kalkulacije", "Inventure"})
            PostavkeKorisnika::Spremi(QString::fromUtf8(naslov), QStringLiteral("Settings"), QStringLiteral("PostaviFilterNaPočetku"),
                                      QStringLiteral("False"));
        MDIMal mdi;
        auto naslovi = [&mdi] {
            QStringList n;
            for (const QMdiSubWindow *w : mdi.Područje()->subWindowList())
                n.append(w->widget()->windowTitle());
            return n;
        };
        mdi.Stavka(QStringLiteral("mnuDok(0)"))->trigger();
        mdi.KlikTrake(QStringLiteral("Prijem"));
        mdi.KlikTrake(QStringLiteral("Inventure"));
        QCOMPARE(naslovi(), (QStringList{"Prijemnice - kalkulacije", "Prijemnice - kalkulacije", "Inventure"}));

        mdi.Stavka(QStringLiteral("mnuDok(0)"))->setEnabled(false);
        mdi.KlikTrake(QStringLiteral("Prijem"));
        mdi.Stavka(QStringLiteral("mnuDok(0)"))->setEnabled(true);
        mdi.Stavka(QStringLiteral("mnuDokumenti"))->setVisible(false);
        mdi.KlikTrake(QStringLiteral("Prijem"));
        QCOMPARE(naslovi().size(), 3);
        mdi.Područje()->closeAllSubWindows();
    }

    // "Dokumenti" keeps its items in their order; every kind of the table stands at its place
    // with its caption, its rights class reads the rows of the kind's area, and the item opens
    // the kind's list for an operator holding access there (and for nobody else).
    void dokumentiIzTabliceVrsta_data() { TestBaza::DodajPogone(); }
    void dokumentiIzTabliceVrsta()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::ImeOperatera = QStringLiteral("ANA");
        MDIMal mdi;
        QStringList stavke;
        for (QAction *a : mdi.Izbornik(QStringLiteral("mnuDokumenti"))->actions().mid(0, 16))
            stavke << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(stavke, (QStringList{"Prijemnice-kalkulacije", "-", "Nivelacije", "Primopredajnica", "-",
                                      "Povrat robe od kupca", "Povrat robe dobavljaču", "-", "Inventure",
                                      "Višak-manjak-popis", "Otpis-kalo-rastur-lom", "-", "Trgovačka knjiga na malo",
                                      "Evidencija poreza", "-", "Prijenos u fin.knjigovodstvo"}));

        for (const VrstaDokumenta &v : VrsteDokumenata()) {
            const QByteArray vrsta = v.naslovListe.toUtf8();
            QAction *stavka = mdi.Stavka(QStringLiteral("mnuDok(%1)").arg(v.mjestoUIzborniku));
            QVERIFY2(stavka && stavka->text() == v.naslovIzbornika, vrsta);
            const std::unique_ptr<PravaDokumenta> prava = PravaDokumentaZaTip(v.tip);
            QVERIFY2(prava && prava->ImePrograma() == v.programPrava, vrsta);
            PostavkeKorisnika::Spremi(v.naslovListe, QStringLiteral("Settings"), QStringLiteral("PostaviFilterNaPočetku"),
                                      QStringLiteral("False"));
            {
                SkriptiranePoruke poruke;
                poruke.Očekuj(QStringLiteral("Nemate pravo pristupa !"));
                stavka->trigger();
                QVERIFY2(mdi.Područje()->subWindowList().isEmpty(), vrsta);
            }
            TestBaza::DodajPravo(conn, QStringLiteral("ANA"), v.programPrava, QStringLiteral("Pristup"));
            prava->PostaviConnString(conn);
            prava->Pročitaj(QStringLiteral("ANA"));
            QVERIFY2(prava->Pristup(), vrsta);
            stavka->trigger();
            QCOMPARE(mdi.Područje()->subWindowList().size(), 1);
            QCOMPARE(mdi.Područje()->subWindowList().first()->widget()->windowTitle(), v.naslovListe);
            mdi.Područje()->closeAllSubWindows();
        }
    }

    void zatvaranjeOdbijeno()
    {
        MDIMal mdi;
        mdi.show();
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Koristite opciju 'Izlaz' u meniju ili 'Izlaz' na traci sa alatima za završetak programa!"));
        QVERIFY(!mdi.close());
        QVERIFY(mdi.isVisible());
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Informacija);
    }

    void trakaSaAlatima()
    {
        const QString app = QStringLiteral("Orvedal 27"), s = QStringLiteral("Settings");
        {
            // Nothing stored: every band shown, each on its own row.
            MDIMal mdi;
            mdi.UčitajPostavkeTrake();
            QCOMPARE(mdi.Trake().size(), 6);
            for (int n = 1; n <= 6; ++n) {
                QVERIFY(!mdi.Trake()[n - 1]->isHidden());
                QCOMPARE(n == 1 || mdi.toolBarBreak(mdi.Trake()[n - 1]), true);
            }
            QCOMPARE(mdi.Traka("tbServis")->actions().size(), 4);
            QCOMPARE(mdi.Traka("tbDokumenti")->actions().value(5)->objectName(), QStringLiteral("TrgKnj"));
        }
        PostavkeKorisnika::Spremi(app, s, "Visible3", "False");
        PostavkeKorisnika::Spremi(app, s, "NewRow2", "False");
        PostavkeKorisnika::Spremi(app, s, "Width2", "abc");
        PostavkeKorisnika::Spremi(app, s, "Width4", "6000");
        MDIMal mdi;
        const int širina2 = mdi.Trake()[1]->minimumWidth();
        mdi.UčitajPostavkeTrake();
        QVERIFY(mdi.Trake()[2]->isHidden());
        QVERIFY(!mdi.toolBarBreak(mdi.Trake()[1]));
        QCOMPARE(mdi.Trake()[1]->minimumWidth(), širina2); // not a number: unchanged
        QCOMPARE(mdi.Trake()[3]->minimumWidth(), Twips::UPiksele(6000, &mdi));

        // "Izlaz" writes all 18 values and ends the program through the one end routine.
        PostavkeKorisnika::Obriši(app, s, "Width4");
        mdi.Stavka("mnuBackupDatabase")->setVisible(false); // no backup reminder here
        bool završeno = false;
        try {
            mdi.Izlaz();
        } catch (const KrajPrograma::Iznimka &) {
            završeno = true;
        }
        QVERIFY(završeno);
        QCOMPARE(PostavkeKorisnika::Imena(app, s).size(), 18);
        QCOMPARE(PostavkeKorisnika::Pročitaj(app, s, "visible3"), QStringLiteral("False"));
        QCOMPARE(PostavkeKorisnika::Pročitaj(app, s, "NewRow2"), QStringLiteral("False"));
        QVERIFY(PostavkeKorisnika::Postoji(app, s, "Width4"));
    }
};

QTEST_MAIN(TestMDIMal)
#include "tst_mdimal.moc"
