/*
 * Runs the code list windows and the components behind them against newly made databases, with
 * scripted handlers and answers standing in for the user. A test fills the tables and sets the
 * component's connection, mode and rights. It then queues what the next dialog or message is to do
 * and makes the call that opens it, so queueing has to come before the call. The outcome is read
 * twice where it matters: from the component or window, and from the table itself. Tests with a
 * data slot filled by DodajPogone run per database engine, while those that call NovaBaza
 * themselves use sqlite.
 */
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "RadSaBazom.h"
#include "core/sifarnici/Drzave.h"
#include "core/sifarnici/Grupe.h"
#include "core/sifarnici/Komitenti.h"
#include "core/sifarnici/KontniPlan.h"
#include "core/sifarnici/Mjesta.h"
#include "core/sifarnici/OpisKnjigPromjene.h"
#include "core/sifarnici/Regije.h"
#include "core/sifarnici/SifarnikMaterijala.h"
#include "core/sifarnici/PoljeSifre.h"
#include "core/sifarnici/TarifePoreza.h"
#include "core/sifarnici/UpisSifarnika.h"
#include "core/sifarnici/frmSifarnik.h"
#include "core/sifarnici/frmStavkaSifarnika.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// Shops 7 and 12 among a supplier and a warehouse; names for the search cases.
void UpišiKomitente(const QString &conn)
{
    // The tests count on exactly these six rows: 6 partners listed at first, 5 after one delete.
    // Shop 7 has decimals 3 and 1, unlike the other rows, so reading them back proves they came
    // from the picked row. The doubled quote in O''Brien is SQL's way to write one.
    TestBaza::Izvrši(conn, QStringLiteral(
        "INSERT INTO KOMITENT (SifKomit, ImeKomit1, Maloprodaja, Skladište, BrojDecCijena, BrojDecKoličina) VALUES "
        "(7, 'Dućan Centar', 'D', 'N', 3, 1), (8, 'O''Brien d.o.o.', 'N', 'N', 2, 3), (9, 'Skladište Jug', 'N', 'D', 2, 3), "
        "(12, 'Čokolada 50% popusta', 'D', 'N', 2, 2), (13, 'ČOKOLADA Zagreb', 'N', 'N', 2, 3), (14, 'a_b', 'N', 'N', 2, 3)"));
}

// Reads the rows in the order the window shows them, so comparing the result with a list checks
// the sorting as well as the contents.
QStringList Nazivi(const frmŠifarnik &f)
{
    QStringList n;
    for (int i = 0; i < f.BrojRedova(); ++i)
        n << f.NazivReda(i);
    return n;
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. Rename the two together, or the test runs without its rows.
class TestProzorSifarnika : public TestPrograma {
    Q_OBJECT
private slots:
    // A shop picker lists only retail shops and hands back the picked shop's code, name and
    // decimals; the search ignores case (Croatian letters too) and takes ', % and _ as they are.
    void biracTrgovina_data() { TestBaza::DodajPogone(); }
    void biracTrgovina()
    {
        NOVA_BAZA(conn);
        UpišiKomitente(conn);
        Komitenti k;
        k.ConnString = conn;
        k.Izbor = true;
        k.SamoSkl = false;
        k.SamoMalop = true;
        // Starts on shop 12, so the picker has a row to open on and the later change to 7 can only
        // come from the pick.
        QVERIFY(k.PostaviŠifru(12).Uspjeh());
        SkriptiraniDijalozi dijalozi;
        // The handler is queued before Prikaži because the dialog opens, and is answered, inside
        // that call.
        dijalozi.Dodaj([](QDialog &d) {
            auto &f = dynamic_cast<frmŠifarnik &>(d);
            // A failed check here returns Rejected, which makes Prikaži give false and the QVERIFY
            // after it fail. QVERIFY itself is a statement for functions returning void, and this
            // handler has to return the dialog's result.
            if (Nazivi(f) != QStringList{QStringLiteral("Čokolada 50% popusta"), QStringLiteral("Dućan Centar")})
                return int(QDialog::Rejected);
            if (f.OdabranaŠifra().toInt() != 12) // opens on the field's shop
                return int(QDialog::Rejected);
            f.Traži(QStringLiteral("centar"));
            // A picker has the pick button but none for adding or deleting, and a button that
            // isn't offered is a null pointer, not a disabled one. cmdSvi is missing as well,
            // since the Prikaži call below passes false as its second argument.
            if (f.BrojRedova() != 1 || f.cmdNovi || f.cmdObriši || !f.cmdIzaberi || f.cmdSvi)
                return int(QDialog::Rejected);
            f.Izaberi();
            return f.result();
        });
        QVERIFY(k.Prikaži(nullptr, false, true));
        QCOMPARE(k.Šifra(), 7);
        QCOMPARE(k.Naziv(), QStringLiteral("Dućan Centar"));
        QCOMPARE(k.BrojDecCijena(), qint16(3));
        QCOMPARE(k.BrojDecKoličina(), qint16(1));
        QVERIFY(!k.IzišaoSaPrekidom());

        // Every partner: the search cases.
        k.SamoMalop = false;
        // The lone _ is the sharpest case: as a LIKE wildcard it would match all six names, as a
        // plain character only a_b. The two spellings of čokolada must give the same two rows in
        // the same order.
        const QList<QPair<QString, QStringList>> slučajevi = {
            {QStringLiteral("O'Brien"), {QStringLiteral("O'Brien d.o.o.")}},
            {QStringLiteral("50%"), {QStringLiteral("Čokolada 50% popusta")}},
            {QStringLiteral("čokolada"), {QStringLiteral("Čokolada 50% popusta"), QStringLiteral("ČOKOLADA Zagreb")}},
            {QStringLiteral("ČOKOLADA"), {QStringLiteral("Čokolada 50% popusta"), QStringLiteral("ČOKOLADA Zagreb")}},
            {QStringLiteral("_"), {QStringLiteral("a_b")}},
        };
        QStringList razlike;
        // Differences are collected instead of ending the handler at the first one, so a single
        // run names every search that went wrong. Capturing by reference is fine because the
        // handler runs while Prikaži is still on the stack.
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmŠifarnik &>(d);
            // The comma operator runs the search first and only then compares the rows it left;
            // swapped, each text would be checked against the previous search.
            for (const auto &[tekst, očekivano] : slučajevi)
                if (f.Traži(tekst), Nazivi(f) != očekivano)
                    razlike << tekst + QStringLiteral(": ") + Nazivi(f).join(QLatin1Char('|'));
            f.Izlaz();
            return f.result();
        });
        QVERIFY(!k.Prikaži(nullptr));
        QCOMPARE(razlike, QStringList());
        QVERIFY(k.IzišaoSaPrekidom());
        QCOMPARE(k.Šifra(), 7); // closed without a pick: the shop stays
    }

    // A code field: a known code is taken; an unknown one (or an empty field) opens the picker
    // and the focus stays unless something is picked; a filter takes the text as typed.
    void poljeSifre()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        UpišiKomitente(conn);
        Komitenti k;
        k.ConnString = conn;
        k.SamoMalop = true;
        int otvoren = 0;
        // Stands for the field's way of opening the picker. Izbor is never set in this test, so
        // the callback gets as far as Prikaži only if Provjeri switches picking on around the
        // call. The counter goes up first, so a refused opening is counted too.
        const auto birač = [&] {
            ++otvoren;
            return k.Izbor && k.Prikaži(nullptr, false, true);
        };
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        using PoljeŠifre::Ishod;
        QCOMPARE(PoljeŠifre::Provjeri(k, QStringLiteral("7"), false, birač), Ishod::Pronađen);
        // The third argument marks a filter field: 999 is no shop, yet the text is accepted and
        // the picker stays closed, as the count of 0 below confirms.
        QCOMPARE(PoljeŠifre::Provjeri(k, QStringLiteral("999"), true, birač), Ishod::KakoJeUpisano);
        QCOMPARE(otvoren, 0);

        dijalozi.Dodaj([](QDialog &d) {
            auto &f = dynamic_cast<frmŠifarnik &>(d);
            f.IzaberiŠifru(12);
            f.Izaberi();
            return f.result();
        });
        // Code 8 exists but has Maloprodaja 'N', so under SamoMalop it counts as unknown and the
        // picker opens. The scripted user then takes 12, which must replace the typed 8.
        QCOMPARE(PoljeŠifre::Provjeri(k, QStringLiteral("8"), false, birač), Ishod::Izabran); // a supplier is no shop
        QCOMPARE(k.Šifra(), 12);
        QVERIFY(!k.Izbor); // as the caller had it

        const auto zatvori = [](QDialog &d) {
            dynamic_cast<frmŠifarnik &>(d).Izlaz();
            return int(QDialog::Rejected);
        };
        dijalozi.Dodaj(zatvori);
        QCOMPARE(PoljeŠifre::Provjeri(k, QString(), false, birač), Ishod::Ostaje);
        // Text that can't be a code brings the message and then the picker as well, so both a
        // message and a dialog are queued for this one call.
        poruke.Očekuj(Komitenti::PorukaNeispravneŠifre);
        dijalozi.Dodaj(zatvori);
        QCOMPARE(PoljeŠifre::Provjeri(k, QStringLiteral("abc"), false, birač), Ishod::Ostaje);
        // Opened for "8", for the empty field and for "abc"; "7" was found and "999" was a filter,
        // so neither adds to the count.
        QCOMPARE(otvoren, 3);
        QCOMPARE(poruke.Preostalo(), 0);
    }

    // The list keys: Enter on a row picks it; Delete asks before it deletes, in the search box
    // it is the text's own key.
    void tipke()
    {
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        UpišiKomitente(conn);
        Komitenti k;
        k.ConnString = conn;
        k.Izbor = true;
        // Built and shown directly instead of through Prikaži, so the test keeps control and can
        // send keys to the window's widgets.
        frmŠifarnik birač(k, nullptr);
        birač.show();
        // Focus takes effect only in an active window, so each window is waited for before
        // setFocus and the key presses.
        QVERIFY(QTest::qWaitForWindowActive(&birač));
        QVERIFY(birač.IzaberiŠifru(9));
        birač.grdZapisi->setFocus();
        QTest::keyClick(birač.grdZapisi, Qt::Key_Return);
        QCOMPARE(birač.result(), int(QDialog::Accepted));
        QCOMPARE(k.Šifra(), 9);

        // With Izbor off the same component opens as upkeep. Both this and the delete right are
        // set before the window is built, since the window decides by them what it offers.
        k.Izbor = false;
        k.Prava.brisanje = true;
        frmŠifarnik upkeep(k, nullptr);
        upkeep.show();
        QVERIFY(QTest::qWaitForWindowActive(&upkeep));
        SkriptiranePoruke poruke;
        upkeep.txtTraži->setFocus();
        // "a_" as plain text is found only in a_b, which leaves row 14 alone in the list. The
        // cursor is then at the end of the text, so Delete has nothing to remove and the filter
        // stays. One row left afterwards shows that the key did not reach the list's delete
        // command.
        QTest::keyClicks(upkeep.txtTraži, QStringLiteral("a_"));
        QTest::keyClick(upkeep.txtTraži, Qt::Key_Delete);
        QCOMPARE(upkeep.BrojRedova(), 1);
        upkeep.grdZapisi->setFocus();
        poruke.Odgovori(Poruke::Odgovor::Da);
        // The same key with the focus in the grid runs the delete. The answer Da is queued
        // beforehand because the question comes up while the key press is being handled.
        QTest::keyClick(upkeep.grdZapisi, Qt::Key_Delete);
        QCOMPARE(poruke.Tekstovi(), QStringList{QStringLiteral("Želite li obrisati podatak: 14 a_b ?")});
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM KOMITENT")), 5L);
    }

    // The posting's shop picker offers all shops as code 0.
    void sviObjekti()
    {
        // No partners are inserted here, so the code 0, the name and the 2 price decimals checked
        // below can't have been read from a row; they belong to the special row itself.
        Komitenti k;
        k.ConnString = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        k.Izbor = true;
        k.SamoMalop = true;
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([](QDialog &d) {
            auto &f = dynamic_cast<frmŠifarnik &>(d);
            f.IzaberiPosebanRed();
            return f.result();
        });
        QVERIFY(k.Prikaži(nullptr, true, false));
        QCOMPARE(k.Šifra(), 0);
        QCOMPARE(k.Naziv(), Komitenti::SviObjekti);
        QCOMPARE(k.BrojDecCijena(), qint16(2));
    }

    // The upkeep offers only the commands the operator may use.
    void upkeepPoPravima_data()
    {
        // The three columns follow the order of the members of Prava, which the test fills by
        // position with {upis, izmjena, brisanje}.
        QTest::addColumn<bool>("upis");
        QTest::addColumn<bool>("izmjena");
        QTest::addColumn<bool>("brisanje");
        QTest::newRow("bez prava") << false << false << false;
        QTest::newRow("sve osim brisanja") << true << true << false;
        QTest::newRow("samo brisanje") << false << false << true;
    }
    void upkeepPoPravima()
    {
        QFETCH(bool, upis);
        QFETCH(bool, izmjena);
        QFETCH(bool, brisanje);
        const QString conn = TestBaza::NovaBaza(QStringLiteral("sqlite"));
        UpišiKomitente(conn);
        Komitenti k;
        k.ConnString = conn;
        k.Prava = {upis, izmjena, brisanje};
        // Built after the rights are set, because the buttons exist or are null as soon as the
        // constructor returns.
        frmŠifarnik f(k, nullptr);
        QCOMPARE(f.BrojRedova(), 6); // upkeep: every partner
        QCOMPARE(f.cmdNovi != nullptr, upis);
        QCOMPARE(f.cmdIzmijeni != nullptr, izmjena);
        QCOMPARE(f.cmdObriši != nullptr, brisanje);
        QVERIFY(!f.cmdIzaberi);
        SkriptiranePoruke poruke;
        // Rights bind the methods too, not just the buttons: Obriši and Novi called directly must
        // return false. The row "bez prava" goes through both checks, the other two rows through
        // one each.
        if (!brisanje) {
            QVERIFY(f.IzaberiŠifru(8));
            QVERIFY(!f.Obriši()); // no question asked, nothing deleted
            QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM KOMITENT")), 6L);
        }
        if (!upis)
            QVERIFY(!f.Novi());
    }

    // A partner that a receipt names can't be deleted and stays; one nobody names goes.
    void brisanjeUVezi_data() { TestBaza::DodajPogone(); }
    void brisanjeUVezi()
    {
        NOVA_BAZA(conn);
        UpišiKomitente(conn);
        // One receipt holds both partners tried below: 7 as BrojSklad and 8 as SifDobavlj. The
        // delete therefore has to look at more than one column of the same table.
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem, SifDobavlj) "
                                              "VALUES (1, 2026, 7, 1, 8)"));
        Komitenti k;
        k.ConnString = conn;
        k.Prava.brisanje = true;
        frmŠifarnik f(k, nullptr);
        SkriptiranePoruke poruke;
        // Each round needs two queued replies, Da to the question and then the message that the
        // entry is in use. The reference is thus reported only after the user has confirmed.
        for (const int šifra : {7, 8}) {
            poruke.Odgovori(Poruke::Odgovor::Da);
            poruke.Očekuj(UpisŠifarnika::PorukaUVezi);
            QVERIFY(f.IzaberiŠifru(šifra));
            QVERIFY(!f.Obriši());
        }
        // Answering Ne leaves row 14 both in the table and selected, which is why the second
        // Obriši can delete it without choosing it again.
        poruke.Odgovori(Poruke::Odgovor::Ne);
        QVERIFY(f.IzaberiŠifru(14));
        QVERIFY(!f.Obriši());
        poruke.Odgovori(Poruke::Odgovor::Da);
        QVERIFY(f.Obriši());
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM KOMITENT WHERE SifKomit IN (7, 8)")), 2L);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM KOMITENT WHERE SifKomit = 14")), 0L);
        // Six partners less the deleted one; the window has refreshed its rows by itself.
        QCOMPARE(f.BrojRedova(), 5);

        // A tariff an item carries stays too.
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO POREZI (TBROJ, NAZIV, STOPA) VALUES ('1', 'PDV', 25)"));
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEMS (BrojPoduzeca, BrojPrijem, GodinaKnj, BrojSklad, TBroj) "
                                              "VALUES (1, 1, 2026, 7, '1')"));
        TarifePoreza t;
        t.ConnString = conn;
        t.Prava.brisanje = true;
        // Called without a window, so no question is asked and the refusal comes back as the text
        // of the returned error.
        QCOMPARE(UpisŠifarnika::Obriši(t, QStringLiteral("1")).tekst, UpisŠifarnika::PorukaUVezi);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM POREZI")), 1L);
    }

    // A new entry and a change through the entry window: what can't be stored is refused with
    // its message and the window stays; the key of an existing entry is not changed.
    void noviIIzmjena_data() { TestBaza::DodajPogone(); }
    void noviIIzmjena()
    {
        NOVA_BAZA(conn);
        UpišiKomitente(conn);
        Komitenti k;
        k.ConnString = conn;
        k.Prava = {true, true, false};
        frmŠifarnik f(k, nullptr);
        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        // The messages are queued in the order the handler below provokes them: a code that is no
        // number, a code already taken, a blank name and a negative number of decimals.
        poruke.Očekuj(Komitenti::PorukaNeispravneŠifre);
        poruke.Očekuj(UpisŠifarnika::PorukaPostoji);
        poruke.Očekuj(UpisŠifarnika::PorukaBezNaziva);
        poruke.Očekuj(QStringLiteral("Polje \"Broj decimala cijena\" mora biti cijeli broj od 0 do 32767!"));
        // Each refused Spremi leaves the entered texts in place, so every step corrects one fault
        // and brings in the next. If a faulty entry were saved, the handler would return Rejected
        // and Novi below would fail.
        dijalozi.Dodaj([](QDialog &d) {
            auto &s = dynamic_cast<frmStavkaŠifarnika &>(d);
            s.PostaviTekst(QStringLiteral("SifKomit"), QStringLiteral("abc"));
            s.PostaviTekst(QStringLiteral("ImeKomit1"), QStringLiteral("Nova trgovina"));
            if (s.Spremi())
                return int(QDialog::Rejected);
            s.PostaviTekst(QStringLiteral("SifKomit"), QStringLiteral("7"));
            if (s.Spremi())
                return int(QDialog::Rejected);
            // Code 20 is free, so the name is now the only fault: two spaces count as no name at
            // all.
            s.PostaviTekst(QStringLiteral("SifKomit"), QStringLiteral("20"));
            s.PostaviTekst(QStringLiteral("ImeKomit1"), QStringLiteral("  "));
            if (s.Spremi())
                return int(QDialog::Rejected);
            // The good name goes back in first, so that -1 alone is refused. The range in the
            // message, 0 to 32767, is the non-negative half of a 16-bit integer.
            s.PostaviTekst(QStringLiteral("ImeKomit1"), QStringLiteral("Nova trgovina"));
            s.PostaviTekst(QStringLiteral("BrojDecCijena"), QStringLiteral("-1"));
            if (s.Spremi())
                return int(QDialog::Rejected);
            s.PostaviTekst(QStringLiteral("BrojDecCijena"), QStringLiteral("3"));
            s.PostaviTekst(QStringLiteral("Maloprodaja"), QStringLiteral("D"));
            s.Spremi();
            return s.result();
        });
        QVERIFY(f.Novi());
        // The list moves to the new entry after saving. Izmijeni further down relies on that,
        // since nothing selects row 20 in between.
        QCOMPARE(f.OdabranaŠifra().toInt(), 20);
        // Narrowed to shops, the lookup finds 20 only if the D typed in Maloprodaja was really
        // stored.
        k.SamoMalop = true;
        QVERIFY(k.PostaviŠifru(20).Uspjeh());
        QCOMPARE(k.Naziv(), QStringLiteral("Nova trgovina"));
        QCOMPARE(k.BrojDecCijena(), qint16(3));

        dijalozi.Dodaj([](QDialog &d) {
            auto &s = dynamic_cast<frmStavkaŠifarnika &>(d);
            // The window for a change has to open with the stored values; if it opened empty,
            // saving would overwrite fields the user never touched.
            if (s.Tekst(QStringLiteral("ImeKomit1")) != QLatin1String("Nova trgovina") || s.Tekst(QStringLiteral("Maloprodaja")) != QLatin1String("D"))
                return int(QDialog::Rejected);
            s.PostaviTekst(QStringLiteral("SifKomit"), QStringLiteral("21")); // fixed: not taken
            s.PostaviTekst(QStringLiteral("ImeKomit1"), QStringLiteral("Trgovina Sjever"));
            s.PostaviTekst(QStringLiteral("Maloprodaja"), QStringLiteral("N"));
            s.Spremi();
            return s.result();
        });
        QVERIFY(f.Izmijeni());
        QCOMPARE(poruke.Preostalo(), 0);
        QCOMPARE(TestBaza::Vrijednost(conn, QStringLiteral("SELECT ImeKomit1 FROM KOMITENT WHERE SifKomit = 20")).toString(),
                 QStringLiteral("Trgovina Sjever"));
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM KOMITENT WHERE SifKomit = 21")), 0L);
        // A code outside the list's condition is not an error: the call succeeds and leaves the
        // name empty. Callers have to tell "not found" from "failed".
        QVERIFY(k.PostaviŠifru(20).Uspjeh());
        QCOMPARE(k.Naziv(), QString()); // no longer a shop
    }

    // Every table and column the upkeep writes, and every column it checks before a delete, is
    // in the program's database: a misspelt reference would let an entry in use be deleted.
    // (A table no subsystem makes yet names nothing.)
    void opisiUpisaOdgovarajuBazi_data() { TestBaza::DodajPogone(); }
    void opisiUpisaOdgovarajuBazi()
    {
        NOVA_BAZA(conn);
        // The components get no connection here because only their descriptions are read; the
        // columns themselves are fetched through baza.
        Komitenti komitenti;
        TarifePoreza tarife;
        PoreziNaUsluge usluge;
        KontniPlan konta;
        OpisKnjigPromjene opisi;
        ŠifarnikMaterijala materijal;
        Grupe grupe;
        Mjesta mjesta;
        Države države;
        Regije regije;
        cRadSaBazom baza;
        QStringList nedostaje;
        // Both engines fold only ASCII letters of an unquoted name.
        const auto ascii = [](QString s) {
            for (QChar &c : s)
                if (c >= u'A' && c <= u'Z')
                    c = QChar(c.unicode() + 32);
            return s;
        };
        // With mora true an unknown table, which yields no columns, has all its described columns
        // reported; with false it is passed over. QVERIFY2 inside the lambda leaves only the
        // lambda, so the loop below goes on to the other tables while the test is already marked
        // as failed.
        const auto provjeri = [&](const QString &tablica, const QStringList &stupci, bool mora) {
            QStringList postoje;
            QVERIFY2(baza.StupciTablice(conn, tablica, postoje), qPrintable(baza.OpisGreške()));
            if (postoje.isEmpty() && !mora)
                return;
            for (QString &p : postoje)
                p = ascii(p);
            // An empty name means that the list or the reference isn't kept by firm or year, so
            // there is no column to look for.
            for (const QString &s : stupci)
                if (!s.isEmpty() && !postoje.contains(ascii(s)))
                    nedostaje << tablica + QLatin1Char('.') + s;
        };
        for (const KomponentaŠifarnika *k : std::initializer_list<const KomponentaŠifarnika *>{
                 &komitenti, &tarife, &usluge, &konta, &opisi, &materijal, &grupe, &mjesta, &države, &regije}) {
            // The firm and year columns come from the lookup description, so they are added to the
            // entry's own fields by hand to be checked with them.
            QStringList polja{k->Lista().Opis().stupacPoduzeća, k->Lista().Opis().stupacGodine};
            for (const PoljeUpisa &p : k->Upis().polja)
                polja << p.stupac;
            provjeri(k->Upis().tablica, polja, true);
            for (const VezaŠifarnika &v : k->Upis().veze)
                provjeri(v.tablica, {v.stupac, v.stupacPoduzeća, v.stupacGodine}, false);
        }
        QVERIFY2(nedostaje.isEmpty(), qPrintable(nedostaje.join(QStringLiteral(", "))));
    }

    // The chart of accounts is kept per firm and year: an account is added to the firm and year
    // given, the same code of another firm is its own entry, and only the same firm's posting
    // configuration keeps it from being deleted.
    void kontniPlanPoFirmiIGodini_data() { TestBaza::DodajPogone(); }
    void kontniPlanPoFirmiIGodini()
    {
        NOVA_BAZA(conn);
        // Firm 2 is added only if the database doesn't already have it, so the statement works
        // either way.
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO CONFIG (BROJPODUZECA) SELECT 2 WHERE NOT EXISTS "
                                              "(SELECT 1 FROM CONFIG WHERE BROJPODUZECA = 2)"));
        TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO PMALCONF (BrojPoduzeca, cDobavljači) VALUES (2, '2200')"));
        KontniPlan plan;
        plan.ConnString = conn;
        plan.RadnaGodina = 2026;
        QVariantList v;
        // One text per entry field, in field order: code, name, D for ANALIT and four left empty.
        // Firm and year are not among them; they come from the plan's BrojPoduzeća and
        // RadnaGodina.
        const QStringList unos = {QStringLiteral("2200"), QStringLiteral("Dobavljači"), QStringLiteral("D"), QString(),
                                  QString(), QString(), QString()};
        for (const qint16 firma : {1, 2}) {
            plan.BrojPoduzeća = firma;
            QVERIFY(UpisŠifarnika::Provjeri(plan, unos, v).Uspjeh());
            const Greška g = UpisŠifarnika::Dodaj(plan, v);
            QVERIFY2(g.Uspjeh(), qPrintable(g.tekst));
        }
        // The loop ended on firm 2, so this repeats an entry that firm already has. That 2200 was
        // accepted twice before shows that the code alone is not the key.
        QCOMPARE(UpisŠifarnika::Dodaj(plan, v).tekst, UpisŠifarnika::PorukaPostoji);
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM KONTO WHERE SIFKONTA = '2200' AND GODINAKNJ = 2026 "
                                                     "AND ANALIT = 'D'")), 2L);
        // Still firm 2, whose PMALCONF row names 2200. The same delete for firm 1 goes through
        // below, because that row belongs to the other firm.
        QCOMPARE(UpisŠifarnika::Obriši(plan, QStringLiteral("2200")).tekst, UpisŠifarnika::PorukaUVezi);
        plan.BrojPoduzeća = 1;
        QVERIFY(UpisŠifarnika::Obriši(plan, QStringLiteral("2200")).Uspjeh());
        QCOMPARE(TestBaza::Broj(conn, QStringLiteral("SELECT COUNT(*) FROM KONTO")), 1L);
    }

    // A tariff's rate is typed in the user's way and reads back as the same money value.
    void stopaTarife_data() { TestBaza::DodajPogone(); }
    void stopaTarife()
    {
        NOVA_BAZA(conn);
        TarifePoreza t;
        t.ConnString = conn;
        QVariantList v;
        // The rate is written with the current locale's decimal sign, as a user would type it, so
        // the test holds whether that is a comma or a point.
        QVERIFY(UpisŠifarnika::Provjeri(t, {QStringLiteral("1"), QStringLiteral("PDV"), QLocale().toString(12.5), QString()}, v).Uspjeh());
        QVERIFY(UpisŠifarnika::Dodaj(t, v).Uspjeh());
        QVERIFY(t.PostaviTBroj(QStringLiteral("1")).Uspjeh());
        // 12.5 equals 125000 units, so one whole is 10000 units and the rate is kept to four
        // decimals.
        QCOMPARE(t.Stopa(), Novac::IzJedinica(125000));
        // One text below the range, one above it and one that is no number all get the same
        // message. Only Provjeri is called, so nothing is written.
        for (const QString &stopa : {QStringLiteral("-1"), QStringLiteral("101"), QStringLiteral("x")})
            QCOMPARE(UpisŠifarnika::Provjeri(t, {QStringLiteral("2"), QStringLiteral("X"), stopa, QString()}, v).tekst,
                     QStringLiteral("Polje \"Stopa (%)\" mora biti postotak od 0 do 100!"));
    }
};

// The windows need a full QApplication, which this macro creates. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestProzorSifarnika)
#include "tst_prozorsifarnika.moc"
