// The report templates and their renderer: field sets, the firm's address line, what a document,
// a receipt, a book and the text print put on paper, page ranges.
#include "PomocIzvjestaja.h"
#include "TestBaza.h"
#include "TestPrograma.h"

#include "reports/IscrtavanjeIzvjestaja.h"
#include "reports/Izvjestaj.h"

#include "core/pokretanje/DefVarijabli.h"

#include "RadSaBazom.h"
#include "Tekst.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

// Most tests take the same path: Izvještaj::Novi makes a report from a template's name,
// ZapisiPredloška builds rows with exactly that template's fields, SetText, PostaviFormulu and
// Suppress adjust it, PDF writes it, and the file is read back with pdftotext. What is compared is
// thus the text on the page, not the renderer's inner state. The expected numbers follow the
// Croatian locale set in init.
class TestPredlosci : public TestPrograma {
    Q_OBJECT
    QTemporaryDir m_mapa;

    // Gives the path of the written file, or "" after a warning when the writing fails; TekstPDF
    // then reads nothing and the caller's checks fail. A page range of 0, 0 means the whole
    // report. Calls without a name all write r.pdf, so a caller must read the file before the next
    // such call.
    QString PDF(Izvještaj &izv, const QString &ime = QStringLiteral("r.pdf"), int od = 0, int doStr = 0)
    {
        const QString put = m_mapa.filePath(ime);
        const Greška g = IzvještajUPDF(izv, put, QStringLiteral("Naslov"), od, doStr);
        if (g.Postoji())
            qWarning() << g.tekst;
        return g.Postoji() ? QString() : put;
    }

    // The layout's PDF, also kept in ORVEDAL_TEST_PDF_MAPA when that is set, to be looked at.
    QString PDFPredloška(Izvještaj &izv, const QString &predložak)
    {
        const QString put = PDF(izv, predložak + QStringLiteral(".pdf"));
        if (const QString mapa = qEnvironmentVariable("ORVEDAL_TEST_PDF_MAPA"); !put.isEmpty() && !mapa.isEmpty()) {
            // QFile::copy doesn't overwrite, so a PDF kept from an earlier run is removed first;
            // otherwise the old one would stay.
            QFile::remove(mapa + u'/' + predložak + QStringLiteral(".pdf"));
            QFile::copy(put, mapa + u'/' + predložak + QStringLiteral(".pdf"));
        }
        return put;
    }

    // One row per layout.
    static void RedakPoPredlošku()
    {
        QTest::addColumn<QString>("predložak");
        for (const QString &ime : ImenaPredložaka())
            QTest::newRow(qPrintable(ime)) << ime;
    }

    // Serves both sides of a comparison: the expected text must lose its blanks as the page's text
    // does, or nothing with a blank in it would ever match.
    static QString BezRazmaka(QString t)
    {
        t.remove(QRegularExpression(QStringLiteral("\\s")));
        return t;
    }

    // The PDF's text in the order it was drawn, whitespace left out: a text wrapped within its
    // column still reads as one.
    static QString NizPDF(const QString &putanja)
    {
        QProcess p;
        // With -raw the lines of one wrapped cell follow each other. The -layout reading of
        // TekstPDF puts everything at one height on one line, so there the parts of a wrapped name
        // are split by the neighbouring columns.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), putanja, QStringLiteral("-")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return {};
        return BezRazmaka(QString::fromUtf8(p.readAllStandardOutput()));
    }

    // Each word of the PDF with the right edge of its box, in points.
    static QList<std::pair<QString, qreal>> DesniRubovi(const QString &putanja)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), putanja, QStringLiteral("-")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return {};
        QList<std::pair<QString, qreal>> riječi;
        // The first group is the right edge and the second the word, so they change places when
        // appended. The word is taken as it stands in the markup, with any character entities left
        // in; the amounts looked up here have none.
        static const QRegularExpression riječ(QStringLiteral("<word [^>]*xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        for (auto m = riječ.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
            const auto r = m.next();
            riječi.append({r.captured(2), r.captured(1).toDouble()});
        }
        return riječi;
    }

    // Every word of the text stands whole among the page's words, as often as the text has it.
    static bool SveRiječi(const QString &tekst, const QString &stranica)
    {
        // Counts the page's words, then takes one away for each word of the text. A text "W W"
        // against a page with a single W brings the count to -1 and fails; a word the page lacks
        // starts from 0 and fails at once. The order and the place of the words don't matter.
        QHash<QString, int> riječi;
        for (const QString &r : stranica.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            ++riječi[r];
        for (const QString &r : tekst.split(u' ', Qt::SkipEmptyParts))
            if (--riječi[r] < 0)
                return false;
        return true;
    }

    // Leaves the firm in the global DefVarijabli::rsFirma, where it stays for later tests until
    // the next call. A failed QVERIFY returns only from this helper, before the global is set, and
    // the calling test goes on.
    static void PostaviFirmu(const QString &adresa2)
    {
        Recordset f;
        f.Otvori({QStringLiteral("Adresa1"), QStringLiteral("Adresa2"), QStringLiteral("PTTBroj"), QStringLiteral("MjestoRada")});
        f.AddNew();
        QVERIFY(f.PostaviPolje(0, QStringLiteral("Ilica 1")));
        QVERIFY(f.PostaviPolje(1, adresa2));
        QVERIFY(f.PostaviPolje(2, QStringLiteral("10000")));
        QVERIFY(f.PostaviPolje(3, QStringLiteral("Zagreb")));
        DefVarijabli::rsFirma = f;
    }

private slots:
    // The amounts are compared as printed text, "1.234,50" and the like, so the separators must
    // not depend on the machine's own locale.
    void init() { QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia)); }

    void everyTemplateHasItsFieldSet()
    {
        // The number is fixed on purpose: a template added or dropped must change it here too.
        QCOMPARE(ImenaPredložaka().size(), 21);
        for (const QString &ime : ImenaPredložaka()) {
            auto izv = Izvještaj::Novi(ime);
            QVERIFY2(izv, qPrintable(ime));
            // Every field a column or label names is in the template's set.
            const QStringList polja = izv->Definicija().ImenaPolja();
            // drugoPolje is empty for a column that prints a single field; when given, it is the
            // other factor of a line value and must be in the set as well.
            for (const StupacIspisa &s : izv->Definicija().stupci)
                QVERIFY2(polja.contains(s.polje) && (s.drugoPolje.isEmpty() || polja.contains(s.drugoPolje)), qPrintable(ime + ": " + s.polje));
            for (const auto &lista : {izv->Definicija().zaglavlje, izv->Definicija().iznosi})
                for (const OznakaPolja &o : lista)
                    QVERIFY2(polja.contains(o.polje), qPrintable(ime + ": " + o.polje));
        }
        // An unknown name gives a null pointer, which callers must check before they use the
        // report.
        QVERIFY(!Izvještaj::Novi(QStringLiteral("CRNepostojeći")));
        QCOMPARE(Predložak(QStringLiteral("CRPOSPrijemnica"))->polja.size(), 54);
    }

    void recordsetWithOtherFieldsIsRefused_data()
    {
        QTest::addColumn<QString>("zamjena"); // field 14 "Količina" renamed, or the set changed
        QTest::addColumn<bool>("prihvaćen");
        QTest::newRow("misnamed") << "Kolicina" << false;
        // Names are compared without regard to letter case, Č and č included, while "Kolicina"
        // without its accent is another name.
        QTest::newRow("other case") << "KOLIČINA" << true;
        QTest::newRow("missing") << "" << false;
        QTest::newRow("extra") << "+" << false;
        QTest::newRow("order") << "<>" << false;
    }
    void recordsetWithOtherFieldsIsRefused()
    {
        QFETCH(QString, zamjena);
        QFETCH(bool, prihvaćen);
        const DefinicijaPredloška *d = Predložak(QStringLiteral("CRMalInventure"));
        QStringList polja = d->ImenaPolja();
        // "+" adds a field at the end and an empty string drops field 14. "<>" swaps fields 14 and
        // 15: the names are all there, yet the recordset is refused, so the order is part of the
        // match. Anything else becomes the new name of field 14.
        if (zamjena == QLatin1String("+"))
            polja << QStringLiteral("Višak");
        else if (zamjena == QLatin1String("<>"))
            polja.swapItemsAt(13, 14);
        else if (zamjena.isEmpty())
            polja.removeAt(13);
        else
            polja[13] = zamjena;
        Recordset rs;
        // Opened without types and without rows, so the answer rests on the names and their order
        // alone.
        rs.Otvori(polja);
        auto izv = Izvještaj::Novi(d->ime);
        const Greška g = izv->SetDataSource(rs, 3);
        QCOMPARE(g.Uspjeh(), prihvaćen);
        if (!prihvaćen) {
            QVERIFY2(g.tekst.startsWith(QStringLiteral("Zapisi ne odgovaraju izvještaju CRMalInventure: ")), qPrintable(g.tekst));
            // A refused recordset isn't kept: the report is left without open data.
            QVERIFY(!izv->Podaci().Otvoren());
        }
        // Both setters answer false for a name they don't take. This is checked whether or not the
        // recordset was accepted, so it doesn't depend on there being data.
        QVERIFY(!izv->SetText(QStringLiteral("Nepoznat"), QStringLiteral("x")));
        QVERIFY(!izv->PostaviFormulu(QStringLiteral("Filter"), QStringLiteral("2")));
    }

    void firmAddressLine_data()
    {
        QTest::addColumn<QString>("adresa2");
        QTest::addColumn<QString>("linija");
        QTest::newRow("empty") << "" << "Ilica 1, 10000 Zagreb";
        QTest::newRow("blanks") << "   " << "Ilica 1, 10000 Zagreb";
        QTest::newRow("kat 2") << "kat 2" << "Ilica 1 kat 2, 10000 Zagreb";
        // The second address is joined with one blank and isn't trimmed: "Ilica 1" and " kat 2 "
        // give two blanks before "kat" and one before the comma. Trimming only decides whether it
        // counts as empty, as the row of blanks shows.
        QTest::newRow("kept as stored") << " kat 2 " << "Ilica 1  kat 2 , 10000 Zagreb";
    }
    void firmAddressLine()
    {
        QFETCH(QString, adresa2);
        QFETCH(QString, linija);
        PostaviFirmu(adresa2);
        QCOMPARE(AdresaFirme(DefVarijabli::rsFirma), linija);
        // The receipt fills it itself while it is laid out; other templates have no such line.
        auto izv = Izvještaj::Novi(QStringLiteral("CRPOSPrijemnicaFBiH"));
        // Called directly, without drawing a page, and after PostaviFirmu, since the line is made
        // from rsFirma at this moment.
        izv->FormatirajSekciju6();
        QCOMPARE(izv->Tekst(QStringLiteral("AdresaFirme")), linija);
    }

    void receiptPrintsTotalRecapitulationAndAddress_data()
    {
        QTest::addColumn<QString>("predložak");
        QTest::addColumn<bool>("fbih");
        QTest::newRow("layout 0") << "CRPOSPrijemnica" << false;
        QTest::newRow("layout 1") << "CRPOSPrijemnicaFBiH" << true;
    }
    void receiptPrintsTotalRecapitulationAndAddress()
    {
        QFETCH(QString, predložak);
        QFETCH(bool, fbih);
        PostaviFirmu(QStringLiteral("kat 2"));
        // Both rows carry the same header fields, as the rows of a joined query would, and differ
        // only in their item. The title "12-7/2024" below is put together from Sklad, Broj and
        // God.
        const QVariantMap zaglavlje{{"Broj", 7}, {"Sklad", 12}, {"God", 2024}, {"Skladište", "Prodavaonica Čakovec"},
                                    {"Dobavljač", "Đuro Šimić d.o.o."}, {"IznosPrij", 1234.5}, {"UlazniPorez", 77.25},
                                    {"VelMarža", 3.33}, {"Tečaj", 1.0}};
        QVariantMap a = zaglavlje, b = zaglavlje;
        a.insert({{"NazivMat", "Žličica"}, {"Količina", 2}, {"VeleProdCj", 4.5}});
        b.insert({{"NazivMat", "Ćevap"}, {"Količina", 1}, {"VeleProdCj", 8}});
        auto izv = Izvještaj::Novi(predložak);
        QVERIFY(izv->SetDataSource(ZapisiPredloška(predložak, {a, b})).Uspjeh());
        QVERIFY(izv->SetText(QStringLiteral("NazivFirme"), QStringLiteral("Firma Šestak")));
        QVERIFY(izv->SetText(QStringLiteral("Text25"), QStringLiteral("UKUPNO:")));
        // The recapitulation is given as parallel texts with one line per tariff: the first lines
        // read T1, 25,00, 800,00 and 200,00, the second T2, 13,00, 100,00 and 13,00. The four
        // texts must therefore have the same number of lines.
        QVERIFY(izv->SetText(QStringLiteral("TbrojPP"), QStringLiteral("T1\r\nT2")));
        QVERIFY(izv->SetText(QStringLiteral("StopaPP"), QStringLiteral("25,00\r\n13,00")));
        QVERIFY(izv->SetText(QStringLiteral("OsnovicaPP"), QStringLiteral("800,00\r\n100,00")));
        QVERIFY(izv->SetText(QStringLiteral("IznosPP"), QStringLiteral("200,00\r\n13,00")));
        for (const char *o : {"Text8", "Text28", "Text29", "Text52", "Field82"})
            QVERIFY(izv->Suppress(QString::fromUtf8(o)));
        // The second argument says whether to hide, so false shows the object. Text10 and Text45
        // are hidden outside the FBiH layout and Field14 within it. Suppress also answers whether
        // it knew the name, hence the QVERIFY around it.
        for (const char *o : {"Text10", "Text45"})
            QVERIFY(izv->Suppress(QString::fromUtf8(o), !fbih));
        QVERIFY(izv->Suppress(QStringLiteral("Field14"), fbih));

        const QString t = TekstPDF(PDF(*izv));
        QVERIFY2(t.contains(QStringLiteral("UKUPNO:")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("1.234,50")));
        QVERIFY(t.contains(QStringLiteral("Ilica 1 kat 2, 10000 Zagreb")));
        QVERIFY(t.contains(QStringLiteral("Prijemnica - kalkulacija br. 12-7/2024")));
        for (const char *s : {"Firma Šestak", "Đuro Šimić d.o.o.", "Žličica", "Ćevap", "Prodavaonica Čakovec"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        for (const char *s : {"T1", "T2", "25,00", "13,00", "800,00", "200,00"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        QVERIFY(t.contains(QStringLiteral("9,00"))); // 2 × 4.50
        // What the layout hides is not printed; the FBiH layout shows the input tax, not the margin.
        QVERIFY(!t.contains(QStringLiteral("Zavisni troškovi 3")));
        QCOMPARE(t.contains(QStringLiteral("Ulazni porez")), fbih);
        QCOMPARE(t.contains(QStringLiteral("Marža")), !fbih);
    }

    // Names drawn from their glyphs and names only the text engine draws (a letter outside the
    // Latin ones, a soft hyphen) sit in the same boxes: a too long name wraps within its column,
    // and the amounts of a column end at one edge.
    void cellsKeepTheirBoxes()
    {
        const QString dugi = QStringLiteral("Čokolada s lješnjacima i bademima, pakiranje od dvadeset komada, poklon-kutija s "
                                            "mašnom, ručno zapakirana u trgovini za blagdane i rođendane, uz posvetu kupca");
        const QStringList nazivi{QStringLiteral("Sok"), dugi, QStringLiteral("Ωmega čaj"), QStringLiteral("ka\u00ADva")};
        QList<QVariantMap> redovi;
        // Prices of 1,5, 10,5, 100,5 and 1.000,5 with a quantity of 1 give line values of four
        // different widths. They can end at one edge only if they are aligned to the right, and
        // each ends in ",50", which the checks below look for.
        for (int i = 0; i < nazivi.size(); ++i)
            redovi.append({{"NazivMat", nazivi[i]}, {"JedMjere", "kom"}, {"Količina", 1}, {"VeleProdCj", std::pow(10, i) + 0.5}});
        auto izv = Izvještaj::Novi(QStringLiteral("CRPOSPrijemnica"));
        QVERIFY(izv->SetDataSource(ZapisiPredloška(QStringLiteral("CRPOSPrijemnica"), redovi)).Uspjeh());
        const QString put = PDF(*izv);
        const QStringList linije = TekstPDF(put).split(u'\n');
        for (const QString &očekivano : {QStringLiteral("Sok "), dugi.left(9), QStringLiteral("Ωmega čaj "), QStringLiteral("kava ")}) {
            const auto l = std::find_if(linije.begin(), linije.end(), [&](const QString &t) { return t.contains(očekivano); });
            QVERIFY2(l != linije.end(), qPrintable(očekivano));
            QVERIFY2(l->contains(QStringLiteral(" kom ")), qPrintable(*l));
            const QString t = Tekst::RTrim(*l);
            QVERIFY2(t.endsWith(QStringLiteral(",50")), qPrintable(t));
        }
        // The too long name goes on in its column's next lines, whole.
        const auto duga = std::find_if(linije.begin(), linije.end(), [&](const QString &t) { return t.contains(dugi.left(9)); });
        // The loop above has already shown that this line exists. The name must neither fit on it
        // whole nor be cut with an ellipsis, and the next line must hold more text but no amount,
        // since it only continues the same item.
        QVERIFY2(!duga->contains(dugi) && !duga->contains(u'…'), qPrintable(*duga));
        QVERIFY2((duga + 1)->trimmed().size() > 0 && !(duga + 1)->contains(QStringLiteral(",50")), qPrintable(*(duga + 1)));
        QVERIFY(NizPDF(put).contains(BezRazmaka(dugi)));
        // The line values (the last column) end at one edge on the page.
        QList<qreal> krajevi;
        for (const char *iznos : {"1,50", "10,50", "100,50", "1.000,50"}) {
            // With a quantity of 1 the price and the line value are the same amount, so the word
            // can be on the page twice; the one farthest right belongs to the last column. If the
            // word isn't found, -1 stays and fails the check below.
            qreal kraj = -1;
            for (const auto &[riječ, desno] : DesniRubovi(put))
                if (riječ == QLatin1String(iznos))
                    kraj = std::max(kraj, desno);
            QVERIFY2(kraj > 0, iznos);
            krajevi.append(kraj);
        }
        // Edges are compared with the first one, and half a point is allowed for rounding in the
        // coordinates.
        for (qreal k : krajevi)
            QVERIFY2(std::abs(k - krajevi.first()) < 0.5, qPrintable(QString::number(k - krajevi.first())));
    }

    void headerAmountsOnceAndFormulaDecimals()
    {
        // A stocktake of three items: the header's amount is in every row and printed once.
        QList<QVariantMap> redovi;
        for (const char *naziv : {"Prvi", "Drugi", "Treći"})
            redovi << QVariantMap{{"Broj", 3}, {"Sklad", 1}, {"God", 2024}, {"Iznos", 100.0}, {"Naziv", naziv},
                                  {"Količina", 2.5}, {"JedCijena", 10}};
        auto izv = Izvještaj::Novi(QStringLiteral("CRMalInventure"));
        QVERIFY(izv->SetDataSource(ZapisiPredloška(QStringLiteral("CRMalInventure"), redovi)).Uspjeh());
        // Formulas set the decimals: 2.5 with three reads "2,500" and 10 with two reads "10,00".
        QVERIFY(izv->PostaviFormulu(QStringLiteral("BrojDecKoličina"), QStringLiteral("3")));
        QVERIFY(izv->PostaviFormulu(QStringLiteral("BrojDecCijena"), QStringLiteral("2")));
        const QString t = TekstPDF(PDF(*izv));
        // 100 in each of three rows would give 300,00 if it were summed like a line value.
        QCOMPARE(t.count(QStringLiteral("100,00")), 1);
        QVERIFY(!t.contains(QStringLiteral("300,00")));
        // One hit for each of the three rows. The counts can be trusted because the texts don't
        // hide in each other: "10,00" isn't part of "100,00".
        QCOMPARE(t.count(QStringLiteral("2,500")), 3);
        QCOMPARE(t.count(QStringLiteral("10,00")), 3);
        QCOMPARE(t.count(QStringLiteral("25,00")), 3); // line value
    }

    void bookSumsFilterAndPageRanges()
    {
        // Enough rows for four pages.
        QList<QVariantMap> redovi;
        // IznosPP is 0.25 in each row, so its sum on the last page is 140 × 0.25 = 35,00.
        for (int i = 1; i <= 140; ++i)
            redovi << QVariantMap{{"Broj", i}, {"Prod", 2}, {"God", 2024}, {"Malopr", "Šibenik"}, {"Opis", QStringLiteral("Red %1").arg(i)},
                                  {"Iznos", 1.25}, {"IznosPP", 0.25}, {"Knjižen", i % 2 == 0}};
        auto izv = Izvještaj::Novi(QStringLiteral("CRMalOtpisKnjigaŠiroka"));
        QVERIFY(izv->SetDataSource(ZapisiPredloška(QStringLiteral("CRMalOtpisKnjigaŠiroka"), redovi)).Uspjeh());
        QVERIFY(izv->SetText(QStringLiteral("NazivFirme"), QStringLiteral("Moja firma")));
        QVERIFY(izv->SetText(QStringLiteral("Filter"), QStringLiteral("Filter : Sve")));
        const QString sve = PDF(*izv);
        QCOMPARE(BrojStranicaPDF(sve), 4);
        // pdftotext ends each page with a form feed, so the four pages give indexes 0 to 3 and an
        // empty rest. The page count is checked first; were it wrong, the test would end before
        // the indexing below.
        const QStringList stranice = TekstPDF(sve).split(u'\f');
        for (int s = 0; s < 4; ++s) {
            // Firm, title, filter, column headers and page number on every page.
            for (const QString &o : {QStringLiteral("Moja firma"), QStringLiteral("Knjiga otpisa-kala-rastura-loma"),
                                     QStringLiteral("Filter : Sve"), QStringLiteral("Prodavaonica"),
                                     QStringLiteral("Stranica %1 od 4").arg(s + 1)})
                QVERIFY2(stranice[s].contains(o), qPrintable(o));
        }
        QVERIFY(stranice[3].contains(QStringLiteral("175,00"))); // 140 × 1.25
        QVERIFY(stranice[3].contains(QStringLiteral("35,00")));
        QVERIFY(stranice[3].contains(QStringLiteral("Red 140")));

        const QString treća = PDF(*izv, QStringLiteral("3.pdf"), 3, 3);
        QCOMPARE(BrojStranicaPDF(treća), 1);
        const QString t = TekstPDF(treća);
        QVERIFY(t.contains(QStringLiteral("Stranica 3 od 4")));
        // The text between the first and the second "Red ", up to its first blank, is the number
        // of the page's first row. It must be the same as on page 3 of the full PDF: a range picks
        // pages out of the whole report and doesn't lay the rows out anew.
        QCOMPARE(t.section(QStringLiteral("Red "), 1, 1).section(u' ', 0, 0), stranice[2].section(QStringLiteral("Red "), 1, 1).section(u' ', 0, 0));

        const QString put = m_mapa.filePath(QStringLiteral("5.pdf"));
        QVERIFY(IzvještajUPDF(*izv, put, QString(), 5, 6).Postoji());
        QVERIFY(!QFile::exists(put));
        // IzvještajUPDF doesn't make a missing folder; it reports an error.
        QVERIFY(IzvještajUPDF(*izv, m_mapa.filePath(QStringLiteral("nema/x.pdf")), QString()).Postoji());
    }

    void bookFromAQuery_data() { TestBaza::DodajPogone(); }
    void bookFromAQuery()
    {
        // The rows of a query carry the template's names however the engine spells them back.
        NOVA_BAZA_S(conn, false);
        // The date is stored as text and the two flags as SMALLINT, while the page must show
        // "02.03.2024" and Da or Ne, so the report has to bring the values to the template's
        // types.
        QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("CREATE TABLE OTP (Broj INTEGER, Prod INTEGER, God SMALLINT, Malopr VARCHAR(25), "
                                                     "Datum VARCHAR(20), Opis VARCHAR(60), Iznos NUMERIC(19,4), IznosPP NUMERIC(19,4), "
                                                     "IznosPU NUMERIC(19,4), Knjižen SMALLINT, Prebačeno SMALLINT)")));
        // i goes in twice: bound as Broj, and through %1 as the last digit of the date, which
        // gives 1 and 2 March.
        for (int i = 1; i <= 2; ++i)
            QVERIFY(TestBaza::Izvrši(conn, QStringLiteral("INSERT INTO OTP VALUES (?, 3, 2024, 'Đakovo', '2024-03-0%1', 'Lom', 10.125, 2, 0, 1, 0)").arg(i),
                                     {i}));
        cRadSaBazom baza;
        Recordset rs;
        QVERIFY(baza.OtvoriRecordset(conn, QStringLiteral("SELECT Broj, Prod, God, Malopr, Datum, Opis, Iznos, IznosPP, IznosPU, Knjižen, "
                                                          "Prebačeno FROM OTP ORDER BY Broj"), rs));
        auto izv = Izvještaj::Novi(QStringLiteral("CRMalOtpisKnjigaŠiroka"));
        const Greška g = izv->SetDataSource(rs);
        QVERIFY2(g.Uspjeh(), qPrintable(g.tekst));
        const QString t = TekstPDF(PDF(*izv));
        QVERIFY(t.contains(QStringLiteral("Đakovo")) && t.contains(QStringLiteral("02.03.2024")));
        // Rounding each row first would give 20,26 or 20,24, depending on how halves are rounded.
        QVERIFY(t.contains(QStringLiteral("20,25"))); // 2 × 10.125, summed before rounding
        // Knjižen is 1 and Prebačeno 0 in both rows, so the two neighbouring columns read Da and
        // then Ne.
        QVERIFY(t.contains(QRegularExpression(QStringLiteral("\\bDa\\s+Ne\\b"))));
    }

    // Each layout at wide values: whole numbers at the far end of their type, money negative with
    // nine whole digits and four decimals of quantity and price, texts at their field's full length. Every column header and every value is printed whole, and
    // nothing is cut anywhere. With ORVEDAL_TEST_PDF_MAPA set the PDFs are also kept there.
    void everyLayoutPrintsItsLargestValuesWhole_data() { RedakPoPredlošku(); }
    void everyLayoutPrintsItsLargestValuesWhole()
    {
        QFETCH(QString, predložak);
        const DefinicijaPredloška &d = *Predložak(predložak);
        const QString najveći = QStringLiteral("-999999999.99");
        // Taken from the locale, since its minus need not be the ASCII hyphen; a hyphen written
        // here might never match the printed amounts.
        const QString minus = QLocale().negativeSign();
        // The same amount in its two printed forms: money always with two decimals, quantities and
        // prices with the four that the formulas below ask for.
        const QString iznos = minus + QStringLiteral("999.999.999,99"), s4 = minus + QStringLiteral("999.999.999,9900");
        const auto tekstDuljine = [](int n, int k) {
            // Wide capitals, Croatian letters and a blank now and then; every field its own.
            const QString uzorak = QStringLiteral("ŠĐŽĆČMW%1 ").arg(k % 10);
            // The pattern has nine characters with its blank and is repeated, cut to n, and any
            // blank at the end is replaced by W, so the text is exactly n long. For n = 9 and k =
            // 0 the result is "ŠĐŽĆČMW0W". The digit comes from k, so texts ten fields apart have
            // the same one.
            QString t;
            while (t.size() < n)
                t += uzorak;
            return t.left(n).trimmed() + QString(n - t.left(n).trimmed().size(), u'W');
        };
        // Two rows: a line value (quantity times price) holds an amount, so each of its two
        // fields is at the largest in one row and 1 in the other.
        QStringList prviPuta, drugiPuta;
        for (const StupacIspisa &s : d.stupci)
            if (!s.drugoPolje.isEmpty()) {
                prviPuta << s.drugoPolje;
                drugiPuta << s.polje;
            }
        QVariantMap red;
        QStringList tekstovi, brojevi;
        int k = 0;
        for (const PoljePredloška &p : d.polja) {
            using V = Recordset::VrstaPolja;
            switch (p.vrsta) {
            // The smallest value is the widest one, for it has as many digits as the largest and a
            // minus besides.
            case V::Cijeli32: red.insert(p.ime, std::numeric_limits<qint32>::min()); break;
            case V::Cijeli16: red.insert(p.ime, int(std::numeric_limits<qint16>::min())); break;
            case V::Novac: red.insert(p.ime, najveći); break;
            case V::Realni: { // a rate, or a tax amount the recapitulation keeps in a double
                // The check of the columns below expects the large amount wherever a column is
                // printed as Iznos, so a Realni field shown that way must get it; a rate gets
                // -999.99 instead.
                const bool uIznosu = std::any_of(d.stupci.begin(), d.stupci.end(), [&](const StupacIspisa &s) {
                    return s.polje == p.ime && s.oblik == OblikVrijednosti::Iznos;
                });
                red.insert(p.ime, uIznosu ? QVariant(najveći) : QVariant(-999.99));
                break;
            }
            case V::Bool: red.insert(p.ime, false); break;
            case V::DatumVrijeme: red.insert(p.ime, QDateTime(QDate(2024, 12, 28), QTime(0, 0))); break;
            default: red.insert(p.ime, tekstDuljine(p.širina, k++)); break;
            }
        }
        QVariantMap prvi = red, drugi = red;
        for (const QString &p : prviPuta)
            prvi.insert(p, 1);
        for (const QString &p : drugiPuta)
            drugi.insert(p, 1);
        // A template without a line value has nothing to exchange between the rows, so one row is
        // enough for it.
        QList<QVariantMap> redovi{prvi};
        if (!prviPuta.isEmpty())
            redovi << drugi;

        auto izv = Izvještaj::Novi(predložak);
        // A text print has no rows and is drawn without a data source.
        if (d.vrsta != VrstaPredloska::Tekst)
            QVERIFY(izv->SetDataSource(ZapisiPredloška(predložak, redovi)).Uspjeh());
        for (const QString &f : d.formule)
            QVERIFY(izv->PostaviFormulu(f, QStringLiteral("4")));
        for (const QString &t : d.tekstovi)
            if (!t.startsWith(QStringLiteral("Text"))) // the receipts' label objects keep their labels
                izv->SetText(t, tekstDuljine(50, k++));
        // These come after the loop above and replace the long texts it gave to the same names,
        // since the recapitulation needs lines of amounts. The answer of SetText is left unchecked
        // because not every template has these names.
        for (const char *t : {"StopaPP", "OsnovicaPP", "IznosPP", "StopaPU", "OsnovicaPU", "IznosPU"})
            izv->SetText(QString::fromUtf8(t), iznos + QStringLiteral("\r\n") + iznos);
        for (const char *t : {"TbrojPP", "TBrojPU"})
            izv->SetText(QString::fromUtf8(t), QStringLiteral("WWWW\r\nŠĐŽĆ"));
        if (d.vrsta == VrstaPredloska::Tekst) {
            // The message ends in 300 letters without a blank, where no break between words is
            // possible; the renderer has to break inside the run, and the check at the end still
            // wants every letter.
            izv->SetText(QStringLiteral("Naslov"), tekstDuljine(60, k++));
            izv->SetText(QStringLiteral("Poruka"), tekstDuljine(400, k++) + QStringLiteral("\n") + QString(300, u'Ž'));
        }

        const QString put = PDFPredloška(*izv, predložak);
        QVERIFY(!put.isEmpty());
        // Two readings of one file: razmješteno keeps what stands side by side on a line, niz
        // joins what was wrapped within a cell.
        const QString razmješteno = TekstPDF(put), niz = NizPDF(put);
        QVERIFY(!razmješteno.isEmpty());
        QVERIFY2(!razmješteno.contains(u'…'), qPrintable(razmješteno));

        // Headers and numbers never wrap: whole on their line.
        for (const StupacIspisa &s : d.stupci) {
            QVERIFY2(razmješteno.contains(s.naslov), qPrintable(s.naslov + u'\n' + razmješteno));
            // Stays empty for columns of text, which may wrap and are checked word by word further
            // down.
            QString v;
            switch (s.oblik) {
            case OblikVrijednosti::Iznos: v = iznos; break;
            case OblikVrijednosti::Kolicina:
            case OblikVrijednosti::Cijena: v = s4; break;
            case OblikVrijednosti::Cijeli:
                // The column's style doesn't tell 16 from 32 bits, so the type is looked up in the
                // field set. Whole numbers are expected with an ASCII minus and without thousands
                // separators, unlike the amounts.
                v = d.polja.at(d.ImenaPolja().indexOf(s.polje)).vrsta == Recordset::VrstaPolja::Cijeli16 ? QStringLiteral("-32768")
                                                                                                        : QStringLiteral("-2147483648");
                break;
            case OblikVrijednosti::Stopa: v = minus + QStringLiteral("999,99"); break;
            case OblikVrijednosti::Datum: v = QStringLiteral("28.12.2024"); break;
            case OblikVrijednosti::DaNe: v = QStringLiteral("Ne"); break;
            default: break;
            }
            if (!v.isEmpty())
                QVERIFY2(razmješteno.contains(v), qPrintable(s.naslov + QStringLiteral(": ") + v + u'\n' + razmješteno));
        }
        // Labels may wrap, so they are looked for in the drawn order with the blanks left out.
        for (const OznakaPolja &o : d.zaglavlje + d.iznosi)
            QVERIFY2(niz.contains(BezRazmaka(o.oznaka)), qPrintable(o.oznaka));
        if (!d.iznosi.isEmpty())
            QVERIFY(razmješteno.contains(iznos));
        // Texts wrap between words inside their column: every word reads back whole.
        const QStringList prikazani = [&] {
            QStringList l;
            for (const StupacIspisa &s : d.stupci)
                l << s.polje;
            for (const OznakaPolja &o : d.zaglavlje)
                l << o.polje;
            return l;
        }();
        // Only fields shown in a column or in the header can be on the page; the set also holds
        // text fields that a layout doesn't print. The first row is enough, since the two rows
        // differ only in the factors of their line values.
        for (const PoljePredloška &p : d.polja)
            if (p.vrsta == Recordset::VrstaPolja::Tekst && prikazani.contains(p.ime))
                QVERIFY2(SveRiječi(prvi.value(p.ime).toString(), razmješteno), qPrintable(p.ime + QStringLiteral(": ") + prvi.value(p.ime).toString()));
        // AdresaFirme is left out because the receipt writes it itself while it is laid out, over
        // the text given here. Of the texts with several lines only the first is looked for, up to
        // the "\r".
        for (const QString &t : d.tekstovi)
            if (t != QStringLiteral("AdresaFirme") && !t.startsWith(QStringLiteral("Text")))
                QVERIFY2(niz.contains(BezRazmaka(izv->Tekst(t).section(u'\r', 0, 0))), qPrintable(t));
    }

    // Ordinary documents: the numbers take the room their own values need and the texts the
    // rest, so a name up to its field's length reads on one line, and the largest values (a row's
    // and the total) print whole.
    void textsGetTheRoomNumbersLeave_data()
    {
        QTest::addColumn<QString>("predložak");
        QTest::addColumn<QList<QVariantMap>>("redovi");
        QTest::addColumn<QStringList>("cijeli");
        // The line values are 24 × 1,40 = 33,60 and 15.000 × 12.345,67 = 185.185.050,00. Their
        // sum, 185.185.083,60, is the IznosNivel that both rows carry, so the page's amounts agree
        // with each other.
        QTest::newRow("nivelacija")
            << QStringLiteral("CRMalNivelacija")
            << QList<QVariantMap>{{{"Naziv", "Čokolada mliječna 100g"}, {"JedMjere", "kom"}, {"Tbroj", "1"}, {"Količina", 24},
                                   {"StaraCijena", 12.5}, {"NovaCijena", 13.9}, {"Razlika", 1.4}, {"IznosNivel", 185185083.6}},
                                  {{"Naziv", "Kava mljevena 250g"}, {"JedMjere", "kom"}, {"Tbroj", "1"}, {"Količina", 15000},
                                   {"StaraCijena", 87654.32}, {"NovaCijena", 99999.99}, {"Razlika", 12345.67}, {"IznosNivel", 185185083.6}}}
            << QStringList{"Čokolada mliječna 100g", "Kava mljevena 250g", "15.000,00", "99.999,99", "185.185.050,00", "185.185.083,60"};
        // Here -2 × 15,99 = -31,98 and -20 × 1.199,99 = -23.999,80, together the -24.031,78 given
        // as Iznos in both rows.
        QTest::newRow("višak-manjak")
            << QStringLiteral("CRMalVišak")
            << QList<QVariantMap>{{{"Naziv", "Keksi s lješnjakom i čokoladom 300g"}, {"JedMjere", "kom"}, {"Tbroj", "1"},
                                   {"SklKoličina", 120}, {"StvarnaKol", 118}, {"Količina", -2}, {"JedCijena", 15.99}, {"Iznos", -24031.78}},
                                  {{"Naziv", "Deterdžent za rublje Color 3 l XXL"}, {"JedMjere", "kom"}, {"Tbroj", "1"},
                                   {"SklKoličina", 2500}, {"StvarnaKol", 2480}, {"Količina", -20}, {"JedCijena", 1199.99}, {"Iznos", -24031.78}}}
            << QStringList{"Keksi s lješnjakom i čokoladom 300g", "Deterdžent za rublje Color 3 l XXL", "2.500,00", "-23.999,80", "-24.031,78"};
        // The last two texts are in no row and must come from the report's own sums: 1.234,56 +
        // 98.765.432,10 = 98.766.666,66 and 308,64 + 24.691.358,03 = 24.691.666,67.
        QTest::newRow("knjiga povrata kupca")
            << QStringLiteral("CRMalPovratKupcaKnjigaŠiroka")
            << QList<QVariantMap>{{{"Broj", 118}, {"Prod", 3}, {"God", 2024}, {"Kupac", 1021}, {"Malopr", "Dućan Centar"},
                                   {"Naziv kupca", "Ivana Horvat"}, {"IznosPovrata", 1234.56}, {"IznosPP", 308.64},
                                   {"Opis", "Reklamacija"}, {"Otpremnica", "OTP-118"}, {"Knjižen", true}},
                                  {{"Broj", 119}, {"Prod", 3}, {"God", 2024}, {"Kupac", 1022}, {"Malopr", "Dućan Centar"},
                                   {"Naziv kupca", "Trgovina Mali d.o.o."}, {"IznosPovrata", 98765432.1}, {"IznosPP", 24691358.03},
                                   {"Opis", "Povrat robe"}, {"Otpremnica", "OTP-119"}}}
            << QStringList{"Reklamacija", "Trgovina Mali d.o.o.", "Dućan Centar", "98.765.432,10", "98.766.666,66", "24.691.666,67"};
    }
    void textsGetTheRoomNumbersLeave()
    {
        QFETCH(QString, predložak);
        QFETCH(QList<QVariantMap>, redovi);
        QFETCH(QStringList, cijeli);
        auto izv = Izvještaj::Novi(predložak);
        QVERIFY(izv->SetDataSource(ZapisiPredloška(predložak, redovi)).Uspjeh());
        const QString t = TekstPDF(PDF(*izv));
        const QStringList linije = t.split(u'\n');
        // The data rows write a plain hyphen; it is exchanged for the locale's minus before the
        // search.
        for (QString &c : cijeli)
            if (c.startsWith(u'-'))
                c.replace(0, 1, QLocale().negativeSign());
        // Searched line by line, so a text that wrapped onto a second line fails even if all its
        // words are on the page.
        for (const QString &c : cijeli)
            QVERIFY2(std::any_of(linije.begin(), linije.end(), [&](const QString &l) { return l.contains(c); }), qPrintable(c + u'\n' + t));
    }

    // Every layout with an ordinary document: two rows of everyday names, quantities and prices.
    // Each text shown reads whole on one line of the page. With ORVEDAL_TEST_PDF_MAPA set the
    // PDFs are also kept there.
    void everyLayoutWithOrdinaryValues_data() { RedakPoPredlošku(); }
    void everyLayoutWithOrdinaryValues()
    {
        QFETCH(QString, predložak);
        const DefinicijaPredloška &d = *Predložak(predložak);
        const QStringList riječi = QStringLiteral("Čokolada mliječna s lješnjacima 100 g u poklon kutiji od kartona").split(u' ');
        // An everyday text no longer than the field: whole words of the sentence, from the k-th on.
        const auto tekst = [&](int duljina, int k) {
            // Words are added while the whole stays within the field and within 30 characters.
            // With a length of 20 and k = 0 this stops at "Čokolada mliječna s", 19 characters. If
            // not even the first word fits, "kom" is used, itself cut to the length.
            QString t;
            for (int i = k % 4; i < riječi.size(); ++i) {
                const QString dalje = t.isEmpty() ? riječi[i] : t + u' ' + riječi[i];
                if (dalje.size() > std::min(duljina, 30))
                    break;
                t = dalje;
            }
            return t.isEmpty() ? QStringLiteral("kom").left(duljina) : t;
        };
        QList<QVariantMap> redovi;
        QStringList prikazano;
        for (int r = 0; r < 2; ++r) {
            QVariantMap red;
            // The second row starts one word later than the first, so the same field differs
            // between the rows and each has to be found for itself.
            int k = r;
            for (const PoljePredloška &p : d.polja) {
                using V = Recordset::VrstaPolja;
                switch (p.vrsta) {
                case V::Cijeli32: red.insert(p.ime, 1021 + r); break;
                case V::Cijeli16: red.insert(p.ime, 2024); break;
                // Količina is a money field too, but gets 12 and 13 so that it looks like a
                // quantity; the other amounts are 1234.56 and 2469.12.
                case V::Novac: red.insert(p.ime, p.ime == QStringLiteral("Količina") ? QVariant(12 + r) : QVariant(1234.56 * (r + 1))); break;
                case V::Realni: red.insert(p.ime, 25); break;
                case V::Bool: red.insert(p.ime, r == 0); break;
                case V::DatumVrijeme: red.insert(p.ime, QDateTime(QDate(2024, 3, 15), QTime(0, 0))); break;
                default: red.insert(p.ime, tekst(p.širina, k++)); break;
                }
            }
            redovi << red;
        }
        auto izv = Izvještaj::Novi(predložak);
        if (d.vrsta != VrstaPredloska::Tekst)
            QVERIFY(izv->SetDataSource(ZapisiPredloška(predložak, redovi)).Uspjeh());
        for (const QString &f : d.formule)
            QVERIFY(izv->PostaviFormulu(f, QStringLiteral("2")));
        // One set of texts serves all the templates, and a template without some of the names
        // refuses them, so the answers aren't checked.
        izv->SetText(QStringLiteral("NazivFirme"), QStringLiteral("Trgovina Orvedal d.o.o."));
        izv->SetText(QStringLiteral("Filter"), QStringLiteral("Filter : Sve"));
        izv->SetText(QStringLiteral("Naslov"), QStringLiteral("Rezultat provjere"));
        izv->SetText(QStringLiteral("Poruka"), QStringLiteral("Provjera je završena bez grešaka."));
        for (const char *t : {"TbrojPP", "TBrojPU"})
            izv->SetText(QString::fromUtf8(t), QStringLiteral("1\r\n2"));
        for (const char *t : {"StopaPP", "StopaPU"})
            izv->SetText(QString::fromUtf8(t), QStringLiteral("25,00\r\n13,00"));
        for (const char *t : {"OsnovicaPP", "IznosPP", "OsnovicaPU", "IznosPU"})
            izv->SetText(QString::fromUtf8(t), QStringLiteral("1.234,56\r\n987,65"));

        const QString put = PDFPredloška(*izv, predložak);
        QVERIFY(!put.isEmpty());
        const QString t = TekstPDF(put);
        const QStringList linije = t.split(u'\n');
        // The receipts' book: the headers of its seventeen columns alone fill the page, so its
        // texts wrap, between words.
        const bool naJednojLiniji = predložak != QStringLiteral("CRMalPrijemKnjigaŠiroka");
        // Goes by the type of the column's field, so only text columns are looked at. Whole words
        // are asked of every template, the single line only where naJednojLiniji allows it.
        for (const StupacIspisa &s : d.stupci)
            if (d.polja.at(d.ImenaPolja().indexOf(s.polje)).vrsta == Recordset::VrstaPolja::Tekst)
                for (const QVariantMap &red : redovi) {
                    const QString v = red.value(s.polje).toString();
                    QVERIFY2(SveRiječi(v, t), qPrintable(s.naslov + QStringLiteral(": ") + v + u'\n' + t));
                    QVERIFY2(!naJednojLiniji || std::any_of(linije.begin(), linije.end(), [&](const QString &l) { return l.contains(v); }),
                             qPrintable(s.naslov + QStringLiteral(": ") + v + u'\n' + t));
                }
    }

    // The largest amount the program holds prints whole, in its row and in the sums.
    void largestAmountsPrintWhole()
    {
        // Given as text because it has 19 significant digits, more than a double can hold; as a
        // number it would arrive already rounded.
        const QString najveći = QStringLiteral("-922337203685477.5807");
        auto izv = Izvještaj::Novi(QStringLiteral("CRMalPrijemKnjigaŠiroka"));
        QVERIFY(izv->SetDataSource(ZapisiPredloška(QStringLiteral("CRMalPrijemKnjigaŠiroka"),
                                                   {{{"UkNabVrij", najveći}, {"IznosPrij", najveći}, {"UlazniPorez", najveći}}}))
                    .Uspjeh());
        const QString t = TekstPDF(PDF(*izv));
        QVERIFY2(!t.contains(u'…'), qPrintable(t));
        // Three amounts, each once in the only row and once in the sums, make six. The four
        // decimals ,5807 are rounded to ,58.
        QCOMPARE(t.count(QLocale().negativeSign() + QStringLiteral("922.337.203.685.477,58")), 6); // the row and the sums
    }

    void textPrintHasNoRows()
    {
        auto izv = Izvještaj::Novi(QStringLiteral("CRIspisPrikTeksta"));
        QVERIFY(izv->SetText(QStringLiteral("Naslov"), QStringLiteral("Rezultat provjere")));
        // The "\r\n" must come out as a line break, with both lines on the page. SetDataSource
        // isn't called at all: the text print needs only its two texts.
        QVERIFY(izv->SetText(QStringLiteral("Poruka"), QStringLiteral("Prvi redak\r\nDrugi redak s čćžšđ")));
        const QString t = TekstPDF(PDF(*izv));
        QVERIFY(t.contains(QStringLiteral("Rezultat provjere")));
        QVERIFY(t.contains(QStringLiteral("Prvi redak")));
        QVERIFY(t.contains(QStringLiteral("Drugi redak s čćžšđ")));
    }
};

QTEST_MAIN(TestPredlosci)
#include "tst_predlosci.moc"
