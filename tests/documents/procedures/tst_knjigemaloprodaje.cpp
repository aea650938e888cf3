/*
 * Checks the windows of the retail trade book and the tax records, from booked rows through the
 * grid and totals to the print and the exported workbook. Rows come from the real transfer routine
 * by way of Prebaci, or from direct inserts where a test needs sums or a firm that Prebaci doesn't
 * give. The windows are modal, so what happens in each is queued in SkriptiraniDijalozi before
 * Prikaži is called, in the order the windows will open. Results are carried out of the queued
 * lambdas through captured variables and compared once Prikaži has returned.
 */
#include "BazaKnjiga.h"
#include "KnjigeMaloprodaje.h"
#include "PrijenosUKnjige.h"
#include "SkriptiraniDijalozi.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "ZapisnikPokretanja.h"
#include "core/pokretanje/DefVarijabli.h"
#include "reports/IscrtavanjeIzvjestaja.h"
#include "reports/frmIspisCR.h"
#include "tests/reports/PomocIzvjestaja.h"
#include "tests/export/CitanjeXlsx.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace TestBaza;
using namespace BazaKnjiga;

namespace {

// Books a document of the kind with one tariff of the given sums, answering Yes.
void Prebaci(int tip, int skladište, int broj, const QDate &datum, int osnovica, int porez)
{
    // The year is taken from the date for both the header and the document below, so the transfer
    // finds the header it is to mark as booked. No items are entered, as the sums come from the
    // recapitulation alone.
    Zaglavlje(DefVarijabli::ConString, tip, skladište, broj, datum.year(), datum);
    ProcMal::DokumentZaKnjige d;
    d.tip = tip;
    d.skladište = skladište;
    d.broj = broj;
    d.godina = qint16(datum.year());
    d.datum = datum;
    ProcMal::Rekapitulacija r;
    // One tariff at the rate 25 with its base and tax, for example 100 and 25. The tax is passed
    // in and not worked out from the rate, so callers must give a matching pair.
    r.tarife = {{QStringLiteral("1"), Novac::IzCijelog(25), Novac::IzCijelog(osnovica), Novac::IzCijelog(porez)}};
    SkriptiranePoruke poruke;
    poruke.Odgovori(Poruke::Odgovor::Da);
    // A failing QCOMPARE leaves only this helper; the calling test is marked as failed but carries
    // on.
    QCOMPARE(ProcMal::PrebaciUEvidPorezaITrgKnjigu(d, r), ProcMal::IshodPrijenosa::Prebačen);
}

// Collects a column's displayed texts from top to bottom, so comparing the list checks the order
// of the rows as well as their values.
QStringList Stupac(const ProzorKnjigeMaloprodaje &p, const QString &polje)
{
    QStringList l;
    const int s = p.Model()->StupacPolja(polje);
    for (int r = 0; r < p.Model()->rowCount(); ++r)
        l.append(p.Model()->data(p.Model()->index(r, s)).toString());
    return l;
}

} // namespace

class tst_KnjigeMaloprodaje : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
        DefVarijabli::NazivFirme = QStringLiteral("Trgovina Orvedal");
    }

    // The trade book of the firm and year lists the transferred rows in each shop's ordinal
    // order with their totals; its print carries the same rows and its export writes them to
    // a workbook. The tax records list their rows of the year likewise.
    void knjige_data() { DodajPogone(); }
    void knjige()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        // Shop 5 is booked first although its row must come last, so the order in which rows were
        // entered can't pass for the shop order.
        Prebaci(TipDokumenta::Otpis, 5, 1, Datum, 8, 2);
        Prebaci(TipDokumenta::Prijemnica, 3, 7, Datum, 100, 25);
        Prebaci(TipDokumenta::Prijemnica, 3, 8, Datum.addDays(1), 40, 10);
        // This row of 2023 and the one of firm 2 below must stay out; the large sums here would
        // show in the totals at once.
        Prebaci(TipDokumenta::Prijemnica, 3, 1, QDate(2023, 5, 5), 1000, 250);
        Izvrši(conn, QStringLiteral("INSERT INTO CONFIG (BROJPODUZECA) VALUES (2)"));
        Izvrši(conn, QStringLiteral("INSERT INTO TRGKNJIGANAMALO (BrojPoduzeca, BrojProd, RedniBroj, DatumKnjiž) VALUES (2, 3, 9, ?)"),
               {Datum});

        SkriptiraniDijalozi dijalozi;
        ZapisnikPokretanja pokretanja;
        // Stays -1 if the viewer never opens, which the comparison with 3 then catches.
        int redovaIspisa = -1;
        QString nazivIspisa;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &k = dynamic_cast<ProzorKnjigeMaloprodaje &>(d);
            // On failure QCOMPARE executes a return without a value, which the outer lambda can't
            // have because it returns an int. The inner lambda takes that return, and the clicks
            // after it still run, so the next queued window is opened either way.
            [&] {
                QCOMPARE(k.windowTitle(), QStringLiteral("Trgovačka knjiga na malo 2024"));
                QCOMPARE(Stupac(k, QStringLiteral("Prod")), (QStringList{"3", "3", "5"}));
                QCOMPARE(Stupac(k, QStringLiteral("RedniBroj")), (QStringList{"1", "2", "1"}));
                // The write-off is booked with a minus: 100 + 40 - 8 = 132, and for the tax 25 +
                // 10 - 2 = 33.
                QCOMPARE(k.Zbroj(QStringLiteral("NabVrijBezPP")), Novac::IzCijelog(132));
                QCOMPARE(k.Zbroj(QStringLiteral("PorezNaPromet")), Novac::IzCijelog(33));
                QVERIFY(k.lblUkupno->text().contains(QStringLiteral("Broj zapisa: 3")));
            }();
            // Opens the viewer from within this window, so the second queued lambda runs before
            // the click returns.
            k.cmdIspis->click();
            k.cmdExcel->click();
            return 0;
        });
        dijalozi.Dodaj([&](QDialog &d) {
            auto &v = dynamic_cast<frmIspisCR &>(d);
            redovaIspisa = v.Report->Podaci().RecordCount();
            nazivIspisa = v.Report->Tekst(QStringLiteral("NazivFirme"));
            return 0;
        });
        TrgovačkaKnjigaNaMalo knjiga;
        knjiga.Operater = QStringLiteral("Ana");
        knjiga.Prikaži(conn, 1, 2024);
        // Nothing left in the queue proves that both windows opened; otherwise the checks inside
        // them would be skipped without a failure.
        QCOMPARE(dijalozi.Preostalo(), 0);
        QCOMPARE(redovaIspisa, 3);
        QCOMPARE(nazivIspisa, QStringLiteral("Trgovina Orvedal"));
        QCOMPARE(pokretanja.Pozivi().size(), 1);
        // The export's one recorded launch has the workbook's path as its first argument. The file
        // is read and then removed before the row count is compared, so a failure there leaves
        // nothing behind.
        const QString put = pokretanja.Pozivi().value(0).argumenti.value(0);
        const QJsonObject radna = CitanjeXlsx::Pročitaj(put);
        QFile::remove(put);
        QCOMPARE(radna[QStringLiteral("rows")].toArray().size(), 4);

        dijalozi.Dodaj([&](QDialog &d) {
            auto &k = dynamic_cast<ProzorKnjigeMaloprodaje &>(d);
            [&] {
                QCOMPARE(k.windowTitle(), QStringLiteral("Evidencija poreza 2024"));
                // The write-off has an earlier date than receipt 3-8 and was booked first, yet it
                // comes last because shop 3 goes before shop 5.
                QCOMPARE(Stupac(k, QStringLiteral("Opis")),
                         (QStringList{"Prijemnica 3-7/2024", "Prijemnica 3-8/2024", "Otpis-kalo 5-1/2024"}));
                // Base and tax together, again with the write-off taken off: 125 + 50 - 10 = 165.
                QCOMPARE(k.Zbroj(QStringLiteral("Promet")), Novac::IzCijelog(165));
            }();
            return 0;
        });
        EvidencijaPoreza evidencija;
        evidencija.Prikaži(conn, 1, 2024);
        QCOMPARE(dijalozi.Preostalo(), 0);
    }

    // Two rows of 900 000 000 000 000 (each within range) sum past the range of money: the
    // window's totals and the print's totals row say so in words, never as a number.
    void zbrojeviIzvanRaspona_data() { DodajPogone(); }
    void zbrojeviIzvanRaspona()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        Pripremi(conn);
        // Both value columns pass the range when summed, while the tax adds up to 1 + 1 = 2, so a
        // total within range has to remain a number beside them.
        for (int rb : {1, 2})
            Izvrši(conn, QStringLiteral("INSERT INTO TRGKNJIGANAMALO (BrojPoduzeca, BrojProd, RedniBroj, DatumKnjiž, OpisKnjiženja, "
                                        "NabVrijBezPP, PorezNaPromet, PorezNaUsl, ProdVrijSaPor) "
                                        "VALUES (1, 3, ?, ?, 'Prijemnica', 900000000000000, 1, 0, 900000000000000)"),
                   {rb, Datum});
        const QString izvan = QStringLiteral("izvan dopuštenog raspona");
        // Formatted by the money type itself, so the expected text follows the locale the test
        // runs under.
        const QString porez = Novac::IzCijelog(2).ULokalniTekst(2);
        QTemporaryDir mapa;
        const QString pdf = mapa.filePath(QStringLiteral("knjiga.pdf"));
        SkriptiraniDijalozi dijalozi;
        dijalozi.Dodaj([&](QDialog &d) {
            auto &k = dynamic_cast<ProzorKnjigeMaloprodaje &>(d);
            [&] {
                const QString ukupno = k.lblUkupno->text();
                QVERIFY2(ukupno.contains(QStringLiteral("Vrijednost bez PP: ") + izvan), qPrintable(ukupno));
                QVERIFY2(ukupno.contains(QStringLiteral("Prodajna vrijednost: ") + izvan), qPrintable(ukupno));
                QVERIFY2(ukupno.contains(QStringLiteral("Porez na promet: ") + porez), qPrintable(ukupno));
            }();
            k.cmdIspis->click();
            return 0;
        });
        dijalozi.Dodaj([&](QDialog &d) {
            auto &v = dynamic_cast<frmIspisCR &>(d);
            // The report is written to a PDF because the words of the totals row have to be looked
            // for in the rendered page, not in the report's data.
            const Greška g = IzvještajUPDF(*v.Report, pdf, QString());
            [&] { QVERIFY2(g.Uspjeh(), qPrintable(g.tekst)); }();
            return 0;
        });
        TrgovačkaKnjigaNaMalo knjiga;
        knjiga.Prikaži(conn, 1, 2024);
        QCOMPARE(dijalozi.Preostalo(), 0);
        const QString t = TekstPDF(pdf);
        // Only the text from the totals label onward is searched, so the item rows above it don't
        // count.
        const QString ukupno = t.mid(t.indexOf(QStringLiteral("Ukupno:")));
        QVERIFY2(!ukupno.isEmpty(), qPrintable(t));
        // Twice, once for the value without tax and once for the sale value; a third would mean
        // that the tax total was lost too.
        QCOMPARE(ukupno.count(izvan), 2);
        QVERIFY2(ukupno.contains(porez), qPrintable(ukupno));
    }
};

QTEST_MAIN(tst_KnjigeMaloprodaje)
#include "tst_knjigemaloprodaje.moc"
