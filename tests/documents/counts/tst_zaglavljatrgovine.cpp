/*
 * Checks the header editors of the stocktake, write-off and surplus-shortage list: captions, the
 * proposed document number, saving and the list filter. Helpers insert documents straight into a
 * kind's table and build the editor logic for that kind, so one test body serves several kinds
 * through its data rows. A new document is started by setting the mode, giving the editor an empty
 * recordset and activating it, in that order. The filter test goes through the factory and the
 * dialog instead, and inspects the query parameters made from its boxes.
 */
#include "BazaPovrata.h"
#include "SkriptiranePoruke.h"
#include "TestPrograma.h"
#include "documents/counts/DijaloziTrgovine.h"
#include "documents/lists/FilterDokumenata.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"

#include <QtTest>

using namespace BazaPrijema;
using namespace BazaPovrata;
using namespace TestBaza;

namespace {

using Z = ZaglavljeTrgovine;

// The kind must be a registered one, since the result of the lookup is used without a null check.
QString Tablica(int tip) { return VrstaDokumentaZaTip(tip)->tablicaZaglavlja; }

void Dokument(const QString &conn, int tip, int godina, int skladište, int broj)
{
    // The table name goes in as text and the values are bound. The date is 1 February of the given
    // year, so a document of another book year also has a date in that year.
    Izvrši(conn, QStringLiteral("INSERT INTO %1 (BrojPoduzeca, GodinaKnj, BrojSklad, Broj, Datum, Opis) VALUES (1, ?, ?, ?, ?, 'x')")
                     .arg(Tablica(tip)),
           {godina, skladište, broj, QDate(godina, 2, 1)});
}

// The bound values follow the order of the question marks, number before shop, which is the
// reverse of the function's own parameters. Both are integers, so a swap would compile and simply
// look for another document.
std::shared_ptr<Recordset> Red(int tip, int skladište, int broj)
{
    return Otvori(QStringLiteral("SELECT * FROM %1 WHERE GodinaKnj = ? AND BrojPoduzeca = ? AND Broj = ? AND BrojSklad = ?").arg(Tablica(tip)),
                  {DefVarijabli::GodinaKnj, DefVarijabli::BrojPoduzeća, broj, skladište});
}

// The surplus-shortage list has a class of its own; the other two share one class and differ in
// the kind passed to it. A kind other than these three would be treated as a write-off.
std::unique_ptr<Z> Logika(int tip)
{
    if (tip == TipDokumenta::VišakManjak)
        return std::make_unique<ViškaManjkaZaglavlje>();
    return std::make_unique<Z>(tip == TipDokumenta::Inventura ? VrstaInventure() : VrstaOtpisa());
}

void Novi(Z &z, int tip)
{
    z.PostaviTipRada(TipRada::Upis);
    // No test document has these numbers, so the recordset comes back without rows but with the
    // table's columns. It is read from the database, which therefore has to be prepared before
    // Novi is called.
    z.rsZapisi = Red(tip, 99999999, 99999999);
    z.Aktiviraj();
}

} // namespace

class TestZaglavljaTrgovine : public TestPrograma {
    Q_OBJECT
private slots:
    // The replaced opener is reset before the base class's cleanup, which has to be called
    // explicitly because this slot takes its place.
    void cleanup()
    {
        clsMalSt::ZamijeniOtvaranje(nullptr);
        TestPrograma::cleanup();
    }

    void naslovi_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QStringList>("naslovi");
        // The four captions stand in the order of the mode numbers 1 to 4: entry, edit, filter,
        // delete. The test picks them with m − 1, so the order matters. No engine column is
        // needed, as captions are read without a database.
        QTest::newRow("inventura") << int(TipDokumenta::Inventura)
                                   << QStringList{"Upis nove  inventure", "Izmjena inventure", "Filtriranje inventure", "Brisanje inventure"};
        QTest::newRow("otpis") << int(TipDokumenta::Otpis)
                               << QStringList{"Upis novog  otpis-kalo-rastur-lom", "Izmjena otpis-kalo-rastur-lom",
                                              "Filtriranje otpis-kalo-rastur-lom", "Brisanje otpis-kalo-rastur-lom"};
        QTest::newRow("višak") << int(TipDokumenta::VišakManjak)
                               << QStringList{"Upis novog  višak-manjak-popisa", "Izmjena višak-manjak-popisa",
                                              "Filtriranje višak-manjak-popisa", "Brisanje višak-manjak-popisa"};
    }
    // The captions of the four modes, two blanks after "nove"/"novog".
    void naslovi()
    {
        QFETCH(int, tip); QFETCH(QStringList, naslovi);
        const std::unique_ptr<Z> z = Logika(tip);
        for (int m = 1; m <= 4; ++m) {
            z->PostaviTipRada(m);
            QCOMPARE(z->Naslov(), naslovi[m - 1]);
        }
    }

    void prijedlogBroja_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("zadnji");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QByteArray p(pogon);
            // The last number differs by kind, so a proposal read from the wrong kind's table
            // would not match by chance.
            QTest::newRow(p + " inventura") << pogon << int(TipDokumenta::Inventura) << 4;
            QTest::newRow(p + " otpis") << pogon << int(TipDokumenta::Otpis) << 7;
            QTest::newRow(p + " višak") << pogon << int(TipDokumenta::VišakManjak) << 2;
        }
    }
    // The shop's next number of its kind and year, whatever other shops, years and kinds hold;
    // 1 for a shop with none; a typed number stays.
    void prijedlogBroja()
    {
        QFETCH(int, tip); QFETCH(int, zadnji);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        for (int i = 1; i <= zadnji; ++i)
            Dokument(conn, tip, 2024, 12, i);
        // These documents are traps with numbers above the shop's own: ignoring the shop would
        // propose 41, ignoring the year 51, and reading another kind's table 61.
        Dokument(conn, tip, 2024, 5, 40);
        Dokument(conn, tip, 2023, 12, 50);
        for (int drugi : {int(TipDokumenta::Inventura), int(TipDokumenta::Otpis), int(TipDokumenta::VišakManjak)})
            if (drugi != tip)
                Dokument(conn, drugi, 2024, 12, 60);
        const std::unique_ptr<Z> z = Logika(tip);
        Novi(*z, tip);
        z->polja.PostaviTekst(Z::Skladište, QStringLiteral("12"));
        QVERIFY(z->ProvjeriPolje(Z::Skladište).prolazi);
        QCOMPARE(z->polja.Tekst(Z::Broj), QString::number(zadnji + 1));
        // The box is emptied because a number is proposed only into an empty one. Shop 6 has no
        // documents, so it gets 1.
        z->polja.PostaviTekst(Z::Broj, QString());
        z->polja.PostaviTekst(Z::Skladište, QStringLiteral("6"));
        QVERIFY(z->ProvjeriPolje(Z::Skladište).prolazi);
        QCOMPARE(z->polja.Tekst(Z::Broj), QStringLiteral("1"));
        // Back in shop 12 the box still holds 1, and it stays even though that shop already has a
        // document 1: whatever is in the box is kept, an earlier proposal included.
        z->polja.PostaviTekst(Z::Skladište, QStringLiteral("12"));
        QVERIFY(z->ProvjeriPolje(Z::Skladište).prolazi);
        QCOMPARE(z->polja.Tekst(Z::Broj), QStringLiteral("1"));
    }

    void spremanje_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("duljina");
        QTest::addColumn<QString>("bezTrgovine");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QByteArray p(pogon);
            // The kinds differ in the length of the description, 20 against 60, and in the wording
            // of the message for a missing shop.
            QTest::newRow(p + " inventura") << pogon << int(TipDokumenta::Inventura) << 20 << "Mora se upisati maloprodaja!";
            QTest::newRow(p + " otpis") << pogon << int(TipDokumenta::Otpis) << 60 << "Mora se upisati skladište!";
        }
    }
    // The shop comes last among the checks; the description of the kind's length is stored whole
    // (the box takes no more); the items window opens for the kind; a duplicate keeps the editor.
    void spremanje()
    {
        QFETCH(int, tip); QFETCH(int, duljina); QFETCH(QString, bezTrgovine);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        Dokument(conn, tip, 2024, 12, 3);
        const std::unique_ptr<Z> z = Logika(tip);
        Novi(*z, tip);
        QCOMPARE(z->polja[Z::Opis].duljina, duljina);
        SkriptiranePoruke poruke;
        // Number and shop are both empty, and the message about the number must come first.
        poruke.Očekuj(QStringLiteral("Mora se upisati broj dokumenta i mora biti broj !"));
        QCOMPARE(z->Spremi().fokus, Z::Broj);
        // Number 3 is typed before the shop is left, so no proposal replaces it and the save runs
        // into the document inserted above.
        z->polja.PostaviTekst(Z::Broj, QStringLiteral("3"));
        poruke.Očekuj(bezTrgovine);
        QCOMPARE(z->Spremi().fokus, Z::Skladište);
        z->polja.PostaviTekst(Z::Skladište, QStringLiteral("12"));
        QVERIFY(z->ProvjeriPolje(Z::Skladište).prolazi);
        // The description has exactly the allowed number of characters but one byte more in UTF-8,
        // where Ž takes two: for 20 that is 19 + 1 characters and 21 bytes. A limit counted in
        // bytes would cut or refuse it.
        const QString opis = QString(duljina - 1, u'a') + u'Ž';
        z->polja.PostaviTekst(Z::Opis, opis);
        poruke.Odgovori();
        QVERIFY(!z->Spremi().zatvori);
        QVERIFY(poruke.Prikazane().last().tekst.startsWith(QStringLiteral("Greška! Već postoji dokument: 3/2024 ili postoje podaci")));
        // The same editor goes on after the refusal; changing the number alone is enough for the
        // save to succeed.
        z->polja.PostaviTekst(Z::Broj, QStringLiteral("4"));
        QVERIFY(z->Spremi().zatvori);
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT Opis FROM %1 WHERE Broj = 4").arg(Tablica(tip))).toString(), opis);
        // No date was typed, so the stored one is the editor's default.
        QCOMPARE(Vrijednost(conn, QStringLiteral("SELECT Datum FROM %1 WHERE Broj = 4").arg(Tablica(tip))).toDate(), QDate(2024, 3, 15));
        // One entry is expected, with number 4, so the refused save must not have opened the items
        // window.
        QCOMPARE(g_stavke, QStringList{QStringLiteral("4/12/%1/0").arg(tip)});
    }

    void filter_data()
    {
        QTest::addColumn<QString>("pogon");
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("naslov");
        QTest::addColumn<int>("pomoc");
        for (const char *pogon : {"sqlite", "postgresql"}) {
            const QByteArray p(pogon);
            QTest::newRow(p + " inventura") << pogon << int(TipDokumenta::Inventura) << "Filtriranje inventure" << 17140;
            // The write-off's filter caption is inflected here, unlike "Filtriranje
            // otpis-kalo-rastur-lom" from the editor logic in naslovi.
            QTest::newRow(p + " otpis") << pogon << int(TipDokumenta::Otpis) << "Filtriranje otpisa-kala-rastura-loma" << 17160;
            QTest::newRow(p + " višak") << pogon << int(TipDokumenta::VišakManjak) << "Filtriranje višak-manjak-popisa" << 17170;
        }
    }
    // The three lists filter through the surplus-shortage dialog: their caption and help
    // number, the defaults (the book year, 1 January to today, "Po datumu" ticked), the date
    // range off when unticked, no year when emptied, a shop that is none accepted silently.
    void filter()
    {
        QFETCH(int, tip); QFETCH(QString, naslov); QFETCH(int, pomoc);
        NOVA_BAZA(conn);
        PripremiPovrate(conn);
        std::unique_ptr<PregledZaglavlja> ur = TvornicaUređivača::Filter(tip);
        // The factory's result keeps ownership and d only points into it. The cast gives null for
        // another dialog class, and the check below then ends the test before d is used.
        auto *d = dynamic_cast<frmMalVišakPregled *>(ur.get());
        QVERIFY(d);
        // Kind and mode are both set before the caption is read, since it depends on the two
        // together.
        d->PostaviITipDokumenta(tip);
        d->PostaviTipRada(TipRada::Filtriranje);
        QCOMPARE(d->windowTitle(), naslov);
        QCOMPARE(d->whatsThis(), QString::number(pomoc));
        ViškaManjkaZaglavlje &z = d->Zaglavlje();
        QCOMPARE(z.NatpisSpremi(), QStringLiteral("Postavi filter"));
        QVERIFY(z.polja[Z::PoDatumima].oznaka && z.polja[Z::PoDatumima].vidljivo);
        const VrstaDokumenta &v = *VrstaDokumentaZaTip(tip);

        const QVariantList zadano = FilterDokumenata::Izgradi(v, z.UlazFiltera()).parametri;
        // The parameters are looked up by value, so the test does not depend on their order in the
        // query.
        for (const QVariant &p : {QVariant(2024), QVariant(QDate(2024, 1, 1)), QVariant(QDate(2024, 3, 16))})
            QVERIFY(zadano.contains(p));

        z.polja[Z::PoDatumima].oznaka = false;
        z.polja.PostaviTekst(Z::GodinaKnj, QString());
        const QVariantList bez = FilterDokumenata::Izgradi(v, z.UlazFiltera()).parametri;
        // Three fewer: the two ends of the date range and the year.
        QCOMPARE(bez.size(), zadano.size() - 3);
        QVERIFY(!bez.contains(QVariant(QDate(2024, 1, 1))));

        // No message is scripted, as an unknown shop must pass quietly here. The lookup yields
        // code 0 and an empty name, yet the typed 987 still reaches the filter's text, so the
        // user's condition is not dropped.
        z.polja.PostaviTekst(Z::Skladište, QStringLiteral("987"));
        QVERIFY(z.ProvjeriPolje(Z::Skladište).prolazi);
        QVERIFY(z.Spremi().zatvori);
        QCOMPARE(z.cSkladište1Šifra, 0);
        QCOMPARE(z.cSkladište1Naziv, QString());
        QVERIFY(FilterDokumenata::Izgradi(v, z.UlazFiltera()).tekst.contains(QStringLiteral("987")));
    }
};

// A QApplication must exist before the filter dialog is constructed, even though it is never
// shown; this macro creates it.
QTEST_MAIN(TestZaglavljaTrgovine)
#include "tst_zaglavljatrgovine.moc"
