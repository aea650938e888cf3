// The record grid: formats by type, the quick filter's rule, sorting by header clicks, the
// exports and the window's place.
#include "MaskaPrava.h"
#include "PomocIzvjestaja.h"
#include "SkriptiranePoruke.h"
#include "SkriptiraniDijalozi.h"
#include "TestPrograma.h"

#include "reports/FilterZapisa.h"
#include "reports/ModelZapisa.h"
#include "reports/frmPrikazZapisa.h"

#include "KljuceviPostavki.h"

#include <QLineEdit>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>

namespace {

using V = Recordset::VrstaPolja;

// Four rows over a text, a 16-bit, a 32-bit, a money, a second text, a date-time and a flag.
Recordset Zapisi()
{
    // Values below are matched to these fields by position, so a new or moved field needs the same
    // change in each row. The numbers near 32760 sit in three differently typed columns on
    // purpose: the quick filter cases tell the types apart by them.
    Recordset rs;
    rs.Otvori({QStringLiteral("Ime"), QStringLiteral("Kratki"), QStringLiteral("Dugi"), QStringLiteral("Iznos"),
               QStringLiteral("Opis"), QStringLiteral("Vrijeme"), QStringLiteral("Knjižen")},
              {V::Tekst, V::Cijeli16, V::Cijeli32, V::Novac, V::Tekst, V::DatumVrijeme, V::Bool});
    const QList<QVariantList> redovi{
        {"O'Brien", 32759, 1, 12.5, "prvi", QDateTime(QDate(2024, 3, 5), QTime(14, 30)), true},
        {"Smith", 5, 32760, 3, "12,5 kg", QDateTime(QDate(2024, 1, 2), QTime(8, 0)), false},
        {"Ana", 7, 1234567, 32760, "100%", QVariant(), false},
        {"Zoran", 32760, 8, 0, "a_b", QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)), true}};
    for (const QVariantList &r : redovi) {
        // The new row is added first and then filled field by field. A refused value marks the
        // test failed through qFail, but the loop goes on, because a function that returns a
        // Recordset can't use the QFAIL macro's bare return.
        rs.AddNew();
        for (int i = 0; i < r.size(); ++i)
            if (!rs.PostaviPolje(i, r[i]))
                QTest::qFail("Polje nije postavljeno", __FILE__, __LINE__);
    }
    // Adding rows leaves the last one current; the sorting test later reads O'Brien, the first
    // row, as the current one.
    rs.MoveFirst();
    return rs;
}

// Reads the display text through the grid's own model, so the list reflects the filter and the
// sort order in force, not the order of the source rows.
QStringList Stupac(const frmPrikazZapisa &f, int stupac)
{
    QStringList l;
    for (int r = 0; r < f.prikaz->rowCount(); ++r)
        l << f.prikaz->index(r, stupac).data().toString();
    return l;
}

QByteArray Sadržaj(const QString &put)
{
    QFile f(put);
    // A file that can't be opened reads as empty, so a missing export shows up as a failed
    // comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestPrikazZapisa : public TestPrograma {
    Q_OBJECT
    QTemporaryDir m_mapa;

private slots:
    // Runs before every test function and every data row. The expected texts with a point between
    // thousands and a decimal comma, such as 32.759 and 12,50, depend on this locale.
    void init() { QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia)); }

    void formatsByFieldType()
    {
        frmPrikazZapisa f;
        f.Napuni(QStringLiteral("Knjiga"), Zapisi(), -1, -1, -1, QString());
        QCOMPARE(f.windowTitle(), QStringLiteral("Knjiga"));
        // Covers the first six columns only; the flag in column 6 is checked below by its check
        // state. The date-time is year first with seconds, whatever the locale.
        const QStringList red = {"O'Brien", "32.759", "1", "12,50", "prvi", "2024.03.05 14:30:00"};
        for (int s = 0; s < red.size(); ++s)
            QCOMPARE(f.prikaz->index(0, s).data().toString(), red[s]);
        QCOMPARE(f.prikaz->index(2, 2).data().toString(), QStringLiteral("1.234.567"));
        QCOMPARE(f.prikaz->index(0, 6).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // The mask drops the vertical part of the alignment, so a cell that is also centred
        // vertically still compares equal to plain left or right.
        const auto poravnanje = [&f](int s) { return f.prikaz->index(0, s).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask; };
        QCOMPARE(poravnanje(1), Qt::AlignRight);
        QCOMPARE(poravnanje(3), Qt::AlignRight);
        QCOMPARE(poravnanje(0), Qt::AlignLeft);
        QCOMPARE(poravnanje(5), Qt::AlignLeft);
        QCOMPARE(f.prikaz->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Knjižen"));
    }

    void quickFilter_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("imena");
        QTest::newRow("apostrophe") << "O'Brien" << QStringList{"O'Brien"};
        QTest::newRow("below the 16-bit limit") << "32759" << QStringList{"O'Brien"};
        // 16-bit fields leave the filter; 32-bit and money still compare.
        QTest::newRow("at the 16-bit limit") << "32760" << QStringList{"Smith", "Ana"};
        // O'Brien matches by the amount 12.5, Smith by the text "12,5 kg" just as typed.
        QTest::newRow("comma as point") << "12,5" << QStringList{"O'Brien", "Smith"};
        QTest::newRow("blanks only") << "   " << QStringList{"O'Brien", "Smith", "Ana", "Zoran"};
        QTest::newRow("percent is a letter") << "0%" << QStringList{"Ana"};
        // As a wildcard the underscore would also match the "An" in Ana; only Zoran's "a_b" holds
        // it literally.
        QTest::newRow("underscore is a letter") << "a_" << QStringList{"Zoran"};
        QTest::newRow("any case") << "SMI" << QStringList{"Smith"};
        QTest::newRow("nothing") << "qq" << QStringList{};
    }
    void quickFilter()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, imena);
        frmPrikazZapisa f;
        const Recordset izvor = Zapisi();
        f.Napuni(QStringLiteral("Zapisi"), izvor, -1, -1, -1, QString());
        f.txtFind->setText(tekst); // every change filters
        // The order counts too: filtered rows keep the order of the source.
        QCOMPARE(Stupac(f, 0), imena);
        f.cmdFilterObrisi_Click();
        QVERIFY(f.txtFind->text().isEmpty());
        QCOMPARE(f.prikaz->rowCount(), 4);
    }

    void headerClicksAlternate()
    {
        frmPrikazZapisa f;
        f.Napuni(QStringLiteral("Zapisi"), Zapisi(), -1, -1, -1, QString());
        // Order by value gives 1, 8, 32760, 1234567. Sorted as displayed text, 1.234.567 would
        // come right after 1.
        f.fg_HeaderClick(2);
        QCOMPARE(Stupac(f, 0), (QStringList{"O'Brien", "Zoran", "Smith", "Ana"}));
        f.fg_HeaderClick(2);
        QCOMPARE(Stupac(f, 0), (QStringList{"Ana", "Smith", "Zoran", "O'Brien"}));
        // The third click leaves the column ascending, so a direction carried over to the next
        // column would show there as descending.
        f.fg_HeaderClick(2);
        QCOMPARE(Stupac(f, 0), (QStringList{"O'Brien", "Zoran", "Smith", "Ana"}));
        // Another column starts ascending; dates by value, the empty one first.
        f.fg_HeaderClick(5);
        QCOMPARE(Stupac(f, 0), (QStringList{"Ana", "Zoran", "Smith", "O'Brien"}));
        // The window's own copy of the rows never moved.
        QCOMPARE(f.rsZap().Polje(0).toString(), QStringLiteral("O'Brien"));
    }

    void textExportsAskBeforeReplacing()
    {
        // Under this mask an ordinary new file would come out as 0644, so the 0600 checks below
        // show that the export itself narrows the rights.
        const MaskaPrava umask(022);
        frmPrikazZapisa f;
        f.Napuni(QStringLiteral("Knjiga: 2024/1"), Zapisi(), -1, -1, -1, QString());
        // The filter leaves O'Brien and Smith, and two clicks on the name column sort them
        // descending, so Smith comes first in the files.
        f.txtFind->setText(QStringLiteral("12,5"));
        f.fg_HeaderClick(0);
        f.fg_HeaderClick(0);
        const QString put = m_mapa.filePath(QStringLiteral("zapisi.txt"));
        {
            SkriptiraniDijalozi dijalozi;
            // The answer has to be queued before the click, which opens the file dialog and takes
            // it.
            dijalozi.DodajDatoteku(put);
            f.mnuAkc_Click(2);
            // The proposed name is the caption with what a file name can't hold replaced.
            QCOMPARE(dijalozi.DatotečniUpiti().value(0).imeDatoteke, QStringLiteral("Knjiga_ 2024_1.txt"));
            QCOMPARE(dijalozi.DatotečniUpiti().value(0).naslov, QStringLiteral("Izaberite uređaj i direktoriju gdje će se snimiti podaci"));
        }
        // What the grid shows, in its order, under the field names; the comma inside a field quoted.
        QCOMPARE(QString::fromUtf8(Sadržaj(put)),
                 QStringLiteral("Ime,Kratki,Dugi,Iznos,Opis,Vrijeme,Knjižen\r\n"
                                "Smith,5,32.760,\"3,00\",\"12,5 kg\",2024.01.02 08:00:00,False\r\n"
                                "O'Brien,32.759,1,\"12,50\",prvi,2024.03.05 14:30:00,True\r\n"));
        QCOMPARE(NačinDatoteke(put), 0600);
        {
            SkriptiraniDijalozi dijalozi;
            SkriptiranePoruke poruke;
            dijalozi.DodajDatoteku(put);
            // Only now does the file exist, so the question is expected here and not in the first
            // export. Answering Ne must leave its bytes untouched.
            poruke.Očekuj(QStringLiteral("Datoteka: \r\n") + put + QStringLiteral("\r\nveć postoji. Prepisati?"), Poruke::Odgovor::Ne);
            const QByteArray prije = Sadržaj(put);
            f.mnuAkc_Click(3);
            QCOMPARE(poruke.Prikazane().value(0).naslov, QStringLiteral("Prepis datoteke?"));
            QCOMPARE(Sadržaj(put), prije);
            dijalozi.DodajDatoteku(put);
            poruke.Očekuj(QStringLiteral("Datoteka: \r\n") + put + QStringLiteral("\r\nveć postoji. Prepisati?"), Poruke::Odgovor::Da);
            f.mnuAkc_Click(3);
            // With tabs between fields, 3,00 and 12,5 kg need no quotes. The new header also
            // proves that the comma version was replaced.
            QVERIFY(Sadržaj(put).startsWith("Ime\tKratki\tDugi\tIznos\tOpis\tVrijeme\tKnjižen\r\nSmith\t5\t32.760\t3,00\t12,5 kg\t"));
        }
        {
            // The workbook holds the shown rows as values.
            SkriptiraniDijalozi dijalozi;
            const QString knjiga = m_mapa.filePath(QStringLiteral("zapisi.xlsx"));
            dijalozi.DodajDatoteku(knjiga);
            f.mnuAkc_Click(1);
            QCOMPARE(dijalozi.DatotečniUpiti().value(0).imeDatoteke, QStringLiteral("Knjiga_ 2024_1.xlsx"));
            // An xlsx workbook is a zip archive, and those begin with the letters PK.
            QVERIFY(Sadržaj(knjiga).startsWith("PK"));
            QCOMPARE(NačinDatoteke(knjiga), 0600);
        }
    }

    void printsTheShownTable()
    {
        frmPrikazZapisa f;
        f.Napuni(QStringLiteral("Tablica zapisa"), Zapisi(), -1, -1, -1, QString());
        f.txtFind->setText(QStringLiteral("Ana"));
        const QString put = m_mapa.filePath(QStringLiteral("tablica.pdf"));
        // Stands in for the printer dialog: it sends the output to a PDF file and returns true so
        // that printing goes ahead.
        ModalniPrikaz::PostaviObrađivačPisača([put](QPrinter &p) {
            p.setOutputFileName(put);
            return true;
        });
        f.mnuAkc_Click(0);
        // The handler is static and would otherwise stay in force for later tests.
        ModalniPrikaz::PostaviObrađivačPisača(nullptr);
        const QString t = TekstPDF(put);
        QVERIFY2(t.contains(QStringLiteral("Tablica zapisa")) && t.contains(QStringLiteral("1.234.567")), qPrintable(t));
        // Zoran is in the source rows but filtered out, so the print follows the filter.
        QVERIFY(!t.contains(QStringLiteral("Zoran")));
    }

    void placeKeptOnlyThroughIzlaz()
    {
        const auto položaj = KljučeviPostavki::PoložajPrikazaZapisa();
        {
            frmPrikazZapisa f;
            f.Napuni(QStringLiteral("A"), Zapisi(), -1, -1, -1, QString());
            f.move(120, 80);
            f.resize(700, 400);
            f.close(); // the close box keeps nothing
        }
        // Holds only while no earlier test here leaves through cmdIzlaz_Click, which stores the
        // place.
        QVERIFY(!položaj.širina.Postoji());
        {
            frmPrikazZapisa f;
            f.Napuni(QStringLiteral("A"), Zapisi(), -1, -1, -1, QString());
            f.move(120, 80);
            f.resize(700, 400);
            f.cmdIzlaz_Click();
        }
        // The same key object now finds a value, so it looks into the settings at each call.
        QVERIFY(položaj.širina.Postoji());
        frmPrikazZapisa g;
        g.Napuni(QStringLiteral("B"), Zapisi(), -1, -1, -1, QString());
        // The third window has another caption and still takes the size, so the place is shared by
        // all captions.
        QCOMPARE(g.size(), QSize(700, 400));
    }
};

QTEST_MAIN(TestPrikazZapisa)
#include "tst_prikazzapisa.moc"
