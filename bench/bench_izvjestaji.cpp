// Rendering speed of the reports: a receipt of 2,000 items and a book of 20,000 rows written to
// PDF by the report renderer, beside the same text lines written with QPdfWriter and
// QPainter::drawText alone. Prints the times and their ratio. Reports are drawn from rows in
// memory, so no database engine takes part.
#include "reports/IscrtavanjeIzvjestaja.h"
#include "reports/Izvjestaj.h"
#include "OkolinaMjerenja.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Rows for the recordset and lines for the plain side are both counted from this constant, so
// scaling it keeps the two halves of a ratio equal.
const int Stavki = Mjerenje::Veličina(2000);
const int Redaka = Mjerenje::Veličina(20000);

// A row whose fields can't be set stops the run: its figures would measure nothing.
Recordset Redovi(const QString &predložak, int n, const std::function<Greška(Recordset &, int)> &popuni)
{
    // Names, types and the loop below use the one definition, so index p means the same field in
    // the template and in the recordset.
    const DefinicijaPredloška *d = Predložak(predložak);
    Recordset rs;
    rs.Otvori(d->ImenaPolja(), d->VrstePolja());
    for (int i = 0; i < n; ++i) {
        rs.AddNew();
        bool postavljeno = true;
        // Neutral values go in first, empty text or 0, because popuni names only some of the
        // fields; what it does name overwrites them. The &= keeps a failure from an earlier field
        // even when later ones succeed.
        for (int p = 0; p < d->polja.size(); ++p)
            postavljeno &= rs.PostaviPolje(p, d->polja[p].vrsta == Recordset::VrstaPolja::Tekst ? QVariant(QString()) : QVariant(0));
        if (const Greška g = popuni(rs, i); !postavljeno || g.Postoji()) {
            std::fprintf(stderr, "%s\n", qPrintable(g.tekst));
            std::exit(1);
        }
    }
    // Filling ends on the last added row, so the set is rewound before it is handed to a report.
    rs.MoveFirst();
    return rs;
}

// The same lines as plain text: one drawText per line, pages of the same length.
double SamoTekst(const QString &put, const QStringList &linije, const QPageLayout &raspored)
{
    // Started before the writer exists, so creating the file counts as part of the plain side, as
    // it does for the report.
    QElapsedTimer t;
    t.start();
    QPdfWriter pisač(put);
    pisač.setPageLayout(raspored);
    // Has to come before the painter and the metrics: from here one unit is 1/600 inch, and an 8
    // point font is 8 / 72 * 600, about 67 units high.
    pisač.setResolution(600);
    QPainter p(&pisač);
    QFont f(QStringLiteral("DejaVu Sans"), 8);
    f.setStyleStrategy(QFont::PreferNoShaping);
    p.setFont(f);
    // Metrics are taken for the writer, not the screen; screen metrics would give a far smaller
    // step and the lines would overlap at 600 dpi.
    const qreal linija = QFontMetricsF(f, &pisač).height() * 1.25;
    // drawText takes y as the baseline, so starting at 0 would put the first line above the page's
    // drawing area.
    qreal y = linija;
    for (const QString &l : linije) {
        // Checked before drawing, so a new page starts only when there is a line to put on it and
        // no blank page ends the file.
        if (y > pisač.height() - linija) {
            pisač.newPage();
            y = linija;
        }
        p.drawText(QPointF(0, y), l);
        y += linija;
    }
    // Ending the painter completes the PDF; left to the destructor, that work would fall after the
    // time is read.
    p.end();
    return double(t.nsecsElapsed()) / 1e6;
}

// Times one report and then its plain lines, which borrow the report's page layout so both fill
// pages of the same size. A failed report doesn't stop the run: the message is printed ahead of
// its figures. File names are fixed, so the second report overwrites the first one's files.
void Mjeri(const QString &naziv, Izvještaj &izv, const QString &mapa, const QStringList &linije)
{
    QElapsedTimer t;
    t.start();
    const Greška g = IzvještajUPDF(izv, mapa + QStringLiteral("/izvjestaj.pdf"), QStringLiteral("bench"));
    const double izvještaj = double(t.nsecsElapsed()) / 1e6;
    const double tekst = SamoTekst(mapa + QStringLiteral("/tekst.pdf"), linije, RasporedStraniceIzvještaja(izv));
    if (g.Postoji())
        std::printf("(%s: the report failed: %s)\n", qPrintable(naziv), qPrintable(g.tekst));
    Mjerenje::Ispiši(naziv + QStringLiteral(" to PDF vs plain drawText"), QStringLiteral("file only"), izvještaj, tekst, 0);
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts and painting need a GUI application object, so this comes before any report or writer.
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
    QTemporaryDir mapa;

    auto prijemnica = Izvještaj::Novi(QStringLiteral("CRPOSPrijemnica"));
    // Item i = 8 gets quantity 2, JedCijena 18.25 and VeleProdCj 22.5; fields not named here keep
    // the neutral values from Redovi.
    const Recordset stavke = Redovi(QStringLiteral("CRPOSPrijemnica"), Stavki, [](Recordset &rs, int i) {
        return rs.PostaviPolja({{QStringLiteral("Broj"), 7},
                                {QStringLiteral("NazivMat"), QStringLiteral("Artikl broj %1 čćžšđ").arg(i)},
                                {QStringLiteral("JedMjere"), QStringLiteral("kom")},
                                {QStringLiteral("Količina"), 1 + i % 7},
                                {QStringLiteral("JedCijena"), 10.25 + i},
                                {QStringLiteral("VeleProdCj"), 14.5 + i},
                                {QStringLiteral("Tbroj"), QStringLiteral("T1")}});
    });
    prijemnica->SetDataSource(stavke);
    QStringList linijePrijemnice;
    // Follows the same formulas as the rows above, with the decimals fixed in the pattern: i = 8
    // gives "2,00", "18,25" and "22,50". Change both together, or the two sides draw different
    // text.
    for (int i = 0; i < Stavki; ++i)
        linijePrijemnice << QStringLiteral("Artikl broj %1 čćžšđ   kom   %2,00   %3,25   0,00   0,00   0,00   T1   %4,50   %5,50")
                                .arg(i).arg(1 + i % 7).arg(10 + i).arg(14 + i).arg((1 + i % 7) * (14 + i));
    Mjeri(QStringLiteral("report: receipt, %1 items").arg(Stavki), *prijemnica, mapa.path(), linijePrijemnice);

    auto knjiga = Izvještaj::Novi(QStringLiteral("CRMalOtpisKnjigaŠiroka"));
    // Days run from 1 January to 30 December 2024 and then start over: i = 400 is day 35, 5
    // February. The empty QTime becomes midnight.
    const Recordset redovi = Redovi(QStringLiteral("CRMalOtpisKnjigaŠiroka"), Redaka, [](Recordset &rs, int i) {
        return rs.PostaviPolja({{QStringLiteral("Broj"), i + 1},
                                {QStringLiteral("Prod"), 2},
                                {QStringLiteral("God"), 2024},
                                {QStringLiteral("Malopr"), QStringLiteral("Prodavaonica Šibenik")},
                                {QStringLiteral("Datum"), QDateTime(QDate(2024, 1, 1).addDays(i % 365), QTime())},
                                {QStringLiteral("Opis"), QStringLiteral("Otpis robe %1").arg(i)},
                                {QStringLiteral("Iznos"), 125.5 + i},
                                {QStringLiteral("IznosPP"), 25.1}});
    });
    knjiga->SetDataSource(redovi);
    knjiga->SetText(QStringLiteral("Filter"), QStringLiteral("Filter : Sve"));
    QStringList linijeKnjige;
    // The number stands twice in the pattern, and the first arg fills both %1 marks. For i = 400
    // the line has 401, 05.02.2024 and "525,50", matching the row's 525.5.
    for (int i = 0; i < Redaka; ++i)
        linijeKnjige << QStringLiteral("%1   2   2024   Prodavaonica Šibenik   %2   Otpis robe %1   %3,50   25,10   0,00   Ne   Ne")
                            .arg(i + 1).arg(QDate(2024, 1, 1).addDays(i % 365).toString(QStringLiteral("dd.MM.yyyy"))).arg(125 + i);
    Mjeri(QStringLiteral("report: book, %1 rows").arg(Redaka), *knjiga, mapa.path(), linijeKnjige);
    std::printf("(reports are drawn from rows in memory: no database engine takes part)\n");
    return 0;
}
