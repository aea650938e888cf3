/*
 * Checks the header editor of a goods receipt, first through its logic object alone and then
 * through the dialog the factory builds, on SQLite and PostgreSQL. A test opens a new database,
 * fills it and hands the editor a recordset: an empty one for a new receipt, the stored row for a
 * change or a deletion. The editor then goes through mode, recordset, Aktiviraj, input and Spremi.
 * Results are read from the returned outcome, from the scripted messages and from the rows of
 * PPRIJEM. Items windows that a save would open are noted in the global g_otvoreneStavke, which
 * the tests read after saving.
 */
#include "BazaPrijema.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"
#include "core/sifarnici/frmSifarnik.h"
#include "documents/incoming/PrijemnicaZaglavlje.h"
#include "documents/incoming/frmMalPrijemnicePregled.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"
#include "ParametriVeze.h"
#include "UnosDatuma.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

using namespace BazaPrijema;
using namespace TestBaza;

namespace {

using P = PrijemnicaZaglavlje;

// Looks a receipt up by its whole key. The year and the company come from globals at the moment of
// the call, so the working year has to be set first. The tests pass 99999999 twice to get a
// recordset that has the columns but no row, as a new receipt needs.
std::shared_ptr<Recordset> Zaglavlja(int skladište, int broj)
{
    // The values follow the question marks in the SQL, number before shop, which is the reverse of
    // the function's own parameters. Swapped, the query would still run and quietly find another
    // receipt or none.
    return Otvori(QStringLiteral("SELECT * FROM PPRIJEM WHERE GODINAKNJ = ? AND BROJPODUZECA = ? AND BROJPRIJEM = ? AND BROJSKLAD = ?"),
                  {DefVarijabli::GodinaKnj, DefVarijabli::BrojPoduzeća, broj, skladište});
}

// A header editor's logic in a mode, as the list sets it up and shows it.
void Postavi(P &z, int tipRada, std::shared_ptr<Recordset> rs)
{
    z.PostaviTipRada(tipRada);
    // The recordset has to be in place before PopuniIzZapisa, which takes the boxes from it. It is
    // moved, so the parameter is empty afterwards.
    z.rsZapisi = std::move(rs);
    // Only a change and a deletion start from a stored row. A new receipt has no row to read, and
    // its boxes keep what the mode gave them, such as the proposed date.
    if (tipRada == TipRada::Izmjena || tipRada == TipRada::Brisanje)
        z.PopuniIzZapisa();
}

// Puts the values straight into the boxes without ProvjeriPolje, so no box is "left": nothing is
// looked up and no number is proposed on the way. Whatever is wrong with the values is left for
// Spremi to find.
void Popuni(P &z, const QString &skladište, const QString &broj, const QString &komit, QDate datum, const char *porez)
{
    z.polja.PostaviTekst(P::Skladište, skladište);
    z.polja.PostaviTekst(P::Broj, broj);
    z.polja.PostaviTekst(P::Komit, komit);
    z.polja[P::Datum].datum = datum;
    z.polja.PostaviTekst(P::Otpremnica, QStringLiteral("R-77/24"));
    z.polja.PostaviTekst(P::OpisRobe, QStringLiteral("Voće i povrće"));
    // The apostrophe would end a text early if the save pasted values into its SQL, and the ć in
    // the description above lies outside Latin-1. Both have to come back from the database
    // unchanged.
    z.polja.PostaviTekst(P::Primjedba, QStringLiteral("O'Neil"));
    // The parsed amount is dereferenced without a check, so porez has to be text that parses, such
    // as "10" or "0".
    z.polja.PostaviIznos(P::UlazniPorez, *Novac::IzTeksta(QString::fromLatin1(porez)));
}

// Counts the whole table, whatever the year, shop or company. It returns long because QCOMPARE
// wants both sides of one type, hence 0L in the comparisons.
long Zaglavlja(const QString &conn) { return Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM")); }

} // namespace

class TestPrijemnicaZaglavlje : public TestPrograma {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // The opening of items windows is replaced through a static call, so the replacement would
        // outlive the test. Qt Test runs cleanup even after a failed check, which makes this the
        // place to take it out. The base's cleanup has to be called by name, since this slot
        // stands in front of it.
        clsMalSt::ZamijeniOtvaranje(nullptr);
        TestPrograma::cleanup();
    }

    void provjere_data()
    {
        // The first column picks the database, the next four are the input, and the last two are
        // what is expected: the message and the name of the box that gets the focus. The rows
        // below must stream their values in this order.
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<QString>("skladiste");
        QTest::addColumn<QString>("broj");
        QTest::addColumn<QString>("komit");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("poruka");
        QTest::addColumn<QString>("fokus");
        // The driver's name starts each tag, so the six cases stay distinct across the two
        // databases and give 12 runs.
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QByteArray p(pogon);
            // The number is one blank rather than empty text, so a box that only looks filled must
            // be refused too.
            QTest::newRow(p + " bez broja") << pogon << "5" << " " << "100" << QDate(2024, 3, 1)
                                            << "Mora se upisati broj dokumenta i mora biti broj !" << P::Broj;
            // Digits at the start are not enough: 12a gets the same message as a blank number.
            QTest::newRow(p + " broj riječ") << pogon << "5" << "12a" << "100" << QDate(2024, 3, 1)
                                             << "Mora se upisati broj dokumenta i mora biti broj !" << P::Broj;
            // 31 December 2023 is the closest date outside the book year 2024, and the message
            // ends with that working year.
            QTest::newRow(p + " druga godina") << pogon << "5" << "12" << "100" << QDate(2023, 12, 31)
                                               << "Godina datuma dokumenta ne odgovara tekućoj radnoj godini :2024" << P::Datum;
            QTest::newRow(p + " bez dobavljača") << pogon << "5" << "12" << "" << QDate(2024, 3, 1)
                                                 << "Mora se upisati šifra komitenta!" << P::Komit;
            // 999 is no partner in the test data. The save treats a code it can't find like an
            // empty one, with the same message and the same box.
            QTest::newRow(p + " dobavljač nepoznat") << pogon << "5" << "12" << "999" << QDate(2024, 3, 1)
                                                     << "Mora se upisati šifra komitenta!" << P::Komit;
            // A supplier is no shop: the shop field takes retail shops only.
            QTest::newRow(p + " dobavljač kao trgovina") << pogon << "100" << "12" << "100" << QDate(2024, 3, 1)
                                                         << "Mora se upisati maloprodaja!" << P::Skladište;
        }
    }
    // The checks in their order: the first that fails gives its message and the field at
    // fault, and nothing is written.
    void provjere()
    {
        QFETCH(QString, skladiste); QFETCH(QString, broj); QFETCH(QString, komit); QFETCH(QDate, datum);
        QFETCH(QString, poruka); QFETCH(QString, fokus);
        NOVA_BAZA(conn);
        Pripremi(conn);
        P z;
        Postavi(z, TipRada::Upis, Zaglavlja(99999999, 99999999));
        // A tax of 10 keeps the zero-tax warning away, so the message of the failed check is the
        // only one to come.
        Popuni(z, skladiste, broj, komit, datum, "10");
        z.Aktiviraj();
        SkriptiranePoruke poruke;
        // The message has to be announced before Spremi, because it is shown inside that call.
        poruke.Očekuj(poruka);
        const IshodSpremanja i = z.Spremi();
        QVERIFY(!i.zatvori);
        QCOMPARE(i.fokus, fokus);
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Upozorenje);
        // The table was empty at the start, so a count of 0 shows that the refused save left no
        // row, not even a partial one.
        QCOMPARE(Zaglavlja(conn), 0L);
        QVERIFY(g_otvoreneStavke.isEmpty());
    }

    void novaPrijemnica_data() { DodajPogone(); }
    // A new receipt: the shop proposes its next number, the ten columns are written, the items
    // window opens with the document's key, and the input tax of 0 warns from 2006 on.
    void novaPrijemnica()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        // Two shops with different last numbers show that numbering goes by shop: shop 5 must
        // propose 7 + 1 = 8, and the 30 of shop 6 must not turn that into 31.
        Zaglavlje(conn, 5, 7);
        Zaglavlje(conn, 6, 30);
        P z;
        Postavi(z, TipRada::Upis, Zaglavlja(99999999, 99999999));
        QCOMPARE(z.Naslov(), QStringLiteral("Upis nove prijemnice"));
        QCOMPARE(z.NatpisSpremi(), QStringLiteral("Spremi i idi na stavke"));
        // The proposed date is the fixed working day of the test set-up, not the computer's clock,
        // otherwise this comparison would hold on one day only.
        QCOMPARE(z.polja.Datum(P::Datum), QDate(2024, 3, 15));
        // Aktiviraj returns the name of the box or button to start in. Empty text asks for none in
        // particular, and the dialog test shows that the focus is then in the shop box.
        QCOMPARE(z.Aktiviraj(), QString());
        // The leading blank must be dropped on leaving the box: " 5" becomes "5", and the shop is
        // found under it.
        z.polja.PostaviTekst(P::Skladište, QStringLiteral(" 5"));
        QVERIFY(z.ProvjeriPolje(P::Skladište).prolazi);
        QCOMPARE(z.polja.Tekst(P::Skladište), QStringLiteral("5"));
        QCOMPARE(z.polja[P::Skladište].naziv, QStringLiteral("Dućan Centar"));
        QCOMPARE(z.polja.Tekst(P::Broj), QStringLiteral("8"));
        // A number already there is kept.
        z.polja.PostaviTekst(P::Broj, QStringLiteral("45"));
        QVERIFY(z.ProvjeriPolje(P::Skladište).prolazi);
        QCOMPARE(z.polja.Tekst(P::Broj), QStringLiteral("45"));
        z.polja.PostaviTekst(P::Komit, QStringLiteral("100"));
        QVERIFY(z.ProvjeriPolje(P::Komit).prolazi);
        QCOMPARE(z.polja[P::Komit].naziv, QStringLiteral("Dobavljač d.o.o."));
        // The date is 10 March rather than the proposed 15 March, so the stored date proves that
        // the box was read. The tax of 0 calls up the warning.
        Popuni(z, QStringLiteral("5"), QStringLiteral("45"), QStringLiteral("100"), QDate(2024, 3, 10), "0");

        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Ulazni porez je nula. Moguća greška. Dozvoliće se unos podataka, ali pažljivo!"));
        // The warning only informs: the save still goes through and lets the editor close.
        QVERIFY(z.Spremi().zatvori);
        // The entry gives number, shop and kind of document, so the items window was asked for
        // receipt 45 of shop 5.
        QCOMPARE(g_otvoreneStavke, QStringList{QStringLiteral("45/5/2")});
        // Joining the columns checks five of them at once and also that none is missing, because
        // one NULL would make the whole result NULL. The flag is cast to a number since the two
        // databases hand booleans over in different forms.
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT SifDobavlj || '|' || OznakaOtpr || '|' || OpisRobe || '|' || Primjedba || '|' "
                                                 "|| CAST(Knjižen AS INTEGER) FROM PPRIJEM WHERE BrojPrijem = 45 AND BrojSklad = 5 "
                                                 "AND GodinaKnj = 2024 AND BrojPoduzeca = 1")).toString(),
                 QStringLiteral("100|R-77/24|Voće i povrće|O'Neil|0"));
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT DatPrijem FROM PPRIJEM WHERE BrojPrijem = 45")).toDate(), QDate(2024, 3, 10));
        // The comparison is made in SQL, so it doesn't matter whether zero comes back as 0 or
        // 0.00. A NULL would not count as equal, so this also proves that the zero was really
        // written.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE BrojPrijem = 45 AND UlazniPorez = 0")), 1L);
    }

    void bezUpozorenjaDo2005_data() { DodajPogone(); }
    void bezUpozorenjaDo2005()
    {
        NOVA_BAZA(conn);
        // 2005 is the last year without the warning. The document's date has to lie in 2005 too,
        // or the check of the year would stop the save before the tax matters.
        Pripremi(conn, 2005);
        P z;
        Postavi(z, TipRada::Upis, Zaglavlja(99999999, 99999999));
        Popuni(z, QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("100"), QDate(2005, 6, 1), "0");
        z.Aktiviraj();
        SkriptiranePoruke poruke;
        QVERIFY(z.Spremi().zatvori);
        // Not even an unexpected text may have been shown, so the list of messages itself is
        // checked.
        QVERIFY(poruke.Prikazane().isEmpty());
    }

    void duplikat_data() { DodajPogone(); }
    // The number of another receipt of the shop and year is refused by the database: the message
    // names it with the year and the error, the editor stays, and a second try saves once.
    void duplikat()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Zaglavlje(conn, 5, 12);
        P z;
        Postavi(z, TipRada::Upis, Zaglavlja(99999999, 99999999));
        // Number 12 of shop 5 is taken by the row above. A tax of 1 avoids the zero-tax warning,
        // so the first message shown is the one about the duplicate.
        Popuni(z, QStringLiteral("5"), QStringLiteral("12"), QStringLiteral("100"), QDate(2024, 3, 1), "1");
        z.Aktiviraj();
        SkriptiranePoruke poruke;
        // The message is answered without naming its text, because its end comes from the database
        // and differs between drivers. The text is read afterwards and compared only up to the
        // error number.
        poruke.Odgovori();
        const IshodSpremanja i = z.Spremi();
        QVERIFY(!i.zatvori);
        QCOMPARE(i.fokus, P::Broj);
        const QString tekst = poruke.Prikazane().first().tekst;
        QVERIFY2(tekst.startsWith(QStringLiteral("Greška! Već postoji prijemnica: 12/2024 ili postoje podaci koji su u relaciji "
                                                 "sa ovom šifrom !\n-2147217873 ")),
                 qPrintable(tekst));
        QCOMPARE(poruke.Prikazane().first().ikona, Poruke::Ikona::Nema);
        QVERIFY(g_otvoreneStavke.isEmpty());
        z.polja.PostaviTekst(P::Broj, QStringLiteral("13"));
        // The same editor saves again after the refusal, so the failed insert must not linger in
        // its recordset. Two rows are right: the 12 that was there and the new 13.
        QVERIFY(z.Spremi().zatvori);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM")), 2L);
    }

    void izmjenaIBrisanje_data() { DodajPogone(); }
    // A change rewrites the header; a transferred one is shown read-only and only opens its
    // items; a receipt with items can't be deleted and its editor stays open, one without can.
    void izmjenaIBrisanje()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Zaglavlje(conn, 5, 12);
        // The last argument makes receipt 13 a transferred one, while 12 stays open.
        Zaglavlje(conn, 5, 13, true);
        // This item shares the four key values of receipt 12 and is what later blocks the deletion
        // of that header.
        Izvrši(conn, QStringLiteral("INSERT INTO PPRIJEMS (BrojPoduzeca, BrojPrijem, GodinaKnj, BrojSklad, Naziv) VALUES (1, 12, 2024, 5, 'Kruh')"));

        P izmjena;
        Postavi(izmjena, TipRada::Izmjena, Zaglavlja(5, 12));
        izmjena.SetEdit(true);
        QCOMPARE(izmjena.Naslov(), QStringLiteral("Izmjena prijemnice"));
        QCOMPARE(izmjena.polja.Tekst(P::Broj), QStringLiteral("12"));
        QCOMPARE(izmjena.polja.Tekst(P::Otpremnica), QStringLiteral("R-1"));
        QCOMPARE(izmjena.polja.Iznos(P::UlazniPorez).UTekst(2), QStringLiteral("12.50"));
        QCOMPARE(izmjena.Aktiviraj(), QString());
        QCOMPARE(izmjena.polja[P::Komit].naziv, QStringLiteral("Dobavljač d.o.o."));
        // The year belongs to the key and stays closed in a change. In filter mode the same box is
        // open and gets the focus first.
        QVERIFY(!izmjena.polja[P::GodinaKnj].omogućeno);
        izmjena.polja.PostaviTekst(P::OpisRobe, QStringLiteral("Pića"));
        QVERIFY(izmjena.Spremi().zatvori);
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT OpisRobe FROM PPRIJEM WHERE BrojPrijem = 12")).toString(), QStringLiteral("Pića"));

        P prebačen;
        Postavi(prebačen, TipRada::Izmjena, Zaglavlja(5, 13));
        prebačen.SetEdit(true);
        // With all boxes closed there is nothing to type into, so the save button is where the
        // focus goes.
        QCOMPARE(prebačen.Aktiviraj(), GumbSpremi);
        for (const Polje &p : prebačen.polja.Sva())
            QVERIFY2(!p.omogućeno, qPrintable(p.ime));
        {
            SkriptiranePoruke poruke; // no input-tax question on a transferred receipt
            // The empty amount counts as zero and is set from code, past the closed box. On an
            // open receipt of 2024 it would bring the warning, and if the save wrote anything, the
            // 12.5 checked below would be lost.
            prebačen.polja.PostaviIznos(P::UlazniPorez, {});
            QVERIFY(prebačen.Spremi().zatvori);
        }
        // A transferred header is never written.
        QCOMPARE(Novac::Iz(Vrijednost(conn, QStringLiteral("SELECT UlazniPorez FROM PPRIJEM WHERE BrojPrijem = 13"))), N("12.5"));
        // Both saves asked for their items in the order they were made, the changed receipt first
        // and the transferred one after it.
        QCOMPARE(g_otvoreneStavke, (QStringList{QStringLiteral("12/5/2"), QStringLiteral("13/5/2")}));

        P brisanje;
        Postavi(brisanje, TipRada::Brisanje, Zaglavlja(5, 12));
        brisanje.SetEdit(false);
        QCOMPARE(brisanje.NatpisSpremi(), QStringLiteral("Obriši"));
        QCOMPARE(brisanje.Aktiviraj(), GumbSpremi);
        SkriptiranePoruke poruke;
        poruke.Očekuj(QStringLiteral("Nije moguće obrisati podatak,jer je u vezi sa drugim podacima!"));
        QVERIFY(!brisanje.Spremi().zatvori);
        // Header and item must both still be there: a refused deletion removes neither, and the
        // item isn't deleted along with its header.
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE BrojPrijem = 12")), 1L);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEMS")), 1L);
        // Once its items are gone, the editor still open deletes it at the next press.
        Izvrši(conn, QStringLiteral("DELETE FROM PPRIJEMS"));
        // The same object deletes now, so the refusal before must have left its recordset on the
        // row and fit for another try.
        QVERIFY(brisanje.Spremi().zatvori);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM WHERE BrojPrijem = 12")), 0L);
        P drugo;
        // Receipt 13 is transferred, which closes it to changes but not to deletion.
        Postavi(drugo, TipRada::Brisanje, Zaglavlja(5, 13));
        drugo.Aktiviraj();
        QVERIFY(drugo.Spremi().zatvori);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM")), 0L);
        // Still the two openings from the changes: a deletion doesn't go on to the items.
        QCOMPARE(g_otvoreneStavke.size(), 2);
    }

    void izmjenaStupca_data() { DodajPogone(); }
    // A save that would leave the header as it was read writes nothing (its missing remarks
    // shown as empty boxes included), so it goes on to the items though every change of the
    // table is refused; a change of any one box, whatever its kind, is written.
    void izmjenaStupca()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        Zaglavlje(conn, 5, 12);
        // Reads the four columns one by one and formats them here, so that both databases give the
        // same text, such as "|12.50|100|2024-02-01". The empty start stands for a missing
        // OpisRobe.
        const auto redak = [&] {
            const QString sql = QStringLiteral("SELECT %1 FROM PPRIJEM WHERE BrojPrijem = 12");
            return Vrijednost(conn, sql.arg(QStringLiteral("OpisRobe"))).toString() + u'|'
                + Novac::Iz(Vrijednost(conn, sql.arg(QStringLiteral("UlazniPorez")))).UTekst(2) + u'|'
                + Vrijednost(conn, sql.arg(QStringLiteral("SifDobavlj"))).toString() + u'|'
                + Vrijednost(conn, sql.arg(QStringLiteral("DatPrijem"))).toDate().toString(Qt::ISODate);
        };
        // Runs one whole change with a new editor that reads the row again, so each step is
        // compared with what the step before stored. It returns the outcome instead of checking
        // it, because QVERIFY contains a bare return and doesn't compile in a lambda that returns
        // a value.
        const auto spremi = [&](const std::function<void(P &)> &promijeni) {
            P z;
            Postavi(z, TipRada::Izmjena, Zaglavlja(5, 12));
            z.SetEdit(true);
            z.Aktiviraj();
            promijeni(z);
            return z.Spremi().zatvori;
        };
        // From here the database refuses each UPDATE of PPRIJEM. A save that sent even an
        // unchanged row would fail, so the untouched editor closing proves that nothing was sent.
        Odbijaj(conn, QStringLiteral("UPDATE"), QStringLiteral("PPRIJEM"), QStringLiteral("zaglavlje zaključano"));
        QVERIFY(spremi([](P &) {}));
        QCOMPARE(g_otvoreneStavke, QStringList{QStringLiteral("12/5/2")});
        // The trigger has to go before the real changes below. PostgreSQL wants the table in DROP
        // TRIGGER, while SQLite takes the trigger's name alone.
        Izvrši(conn, QStringLiteral("DROP TRIGGER odbij_update_pprijem")
                         + (ParametriVeze::Iz(conn).pogon == Pogon::PostgreSQL ? QStringLiteral(" ON PPRIJEM") : QString()));
        QCOMPARE(redak(), QStringLiteral("|12.50|100|2024-02-01"));

        // The steps build on each other, so each expected row keeps the earlier changes and the
        // order matters. The tax moves by one cent, 12.50 to 12.51, and the date by one day, so
        // the smallest difference has to be noticed. The new supplier is also looked up, as it
        // would be on leaving its box.
        const QList<std::pair<std::function<void(P &)>, QString>> izmjene{
            {[](P &z) { z.polja.PostaviTekst(P::OpisRobe, QStringLiteral("Pića")); }, QStringLiteral("Pića|12.50|100|2024-02-01")},
            {[](P &z) { z.polja.PostaviIznos(P::UlazniPorez, N("12.51")); }, QStringLiteral("Pića|12.51|100|2024-02-01")},
            {[](P &z) { z.polja.PostaviTekst(P::Komit, QStringLiteral("6")); QVERIFY(z.ProvjeriPolje(P::Komit).prolazi); },
             QStringLiteral("Pića|12.51|6|2024-02-01")},
            {[](P &z) { z.polja[P::Datum].datum = QDate(2024, 2, 2); }, QStringLiteral("Pića|12.51|6|2024-02-02")},
        };
        for (const auto &[promijeni, očekivano] : izmjene) {
            QVERIFY(spremi(promijeni));
            QCOMPARE(redak(), očekivano);
        }
        // One opening came from the save without a change and four from the changes.
        QCOMPARE(g_otvoreneStavke.size(), 5);
    }

    void filter_data() { DodajPogone(); }
    // Filter mode: the year box open and first, the date range of the book year, empty or
    // unknown partners allowed without a picker, the inputs handed to the list.
    void filter()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        P z;
        // No recordset is set here: the filter neither reads nor writes a receipt, and its Spremi
        // has to manage without one.
        z.PostaviTipRada(TipRada::Filtriranje);
        QCOMPARE(z.Naslov(), QStringLiteral("Filtriranje prijemnica"));
        QCOMPARE(z.NatpisSpremi(), QStringLiteral("Postavi filter"));
        // The range runs from the first day of the book year to the working day. The document's
        // date box serves as its start and is relabelled for that, as checked below.
        QCOMPARE(z.polja.Datum(P::Datum), QDate(2024, 1, 1));
        QCOMPARE(z.polja.Datum(P::DatumDo), QDate(2024, 3, 15));
        QCOMPARE(z.polja[P::Datum].natpis, QStringLiteral("Od datuma:"));
        QVERIFY(z.polja[P::DatumDo].vidljivo && z.polja[P::PoDatumima].oznaka);
        QCOMPARE(z.Aktiviraj(), P::GodinaKnj);
        QVERIFY(z.polja[P::GodinaKnj].omogućeno);
        z.polja.PostaviTekst(P::Skladište, QStringLiteral("5"));
        QVERIFY(z.ProvjeriPolje(P::Skladište).prolazi);
        QCOMPARE(z.polja.Tekst(P::Broj), QString()); // no number proposed in a filter
        // The same code stops the save of a new receipt. In a filter it passes and goes to the
        // list as typed, only without a name.
        z.polja.PostaviTekst(P::Komit, QStringLiteral("999"));
        QVERIFY(z.ProvjeriPolje(P::Komit).prolazi);
        z.polja.PostaviTekst(P::OpisRobe, QStringLiteral("voće"));
        QVERIFY(z.Spremi().zatvori);
        // For this document skladište1 is the shop and skladište2 the supplier. Codes stay text,
        // so an unknown 999 survives, and free texts are found under their column's name.
        const UlazFilteraZaglavlja u = z.UlazFiltera();
        QCOMPARE(u.skladište1, QStringLiteral("5"));
        QCOMPARE(u.skladište1Naziv, QStringLiteral("Dućan Centar"));
        QCOMPARE(u.skladište2, QStringLiteral("999"));
        QCOMPARE(u.skladište2Naziv, QString());
        QCOMPARE(u.godina, QStringLiteral("2024"));
        QCOMPARE(u.tekstovi.value(QStringLiteral("OpisRobe")), QStringLiteral("voće"));
    }

    void dijalog_data() { DodajPogone(); }
    // The real dialog from the factory, worked with the keys: Enter and Down move on (leaving
    // the shop proposes the number), an unknown supplier opens the picker and keeps the focus,
    // F2 opens it too, Page Down saves; Esc cancels another.
    void dijalog()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        auto rs = Zaglavlja(99999999, 99999999);
        std::unique_ptr<PregledZaglavlja> ur = TvornicaUređivača::Zaglavlje(TipDokumenta::Prijemnica);
        // The factory returns the common base, so the cast is what pins down the class of the
        // dialog it built.
        QVERIFY(dynamic_cast<frmMalPrijemnicePregled *>(ur.get()));
        // Here the recordset goes in before the mode, the other way round from Postavi. For a new
        // receipt both orders have to work.
        ur->rsZapisi = rs;
        ur->PostaviTipRada(TipRada::Upis);

        SkriptiraniDijalozi dijalozi;
        SkriptiranePoruke poruke;
        // Makes a script for the picker that chooses one code. The code is copied into the inner
        // lambda, which runs after this one has returned. If the code isn't in the list, Izaberi
        // isn't called and the picker's result stays as it was.
        auto izaberi = [](const QVariant &šifra) {
            return [šifra](QDialog &d) {
                auto &izbor = dynamic_cast<frmŠifarnik &>(d);
                if (izbor.IzaberiŠifru(šifra))
                    izbor.Izaberi();
                return izbor.result();
            };
        };
        // Queued before Prikaži, during which it runs. It captures by reference, which holds
        // because the call ends inside this function.
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmMalPrijemnicePregled &>(d);
            // QVERIFY and QCOMPARE leave with a bare return, while the script must return an int.
            // The inner lambda takes that return, so a failed check ends the key presses and the
            // script still gives its 0.
            [&] {
                // The keys go to the widget with the focus, which Qt reports only once the window
                // is active. It is asked for again before each key, since Enter and the arrows
                // move it.
                QVERIFY(QTest::qWaitForWindowActive(&f));
                QCOMPARE(f.windowTitle(), QStringLiteral("Upis nove prijemnice"));
                QCOMPARE(Fokusirano(), P::Skladište);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), P::Broj);
                // Shop 5 has no receipt yet in this database, so its numbering starts at 1.
                QCOMPARE(Okvir(f, P::Broj)->text(), QStringLiteral("1"));
                QCOMPARE(f.NazivPolja(P::Skladište)->text(), QStringLiteral("Dućan Centar"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                QCOMPARE(Fokusirano(), P::Komit);
                // An unknown supplier: the picker, cancelled, keeps the focus; F2 picks.
                dijalozi.Dodaj([](QDialog &izbor) { dynamic_cast<frmŠifarnik &>(izbor).Izlaz(); return 0; });
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("77"));
                // The look-up of 77 fails and the picker opens inside this key press, so its
                // script had to be queued above.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), P::Komit);
                dijalozi.Dodaj(izaberi(100));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                QCOMPARE(Okvir(f, P::Komit)->text(), QStringLiteral("100"));
                QCOMPARE(f.NazivPolja(P::Komit)->text(), QStringLiteral("Dobavljač d.o.o."));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), P::Datum);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), P::Otpremnica);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("R-9"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                QCOMPARE(Fokusirano(), P::Datum);
                Snimi(f, QStringLiteral("zaglavlje-prijemnice.png"));
                // The tax box was never filled and counts as zero, so in 2024 the save shows the
                // warning. It has to be announced before Page Down, which saves from the date box
                // without going through the rest.
                poruke.Očekuj(QStringLiteral("Ulazni porez je nula. Moguća greška. Dozvoliće se unos podataka, ali pažljivo!"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
                QVERIFY(!f.isVisible());
            }();
            return 0;
        });
        // The script runs within this call, and the checks below rely on the dialog being finished
        // when it returns.
        ur->Prikaži(1);
        QVERIFY(!ur->IzišaoSaPrekidom);
        QCOMPARE(g_otvoreneStavke, QStringList{QStringLiteral("1/5/2")});
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT OznakaOtpr FROM PPRIJEM WHERE BrojPrijem = 1 AND BrojSklad = 5")).toString(),
                 QStringLiteral("R-9"));
        // No script may be left over and no other dialog may have come up, so exactly the
        // announced windows were opened.
        QCOMPARE(dijalozi.Preostalo(), 0);
        QVERIFY(!dijalozi.Neočekivan());

        // Esc leaves without a check and writes nothing.
        auto drugi = TvornicaUređivača::Zaglavlje(TipDokumenta::Prijemnica);
        drugi->rsZapisi = Zaglavlja(99999999, 99999999);
        drugi->PostaviTipRada(TipRada::Upis);
        dijalozi.Dodaj([](QDialog &d) {
            if (!QTest::qWaitForWindowActive(&d))
                return 1;
            // 77 is no shop, and no picker is queued for it. Esc must therefore close the dialog
            // without looking the code up.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("77"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            return d.isVisible() ? 1 : 0;
        });
        drugi->Prikaži(1);
        QVERIFY(drugi->IzišaoSaPrekidom);
        QCOMPARE(Broj(conn, QStringLiteral("SELECT COUNT(*) FROM PPRIJEM")), 1L);
    }

    void tabIzDatuma_data() { DodajPogone(); }
    // Tab in the date box goes on to the delivery note as Enter does: the note typed next lands
    // in its own box and the date stays as shown; Shift+Tab comes back.
    void tabIzDatuma()
    {
        NOVA_BAZA(conn);
        Pripremi(conn);
        std::unique_ptr<PregledZaglavlja> ur = TvornicaUređivača::Zaglavlje(TipDokumenta::Prijemnica);
        ur->rsZapisi = Zaglavlja(99999999, 99999999);
        ur->PostaviTipRada(TipRada::Upis);
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &f = dynamic_cast<frmMalPrijemnicePregled &>(d);
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(&f));
                // The keys go from the shop to the number, past the proposed number to the
                // supplier, and from there to the date.
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QCOMPARE(Fokusirano(), P::Datum);
                auto *datum = qobject_cast<UnosDatuma *>(f.Kontrola(P::Datum));
                const QDate prije = datum->date();
                // Qt's own date editors use Tab to step between day, month and year. Here one Tab
                // has to leave the box at once.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(Fokusirano(), P::Otpremnica);
                // The note is full of digits, which a date box still holding the focus would take
                // as parts of the date. Comparing the date with its earlier value shows that none
                // got there.
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("R-1001/2026"));
                QCOMPARE(Okvir(f, P::Otpremnica)->text(), QStringLiteral("R-1001/2026"));
                QCOMPARE(datum->date(), prije);
                // Qt delivers Shift+Tab as the key Backtab with the Shift modifier, so the test
                // sends just that.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(Fokusirano(), P::Datum);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(Fokusirano(), P::Komit);
                QCOMPARE(datum->date(), prije);
                // Only the movement is of interest, so the dialog is cancelled and no save or tax
                // warning comes into play.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }();
            return 0;
        });
        ur->Prikaži(1);
        QVERIFY(ur->IzišaoSaPrekidom);
        QCOMPARE(dijalozi.Preostalo(), 0);
    }
};

// The macro supplies main with the application object that the widgets need. The .moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestPrijemnicaZaglavlje)
#include "tst_prijemnicazaglavlje.moc"
