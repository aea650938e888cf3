/*
 * Tests the window from which operators' rights are managed, together with the editors and lists
 * it opens, by clicking its buttons and reading table PRAVA afterwards. The window takes the
 * operator's key from the selected list line, so a test picks a line, queues the answers for the
 * coming dialog or message, and only then clicks. Modal dialogs are answered by handlers that run
 * inside the click. Rows are compared as sorted text, which makes their order in the database
 * irrelevant. The connection is set in DefVarijabli before the window is built, because the
 * constructor already fills the list.
 */
#include "BazaPrava.h"
#include "core/pokretanje/DefVarijabli.h"
#include "PodrucjaPrava.h"
#include "PravaSifarnika.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestBazaOperateri.h"
#include "TestPrograma.h"
#include "frmDefPravaOpciMal.h"
#include "frmMalPostavljanjePravaPrograma.h"
#include "frmSifarnikOperatera.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace BazaPrava;
using namespace TestBaza;

namespace {

// Comes whenever the list is filled and turns out empty: when the window is built and again after
// a delete.
const QString NemaOperatera = QStringLiteral("Još nema upisanih operatera! Prijavite novog operatera!");
const QString Lozinka = QStringLiteral("tajna");

// "OPERATER|PROGRAM|PRAVO" of every row of PRAVA, sorted.
QStringList SviRedovi(const QString &conn)
{
    // A row without an operator starts with the bar, as in "|Orvedal|BRISGOD". Letter case is
    // kept, so differently spelled operators stay apart in the comparison.
    return RedoviUpita(conn, QStringLiteral("SELECT OPERATER, PROGRAM, PRAVO FROM PRAVA"));
}

// Selects the line of the given key, or returns false and leaves the selection as it was. The key
// is the first 10 characters of the line without the padding, and it is compared whole, so "ANA"
// does not select the line of ANAMARIJA.
bool Izaberi(frmMalPostavljanjePravaPrograma &f, const QString &ključ)
{
    for (int i = 0; i < f.ListOperater->count(); ++i)
        if (f.ListOperater->item(i)->text().left(10).trimmed() == ključ) {
            f.ListOperater->setCurrentRow(i);
            return true;
        }
    return false;
}

// A rights editor of any area: its title is recorded and it is left with its cancel button.
int ZatvoriBezSpremanja(QDialog &d, QStringList &naslovi)
{
    naslovi.append(d.windowTitle());
    // The editors do not share one class, so the button is found by its caption, of which there
    // are two. The reject() after the loop closes a dialog that has neither, as the click that
    // opened it would otherwise not return.
    for (QPushButton *gumb : d.findChildren<QPushButton *>())
        if (gumb->text() == QStringLiteral("&Prekid") || gumb->text() == QStringLiteral("&Odustani")) {
            gumb->click();
            return d.result();
        }
    d.reject();
    return d.result();
}

} // namespace

class tst_PostavljanjePrava : public TestPrograma {
    Q_OBJECT
private slots:
    // The twenty buttons: each caption opens its own area's editor for the picked operator's
    // key (first 10 characters, blanks removed), and the rows land in that area.
    void gumbiPodrucja_data() { TestBaza::DodajPogone(); }
    void gumbiPodrucja()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DodajOperatera(conn, QStringLiteral("ANA"), Lozinka, QStringLiteral("Ana Anić"));
        // Longer than a key: the first 10 characters are "Marija Ho " with a blank at the end, so
        // the key becomes "Marija Ho".
        DodajOperatera(conn, QStringLiteral("Marija Ho Kovač"), Lozinka, QStringLiteral("Marija Horvat"));
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        frmMalPostavljanjePravaPrograma hub;
        QCOMPARE(hub.windowTitle(), QStringLiteral("Prava za program Orvedal"));
        QCOMPARE(hub.ListOperater->count(), 2);
        QCOMPARE(hub.ListOperater->currentRow(), 0);
        // The name is padded to 10 characters and followed by a blank, then the full name and the
        // function in brackets. The function is empty here, which leaves the comma at the end.
        QVERIFY(hub.ListOperater->findItems(QStringLiteral("ANA        (Ana Anić,)"), Qt::MatchExactly).size() == 1);
        QVERIFY(Izaberi(hub, QStringLiteral("Marija Ho")));
        QCOMPARE(hub.KljučOperatera(), QStringLiteral("Marija Ho"));

        // What one button must do: indeks is its key in cmdPrava, program the area its rows are
        // stored under, and redova how many rows must exist after the editor was opened and
        // cancelled.
        struct Očekivano {
            int indeks;
            QString natpis, naslov, program;
            long redova;
        };
        const QString d = QStringLiteral("Definiranje prava: ");
        namespace P = PodručjaŠifarnika;
        // The keys have gaps, for example between 9 and 11 and between 22 and 52, so buttons are
        // looked up by key and not by position.
        const QList<Očekivano> gumbi = {
            {0, "Operateri", d + P::Operateri, P::Operateri, 6},
            {1, "Mjesta", d + P::Mjesta, P::Mjesta, 6},
            {2, "Upotreba programa", "Definiranje prava za program Orvedal", "Orvedal", 7},
            {3, "Komitenti", d + P::Komitenti, P::Komitenti, 6},
            {4, "Kontni plan", d + P::KontniPlan, P::KontniPlan, 6},
            {5, "Države", d + P::Države, P::Države, 6},
            {6, "Regije", d + P::Regije, P::Regije, 6},
            {7, "Tarife poreza na promet", d + P::TarifePorezaNaPromet, P::TarifePorezaNaPromet, 6},
            {8, "Tarife poreza na usluge", d + P::TarifePorezaNaUsluge, P::TarifePorezaNaUsluge, 6},
            {9, "Prijemnice-kalkulacije", d + "Mal.Prijemnice", "Mal.Prijemnice", 6},
            {11, "Trg.knjiga na malo", d + P::TrgovačkaKnjigaNaMalo, P::TrgovačkaKnjigaNaMalo, 6},
            {12, "Inventure", d + "Mal.Inventure", "Mal.Inventure", 6},
            {13, "Nivelacije", d + "Mal.Nivelacije", "Mal.Nivelacije", 6},
            {14, "Primopredajnice", d + "Mal.PrimopPredajnice", "Mal.PrimopPredajnice", 6},
            {15, "Povrat robe od kupca", d + "Mal.PovratOdKupca", "Mal.PovratOdKupca", 6},
            {16, "Povrat robe dobavljaču", d + "Mal.PovratDobavljaču", "Mal.PovratDobavljaču", 6},
            {17, "Evidencija poreza", d + P::EvidencijaPoreza, P::EvidencijaPoreza, 6},
            {18, "Opisi knjiženja", d + P::OpisiKnjiženja, P::OpisiKnjiženja, 6},
            {21, "Višak-manjak-popis", d + "Mal.Višak-Manjak-Popis", "Mal.Višak-Manjak-Popis", 6},
            {22, "Otpis-kalo-rastur-lom", d + "Mal.Otpis-kalo-rastur-lom", "Mal.Otpis-kalo-rastur-lom", 6},
            // The firm-list rights store nothing until their dialog saves.
            {52, "Rad sa poduzećima", "Prava za rad sa poduzećima", "Sif.Poduzeca", 0},
        };
        // With equal sizes and a hit for each key in the loop, a button that is added without a
        // line in the table fails here.
        QCOMPARE(hub.cmdPrava.keys().size(), gumbi.size());
        for (const Očekivano &o : gumbi) {
            QPushButton *gumb = hub.cmdPrava.value(o.indeks);
            QVERIFY2(gumb, qPrintable(QString::number(o.indeks)));
            QCOMPARE(gumb->text(), o.natpis);
            QStringList naslovi;
            // Must be queued before the click, which does not return until the editor is closed.
            // One handler serves one click.
            dijalozi.Dodaj([&](QDialog &dijalog) { return ZatvoriBezSpremanja(dijalog, naslovi); });
            gumb->click();
            QCOMPARE(naslovi, QStringList{o.naslov});
            // The editor was cancelled, so these rows were created by opening it. The count is
            // taken for the shortened key, which shows that the full name was not stored.
            QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PRAVA WHERE OPERATER = ? AND PROGRAM = ?"),
                          {QStringLiteral("Marija Ho"), o.program}),
                     o.redova);
        }
        // Nothing for the other operator, no message on the way.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PRAVA WHERE OPERATER <> 'Marija Ho'")), 0L);
        QCOMPARE(poruke.Tekstovi(), QStringList());
    }

    // A code-list area saved in the hub is what that code list reads back.
    void pravaSifarnikaSpremljenaIProcitana_data() { TestBaza::DodajPogone(); }
    void pravaSifarnikaSpremljenaIProcitana()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DodajOperatera(conn, QStringLiteral("Ivo"), Lozinka, QStringLiteral("Ivo Ivić"));
        SkriptiraniDijalozi dijalozi;
        // Ticks two of the rights and saves. The others stay off and must be read back as 0, so a
        // save that switched on everything would fail.
        dijalozi.Dodaj([](QDialog &d) {
            auto &f = dynamic_cast<frmDefPravaOpćiMal &>(d);
            f.chkImaPravoPristupa->setChecked(true);
            f.chkIspis->setChecked(true);
            f.cdmSpremi->click();
            return f.result();
        });
        frmMalPostavljanjePravaPrograma hub;
        hub.cmdPrava.value(4)->click();

        // The rights are read through the class the code lists use, not from the table, so the
        // names the editor writes must be the ones this class looks for.
        PravaŠifarnika čitač(PodručjaŠifarnika::KontniPlan);
        čitač.PostaviConnString(conn);
        // The operator was entered as "Ivo" and logs in as "IVO"; the rights must be found in
        // spite of the different case.
        DefVarijabli::ImeOperatera = QStringLiteral("IVO");
        čitač.Pročitaj();
        QCOMPARE(čitač.Pristup(), quint8(1));
        QCOMPARE(čitač.Ispis(), quint8(1));
        QCOMPARE(čitač.Izmjena(), quint8(0));
        // An area whose editor was not opened has no rows, and that must read as no access.
        PravaŠifarnika drugi(PodručjaŠifarnika::Komitenti);
        drugi.Pročitaj();
        QCOMPARE(drugi.Pristup(), quint8(0));
    }

    // "Brisanje svih prava za op.": after a Yes every row of that operator is gone, in every
    // area and letter case, other programs' too, and nobody else's; a No deletes nothing.
    // A document button then creates its six rows afresh, once.
    void brisanjeSvihPrava_data() { TestBaza::DodajPogone(); }
    void brisanjeSvihPrava()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DodajOperatera(conn, QStringLiteral("ANA"), Lozinka, QStringLiteral("Ana Anić"));
        DodajOperatera(conn, QStringLiteral("ANAMARIJA"), Lozinka, QStringLiteral("Ana Marija"));
        DodajOperatera(conn, QStringLiteral("Šime"), Lozinka, QStringLiteral("Šime Šimić"));
        // Five rows of one operator, written as ANA, ana and Ana and spread over five areas. A
        // delete that compared case or stayed within one program would leave some behind.
        DodajPravo(conn, QStringLiteral("ANA"), QStringLiteral("Orvedal"), QStringLiteral("POSTAVLJANJEPRAVA"));
        DodajPravo(conn, QStringLiteral("ana"), QStringLiteral("Mal.Prijemnice"), QStringLiteral("Pristup"));
        DodajPravo(conn, QStringLiteral("Ana"), QStringLiteral("MALOPROBJEKT"), QStringLiteral("12"));
        DodajPravo(conn, QStringLiteral("ANA"), QStringLiteral("FinKnj"), QStringLiteral("NALOZI"));
        DodajPravo(conn, QStringLiteral("ANA"), QStringLiteral("PODUZECA"), QStringLiteral("1"));
        // Rows that must survive: a longer name starting with ANA, another operator, and a row
        // with an empty operator. The same texts are used to insert the rows and to compare them
        // later.
        const QStringList ostali = {"ANAMARIJA|Orvedal|POSTAVLJANJEPRAVA", "Šime|Mal.Prijemnice|Pristup", "|Orvedal|BRISGOD"};
        for (const QString &red : ostali) {
            // split() keeps empty parts, so the third text gives an empty operator and still has
            // three parts.
            const QStringList d = red.split(u'|');
            DodajPravo(conn, d[0], d[1], d[2]);
        }

        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        frmMalPostavljanjePravaPrograma hub;
        QVERIFY(Izaberi(hub, QStringLiteral("ANA")));
        const QString pitanje = QStringLiteral("Želite li zaista obrisati sva prava za operatera ANA u svim programima? Pažnja!");

        poruke.Očekuj(pitanje, Poruke::Odgovor::Ne);
        hub.cmdBrisanjeOperatera->click();
        QCOMPARE(poruke.Prikazane().value(0).ikona, Poruke::Ikona::Pitanje);
        QCOMPARE(poruke.Prikazane().value(0).gumbi, Poruke::Gumbi::DaNe);
        // The five rows of the operator and the three others: a No has removed nothing.
        QCOMPARE(SviRedovi(conn).size(), 8);

        poruke.Očekuj(pitanje, Poruke::Odgovor::Da);
        hub.cmdBrisanjeOperatera->click();
        QStringList preostali = ostali;
        // SviRedovi() returns its rows sorted, so the expected ones need the same order.
        preostali.sort();
        QCOMPARE(SviRedovi(conn), preostali);
        // The list is filled again, the first line selected.
        QCOMPARE(hub.ListOperater->count(), 3);
        QCOMPARE(hub.ListOperater->currentRow(), 0);

        // Filling the list moved the selection to the first line, so the operator is picked by key
        // again before the button is used.
        QVERIFY(Izaberi(hub, QStringLiteral("ANA")));
        // The first pass has to create the rows and the second has to find them. Creating them
        // again would give twelve rows instead of the six compared below.
        for (int puta = 0; puta < 2; ++puta) {
            QString prikazano;
            dijalozi.Dodaj([&](QDialog &d) {
                auto &f = dynamic_cast<frmDefPravaOpćiMal &>(d);
                // One digit for each box, so a single comparison covers all six and shows which
                // one was on.
                for (QCheckBox *c : {f.chkImaPravoPristupa, f.chkNovi, f.chkIzmjena, f.chkBrisanje, f.chkFilter, f.chkIspis})
                    prikazano += c->isChecked() ? u'1' : u'0';
                f.cdmPrekid->click();
                return f.result();
            });
            hub.cmdPrava.value(9)->click();
            QCOMPARE(prikazano, QStringLiteral("000000"));
        }
        QCOMPARE(Redovi(conn, QStringLiteral("ANA"), QStringLiteral("Mal.Prijemnice")),
                 (QStringList{"Brisanje=0", "Filtriranje=0", "Ispis=0", "Izmjena=0", "Pristup=0", "UpisNovog=0"}));
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(poruke.Tekstovi().size(), 2);
    }

    // An apostrophe in the key is bound as typed; a failed delete is reported, keeps every row
    // and fills the list again.
    void brisanjeApostrofINeuspjeh_data() { TestBaza::DodajPogone(); }
    void brisanjeApostrofINeuspjeh()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DodajOperatera(conn, QStringLiteral("O'Neil"), Lozinka, QStringLiteral("Pat O'Neil"));
        DodajPravo(conn, QStringLiteral("O'Neil"), QStringLiteral("Orvedal"), QStringLiteral("BRISSKL"));
        // Differs from the operator's key only by the apostrophe. Dropping the apostrophe instead
        // of binding it would delete this row and keep the right one.
        DodajPravo(conn, QStringLiteral("ONeil"), QStringLiteral("Orvedal"), QStringLiteral("BRISSKL"));
        SkriptiranePoruke poruke;
        frmMalPostavljanjePravaPrograma hub;
        poruke.Očekuj(QStringLiteral("Želite li zaista obrisati sva prava za operatera O'Neil u svim programima? Pažnja!"),
                      Poruke::Odgovor::Da);
        // No line is picked first: the only operator is on the first line, which is selected when
        // the list is filled.
        hub.cmdBrisanjeOperatera->click();
        QCOMPARE(SviRedovi(conn), QStringList{"ONeil|Orvedal|BRISSKL"});

        // The rights table is gone: the warning, and the list still there.
        Izvrši(conn, QStringLiteral("ALTER TABLE PRAVA RENAME TO PRAVA_STARA"));
        // Emptied by hand, so the one line counted afterwards can only come from a new filling
        // after the failed delete.
        hub.ListOperater->clear();
        // Only the answer to the question is given here, without comparing its text; the text that
        // matters is the warning that follows.
        poruke.Odgovori(Poruke::Odgovor::Da);
        poruke.Očekuj(QStringLiteral("Desila se greška pri brisanju podataka o pravima!"));
        hub.cmdBrisanjeOperatera->click();
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Upozorenje);
        QCOMPARE(hub.ListOperater->count(), 1);
        // The table gets its name back so that the rows can be read. The one that survived the
        // first delete must still be there.
        Izvrši(conn, QStringLiteral("ALTER TABLE PRAVA_STARA RENAME TO PRAVA"));
        QCOMPARE(SviRedovi(conn), QStringList{"ONeil|Orvedal|BRISSKL"});
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // No operator at all: every rights button asks for one, the delete question names nobody
    // and removes only rows without an operator, the shop and firm windows refuse the empty key.
    void bezOperatera_data() { TestBaza::DodajPogone(); }
    void bezOperatera()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        // A row with an empty operator. An empty key in the delete matches exactly this one and
        // must not be taken as "all operators".
        DodajPravo(conn, QStringLiteral(""), QStringLiteral("Orvedal"), QStringLiteral("BRISGOD"));
        DodajPravo(conn, QStringLiteral("Ivo"), QStringLiteral("Orvedal"), QStringLiteral("BRISGOD"));
        SkriptiranePoruke poruke;
        // Queued before the window is declared, because the message appears while its constructor
        // fills the list.
        poruke.Očekuj(NemaOperatera);
        frmMalPostavljanjePravaPrograma hub;
        QCOMPARE(hub.ListOperater->count(), 0);
        QCOMPARE(hub.KljučOperatera(), QString());

        // as_const keeps the range loop from detaching the shared Qt container, that is from
        // making a copy of it.
        for (QPushButton *gumb : std::as_const(hub.cmdPrava)) {
            poruke.Očekuj(QStringLiteral("Prvo izaberite operatera u listi !"));
            gumb->click();
            QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Nema);
        }
        // These two windows check the key themselves, each with its own text, instead of using the
        // message of the rights buttons.
        poruke.Očekuj(QStringLiteral("Niste zadali ime operatera!"));
        hub.cmdPravaZaSkladišta->click();
        poruke.Očekuj(QStringLiteral("Nije izabran operater!"));
        hub.cmdPoduzKonf->click();

        // The two blanks in a row are where the empty key stands between the words.
        poruke.Očekuj(QStringLiteral("Želite li zaista obrisati sva prava za operatera  u svim programima? Pažnja!"),
                      Poruke::Odgovor::Da);
        // The second message of the same click: after the delete the list is filled again, is
        // still empty and says so. The messages are queued in the order they appear.
        poruke.Očekuj(NemaOperatera);
        hub.cmdBrisanjeOperatera->click();
        QCOMPARE(SviRedovi(conn), QStringList{"Ivo|Orvedal|BRISGOD"});
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // "Rad sa šif.operatera" opens the operator code list for picking, on the logged-in
    // operator; an operator added there is in the hub's list when it closes.
    void sifarnikOperatera_data() { TestBaza::DodajPogone(); }
    void sifarnikOperatera()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        // Lower case on purpose, while the stored name is "Ivo". Ana is added first, so finding
        // Ivo selected below shows that the logged-in operator was looked for and not simply the
        // first one taken.
        DefVarijabli::ImeOperatera = QStringLiteral("ivo");
        DodajOperatera(conn, QStringLiteral("Ana"), Lozinka, QStringLiteral("Ana Anić"));
        DodajOperatera(conn, QStringLiteral("Ivo"), Lozinka, QStringLiteral("Ivo Ivić"));
        SkriptiranePoruke poruke;
        SkriptiraniDijalozi dijalozi;
        frmMalPostavljanjePravaPrograma hub;
        bool izbor = false;
        QString izabran;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmŠifarnikOperatera &>(d);
            izbor = f.Izbor && !f.cmdIzaberi->isHidden();
            // Read before the button for a new operator is clicked, since the box is then filled
            // with the new name.
            izabran = f.txtIme->text();
            f.cmdNovi->click();
            f.txtIme->setText(QStringLiteral("Zdenka"));
            f.txtImeIPrezime->setText(QStringLiteral("Zdenka Žic"));
            f.txtFunkcija->setText(QStringLiteral("blagajnica"));
            f.txtLozinka->setText(QStringLiteral("tajna"));
            f.txtPonovljenaLozinka->setText(QStringLiteral("tajna"));
            f.cmdSpremi->click();
            f.cmdIzlaz->click();
            return f.result();
        });
        hub.cmdNoviOperater->click();
        QVERIFY(izbor);
        QCOMPARE(izabran, QStringLiteral("Ivo"));
        QCOMPARE(hub.ListOperater->count(), 3);
        // The new operator is in the list, but the selection goes to the first line and does not
        // follow the addition.
        QCOMPARE(hub.ListOperater->currentRow(), 0);
        // "Zdenka" has 6 characters, so 4 blanks fill the key to 10 and a fifth separates it from
        // the bracket.
        QCOMPARE(hub.ListOperater->findItems(QStringLiteral("Zdenka     (Zdenka Žic,blagajnica)"), Qt::MatchExactly).size(), 1);
        QCOMPARE(poruke.Tekstovi(), QStringList());
    }

    // Enter on the list and Esc close the window; Enter on a button presses that button.
    void tipkeZatvaraju()
    {
        // The keys do not depend on the database, so this test has no data table and creates an
        // SQLite database directly.
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        QVERIFY(!conn.isEmpty());
        DefVarijabli::ConString = conn;
        DodajOperatera(conn, QStringLiteral("Ana"), Lozinka, QStringLiteral("Ana Anić"));
        SkriptiranePoruke poruke;
        // The key closes the window, so a new one is built for the second key.
        for (Qt::Key tipka : {Qt::Key_Return, Qt::Key_Escape}) {
            frmMalPostavljanjePravaPrograma hub;
            hub.show();
            QVERIFY(QTest::qWaitForWindowExposed(&hub));
            hub.activateWindow();
            // Return has two meanings in this window, depending on the focus. On the list it
            // closes, so the focus is put there first.
            hub.ListOperater->setFocus();
            QTest::keyClick(hub.ListOperater, tipka);
            QVERIFY(!hub.isVisible());
            // Both keys leave the window the same way, as a rejected dialog.
            QCOMPARE(hub.result(), int(QDialog::Rejected));
        }
        frmMalPostavljanjePravaPrograma hub;
        hub.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hub));
        // Without a selected line the button answers with a message instead of opening an editor.
        // An editor would wait for an answer, and no dialog handler is queued in this test.
        hub.ListOperater->setCurrentRow(-1);
        hub.cmdPrava.value(2)->setFocus();
        poruke.Očekuj(QStringLiteral("Prvo izaberite operatera u listi !"));
        // The message being used up shows that the button was pressed, and the window still being
        // visible shows that the key did not also close it.
        QTest::keyClick(hub.cmdPrava.value(2), Qt::Key_Return);
        QVERIFY(hub.isVisible());
        QCOMPARE(poruke.Preostalo(), 0);
    }
};

QTEST_MAIN(tst_PostavljanjePrava)
#include "tst_postavljanjeprava.moc"
