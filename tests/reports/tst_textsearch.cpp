/*
 * Checks the text search of modTextSearch from two sides: PozicijePojava on plain strings, and
 * TražiSljedeći with BrojPojava on real Qt text boxes wrapped in KontrolaOkvira. Found positions
 * count from 1, while the selection offsets passed to and read from the wrapper count from 0. The
 * stepping tests place a selection first and then search, because the step starts from whatever is
 * selected at the time of the call. The boxes are never shown; their cursor works without a
 * visible window.
 */
#include "reports/modTextSearch.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>

using modTextSearch::KontrolaOkvira;

class TestTextSearch : public QObject {
    Q_OBJECT
private slots:
    void pozicije_data()
    {
        // QFETCH finds a column by this name and type, so a renamed column must be renamed in
        // pozicije() too.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("trazeno");
        QTest::addColumn<bool>("velikaSlova");
        QTest::addColumn<QList<int>>("pozicije");
        // Hits do not overlap: after the one at 1 the search resumes at 3, so 2 is not reported.
        QTest::newRow("bez preklapanja") << "aaaa" << "aa" << true << QList<int>{1, 3};
        QTest::newRow("neparni ostatak") << "aaa" << "aa" << true << QList<int>{1};
        QTest::newRow("bez obzira na velika slova") << "PDV pdv Pdv" << "PDV" << false << QList<int>{1, 5, 9};
        QTest::newRow("samo velika slova") << "PDV pdv Pdv" << "PDV" << true << QList<int>{1};
        // The second word starts at offset 10 and the third at 19, hence 11 and 20; Š and š must
        // fold together.
        QTest::newRow("hrvatska slova") << "Greška: x GREŠKA y greška" << "greška" << false << QList<int>{1, 11, 20};
        QTest::newRow("nema ga") << "abc" << "zzz" << false << QList<int>{};
        QTest::newRow("prazno traženo") << "abc" << "" << false << QList<int>{};
    }
    void pozicije()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, trazeno);
        QFETCH(bool, velikaSlova);
        QFETCH(QList<int>, pozicije);
        // The leftover 99 shows that the list is replaced, also when nothing is found and it must
        // end up empty.
        QList<int> nađene{99};
        QCOMPARE(modTextSearch::PozicijePojava(tekst, trazeno, velikaSlova ? Qt::CaseSensitive : Qt::CaseInsensitive, nađene),
                 int(pozicije.size()));
        QCOMPARE(nađene, pozicije);
    }

    // A step from a caret or selection: which occurrence is selected and its index.
    void korak_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("trazeno");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<int>("smjer");
        QTest::addColumn<int>("indeks");
        QTest::addColumn<int>("oznacenoOd");
        // occurrences of "ab" in "ab xx ab yy ab": 1, 7, 13 (0-based 0, 6, 12)
        const QString t = QStringLiteral("ab xx ab yy ab");
        QTest::newRow("kursor na početku, sljedeći") << t << "ab" << 0 << 0 << 1 << 1 << 0;
        QTest::newRow("sa zadnjeg na prvi") << t << "ab" << 12 << 2 << 1 << 1 << 0;
        QTest::newRow("s prvog na zadnji") << t << "ab" << 0 << 2 << -1 << 3 << 12;
        // A caret has length 0, so the forward search starts at 6 itself and takes the occurrence
        // there. The backward search in the next row needs a start below 6 and gets 0.
        QTest::newRow("kursor na pojavi, sljedeći je uzima") << t << "ab" << 6 << 0 << 1 << 2 << 6;
        QTest::newRow("kursor na pojavi, prethodni ne") << t << "ab" << 6 << 0 << -1 << 1 << 0;
        // The selection covers offsets 3 to 6 and so cuts into the occurrence at 6. The forward
        // search starts at its end, 7, and the next hit is 12, the third.
        QTest::newRow("ručni odabir, sljedeći iza njega") << t << "ab" << 3 << 4 << 1 << 3 << 12;
        // Going back, only the start counts: 6 lies before 7, so that occurrence is taken although
        // its second letter is inside the selection.
        QTest::newRow("ručni odabir, prethodni ispred") << t << "ab" << 7 << 6 << -1 << 2 << 6;
        QTest::newRow("svaki drugi smjer je prethodni") << t << "ab" << 12 << 0 << 0 << 2 << 6;
    }
    void korak()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, trazeno);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(int, smjer);
        QFETCH(int, indeks);
        QFETCH(int, oznacenoOd);
        QTextEdit okvir;
        okvir.setPlainText(tekst);
        KontrolaOkvira<QTextEdit> k(&okvir);
        k.Označi(selStart, selLength);
        int i = 0, broj = 0;
        QVERIFY(modTextSearch::TražiSljedeći(k, trazeno, smjer, false, i, broj));
        QCOMPARE(broj, 3);
        QCOMPARE(i, indeks);
        QCOMPARE(k.SelStart(), oznacenoOd);
        QCOMPARE(okvir.textCursor().selectedText(), trazeno);
    }

    void praznoINenadenoNeMijenjajuOdabir()
    {
        QPlainTextEdit okvir(QStringLiteral("jedan dva tri"));
        KontrolaOkvira<QPlainTextEdit> k(&okvir);
        k.Označi(6, 3);
        // Values no search here would give, so an untouched output can be told from a written one.
        int indeks = 2, broj = 5;
        QVERIFY(!modTextSearch::TražiSljedeći(k, QString(), 1, false, indeks, broj));
        QCOMPARE(indeks, 2);
        QCOMPARE(broj, 5);
        QCOMPARE(modTextSearch::BrojPojava(k, QString(), false), 0);

        QVERIFY(!modTextSearch::TražiSljedeći(k, QStringLiteral("zzz"), 1, false, indeks, broj));
        QCOMPARE(indeks, 2);
        // A text that is not there still reports its count, 0, while the index keeps its old
        // value. An empty search text above leaves both alone.
        QCOMPARE(broj, 0);
        QCOMPARE(k.SelStart(), 6);
        QCOMPARE(k.SelLength(), 3);
    }

    // Nothing is kept between calls: a changed text is searched as it is now.
    void promijenjeniTekst()
    {
        QPlainTextEdit okvir(QStringLiteral("x ab"));
        KontrolaOkvira<QPlainTextEdit> k(&okvir);
        int indeks = 0, broj = 0;
        QVERIFY(modTextSearch::TražiSljedeći(k, QStringLiteral("ab"), 1, true, indeks, broj));
        QCOMPARE(broj, 1);
        okvir.setPlainText(QStringLiteral("ab ab ab"));
        QCOMPARE(modTextSearch::BrojPojava(k, QStringLiteral("AB"), false), 3);
        QCOMPARE(modTextSearch::BrojPojava(k, QStringLiteral("AB"), true), 0);
        QVERIFY(modTextSearch::TražiSljedeći(k, QStringLiteral("ab"), 1, true, indeks, broj));
        QCOMPARE(broj, 3);
        // setPlainText puts the caret back at the start, so the step finds the first of the three.
        QCOMPARE(indeks, 1);
    }
};

QTEST_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
