/*
 * Drives the invoice-number form as an operator would and compares the proposed numbers, labels,
 * messages, focus and stored settings. Test databases hold a small set of units, one customer and
 * invoices whose numbers show which filter was applied. Dialogs and message boxes are answered
 * from queues, so an answer has to be queued before the call that opens the window. The program's
 * globals and the stored settings are shared by the tests, and init() puts them back before a test
 * runs. Inside a test the usual path is to fill in server and database, leave the unit field, then
 * save.
 */
#include "reports/frmUnosBrojaKUFKIF.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/VrsteKnjigaRacuna.h"
#include "core/sifarnici/frmSifarnik.h"
#include "core/veza/DefVarijabliVeza.h"
#include "reports/frmKupci.h"
#include "KljuceviPostavki.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "UnosBroja.h"
#include <QtTest>

namespace {

const QString RPR = QStringLiteral("RPR");

// The invoice books' database, apart from the program's: units 10 and 11, a customer whose
// name holds an apostrophe, and invoices of the current firm and year (and of others).
void NapuniKnjige(const QString &conn)
{
    // The place name comes back as the last word of the customer label, "O'Hara d.o.o. Vlaška 2
    // Zagreb".
    TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO PTTMJESTA (PTTBROJKOM, MJESTOKOM) VALUES ('10000', 'Zagreb')"));
    // The fourth value tells units ("D") from the customer ("N"); the fifth is the warning shown
    // when the customer is picked from the list.
    const QList<QVariantList> komitenti = {
        {10, QStringLiteral("Poslovnica Centar"), QStringLiteral("Ilica 1"), QStringLiteral("D"), QString()},
        {11, QStringLiteral("Poslovnica Jug"), QString(), QStringLiteral("D"), QString()},
        {20, QStringLiteral("O'Hara d.o.o."), QStringLiteral("Vlaška 2"), QStringLiteral("N"), QStringLiteral("Plaća unaprijed")},
    };
    for (const QVariantList &k : komitenti)
        TestBaza::Izvrši(conn,
                         QStringLiteral("INSERT INTO KOMITENT (SifKomit, ImeKomit1, AdresaKom, OrgJed, Upozorenje, PTTBROJKOM) "
                                        "VALUES (?, ?, ?, ?, ?, '10000')"),
                         k);
    // Firm, year, unit, kind, last number. For firm 1, year 2024 and unit 10 the next numbers are
    // 42 for RPR and 71 for NPO. The last three rows differ in one of unit, year or firm, so a
    // lookup that ignored that column would propose 91, 501 or 601 instead of 42.
    const QList<QVariantList> računi = {{1, 2024, 10, RPR, 41}, {1, 2024, 10, QStringLiteral("NPO"), 70},
                                        {1, 2024, 11, RPR, 90}, {1, 2023, 10, RPR, 500}, {2, 2024, 10, RPR, 600}};
    for (const QVariantList &r : računi) {
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO IFAKTURE (BROJPODUZECA, GODINAKNJ, ORGJED, VRSTA, BrojIfakt) VALUES (?, ?, ?, ?, ?)"), r);
        // The same invoices go into the other book with numbers 100 higher, 41 becoming 141, so a
        // proposal shows which book it was read from.
        QVariantList kuf = r;
        kuf[4] = r[4].toInt() + 100;
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO KUF (BROJPODUZECA, GODINAKNJ, ORGJED, VRSTA, BROJKUFA) VALUES (?, ?, ?, ?, ?)"), kuf);
    }
}

// The books' database filled, and named as an operator types it (server, database), its login's
// password the installation's, so a connection built from the names reaches it.
QPair<QString, QString> PripremiKnjige(const QString &conn)
{
    NapuniKnjige(conn);
    TestBaza::ZadanaLozinkaIz(conn);
    return TestBaza::ServerIBaza(conn);
}

// A code list's picker answered with the entry of the code.
ModalniPrikaz::ObrađivačDijaloga IzborIzListe(int šifra)
{
    // The code is captured by value because the handler runs later, when the dialog opens and
    // IzborIzListe has long returned.
    return [šifra](QDialog &p) {
        // A cast to a reference throws when another kind of dialog was opened, so the wrong window
        // cannot pass unnoticed.
        auto &f = dynamic_cast<frmŠifarnik &>(p);
        f.IzaberiŠifru(šifra);
        f.Izaberi();
        return f.result();
    };
}

} // namespace

class TestUnosBrojaKUFKIF : public TestPrograma {
    Q_OBJECT
private slots:
    // Qt Test calls this before a test function and again for its further data rows. The globals
    // and settings outlive a test, and without the reset the names saved by one would be the
    // defaults of the next.
    void init()
    {
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::ImeServera = QStringLiteral("(local)");
        DefVarijabli::ImeBaze = QStringLiteral("program");
        for (const QString &k : {QStringLiteral("KIF"), QStringLiteral("KUF")}) {
            KljučeviPostavki::SQLServer(k).Obriši();
            KljučeviPostavki::SQLBaza(k).Obriši();
        }
        KljučeviPostavki::OsnovnaVrstaIzlaznogRačuna().Obriši();
        KljučeviPostavki::BrojKopijaRačuna().Obriši();
    }

    // The next number on leaving the unit in new mode, from the named database's book of the
    // unit and kind; the customer looked up and picked there too; the names kept on saving.
    void prijedlogBroja_data() { TestBaza::DodajPogone(); }
    void prijedlogBroja()
    {
        NOVA_BAZA(program);
        // Two databases: the program's connection points at the first, and only the second is
        // filled. A lookup that used the program's connection instead of the typed names would
        // find no unit.
        NOVA_BAZA(knjige);
        DefVarijabli::ConString = program;
        const auto [server, baza] = PripremiKnjige(knjige);

        for (const bool kif : {true, false}) {
            // The KUF numbers lie 100 above the KIF ones, so the same expectations serve both
            // passes.
            const int dodatak = kif ? 0 : 100;
            SkriptiraniDijalozi dijalozi;
            SkriptiranePoruke poruke;
            frmUnosBrojaKUFKIF d;
            d.UnosKIFaTrueKUFaFalse = kif;
            d.UnosKomitenta = kif;
            d.TipRada(1);
            QStringList razlike;
            // Differences are collected instead of compared with QCOMPARE, because that macro
            // leaves the function it stands in with an empty return, and the dialog handler has to
            // return a result. The list is checked once the dialog is closed.
            auto provjeri = [&](const QString &što, const QString &dobiveno, const QString &očekivano) {
                if (dobiveno != očekivano)
                    razlike << što + QStringLiteral(": ") + dobiveno + QStringLiteral(" != ") + očekivano;
            };
            // The first handler answers the form itself, and runs inside Prikaži(1) below. The
            // picker it opens through TraženjeKomitenta() takes the second handler, so the outer
            // dialog must be queued before the inner one.
            dijalozi.Dodaj([&](QDialog &) {
                // The names come before the unit, since leaving the unit looks it up through the
                // connection built from these two boxes.
                d.txtImeServera->setText(server);
                d.txtBazaPodataka->setText(baza);
                d.txtOrgJed->setText(QStringLiteral("10"));
                if (!d.IzlazIzOrgJed())
                    razlike << QStringLiteral("unit not found");
                provjeri(QStringLiteral("unit"), d.lblOrgJed->text(), QStringLiteral("Poslovnica Centar"));
                provjeri(QStringLiteral("RPR 10"), d.txtBrojIfakt->text(), QString::number(42 + dodatak));
                DefVarijabli::IzaberiVrstuPoŠifri(d.cboVrsta, QStringLiteral("NPO"));
                // The unit is left again after the kind is changed, because that step is what
                // reads the book and proposes the number.
                d.IzlazIzOrgJed();
                provjeri(QStringLiteral("NPO 10"), d.txtBrojIfakt->text(), QString::number(71 + dodatak));
                // An empty book of the unit and kind: 0 + 1.
                DefVarijabli::IzaberiVrstuPoŠifri(d.cboVrsta, QStringLiteral("KO1"));
                d.IzlazIzOrgJed();
                provjeri(QStringLiteral("KO1 10"), d.txtBrojIfakt->text(), QStringLiteral("1"));
                if (kif) {
                    d.TraženjeKomitenta();
                    provjeri(QStringLiteral("picked"), d.txtKomit->text(), QStringLiteral("20"));
                    // Picking brings the code only as far as this test checks it; leaving the
                    // customer field is what is expected to fill the name label.
                    d.IzlazIzKomitenta();
                    provjeri(QStringLiteral("customer"), d.lblImeKomit->text(), QStringLiteral("O'Hara d.o.o. Vlaška 2 Zagreb"));
                }
                d.Spremi();
                return d.result();
            });
            // The second pass has no customer entry and opens no picker. A handler queued for it
            // would stay behind and fail the Preostalo() check.
            if (kif) {
                // F3: the partner picker by a part of the name, on the books' database.
                dijalozi.Dodaj([](QDialog &p) {
                    auto &k = dynamic_cast<frmKupci &>(p);
                    // Lower case and an apostrophe at once: the part must match "O'Hara"
                    // regardless of case and must not break the query.
                    k.txtImeKupca->setText(QStringLiteral("o'h"));
                    k.Izaberi();
                    return k.result();
                });
            }
            // Does not return until the handler has filled in the form and saved it, so the
            // settings can be read right after.
            d.Prikaži(1);
            QVERIFY2(razlike.isEmpty(), qPrintable(razlike.join(QLatin1Char('\n'))));
            QCOMPARE(d.IzišaoSaPrekidom, false);
            QCOMPARE(poruke.Prikazane().size(), 0);
            QCOMPARE(dijalozi.Preostalo(), 0);
            const QString knjiga = kif ? QStringLiteral("KIF") : QStringLiteral("KUF");
            QCOMPARE(KljučeviPostavki::SQLServer(knjiga).Pročitaj(), server);
            QCOMPARE(KljučeviPostavki::SQLBaza(knjiga).Pročitaj(), baza);
        }
        // The KUF save left the KIF names as the KIF save wrote them, and the program's own
        // database never held the units.
        QCOMPARE(TestBaza::Broj(program, QStringLiteral("SELECT COUNT(*) FROM KOMITENT")), 0L);
    }

    // The save's checks in their order, each with its message, title and field.
    void provjereSpremanja_data() { TestBaza::DodajPogone(); }
    void provjereSpremanja()
    {
        NOVA_BAZA(knjige);
        // One database plays both parts here, since these checks concern the form's input and not
        // where the data is read.
        DefVarijabli::ConString = knjige;
        const auto [server, baza] = PripremiKnjige(knjige);
        const QString godina = QStringLiteral("Desila se greška: godina nije dobro upisana!");
        const QString opseg =
            QStringLiteral("Desila se greška: Opseg brojeva nije dobro unesen. Broj računa do veći od početnog broja!");
        const QString kopije = QStringLiteral("Broj kopija ne može biti o ili manje od nula. Ispravite!");
        // One filling of the form and its expected outcome. The inputs are texts, as typed, so
        // that blanks and non-numbers can be given. An empty naslov means that the title is not
        // compared, and polje names the field that must have the focus after a refusal.
        struct Slučaj {
            bool opseg;
            int tip;
            QString godina, vrsta, orgJed, od, doBroja, kopija;
            QString poruka, naslov, polje; // no message: saved
        };
        // The limits are tried from both sides. Years 1999 and 2101 are refused, 2000 and 2100
        // saved. Kind 000 is saved for 2005 and refused for 2006, yet saved for 2024 when the mode
        // is 2. A range from 5 to 5 is valid, one from 6 to 5 is not. Two blanks count as no
        // number at all.
        const QList<Slučaj> slučajevi = {
            {false, 1, "1999", "RPR", "10", "5", "", "2", godina, "", "txtGodinaKnj"},
            {false, 1, "2101", "RPR", "10", "5", "", "2", godina, "", "txtGodinaKnj"},
            {false, 1, "2000", "RPR", "10", "5", "", "2", "", "", ""},
            {false, 1, "2100", "RPR", "10", "5", "", "2", "", "", ""},
            {false, 1, "2024", "RPR", "", "5", "", "2", "Desila se greška: Org.jedinica nije dobro upisana!", "", "txtOrgJed"},
            {false, 1, "2006", "000", "10", "5", "", "2", "Nije moguće unositi novi račun vrste '000' za godine iznad 2005!", "", "cboVrsta"},
            {false, 1, "2005", "000", "10", "5", "", "2", "", "", ""},
            {false, 2, "2024", "000", "10", "5", "", "2", "", "", ""},
            {false, 1, "2024", "", "10", "5", "", "2", "Nije unosena vrsta računa!", "", "cboVrsta"},
            {false, 1, "2024", "RPR", "10", "  ", "", "2", "Desila se greška: Broj računa nije dobro upisan!", "", "txtBrojIfakt"},
            {true, 1, "1999", "RPR", "10", "5", "5", "3", "", "", ""}, // no year in range mode
            {true, 1, "2024", "RPR", "10", "5", " ", "2", "Desila se greška: Broj računa do nije dobro upisan!", "", "txtBrojIfaktDo"},
            {true, 1, "2024", "RPR", "10", "6", "5", "2", opseg, "Opseg brojeva računa pogrešan", "txtBrojIfakt"},
            {true, 1, "2024", "RPR", "10", "5", "9", "0", kopije, "Broj kopija pogrešan", "ubBrojKopija"},
            {true, 1, "2024", "RPR", "10", "5", "9", "-1", kopije, "Broj kopija pogrešan", "ubBrojKopija"},
            // Text that is no number is refused, never taken as 0.
            {false, 1, "2024", "RPR", "10", "5a", "", "2", "Desila se greška: Broj računa nije dobro upisan!", "", "txtBrojIfakt"},
            {true, 1, "2024", "RPR", "10", "5", "9x", "2", "Desila se greška: Broj računa do nije dobro upisan!", "", "txtBrojIfaktDo"},
            {true, 1, "2024", "RPR", "10", "5", "9", "2x", "Upisana vrijednost nije broj!", "", "ubBrojKopija"},
        };
        for (const Slučaj &s : slučajevi) {
            const QString opis = s.godina + '/' + s.vrsta + '/' + s.od + ".." + s.doBroja;
            // Both settings are removed before a case, so their presence after the save can only
            // come from that save.
            KljučeviPostavki::BrojKopijaRačuna().Obriši();
            KljučeviPostavki::SQLServer(QStringLiteral("KIF")).Obriši();
            SkriptiranePoruke poruke;
            frmUnosBrojaKUFKIF d;
            d.SamoOpsegRačuna = s.opseg;
            d.TipRada(s.tip);
            // With 0 the call returns at once and leaves the form open, so the test can go on
            // filling it in directly.
            d.Prikaži(0);
            // The defaults are looked at before anything is typed. With the settings removed, the
            // server is the program's own name and the copies start at 2.
            if (!s.opseg)
                QCOMPARE(d.txtImeServera->text(), QStringLiteral("(local)")); // the program's by default
            else
                QCOMPARE(d.ubBrojKopija->Vrijednost(), Novac::IzCijelog(2));
            d.txtImeServera->setText(server);
            d.txtBazaPodataka->setText(baza);
            d.txtGodinaKnj->setText(s.godina);
            // Drops the kind that Prikaži() selected, so the row with an empty kind really starts
            // without one.
            d.cboVrsta->setCurrentIndex(-1);
            DefVarijabli::IzaberiVrstuPoŠifri(d.cboVrsta, s.vrsta);
            // A row without a unit skips the lookup. Leaving an empty unit field here could open
            // the units' list, for which no handler is queued.
            if (!s.orgJed.isEmpty()) {
                d.txtOrgJed->setText(s.orgJed);
                QVERIFY(d.IzlazIzOrgJed());
            }
            // Set after the unit, because leaving the unit may propose a number and would
            // overwrite the one under test.
            d.txtBrojIfakt->setText(s.od);
            d.txtBrojIfaktDo->setText(s.doBroja);
            d.ubBrojKopija->setText(s.kopija);
            // Queued before the save, since the message box appears while Spremi() is running.
            if (!s.poruka.isEmpty())
                poruke.Očekuj(s.poruka);
            d.Spremi();
            // The two conditions together mean that the expected message came and no other one
            // did.
            QVERIFY2(poruke.Preostalo() == 0 && !poruke.Neočekivana(), qPrintable(opis));
            // A successful save closes the form; a refused one must keep it open so that the input
            // can be corrected.
            QVERIFY2(d.isVisible() == !s.poruka.isEmpty(), qPrintable(opis));
            if (s.poruka.isEmpty()) {
                QCOMPARE(d.IzišaoSaPrekidom, false);
                // The range keeps its copies, one number the book's names.
                QCOMPARE(KljučeviPostavki::BrojKopijaRačuna().Postoji(), s.opseg);
                QCOMPARE(KljučeviPostavki::SQLServer(QStringLiteral("KIF")).Postoji(), !s.opseg);
                continue;
            }
            const Poruke::Poruka &p = poruke.Prikazane().value(0);
            if (!s.naslov.isEmpty())
                QCOMPARE(p.naslov, s.naslov);
            // The zero or negative copies message is plain information. The other refusals are
            // warnings, including "2x" in the same field.
            QCOMPARE(p.ikona, p.tekst == kopije ? Poruke::Ikona::Informacija : Poruke::Ikona::Upozorenje);
            // The table of cases names fields as text, because the widgets exist only once the
            // form of the current case is built.
            const QMap<QString, QWidget *> polja = {{"txtGodinaKnj", d.txtGodinaKnj}, {"txtOrgJed", d.txtOrgJed},
                                                    {"cboVrsta", d.cboVrsta}, {"txtBrojIfakt", d.txtBrojIfakt},
                                                    {"txtBrojIfaktDo", d.txtBrojIfaktDo}, {"ubBrojKopija", d.ubBrojKopija}};
            QVERIFY2(d.focusWidget() == polja.value(s.polje), qPrintable(opis));
        }
    }

    // The kinds by book and mode, the menu's kind, filter mode's clearing of unknown codes, the
    // pickers of a code that is not found, and a named database that would change the
    // connection's meaning.
    void naciniRada_data() { TestBaza::DodajPogone(); }
    void naciniRada()
    {
        NOVA_BAZA(knjige);
        DefVarijabli::ConString = knjige;
        const auto [server, baza] = PripremiKnjige(knjige);
        // Stored names are what a new form starts with, so the blocks below can look up units
        // without typing a server first.
        KljučeviPostavki::SQLServer(QStringLiteral("KIF")).Spremi(server);
        KljučeviPostavki::SQLBaza(QStringLiteral("KIF")).Spremi(baza);
        KljučeviPostavki::SQLServer(QStringLiteral("KUF")).Spremi(server);
        KljučeviPostavki::SQLBaza(QStringLiteral("KUF")).Spremi(baza);

        // KIF: the menu's kind unless the caller set the VAT status.
        KljučeviPostavki::OsnovnaVrstaIzlaznogRačuna().Spremi(QStringLiteral("1"));
        struct Kif {
            bool postavljen, obveznik;
            QString vrsta;
        };
        // The first case has the status true but not marked as set, so it is ignored and the
        // menu's NPO wins. Once marked as set, true gives RPR and false gives NPO.
        for (const Kif &k : {Kif{false, true, "NPO"}, Kif{true, true, "RPR"}, Kif{true, false, "NPO"}}) {
            frmUnosBrojaKUFKIF d;
            // Read before Prikaži(), so the check mark has to be there from construction on.
            QVERIFY(d.mnuUnosBrojaKUFKIFOsnVrsta[1]->isChecked());
            d.PostavljenPDVObv = k.postavljen;
            d.PDVObveznik = k.obveznik;
            d.Prikaži(0);
            QCOMPARE(DefVarijabli::ŠifraVrste(d.cboVrsta), k.vrsta);
            QCOMPARE(d.cboVrsta->count(), 23);
        }
        {
            frmUnosBrojaKUFKIF d;
            // Choosing the other entry takes the check mark off this one and stores "0" at once,
            // without a save of the form.
            d.mnuUnosBrojaKUFKIFOsnVrsta[0]->trigger();
            QVERIFY(!d.mnuUnosBrojaKUFKIFOsnVrsta[1]->isChecked());
            QCOMPARE(KljučeviPostavki::OsnovnaVrstaIzlaznogRačuna().Pročitaj(), QStringLiteral("0"));
        }

        // KUF without advances, on NPO; the menu is off.
        {
            frmUnosBrojaKUFKIF d;
            d.UnosKIFaTrueKUFaFalse = false;
            d.ZabraniAVA = true;
            d.PostaviNaNPO = true;
            d.Prikaži(0);
            QCOMPARE(d.windowTitle(), QStringLiteral("Unos broja ul.računa"));
            // The full list of this book, checked in the next block, has 19 kinds; without AVA,
            // AVN and PPP 16 are left.
            QCOMPARE(d.cboVrsta->count(), 16);
            // The entries begin with the three-letter code, so the first three characters are
            // enough to recognise a kind.
            for (int i = 0; i < d.cboVrsta->count(); ++i)
                QVERIFY(!QStringList({"AVA", "AVN", "PPP"}).contains(d.cboVrsta->itemText(i).left(3)));
            QCOMPARE(DefVarijabli::ŠifraVrste(d.cboVrsta), QStringLiteral("NPO"));
            QVERIFY(!d.mnuUnosBrojaKUFKIFOsnVrsta[0]->isEnabled() && !d.mnuUnosBrojaKUFKIFOsnVrsta[1]->isEnabled());
        }
        {
            frmUnosBrojaKUFKIF d;
            d.UnosKIFaTrueKUFaFalse = false;
            d.Prikaži(0);
            QCOMPARE(d.cboVrsta->count(), 19);
            // Neither PostaviNaNPO nor ZabraniAVA is set here, so the book starts on RPR.
            QCOMPARE(DefVarijabli::ŠifraVrste(d.cboVrsta), RPR);
        }

        // Filter: a blank kind, unknown codes cleared without a list, no number proposed.
        {
            // No handler is queued. The list of titles staying empty at the end shows that no
            // picker was opened for the unknown codes.
            SkriptiraniDijalozi dijalozi;
            frmUnosBrojaKUFKIF d;
            d.UnosKomitenta = true;
            d.SamoOpsegRačuna = true;
            d.TipRada(3);
            d.Prikaži(0);
            QCOMPARE(d.windowTitle(), QStringLiteral("Unos opsega brojeva izlaznih računa"));
            QCOMPARE(d.cmdSpremi->text(), QStringLiteral("Ispis"));
            // isHidden() asks whether the field itself was hidden, independent of the state of the
            // window around it.
            QVERIFY(d.txtImeServera->isHidden() && !d.txtBrojIfaktDo->isHidden() && !d.txtKomit->isHidden());
            QCOMPARE(d.cboVrsta->currentText(), QStringLiteral(" "));
            d.txtOrgJed->setText(QStringLiteral("99"));
            d.txtKomit->setText(QStringLiteral("99"));
            QVERIFY(d.IzlazIzOrgJed());
            QVERIFY(d.IzlazIzKomitenta());
            QCOMPARE(d.txtOrgJed->text(), QString());
            QCOMPARE(d.txtKomit->text(), QString());
            // A known unit passes as well, and the number stays empty although unit 11 has an
            // invoice in the book.
            d.txtOrgJed->setText(QStringLiteral("11"));
            QVERIFY(d.IzlazIzOrgJed());
            QCOMPARE(d.txtBrojIfakt->text(), QString());
            QCOMPARE(dijalozi.Naslovi().size(), 0);
        }

        // New mode: a unit not found opens the units' list; a customer that is no unit is none.
        {
            SkriptiraniDijalozi dijalozi;
            frmUnosBrojaKUFKIF d;
            d.Prikaži(0);
            // Code 20 exists in the table, but as a customer, so for the unit field it counts as
            // not found.
            d.txtOrgJed->setText(QStringLiteral("20"));
            dijalozi.Dodaj([](QDialog &p) {
                auto &f = dynamic_cast<frmŠifarnik &>(p);
                // Only units are offered.
                if (f.BrojRedova() != 2 || f.IzaberiŠifru(20))
                    return int(QDialog::Rejected);
                f.Izlaz();
                return f.result();
            });
            // Leaving the list without a pick means there is still no unit, so the field may not
            // be left.
            QVERIFY(!d.IzlazIzOrgJed());
            QCOMPARE(dijalozi.Naslovi().size(), 1);
            dijalozi.Dodaj(IzborIzListe(11));
            // Here the list is opened by request, and the pick must bring both the code and the
            // name without a separate leave of the field.
            d.IzborOrgJed();
            QCOMPARE(d.txtOrgJed->text(), QStringLiteral("11"));
            QCOMPARE(d.lblOrgJed->text(), QStringLiteral("Poslovnica Jug"));
            // The customer list's warning comes with the pick.
            SkriptiranePoruke poruke;
            poruke.Očekuj(QStringLiteral("Plaća unaprijed"));
            dijalozi.Dodaj(IzborIzListe(20));
            d.IzborKomitenta();
            QCOMPARE(d.txtKomit->text(), QStringLiteral("20"));
            QCOMPARE(poruke.Prikazane().value(0).naslov, QStringLiteral("Upozorenje:"));

            // A named database that would change the connection's meaning is refused, nothing is
            // looked up, and the save then finds no unit.
            d.txtBazaPodataka->setText(baza + QStringLiteral(";Initial Catalog=drugi"));
            // The semicolon would end the database name and start a second keyword of the
            // connection string, redirecting it to another database. The form is expected to show
            // the refusal text of DefVarijabli.
            poruke.Očekuj(DefVarijabli::PorukaNedopuštenogImena());
            // The refusal does not hold the operator in the field: the call returns true, but the
            // name label is emptied, and the save below reports the missing unit.
            QVERIFY(d.IzlazIzOrgJed());
            QCOMPARE(d.lblOrgJed->text(), QString());
            poruke.Očekuj(QStringLiteral("Desila se greška: Org.jedinica nije dobro upisana!"));
            d.Spremi();
            QCOMPARE(poruke.Preostalo(), 0);
            QVERIFY(d.isVisible());

            // Cancel: nothing is stored.
            d.Prekid();
            QVERIFY(d.IzišaoSaPrekidom);
            QVERIFY(!d.isVisible());
            // The database box still held the refused name when the form was cancelled, so the old
            // value shows that nothing was written.
            QCOMPARE(KljučeviPostavki::SQLBaza(QStringLiteral("KIF")).Pročitaj(), baza);
        }
    }

    // SetEdit leaves the year off and the two commands on.
    void uredjivanje()
    {
        frmUnosBrojaKUFKIF d;
        // The form is neither filled nor shown here, so the fields' own enabled state is tested
        // alone, first off and then on.
        d.SetEdit(false);
        QVERIFY(!d.txtOrgJed->isEnabled() && !d.cboVrsta->isEnabled() && !d.cmdOrgJed->isEnabled());
        QVERIFY(d.cmdSpremi->isEnabled() && d.cmdPrekid->isEnabled());
        d.SetEdit(true);
        QVERIFY(d.txtOrgJed->isEnabled() && !d.txtGodinaKnj->isEnabled());
    }
};

QTEST_MAIN(TestUnosBrojaKUFKIF)
#include "tst_unosbrojakufkif.moc"
