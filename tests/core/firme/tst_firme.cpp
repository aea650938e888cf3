// The firm window, the firm command and the copy of a chart of accounts, on both engines.
#include "core/pokretanje/DefVarijabli.h"
#include "core/firme/FirmeUBazi.h"
#include "core/firme/IzmjenaFirme.h"
#include "KrajPrograma.h"
#include "RadSaBazom.h"
#include "RegistarProzora.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/firme/cPodaciOFirmi.h"
#include "core/firme/cPravaPoduzeca.h"
#include "core/firme/frmDodjelaPoduzeca.h"
#include "core/firme/frmPodaciOFirmi.h"
#include "core/firme/frmUpisIzmjenaFirme.h"

#include <QAction>
#include "Twips.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Firm 1 exists in every new database; the others are added.
void Firme(const QString &conn, const QList<std::pair<int, QString>> &firme)
{
    for (const auto &[broj, naziv] : firme) {
        // Number 1 is already taken in a new database, so its row is renamed instead of inserted.
        // Firm 1 can therefore be passed again later to change its name, while another number can
        // be inserted only once.
        if (broj == 1)
            TestBaza::Izvrši(conn, QStringLiteral("UPDATE CONFIG SET NazivFirme = ? WHERE BROJPODUZECA = 1"), {naziv});
        else
            TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO CONFIG (BROJPODUZECA, NazivFirme) VALUES (?, ?)"), {broj, naziv});
    }
}

// The texts are returned in display order with their leading blanks and markers, so a comparison
// covers the sorting and the exact format of the rows.
QStringList Stavke(const QListWidget *lista)
{
    QStringList rez;
    for (int i = 0; i < lista->count(); ++i)
        rez << lista->item(i)->text();
    return rez;
}

// Reads the firm numbers back out of the row texts with the window's own parser. Tests that care
// only about which firms are listed stay independent of names and markers.
QList<int> Brojevi(const QListWidget *lista)
{
    QList<int> rez;
    for (int i = 0; i < lista->count(); ++i)
        rez << frmUpisIzmjenaFirme::BrojIzStavke(lista->item(i)->text());
    return rez;
}

// Finds the row by firm number, since the row index depends on the search and on deleted firms. A
// failed QVERIFY2 returns only from this helper: the test is marked as failed, but its caller
// carries on with the previous selection.
void Odaberi(frmUpisIzmjenaFirme &f, int broj)
{
    const QList<int> brojevi = Brojevi(f.lstFirme);
    QVERIFY2(brojevi.contains(broj), qPrintable(QString::number(broj)));
    f.lstFirme->setCurrentRow(int(brojevi.indexOf(broj)));
}

// Input boxes answered from a queue, with what each one proposed.
struct Unosi {
    struct Upit {
        QString upit, naslov, prijedlog;
    };
    // Questions are kept in the order they were asked, so viđeni.value(1) is the second input box.
    // Answers are taken from the front of odgovori and are used up.
    QList<Upit> viđeni;
    QStringList odgovori;
    Unosi()
    {
        // The handler captures this, so the object has to outlive any input box that may open.
        // Tests create it before the window for that reason.
        Poruke::PostaviObrađivačUnosa([this](const QString &u, const QString &n, const QString &p) {
            viđeni.append({u, n, p});
            // With no answer queued the box returns a null string, the same value the tests queue
            // to stand for Cancel.
            return odgovori.isEmpty() ? QString() : odgovori.takeFirst();
        });
    }
    // Takes the handler out again; otherwise a later input box would call into a destroyed object.
    ~Unosi() { Poruke::PostaviObrađivačUnosa(nullptr); }
};

// The leading blank belongs to the marker, because it is appended directly to the row text in the
// expected values.
const QString MarkerBezPrava = QStringLiteral(" ***Nema pravo rada!!!");

} // namespace

// Qt Test runs a private slot as a test, and first calls the slot of the same name ending in
// _data, whose rows make the test repeat. Most checks drive a real window through its public
// widgets and methods, while messages, input boxes and nested dialogs are answered from queues. An
// answer must therefore be queued before the call that needs it.
class TestFirme : public TestPrograma {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The rights are stored for Ana and the charts of
    // accounts for 2026, so tests depend on both values; a test that changes the operator doesn't
    // affect the next one.
    void init()
    {
        DefVarijabli::GodinaKnj = 2026;
        DefVarijabli::ImeOperatera = QStringLiteral("Ana");
    }

    // With another window open the command only lists every caption, the main window's
    // included; once it is closed the firm window opens, and afterwards the main window's
    // firm data and caption follow the chosen firm.
    void naredbaSOtvorenimProzorima_data() { TestBaza::DodajPogone(); }
    void naredbaSOtvorenimProzorima()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Firme(conn, {{1, QStringLiteral("Prva")}, {2, QStringLiteral("Druga")}});
        QMainWindow glavni;
        glavni.setWindowTitle(QStringLiteral("Orvedal Firma: Prva"));
        RegistarProzora::Dodaj(&glavni);
        // Created on the heap because the test closes it halfway by deleting it. The other two
        // windows live on the stack and are taken out of the register by hand.
        auto *lista = new QWidget;
        lista->setWindowTitle(QStringLiteral("Prijemnice-kalkulacije"));
        RegistarProzora::Dodaj(lista);
        QWidget skriveni;
        skriveni.setWindowTitle(QStringLiteral("Nivelacije"));
        // None of the three windows is ever shown, yet the message lists them all. Being
        // registered is what counts, and the captions appear in the order of registration.
        RegistarProzora::Dodaj(&skriveni);

        cPodaciOFirmi podaci;
        podaci.ConnString = conn;
        int osvježeno = 0;
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        poruke.Očekuj(QStringLiteral("Izbor/Izmjena/upis firme za koju se vodi knjigovodstvo moguća kada se zatvore sve otvorene "
                                     "forme za upis podataka. Zatvorite ih ako želite izabrati drugu firmu! \n\n"
                                     "Otvoreni prozori su: \nOrvedal Firma: Prva\nPrijemnice-kalkulacije\nNivelacije\n"));
        // No dialog is scripted at this point. The command has to return false before it opens the
        // firm window, and the refresh callback must not run.
        QVERIFY(!OpćeProcedure::IzmjenaFirme(&glavni, true, podaci, [&] { ++osvježeno; }));
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Informacija);
        QCOMPARE(osvježeno, 0);

        // Deleting the window is enough to take it off the register; the check of Prozori() at the
        // end would otherwise find it.
        delete lista;
        RegistarProzora::Ukloni(&skriveni);
        // The handler stands in for the operator while the modal window is open. The cast to a
        // reference throws if a different dialog turns up, so a wrong window can't pass unnoticed.
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmUpisIzmjenaFirme &>(d);
            // QCOMPARE leaves its function with a plain return, which doesn't compile in a lambda
            // that returns int. The checks sit in an inner lambda without a result, and the outer
            // one returns the dialog's result afterwards.
            [&] {
                QCOMPARE(f.windowTitle(), QStringLiteral("Upis/Izmjena/Izbor firme"));
                QCOMPARE(Stavke(f.lstFirme), (QStringList{QStringLiteral(" 1 - Prva"), QStringLiteral(" 2 - Druga")}));
                QCOMPARE(f.lstFirme->currentRow(), 0);
                Odaberi(f, 2);
                f.cmdSpremi->click();
            }();
            return f.result();
        });
        QVERIFY(OpćeProcedure::IzmjenaFirme(&glavni, true, podaci, [&] { ++osvježeno; }));
        // The choice has to arrive in two places: the shared DefVarijabli values and the podaci
        // object passed in by the main window. The refresh callback runs once, after the firm has
        // been chosen.
        QCOMPARE(DefVarijabli::BrojPoduzeća, qint16(2));
        QCOMPARE(podaci.BrojPoduzeća, qint16(2));
        QCOMPARE(podaci.NazivFirme, QStringLiteral("Druga"));
        QCOMPARE(DefVarijabli::NazivFirme, QStringLiteral("Druga"));
        QCOMPARE(osvježeno, 1);
        // The firm window is gone with its command.
        QCOMPARE(RegistarProzora::Prozori(), QList<QWidget *>{&glavni});
        // glavni is a local object, so it leaves the register before it is destroyed.
        RegistarProzora::Ukloni(&glavni);
    }

    // The search matches without regard to case, Croatian letters included, with apostrophes,
    // percent signs and underscores taken as they are typed.
    void trazenje_data() { TestBaza::DodajPogone(); }
    void trazenje()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        SkriptiranePoruke poruke;
        {
            // A firm whose name is still to be entered is listed too.
            frmUpisIzmjenaFirme f;
            QCOMPARE(Stavke(f.lstFirme), QStringList{QStringLiteral(" 1 - ")});
        }
        // The names are chosen in pairs that a careless search would mix up. Ana_Bel and Anabel
        // differ by the underscore and by case, and ČOKOLADA and Čokoladnica differ in the case of
        // a Croatian letter.
        Firme(conn, {{1, QStringLiteral("Orvedal d.o.o.")}, {2, QStringLiteral("Pekara O'Brien")},
                     {3, QStringLiteral("ČOKOLADA d.d.")}, {4, QStringLiteral("Čokoladnica Šimić")},
                     {5, QStringLiteral("100% Bio")}, {6, QStringLiteral("Ana_Bel")}, {7, QStringLiteral("Anabel")}});
        frmUpisIzmjenaFirme f;
        QCOMPARE(Brojevi(f.lstFirme), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(f.lstFirme->item(1)->text(), QStringLiteral(" 2 - Pekara O'Brien"));
        // The current firm is 1, and its row is selected as soon as the window is built.
        QCOMPARE(f.lstFirme->selectedItems().value(0), f.lstFirme->item(0));

        // As SQL wildcards, "%" and "_" would match all seven firms instead of one. Blanks around
        // the text are dropped, so "  pekara " still finds firm 2. The null text at the end must
        // bring back the full list.
        const QList<std::pair<QString, QList<int>>> slučajevi = {
            {QStringLiteral("o'b"), {2}},          {QStringLiteral("O'BRIEN"), {2}},   {QStringLiteral("'"), {2}},
            {QStringLiteral("čoko"), {3, 4}},      {QStringLiteral("ŠIMIĆ"), {4}},     {QStringLiteral("%"), {5}},
            {QStringLiteral("_"), {6}},            {QStringLiteral("  pekara "), {2}}, {QStringLiteral("xyz"), {}},
            {QStringLiteral("Ana"), {6, 7}},       {QString(), {1, 2, 3, 4, 5, 6, 7}},
        };
        for (const auto &[tekst, očekivano] : slučajevi) {
            // Setting the text is enough to start the search; no button is pressed. Neighbouring
            // cases must differ, because QLineEdit reports a change only when the text really
            // changes.
            f.txtNazivFirme->setText(tekst);
            QVERIFY2(Brojevi(f.lstFirme) == očekivano, qPrintable(tekst));
        }
        // The case "xyz" emptied the list without a message. An empty result counts as worth
        // reporting only when nothing was searched for.
        QVERIFY(poruke.Prikazane().isEmpty());

        // The current firm not among the results: nothing is selected.
        f.txtNazivFirme->setText(QStringLiteral("pekara"));
        QVERIFY(f.lstFirme->selectedItems().isEmpty());

        // No firm at all, nothing searched for: the operator is told.
        TestBaza::Izvrši(conn, QStringLiteral("DELETE FROM CONFIG"));
        f.txtNazivFirme->setText(QStringLiteral("nema"));
        // The message must be queued before clear(), since clearing the field runs the search at
        // once. The search for "nema" just before it also finds nothing but is expected to stay
        // silent.
        poruke.Očekuj(QStringLiteral("Ne postoje firme (poduzeća) za koja se vodi knjigovodstvo ili operater nema pravo da radi ni "
                                     "sa jednim poduzećem!\nKontaktirajte administratora za postavljanje prava!"));
        f.txtNazivFirme->clear();
        QCOMPARE(f.lstFirme->count(), 0);
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // The firm rows without the window: read by number with their names, a taken number and a
    // firm that other rows refer to refused with the database's kind of error.
    void firmeUBazi_data() { TestBaza::DodajPogone(); }
    void firmeUBazi()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Firme(conn, {{1, QStringLiteral("Prva")}, {3, QStringLiteral("Čokolada")}});
        // Number 2 is added after 3 but must come back between 1 and 3, which shows that the rows
        // are ordered by number and not by time of entry.
        QVERIFY(FirmeUBazi::Dodaj(2, QStringLiteral("Nova firma")));
        // The result can be empty as a whole when reading fails, which is different from a list
        // without firms. It is tested before it is dereferenced.
        auto firme = FirmeUBazi::Pročitaj(QString());
        QVERIFY(firme);
        QCOMPARE(firme->size(), 3);
        QCOMPARE(firme->at(1).broj, qint16(2));
        QCOMPARE(firme->at(2).naziv, QStringLiteral("Čokolada"));
        firme = FirmeUBazi::Pročitaj(QStringLiteral("ČOK"));
        QVERIFY(firme && firme->size() == 1 && firme->first().broj == 3);

        cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
        QVERIFY(!FirmeUBazi::Dodaj(2, QStringLiteral("Opet")));
        // The kind of error is read from the shared database object right after the refused call,
        // before another operation can replace it.
        QCOMPARE(baza.Vrsta(), cRadSaBazom::VrstaGreške::Duplikat);
        // One goods receipt for firm 3 is enough to make its deletion fail, while firm 2 has no
        // such rows and can be deleted.
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem) VALUES (3, 2026, 5, 1)"));
        QVERIFY(!FirmeUBazi::Obriši(3));
        QCOMPARE(baza.Vrsta(), cRadSaBazom::VrstaGreške::UVezi);
        QVERIFY(FirmeUBazi::Obriši(2));
        QCOMPARE(FirmeUBazi::Pročitaj(QString())->size(), 2);
    }

    // Nova proposes the highest listed number plus 1; a number that is taken comes back as the
    // database's error; anything that is no firm number does nothing at all.
    void nova_data() { TestBaza::DodajPogone(); }
    void nova()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        for (int i = 1; i <= 9; ++i)
            Firme(conn, {{i, QStringLiteral("Firma %1").arg(i)}});
        SkriptiranePoruke poruke;
        Unosi unosi;
        frmUpisIzmjenaFirme f;
        // Narrowing the list to firm 3 makes the proposal 4, although firms up to 9 exist. This
        // separates the highest listed number from the highest stored one, and leads to a number
        // that is already taken.
        f.txtNazivFirme->setText(QStringLiteral("firma 3"));
        QCOMPARE(Brojevi(f.lstFirme), QList<int>{3});

        unosi.odgovori << QStringLiteral("4");
        poruke.Odgovori();
        f.cmdNova->click();
        QCOMPARE(unosi.viđeni.value(0).upit, QStringLiteral("Upišite broj firme koju želite upisati:"));
        QCOMPARE(unosi.viđeni.value(0).naslov, QStringLiteral("Upis broja nove firme"));
        QCOMPARE(unosi.viđeni.value(0).prijedlog, QStringLiteral("4"));
        // Only the beginning with the error number is compared, because the database's own wording
        // follows it.
        QVERIFY2(poruke.Tekstovi().value(0).startsWith(QStringLiteral("Desila se greška: \n%1 ").arg(cRadSaBazom::GreškaDuplikat)),
                 qPrintable(poruke.Tekstovi().value(0)));
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT COUNT(*) FROM CONFIG")).toInt(), 9);

        // Firm numbers have to fit a qint16 and be at least 1. 40000 is over the limit of 32767;
        // 0.4 rounds to 0 and 32767.6 rounds to 32768, so both fall outside only after rounding.
        // The null string is a cancelled box.
        const QStringList odbijeni = {QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("40000"), QStringLiteral("riječ"),
                                      QString(), QStringLiteral("0.4"), QStringLiteral("32767.6")};
        for (const QString &odgovor : odbijeni) {
            unosi.odgovori << odgovor;
            f.Nova();
        }
        // The one message is still the duplicate error from before, so the refused answers
        // produced none.
        QCOMPARE(poruke.Prikazane().size(), 1);
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT COUNT(*) FROM CONFIG")).toInt(), 9);

        // Half rounds to even; the new firm is neither chosen nor selected.
        f.txtNazivFirme->clear();
        // The blanks are trimmed and 12.5 becomes 12; rounding halves upwards would have given 13.
        // With the search cleared the highest listed number is 9, so the proposal is 10.
        unosi.odgovori << QStringLiteral(" 12.5 ");
        f.Nova();
        QCOMPARE(unosi.viđeni.last().prijedlog, QStringLiteral("10"));
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT NazivFirme FROM CONFIG WHERE BROJPODUZECA = 12")).toString(),
                 QStringLiteral("Nova firma - potrebno upisati podatke"));
        QCOMPARE(Brojevi(f.lstFirme).last(), 12);
        // The list has been reloaded to show firm 12, but the selection stays on the current firm.
        QCOMPARE(f.lstFirme->selectedItems().value(0), f.lstFirme->item(0));
        QCOMPARE(DefVarijabli::BrojPoduzeća, qint16(1));
    }

    // Whole names: each column is as wide as the longest entry, the no-right marker included;
    // short names keep the designed width of the list.
    void cijeliNazivi_data() { TestBaza::DodajPogone(); }
    void cijeliNazivi()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Firme(conn, {{1, QStringLiteral("Prva")}, {2, QStringLiteral("Druga")}});
        SkriptiranePoruke poruke;
        {
            frmUpisIzmjenaFirme f;
            f.show();
            // The width is measured only after the window is on screen, because layouts give
            // widgets their final size when the window is shown.
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QCOMPARE(f.lstFirme->width(), Twips::UPiksele(7200, &f));
        }
        const QString dugo = QStringLiteral("Trgovačko društvo Šimić i sinovi, podružnica Đakovo");
        // The name has 51 characters and is cut to 50, both here and in the expected row text
        // below.
        Firme(conn, {{1, dugo.left(50)}, {3, QStringLiteral("Treća")}});
        cPravaPoduzeća prava;
        prava.ConnString = conn;
        // Ana gets firm 2 only, so firms 1 and 3 carry the marker. The longest name then also has
        // the longest ending, which is the widest row this list has to fit.
        QVERIFY(prava.SpremiPoduzeća(QStringLiteral("Ana"), {2}));
        frmUpisIzmjenaFirme f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.lstFirme->item(0)->text(), QStringLiteral(" 1 - ") + dugo.left(50) + MarkerBezPrava);
        for (int i = 0; i < f.lstFirme->count(); ++i) {
            QListWidgetItem *stavka = f.lstFirme->item(i);
            // QTRY_VERIFY2 repeats the check for a while, since the item rectangles may settle
            // only after further events have been processed.
            QTRY_VERIFY2(f.lstFirme->visualItemRect(stavka).width()
                             >= f.lstFirme->fontMetrics().horizontalAdvance(stavka->text()),
                         qPrintable(stavka->text()));
        }
        QVERIFY(f.lstFirme->width() > Twips::UPiksele(7200, &f));
    }

    // Postavi: a firm must be selected and allowed; then it becomes current and the window closes.
    void postavi_data() { TestBaza::DodajPogone(); }
    void postavi()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Firme(conn, {{1, QStringLiteral("Prva")}, {2, QStringLiteral("Druga")}, {3, QStringLiteral("Treća")}});
        cPravaPoduzeća prava;
        prava.ConnString = conn;
        // Once firms are assigned to an operator, the ones left out are marked. Tests that store
        // no assignment see the same firms without a marker.
        QVERIFY(prava.SpremiPoduzeća(QStringLiteral("Ana"), {1, 2}));

        SkriptiranePoruke poruke;
        frmUpisIzmjenaFirme f;
        QSignalSpy zatvoren(&f, &QDialog::finished);
        QCOMPARE(f.lstFirme->item(2)->text(), QStringLiteral(" 3 - Treća") + MarkerBezPrava);

        // clearSelection() removes the selection but leaves the current row in place. Postavi must
        // therefore look at what is selected, or it would accept a firm the operator can't see as
        // chosen.
        f.lstFirme->clearSelection();
        poruke.Očekuj(QStringLiteral("Morate izabrati firmu ! "));
        f.Postavi();
        Odaberi(f, 3);
        // The message quotes the whole row text, including its leading blank and the marker, hence
        // the two blanks after the colon.
        poruke.Očekuj(QStringLiteral("Operater: Ana nema pravo da radi sa firmom/poduzećem:  3 - Treća") + MarkerBezPrava
                      + QStringLiteral("! Moraju se postaviti prava!"));
        f.cmdSpremi->click();
        QCOMPARE(poruke.Prikazane().value(1).ikona, Poruke::Ikona::Upozorenje);
        // Both refusals leave the window open and the current firm unchanged, whether Postavi is
        // called directly or through its button.
        QCOMPARE(zatvoren.count(), 0);
        QCOMPARE(DefVarijabli::BrojPoduzeća, qint16(1));

        // A double-click on the list is no command of the window.
        Odaberi(f, 2);
        // The signal is emitted by hand, so the check doesn't depend on mouse positions. Firm 2 is
        // allowed, so a connected handler would have closed the window here.
        emit f.lstFirme->itemDoubleClicked(f.lstFirme->currentItem());
        QCOMPARE(zatvoren.count(), 0);
        QCOMPARE(DefVarijabli::BrojPoduzeća, qint16(1));
        f.Postavi();
        QCOMPARE(zatvoren.count(), 1);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(DefVarijabli::BrojPoduzeća, qint16(2));
        QVERIFY(!f.IzišaoSaPrekidom);
    }

    // Prekid and Esc leave the current firm as it was; without a current firm they ask whether
    // to end the program, and only a Yes ends it.
    void prekid_data() { TestBaza::DodajPogone(); }
    void prekid()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Firme(conn, {{1, QStringLiteral("Prva")}});
        SkriptiranePoruke poruke;
        {
            frmUpisIzmjenaFirme f;
            QSignalSpy zatvoren(&f, &QDialog::finished);
            // QDialog turns Esc into reject(), so this goes the same way as closing the window.
            // With firm 1 current no question is asked.
            QTest::keyClick(&f, Qt::Key_Escape);
            QCOMPARE(zatvoren.count(), 1);
            QVERIFY(f.IzišaoSaPrekidom);
            QCOMPARE(DefVarijabli::BrojPoduzeća, qint16(1));
        }
        // 0 stands for no current firm, and it is what turns leaving the window into a question
        // about ending the program.
        DefVarijabli::BrojPoduzeća = 0;
        frmUpisIzmjenaFirme f;
        QSignalSpy zatvoren(&f, &QDialog::finished);
        const QString pitanje = QStringLiteral("Niste odabrali nijedno poduzeće,a želite izići iz ovog dijela programa. U ovom "
                                               "slučaju ćete napustiti program. Želite li prekinuti sa radom?");
        poruke.Očekuj(pitanje, Poruke::Odgovor::Ne);
        f.cmdPrekid->click();
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Pitanje);
        poruke.Očekuj(pitanje, Poruke::Odgovor::Ne);
        // After a No the window must stay open and IzišaoSaPrekidom must stay false, for the
        // button as well as for reject().
        f.reject();
        QCOMPARE(zatvoren.count(), 0);
        QVERIFY(!f.IzišaoSaPrekidom);
        poruke.Očekuj(pitanje, Poruke::Odgovor::Da);
        // A Yes ends the program by throwing. Prekid is called directly here, because Qt doesn't
        // support exceptions that pass through a signal, as they would after a click.
        QVERIFY_THROWS_EXCEPTION(KrajPrograma::Iznimka, f.Prekid());
    }

    // Brisanje deletes only after a Yes; the current firm and a firm with documents stay.
    void brisanje_data() { TestBaza::DodajPogone(); }
    void brisanje()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Firme(conn, {{1, QStringLiteral("Prva")}, {2, QStringLiteral("Druga")}, {3, QStringLiteral("Treća")}});
        // This document ties firm 2 to other data, so the database refuses to delete it even after
        // a Yes.
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem) VALUES (2, 2026, 5, 1)"));
        SkriptiranePoruke poruke;
        frmUpisIzmjenaFirme f;

        Odaberi(f, 1);
        // The current firm is refused before the question, so this is the only message queued for
        // it.
        poruke.Očekuj(QStringLiteral("Firma sa kojom se trenutno radi ne može se izbrisati! Prvo postavite drugu firmu."));
        f.Brisanje();

        Odaberi(f, 2);
        poruke.Očekuj(QStringLiteral("Želite li zaista izbrisati firmu  2 - Druga ? Pažljivo!"), Poruke::Odgovor::Da);
        // The second message comes from the database after the Yes. The order of the two queued
        // messages is the order in which they must appear.
        poruke.Očekuj(QStringLiteral("Desila se greška: \n%1 Nije moguće obrisati podatak,jer je u vezi sa drugim podacima!")
                          .arg(cRadSaBazom::GreškaUVezi));
        f.cmdBrisanje->click();
        QCOMPARE(poruke.Prikazane().value(1).zadani, Poruke::Odgovor::Da);

        Odaberi(f, 3);
        poruke.Očekuj(QStringLiteral("Želite li zaista izbrisati firmu  3 - Treća ? Pažljivo!"), Poruke::Odgovor::Ne);
        f.Brisanje();
        QCOMPARE(Brojevi(f.lstFirme), (QList<int>{1, 2, 3}));
        // Firm 3 is selected again so that the deletion doesn't depend on what the list does with
        // its selection after a No.
        Odaberi(f, 3);
        poruke.Odgovori(Poruke::Odgovor::Da);
        f.Brisanje();
        QCOMPARE(Brojevi(f.lstFirme), (QList<int>{1, 2}));
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT COUNT(*) FROM CONFIG")).toInt(), 2);
        // Deleting another firm doesn't touch the current one.
        QCOMPARE(DefVarijabli::BrojPoduzeća, qint16(1));
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // Prikaži: no access refuses; the buttons follow the operator's rights; the firm-rights
    // button is open to everybody while nobody may change firm data.
    void prikaziPoPravima_data() { TestBaza::DodajPogone(); }
    void prikaziPoPravima()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Firme(conn, {{1, QStringLiteral("Prva")}});
        cPravaPoduzeća prava;
        prava.ConnString = conn;
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        // One entry for each opened window, in the order Nova, Izmjena, Brisanje, PostaviPrava.
        // The buttons can only be read while the window is open, so the dialog handler records
        // them and the comparison waits until the end.
        QList<std::array<bool, 4>> stanja;
        auto zapamti = [&](QDialog &d) {
            auto &f = dynamic_cast<frmUpisIzmjenaFirme &>(d);
            stanja.append({f.cmdNova->isEnabled(), f.cmdIzmjena->isEnabled(), f.cmdBrisanje->isEnabled(),
                           f.cmdPostaviPrava->isEnabled()});
            // Rejected closes the window without choosing a firm, so the four openings don't
            // influence each other.
            return int(QDialog::Rejected);
        };

        dijalozi.Dodaj(zapamti);
        // With no rights stored at all, the window opens and all four buttons are enabled.
        QVERIFY(frmUpisIzmjenaFirme().Prikaži(1, false));
        // These four flags leave Izmjena enabled and switch off Nova and Brisanje. The firm-rights
        // button stays on.
        QVERIFY(prava.SpremiPrava(QStringLiteral("Ana"), {true, false, true, false}));
        dijalozi.Dodaj(zapamti);
        QVERIFY(frmUpisIzmjenaFirme().Prikaži(1, false));
        // The right goes to Ivo and Ana's own rights stay the same, yet her firm-rights button
        // goes off: somebody now holds the right to change firm data. Passing true in the last
        // opening switches the button on again.
        TestBaza::DodajPravo(conn, QStringLiteral("Ivo"), QStringLiteral("Financije"), QStringLiteral("MijenjanjePodatakaOFirmi"));
        dijalozi.Dodaj(zapamti);
        QVERIFY(frmUpisIzmjenaFirme().Prikaži(1, false));
        dijalozi.Dodaj(zapamti);
        QVERIFY(frmUpisIzmjenaFirme().Prikaži(1, true));
        QCOMPARE(stanja, (QList<std::array<bool, 4>>{
                             {true, true, true, true}, {false, true, false, true}, {false, true, false, false}, {false, true, false, true}}));

        DefVarijabli::ImeOperatera = QStringLiteral("Bojan");
        poruke.Očekuj(QStringLiteral("Nemate pravo pristupa!"));
        // Bojan has no rights of his own while others do, so he is refused, even with true as the
        // second argument. No window is scripted for him.
        QVERIFY(!frmUpisIzmjenaFirme().Prikaži(1, true));
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Upozorenje);
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    // Izmjena opens the selected firm's data, makes it current and shows the new name after;
    // the firm-rights button grants the operator's firms and the markers follow.
    void izmjenaIPravaNaFirme_data() { TestBaza::DodajPogone(); }
    void izmjenaIPravaNaFirme()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Firme(conn, {{1, QStringLiteral("Prva")}, {2, QStringLiteral("Druga")}, {3, QStringLiteral("Treća")}});
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        frmUpisIzmjenaFirme f;
        QSignalSpy zatvoren(&f, &QDialog::finished);

        // The handler is queued before the click, because the click doesn't return until the
        // nested dialog has closed.
        dijalozi.Dodaj([&](QDialog &d) {
            auto &p = dynamic_cast<frmPodaciOFirmi &>(d);
            [&] {
                QCOMPARE(p.txtNazivFirme->text(), QStringLiteral("Druga"));
                p.txtNazivFirme->setText(QStringLiteral("Druga d.d."));
                p.Spremi();
            }();
            return p.result();
        });
        Odaberi(f, 2);
        f.cmdIzmjena->click();
        // Izmjena makes the edited firm current without closing the firm window, unlike Postavi.
        // The zatvoren count below stays at 0 for that reason.
        QCOMPARE(DefVarijabli::BrojPoduzeća, qint16(2));
        QCOMPARE(DefVarijabli::NazivFirme, QStringLiteral("Druga d.d."));
        QCOMPARE(f.lstFirme->selectedItems().value(0)->text(), QStringLiteral(" 2 - Druga d.d."));
        QCOMPARE(zatvoren.count(), 0);

        dijalozi.Dodaj([&](QDialog &d) {
            auto &p = dynamic_cast<frmDodjelaPoduzeca &>(d);
            [&] {
                QCOMPARE(p.windowTitle(), QStringLiteral("Definiranje sa kojim poduzećima operater može raditi"));
                // Only firm 2 is ticked, so saving leaves Ana without the right to firms 1 and 3.
                p.Označi(2, true);
                p.Spremi();
            }();
            return p.result();
        });
        f.cmdPostaviPrava->click();
        // The markers are there without reopening the window, so the list is reloaded when the
        // rights dialog returns.
        QCOMPARE(Stavke(f.lstFirme), (QStringList{QStringLiteral(" 1 - Prva") + MarkerBezPrava, QStringLiteral(" 2 - Druga d.d."),
                                                  QStringLiteral(" 3 - Treća") + MarkerBezPrava}));
        // Izmjena of a firm the operator may not use is refused before anything opens.
        Odaberi(f, 3);
        // Any refusal text is accepted here. What matters is that firm 2 stays current and that no
        // dialog is asked for.
        poruke.Odgovori();
        f.Izmjena();
        QCOMPARE(DefVarijabli::BrojPoduzeća, qint16(2));
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    // The chart copy: the current firm as source asks again, a source without accounts ends,
    // the copy counts what it inserted and leaves the accounts the firm has; a second run copies 0.
    void prepisKontnogPlana_data() { TestBaza::DodajPogone(); }
    void prepisKontnogPlana()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Firme(conn, {{1, QStringLiteral("Prva")}, {2, QStringLiteral("Druga")}});
        // SifKonta1 and SifKonta2 are the translation accounts, which are copied only on request.
        // They are passed as parameters so that rows with and without them can be made.
        const QString konto = QStringLiteral("INSERT INTO KONTO (BROJPODUZECA, GODINAKNJ, SIFKONTA, NAZIVKONTA, BILANS, ANALIT, AOP, "
                                             "SifKonta1, SifKonta2) VALUES (?, ?, ?, ?, 'B', 'D', '001', ?, ?)");
        TestBaza::Izvrši(conn, konto, {2, 2026, QStringLiteral("1000"), QStringLiteral("Žiro-račun"), QStringLiteral("T1000"), QStringLiteral("U1000")});
        TestBaza::Izvrši(conn, konto, {2, 2026, QStringLiteral("1200"), QStringLiteral("Kupci"), QStringLiteral("T1200"), QStringLiteral("U1200")});
        TestBaza::Izvrši(conn, konto, {2, 2026, QStringLiteral("2200"), QStringLiteral("Dobavljači"), QStringLiteral("T2200"), QStringLiteral("U2200")});
        // An account of the previous year, which must be left behind because the copy works on
        // GodinaKnj, here 2026.
        TestBaza::Izvrši(conn, konto, {2, 2025, QStringLiteral("9999"), QStringLiteral("Prošla godina"), QVariant(), QVariant()});
        // Firm 1 already has account 1000 under its own name. Of the source's three accounts for
        // 2026, two remain to be inserted.
        TestBaza::Izvrši(conn, konto, {1, 2026, QStringLiteral("1000"), QStringLiteral("Naš žiro-račun"), QVariant(), QVariant()});

        SkriptiranePoruke poruke;
        Unosi unosi;
        // Firm 2 is current while firm 1 is selected in the list. The selected firm is the target
        // of the copy and becomes the current one on the way.
        DefVarijabli::BrojPoduzeća = 2;
        frmUpisIzmjenaFirme f;
        Odaberi(f, 1);

        // The first answer names the target itself, so the question is repeated; the second names
        // a firm without accounts, which ends the command. One trigger therefore uses up both
        // answers.
        unosi.odgovori << QStringLiteral("1") << QStringLiteral("7");
        poruke.Očekuj(QStringLiteral("Isti broj firme odakle se prebacuje i gdje se prebacuje kontni plan: 1. Ponovite!"));
        poruke.Očekuj(QStringLiteral("Nije pronađen ni jedan zapis u kontnom planu za firmu :7"));
        f.mnuPrepK->trigger();
        QCOMPARE(DefVarijabli::BrojPoduzeća, qint16(1));
        QCOMPARE(poruke.Prikazane().value(0).naslov, QStringLiteral("Isti broj firme"));
        QCOMPARE(unosi.viđeni.size(), 2);
        QCOMPARE(unosi.viđeni.value(1).upit, QStringLiteral("Upišite broj firme iz koje želite kreirati kontni plan:"));
        QCOMPARE(unosi.viđeni.value(1).naslov, QStringLiteral("Upis broja firme iz koje se prebacuje kontni plan"));
        QCOMPARE(unosi.viđeni.value(1).prijedlog, QStringLiteral("1"));

        // The text has two blanks after the target number and must match exactly.
        const QString pitanje = QStringLiteral("Želite li zaista kreirati kontni plan za poduzeće: 1  na temelju kontnog plana iz "
                                               "poduzeca: 2 ?");
        const QString translacijska = QStringLiteral("Želite li prepis i translacijskih konta?");
        // No to the question: nothing copied.
        unosi.odgovori << QStringLiteral("2");
        poruke.Očekuj(pitanje, Poruke::Odgovor::Ne);
        f.PrepisKontnogPlana();
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT COUNT(*) FROM KONTO WHERE BROJPODUZECA = 1")).toInt(), 1);

        unosi.odgovori << QStringLiteral("2");
        poruke.Očekuj(pitanje, Poruke::Odgovor::Da);
        poruke.Očekuj(translacijska, Poruke::Odgovor::Ne);
        // Account 1000 is skipped and 1200 and 2200 are inserted, which makes 2. The message
        // counts insertions, not the accounts in the source.
        poruke.Očekuj(QStringLiteral("Završeno prebacivanje kontnog plana za 2026 godinu za poduzeće: Prva !\nPrebačeno ukupno 2 zapisa."));
        f.PrepisKontnogPlana();
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Informacija);
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT COUNT(*) FROM KONTO WHERE BROJPODUZECA = 1 AND GODINAKNJ = 2026")).toInt(), 3);
        // The same total without the year in the condition shows that the 2025 account was not
        // copied.
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT COUNT(*) FROM KONTO WHERE BROJPODUZECA = 1")).toInt(), 3);
        // The target's own name survives, so an existing account is skipped and not overwritten.
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT NAZIVKONTA FROM KONTO WHERE BROJPODUZECA = 1 AND SIFKONTA = '1000'")).toString(),
                 QStringLiteral("Naš žiro-račun"));
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT NAZIVKONTA FROM KONTO WHERE BROJPODUZECA = 1 AND SIFKONTA = '2200'")).toString(),
                 QStringLiteral("Dobavljači"));
        // The source row holds T2200, but the answer about translation accounts was No, so the
        // column stays NULL.
        QVERIFY(TestBaza::Vrijednost(conn, QStringLiteral("SELECT SifKonta1 FROM KONTO WHERE BROJPODUZECA = 1 AND SIFKONTA = '2200'")).isNull());

        unosi.odgovori << QStringLiteral("2");
        poruke.Očekuj(pitanje, Poruke::Odgovor::Da);
        poruke.Očekuj(translacijska, Poruke::Odgovor::Da);
        // All of the source's accounts for 2026 exist in firm 1 by now. Saying Yes to translation
        // accounts doesn't fill them into rows that are already there.
        poruke.Očekuj(QStringLiteral("Završeno prebacivanje kontnog plana za 2026 godinu za poduzeće: Prva !\nPrebačeno ukupno 0 zapisa."));
        f.PrepisKontnogPlana();

        // With the translation accounts, into firm 1 of a year it has no accounts in yet.
        TestBaza::Izvrši(conn, QStringLiteral("DELETE FROM KONTO WHERE BROJPODUZECA = 1 AND SIFKONTA <> '1000'"));
        unosi.odgovori << QStringLiteral("2");
        poruke.Očekuj(pitanje, Poruke::Odgovor::Da);
        poruke.Očekuj(translacijska, Poruke::Odgovor::Da);
        // The closing message is accepted without comparing its text; this run is judged by the
        // copied column.
        poruke.Odgovori();
        f.PrepisKontnogPlana();
        // Account 2200 was deleted and is inserted anew, this time with its translation account.
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT SifKonta2 FROM KONTO WHERE BROJPODUZECA = 1 AND SIFKONTA = '2200'")).toString(),
                 QStringLiteral("U2200"));

        // Cancel ends quietly; a number no firm can have is reported.
        unosi.odgovori << QString() << QStringLiteral("40000");
        // This call takes the null answer and must end without a message, as none is queued for
        // it. The reply for the next call is queued only afterwards.
        f.PrepisKontnogPlana();
        poruke.Odgovori();
        // 40000 doesn't fit a firm number. Here that is reported as an error, whereas Nova
        // silently ignores the same input.
        f.PrepisKontnogPlana();
        QVERIFY(poruke.Tekstovi().last().startsWith(QStringLiteral("Desila se greška u prebacivanju konta! \n6\n")));
        QCOMPARE(poruke.Preostalo(), 0);
    }
};

// The generated main creates the application object that widgets need. The .moc file has to be
// included below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestFirme)
#include "tst_firme.moc"
