/*
 * Checks the item editors of four shop documents, stocktake, write-off, surplus-shortage list and
 * return to supplier, from typing values to the row left in the database. A test prepares a fresh
 * database, inserts a document header where something is to be saved, drives an editor and
 * compares the rows as text. Most tests work on the editor's logic alone, setting boxes and
 * running the check that leaving a box runs; two open the real window and send it keys. Messages
 * and windows are scripted beforehand, because an editor may raise them in the middle of a check
 * or a save. Header helper and editor helper share number 5 and shop 12, which ties the saved
 * items to their document.
 */
#include "BazaPovrata.h"
#include "SkriptiranePoruke.h"
#include "TestPrograma.h"
#include "documents/counts/PovratDobavljacuStavka.h"
#include "documents/counts/StavkaMaloprodajneCijene.h"
#include "documents/counts/ViskaManjkaStavka.h"
#include "documents/counts/DijaloziPovrataDobavljacu.h"
#include "documents/counts/DijaloziTrgovine.h"
#include "SkriptiraniDijalozi.h"
#include "documents/lists/PregledZaglavlja.h"
#include "documents/lists/VrsteDokumenata.h"

#include "KljuceviPostavki.h"
#include "UnosBroja.h"

#include <QtTest>

using namespace BazaPrijema;
using namespace BazaPovrata;
using namespace TestBaza;

namespace {

using S = StavkaMaloprodajneCijene;
using V = ViškaManjkaStavka;
using D = PovratDobavljačuStavka;

// The number's column is a parameter because PPOVDOB calls it BrojPovr where the other header
// tables used here call it Broj. Number 5 and shop 12 must stay equal to what Postavi passes: a
// save whose document has no header is refused, as indeksInventure shows with document 77.
void Zaglavlje(const QString &conn, const QString &tablica, const char *stupacBroja = "Broj")
{
    // Table and column names are put in as text since SQL cannot bind identifiers as parameters.
    Izvrši(conn, QStringLiteral("INSERT INTO %1 (BrojPoduzeca, GodinaKnj, BrojSklad, %2) VALUES (1, 2024, 12, 5)")
                     .arg(tablica, QString::fromLatin1(stupacBroja)));
}

// An item editor's logic as the items window sets it up for document 5 of shop 12.
void Postavi(UređivačStavke &s, int tipRada, int tip, int redniBroj = 0, int broj = 5)
{
    // redniBroj 0 goes with a new item; to reopen a saved one the caller passes its RedniBroj from
    // the database.
    PostaviStavku(s, tip, tipRada, broj, 12, redniBroj);
    s.SetEdit(tipRada != TipRada::Brisanje);
}

// Types a value into a number box and leaves it.
IshodProvjere Izađi(UređivačStavke &s, const QString &polje, const char *vrijednost)
{
    // Setting the amount only fills the box; the check that follows gives the verdict (prolazi)
    // and the box to go to (fokus). Tests that want the save itself to find a bad value call
    // PostaviIznos directly and skip this helper.
    s.polja.PostaviIznos(polje, N(vrijednost));
    return s.ProvjeriPolje(polje);
}

QString Iznos(const UređivačStavke &s, const QString &polje) { return s.polja.Iznos(polje).UTekst(2); }

// Rows as text joined by '|'; the columns from prviIznos to zadnjiIznos shown as amounts.
QStringList Redovi(const QString &conn, const QString &sql, int prviIznos, int zadnjiIznos)
{
    // An empty result gives an empty list, which is what the write-off expects of the price index.
    // The queries passed in have no ORDER BY, which is enough while they return one row at most; a
    // test comparing several rows needs an ordering, as SQL promises none.
    cRadSaBazom baza;
    Recordset rs;
    baza.OtvoriRecordset(conn, sql, rs);
    QStringList redovi;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        // Both column limits are zero-based and inclusive. Amounts go through Novac so that the
        // text does not depend on how a driver returns a number: with limits 2 and 3 a row reads
        // "Jaja|kom|-2.00|10.00|10|Aleksandar", where TBroj in column 4 keeps its plain "10".
        QStringList r;
        for (int i = 0; i < rs.BrojPolja(); ++i)
            r << (i >= prviIznos && i <= zadnjiIznos ? Novac::Iz(rs.Polje(i)).UTekst(2) : rs.Polje(i).toString());
        redovi << r.join(u'|');
    }
    return redovi;
}

QStringList Indeks(const QString &conn) { return Redovi(conn, QStringLiteral("SELECT Naziv, JedMjere, TBroj, Cijena FROM PINDEXCIJENA"), 3, 3); }

} // namespace

// Qt Test runs init and cleanup around each data row, so a row never starts with the setting or
// replacement left by the one before.
class TestStavkeTrgovine : public TestPrograma {
    Q_OBJECT
private slots:
    // No test types a TBroj, yet the saved rows and the price index are expected to hold 10, the
    // value stored here.
    void init() { KljučeviPostavki::MalPorSif().Spremi(QStringLiteral("10")); }
    // Undoing happens here and not at the end of the tests because a failed QCOMPARE returns from
    // the test at once, while Qt still calls cleanup. The base class's cleanup has to be called by
    // hand, since this one takes its place.
    void cleanup()
    {
        KljučeviPostavki::MalPorSif().Obriši();
        clsMalSt::ZamijeniOtvaranje(nullptr);
        TestPrograma::cleanup();
    }

    void kolicinaPutaCijena_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("rijeci");
        // Two engines by two kinds give four rows. The kind is cast to int because the type
        // streamed must match the column's declared type. The words start with a blank as they are
        // appended to "Nova stavka".
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QByteArray p(pogon);
            QTest::newRow(p + " inventura") << pogon << int(TipDokumenta::Inventura) << " inventure";
            QTest::newRow(p + " otpis") << pogon << int(TipDokumenta::Otpis) << " otpis-kalo-rastur-lom";
        }
    }
    // Stocktake and write-off: quantity 1 and "kom" to start; 2.5 × 10 shown as 25.00 and
    // never stored; the row's columns; only the stocktake writes the price index.
    void kolicinaPutaCijena()
    {
        QFETCH(int, tip); QFETCH(QString, rijeci);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(tip);
        Zaglavlje(conn, v.tablicaZaglavlja);
        // The second value switches on the writing of the price index, so it is true for the
        // stocktake alone; the last comparison of the test depends on it.
        S s({tip, tip == TipDokumenta::Inventura});
        Postavi(s, TipRada::Upis, tip);
        QCOMPARE(s.Naslov(), QStringLiteral("Nova stavka") + rijeci);
        // Aktiviraj fills in the starting values, so quantity and unit can be compared only after
        // it.
        s.Aktiviraj();
        QCOMPARE(s.polja.Iznos(S::Količina), N("1"));
        QCOMPARE(s.polja.Tekst(S::JedMjere), QStringLiteral("kom"));
        s.polja.PostaviTekst(S::Naziv, QStringLiteral("Jaja"));
        QVERIFY(Izađi(s, S::Količina, "2.5").prolazi);
        QVERIFY(Izađi(s, S::JedCijena, "10").prolazi);
        QCOMPARE(Iznos(s, S::UkupanIznos), QStringLiteral("25.00"));
        SkriptiranePoruke poruke;
        // A message has to be scripted before the step that raises it. The zero is set without
        // leaving the box, so it is the save that must catch it and send the focus back to the
        // quantity.
        poruke.Očekuj(QStringLiteral("Mora se upisati količina!"));
        s.polja.PostaviIznos(S::Količina, Novac{});
        QCOMPARE(s.Spremi().fokus, S::Količina);
        // Only a quantity of zero is refused; a negative one is saved with its sign, as the row's
        // -2.00 confirms.
        s.polja.PostaviIznos(S::Količina, N("-2"));
        QVERIFY(s.Spremi().zatvori);
        QCOMPARE(Redovi(conn, QStringLiteral("SELECT Naziv, JedMjere, Količina, JedCijena, TBroj, Operater FROM %1").arg(v.tablicaStavki), 2, 3),
                 QStringList{QStringLiteral("Jaja|kom|-2.00|10.00|10|Aleksandar")});
        QCOMPARE(Indeks(conn), tip == TipDokumenta::Inventura ? QStringList{QStringLiteral("Jaja|kom|10|10.00")} : QStringList{});
    }

    void indeksInventure_data() { DodajPogone(); }
    // A stocktake item's save creates the name's index row, a second item of the name updates
    // it; a write the database refuses leaves it as it was.
    void indeksInventure()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Zaglavlje(conn, QStringLiteral("PINVENTU"));
        // Each call builds a new editor, as opening the window again would. The document number is
        // a parameter so that the last call can aim at a header that does not exist. No box is
        // left here, so the save has to work from what the boxes hold.
        auto nova = [&](const char *cijena, int broj) {
            auto s = std::make_unique<S>(VrstaStavkeMaloprodajneCijene{TipDokumenta::Inventura, true});
            Postavi(*s, TipRada::Upis, TipDokumenta::Inventura, 0, broj);
            s->Aktiviraj();
            s->polja.PostaviTekst(S::Naziv, QStringLiteral("Sir gauda"));
            s->polja.PostaviTekst(S::JedMjere, QStringLiteral("kg"));
            s->polja.PostaviIznos(S::JedCijena, N(cijena));
            return s;
        };
        QVERIFY(nova("80", 5)->Spremi().zatvori);
        QCOMPARE(Indeks(conn), QStringList{QStringLiteral("Sir gauda|kg|10|80.00")});
        // Same name, new price: the index must still have one row, now at 85.50 and not a second
        // one beside 80.00.
        QVERIFY(nova("85.5", 5)->Spremi().zatvori);
        QCOMPARE(Indeks(conn), QStringList{QStringLiteral("Sir gauda|kg|10|85.50")});
        SkriptiranePoruke poruke;
        // Odgovori scripts an answer without fixing the message's text, unlike Očekuj.
        poruke.Odgovori();
        QVERIFY(!nova("99", 77)->Spremi().zatvori); // no such stocktake
        // Item and index row must stand or fall together: had the index been written despite the
        // refused item, it would show 99.00 here. The count of 2 below covers the two accepted
        // items.
        QCOMPARE(Indeks(conn), QStringList{QStringLiteral("Sir gauda|kg|10|85.50")});
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PINVENTS")), 2L);
    }

    void visakManjak_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<QString>("knjizna");
        QTest::addColumn<QString>("stvarna");
        QTest::addColumn<QString>("razlika");
        QTest::addColumn<QString>("vrijednost");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QByteArray p(pogon);
            // The first row works out as 7 − 10 = −3.00 and −3 × 2.50 = −7.50. Quantities must be
            // whole numbers, because the test appends ".00" to their text to build the expected
            // database row; "2.5" would become "2.5.00".
            QTest::newRow(p + " manjak") << pogon << "10" << "7" << "-3.00" << "-7.50";
            QTest::newRow(p + " višak") << pogon << "7" << "10" << "3.00" << "7.50";
            QTest::newRow(p + " nađeno") << pogon << "0" << "5" << "5.00" << "12.50";
            QTest::newRow(p + " nestalo") << pogon << "5" << "0" << "-5.00" << "-12.50";
        }
    }
    // The difference (counted − book) and its value at 2.50, shown and not stored; the row holds
    // both quantities, goods found that the books lack included; reopened, it computes again.
    void visakManjak()
    {
        QFETCH(QString, knjizna); QFETCH(QString, stvarna); QFETCH(QString, razlika); QFETCH(QString, vrijednost);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Zaglavlje(conn, QStringLiteral("PVISMAN"));
        V s;
        Postavi(s, TipRada::Upis, TipDokumenta::VišakManjak);
        s.Aktiviraj();
        QCOMPARE(s.polja[V::Količina].natpis, QStringLiteral("Sklad.količina:"));
        QCOMPARE(s.polja.Iznos(V::Količina), Novac{});
        QCOMPARE(s.polja.Iznos(V::StvarnaKol), Novac{});
        // The difference box keeps three decimals, although the comparisons below read it with
        // two.
        QCOMPARE(s.polja[V::RazlikaKol].decimala, 3);
        s.polja.PostaviTekst(V::Naziv, QStringLiteral("Sok"));
        QVERIFY(Izađi(s, V::JedCijena, "2.5").prolazi);
        // The book quantity goes in before the counted one, since leaving the counted box checks
        // both: in the row with 5 and 0, leaving it first would find two zeros and be refused. The
        // temporary from toLatin1 lives until the end of the whole expression, so the pointer is
        // valid throughout the call.
        QVERIFY(Izađi(s, V::Količina, knjizna.toLatin1().constData()).prolazi);
        QVERIFY(Izađi(s, V::StvarnaKol, stvarna.toLatin1().constData()).prolazi);
        QCOMPARE(Iznos(s, V::RazlikaKol), razlika);
        QCOMPARE(Iznos(s, V::UkupanIznos), vrijednost);
        QVERIFY(s.Spremi().zatvori);
        QCOMPARE(Redovi(conn, QStringLiteral("SELECT Količina, StvarnaKol, JedCijena FROM PVISMANS"), 0, 2),
                 QStringList{QStringLiteral("%1.00|%2.00|2.50").arg(knjizna, stvarna)});
        V ponovo;
        // The table holds just the row saved above, so the highest RedniBroj is that row's. The
        // value is then expected straight after Aktiviraj, without leaving a box, which proves it
        // is worked out from the stored quantities and price.
        Postavi(ponovo, TipRada::Izmjena, TipDokumenta::VišakManjak, int(Broj(conn, QStringLiteral("SELECT MAX(RedniBroj) FROM PVISMANS"))));
        ponovo.Aktiviraj();
        QCOMPARE(Iznos(ponovo, V::UkupanIznos), vrijednost);
    }

    void objeNula_data() { DodajPogone(); }
    // Both quantities 0: the message on leaving the counted box (the focus to the book
    // quantity) and on a save, which writes nothing.
    void objeNula()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Zaglavlje(conn, QStringLiteral("PVISMAN"));
        V s;
        Postavi(s, TipRada::Upis, TipDokumenta::VišakManjak);
        s.Aktiviraj();
        s.polja.PostaviTekst(V::Naziv, QStringLiteral("Sok"));
        // With a price in place, a missing price cannot be the reason for a refusal.
        s.polja.PostaviIznos(V::JedCijena, N("2"));
        SkriptiranePoruke poruke;
        poruke.Očekuj(V::PorukaNula);
        // The book quantity still has its starting 0, so a counted 0 makes both zero. The focus is
        // expected in the book quantity and not in the box being left.
        const IshodProvjere i = Izađi(s, V::StvarnaKol, "0");
        QVERIFY(!i.prolazi);
        QCOMPARE(i.fokus, V::Količina);
        // The message comes again on the save, so it is scripted a second time.
        poruke.Očekuj(V::PorukaNula);
        QCOMPARE(s.Spremi().fokus, V::Količina);
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Upozorenje);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PVISMANS")), 0L);
    }

    void zakljucanaCijena_data() { DodajPogone(); }
    // A book quantity locks a price box that holds a price (a pick still sets the price); one
    // that holds 0 stays open for the price to be typed; a book quantity of 0 unlocks it.
    void zakljucanaCijena()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        V s;
        Postavi(s, TipRada::Upis, TipDokumenta::VišakManjak);
        s.Aktiviraj();
        QVERIFY(s.polja[V::JedCijena].omogućeno);
        // The price is still 0 here; locking the box now would leave no way to type one.
        QVERIFY(Izađi(s, V::Količina, "4").prolazi);
        QVERIFY(!s.CijenaZaključana());
        QVERIFY(s.polja[V::JedCijena].omogućeno);
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Cijena ne može biti nula!"));
        QVERIFY(!s.ProvjeriPolje(V::JedCijena).prolazi);
        QVERIFY(Izađi(s, V::JedCijena, "2.5").prolazi);
        // Same quantity as before, but the price is now 2.50, so after leaving the box again the
        // lock must be on.
        QVERIFY(Izađi(s, V::Količina, "4").prolazi);
        QVERIFY(s.CijenaZaključana());
        QVERIFY(!s.polja[V::JedCijena].omogućeno);
        // A locked box must pass its check, otherwise the user would be held in a box that cannot
        // be edited.
        QVERIFY(s.ProvjeriPolje(V::JedCijena).prolazi);
        QVERIFY(Izađi(s, V::Količina, "0").prolazi);
        QVERIFY(s.polja[V::JedCijena].omogućeno);
    }

    void zakljucanaCijenaUDijalogu_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<int>("tipka");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            QTest::newRow(QByteArray(pogon) + " Enter") << pogon << int(Qt::Key_Return);
            QTest::newRow(QByteArray(pogon) + " Tab") << pogon << int(Qt::Key_Tab);
        }
    }
    // In the window, Enter or Tab from the book quantity: an article typed by name (price 0)
    // goes on into the price box and is saved with the price typed there; with a price, a book
    // quantity passes over the locked box, and setting it back to 0 lands in the box again.
    void zakljucanaCijenaUDijalogu()
    {
        QFETCH(int, tipka);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Zaglavlje(conn, QStringLiteral("PVISMAN"));
        // The focused widget is looked up anew for each call because the key moves the focus. An
        // empty text sends the key alone and leaves the box as it is.
        const auto dalje = [tipka](const char *tekst) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(tekst));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(tipka));
        };
        const auto gore = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); };
        // Opens a new entry window and runs the given steps inside it. The handler must be added
        // before Prikaži, which shows the window; afterwards the script has to be used up and no
        // other window may have appeared.
        const auto otvori = [](const std::function<void(frmMalVišakStPregled &)> &korak) {
            frmMalVišakStPregled d;
            d.PostaviTipRada(TipRada::Upis);
            d.TekBrojDokumenta = 5;
            d.BrojSkladišta = 12;
            d.rsTekStavka = StavkaVrste(TipDokumenta::VišakManjak, -1);
            SkriptiraniDijalozi dijalozi;
            dijalozi.Dodaj([&](QDialog &w) {
                // The steps send keys to the focused widget, which exists only once the window is
                // active.
                if (QTest::qWaitForWindowActive(&w))
                    korak(static_cast<frmMalVišakStPregled &>(w));
                // Closes a window the steps left open, either because they do not save, as in the
                // second scenario, or because a failed comparison returned from them early.
                if (w.isVisible())
                    static_cast<frmMalVišakStPregled &>(w).Prekini();
                return 0;
            });
            d.Prikaži(1);
            QCOMPARE(dijalozi.Preostalo(), 0);
            QVERIFY(!dijalozi.Neočekivan());
        };

        // The boxes passed are name, one left untouched, book quantity, price and counted
        // quantity. Book quantity 4 with price 0 stops at the price. Page Down is pressed while
        // the counted 2 is still being typed, and the saved row must include it.
        otvori([&](frmMalVišakStPregled &f) {
            dalje("Sok");
            dalje("");
            dalje("4");
            QCOMPARE(Fokusirano(), V::JedCijena);
            dalje("3");
            QCOMPARE(Fokusirano(), V::StvarnaKol);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            QVERIFY(!f.isVisible());
        });
        QCOMPARE(Redovi(conn, QStringLiteral("SELECT Naziv, Količina, StvarnaKol, JedCijena FROM PVISMANS"), 1, 3),
                 QStringList{QStringLiteral("Sok|4.00|2.00|3.00")});

        // Two steps up lead from the counted quantity through the open price box to the book
        // quantity. Once 4 has locked the price, one step up covers the same way, and typing 0
        // there makes the price box reachable again. Nothing is saved; otvori cancels the window.
        otvori([&](frmMalVišakStPregled &f) {
            dalje("Sok");
            dalje("");
            dalje("");
            dalje("3");
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
            gore();
            gore();
            QCOMPARE(Fokusirano(), V::Količina);
            dalje("4");
            QCOMPARE(Fokusirano(), V::StvarnaKol);
            QVERIFY(f.Stavka().CijenaZaključana());
            gore();
            QCOMPARE(Fokusirano(), V::Količina);
            dalje("0");
            QVERIFY(!f.Stavka().CijenaZaključana());
            QCOMPARE(Fokusirano(), V::JedCijena);
        });
    }

    void povratDobavljacuUDijalogu_data() { DodajPogone(); }
    // Page Down straight from the retail price while the supplier's price is 0 stops the save
    // with the supplier's price proposed in its box, which has the focus; a second Page Down
    // saves what the box shows.
    void povratDobavljacuUDijalogu()
    {
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Zaglavlje(conn, QStringLiteral("PPOVDOB"), "BrojPovr");
        frmMalPovratDobStPregled d;
        d.PostaviTipRada(TipRada::Upis);
        d.TekBrojDokumenta = 5;
        d.BrojSkladišta = 12;
        d.rsTekStavka = StavkaVrste(TipDokumenta::PovratDobavljaču, -1);
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        dijalozi.Dodaj([&](QDialog &w) {
            // QVERIFY and QCOMPARE leave the function with a bare return, which a handler
            // returning int cannot contain. In this inner lambda a failure ends only the steps,
            // and the handler still gets to close the window below.
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&w));
                // Only the name is typed; the two boxes after it keep their values, hence the
                // quantity 1.00 in the saved row.
                for (const char *tekst : {"Ulje", "", ""}) {
                    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(tekst));
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                }
                QCOMPARE(Fokusirano(), D::JedCijena);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
                poruke.Očekuj(QStringLiteral("Cijena nije upisana!"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                QVERIFY(w.isVisible());
                QCOMPARE(Fokusirano(), D::Cijena);
                QCOMPARE(qobject_cast<UnosBroja *>(QApplication::focusWidget())->Vrijednost(), N("10"));
                QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Upozorenje);
                // The proposal is only shown so far; the user sees it before anything is written.
                QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPOVDOBS")), 0L);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                QVERIFY(!w.isVisible());
            }();
            if (w.isVisible())
                static_cast<frmMalPovratDobStPregled &>(w).Prekini();
            return 0;
        });
        d.Prikaži(1);
        // Tells a window closed by saving from one closed by the handler's Prekini.
        QVERIFY(!d.IzišaoSaPrekidom);
        QVERIFY(!poruke.Neočekivana());
        QCOMPARE(Redovi(conn, QStringLiteral("SELECT Naziv, Količina, JedCijena, Cijena FROM PPOVDOBS"), 1, 3),
                 QStringList{QStringLiteral("Ulje|1.00|10.00|10.00")});
    }

    void povratDobavljacu_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<QString>("kolicina");
        QTest::addColumn<QString>("ukupno");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QByteArray p(pogon);
            // The difference is 8 − 10 = −2.00, so 3 pieces give −6.00 and −3 give 6.00. As in
            // visakManjak, whole quantities are needed for the expected row's ".00".
            QTest::newRow(p + " 3") << pogon << "3" << "-6.00";
            QTest::newRow(p + " -3") << pogon << "-3" << "6.00";
        }
    }
    // The supplier's price proposed from the retail price while 0 and kept after; 8 against 10
    // gives the difference −2.00 and the total difference × quantity; the row holds both prices.
    void povratDobavljacu()
    {
        QFETCH(QString, kolicina); QFETCH(QString, ukupno);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Zaglavlje(conn, QStringLiteral("PPOVDOB"), "BrojPovr");
        D s;
        Postavi(s, TipRada::Upis, TipDokumenta::PovratDobavljaču);
        QCOMPARE(s.Naslov(), QStringLiteral("Nova stavka povr.robe dobavljaču"));
        s.Aktiviraj();
        s.polja.PostaviTekst(D::Naziv, QStringLiteral("Ulje"));
        // The supplier's price is still 0, so leaving the retail price copies 10 into it and the
        // difference is 0.00.
        QVERIFY(Izađi(s, D::JedCijena, "10").prolazi);
        QCOMPARE(Iznos(s, D::Cijena), QStringLiteral("10.00"));
        QCOMPARE(Iznos(s, D::Razlika), QStringLiteral("0.00"));
        QVERIFY(Izađi(s, D::Cijena, "8").prolazi);
        QVERIFY(Izađi(s, D::Količina, kolicina.toLatin1().constData()).prolazi);
        // Leaving the retail price again must not put 10 over the typed 8, since the proposal is
        // meant for a price of 0 only.
        QVERIFY(Izađi(s, D::JedCijena, "10").prolazi);
        QCOMPARE(Iznos(s, D::Cijena), QStringLiteral("8.00"));
        QCOMPARE(Iznos(s, D::Razlika), QStringLiteral("-2.00"));
        QCOMPARE(Iznos(s, D::UkupanIznos), ukupno);
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Cijena ne može biti nula!"));
        // The refused 0 stays in the box, so the save after it meets the same zero and answers
        // with its own, different message.
        QVERIFY(!Izađi(s, D::Cijena, "0").prolazi);
        QCOMPARE(poruke.Prikazane().last().ikona, Poruke::Ikona::Upozorenje);
        poruke.Očekuj(QStringLiteral("Cijena nije upisana!"));
        QCOMPARE(s.Spremi().fokus, D::Cijena);
        s.polja.PostaviIznos(D::Cijena, N("8"));
        QVERIFY(s.Spremi().zatvori);
        QCOMPARE(Redovi(conn, QStringLiteral("SELECT Naziv, Količina, JedCijena, Cijena FROM PPOVDOBS"), 1, 3),
                 QStringList{QStringLiteral("Ulje|%1.00|10.00|8.00").arg(kolicina)});
    }
};

// The macro creates the QApplication that the window tests need. The moc file is included after
// the class because a Q_OBJECT class defined in a .cpp has no header from which its meta-object
// code could be built separately.
QTEST_MAIN(TestStavkeTrgovine)
#include "tst_stavketrgovine.moc"
