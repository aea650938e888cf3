/*
 * Checks the text helpers of DefVarijabli, mostly by tables in which each row gives the input and
 * the exact result. The helpers fit text to a width, write numbers with leading zeros, clean file
 * names, double apostrophes for SQL, look for a name in the owner's and select all the text in a
 * box. Two of them write back to their argument, so those tests compare the variable after the
 * call as well as the result. The owner test works through the shared DefVarijabli::NazivVlasnika,
 * which has to be set before the call.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliTekst.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

class TestDefVarijabliTekst : public QObject {
    Q_OBJECT
private slots:
    void poravnajTekst_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("sirina");
        QTest::addColumn<QString>("ocekivano");
        // Text is filled with blanks on the right up to the width, and text that is too long loses
        // its end.
        QTest::newRow("dopunjeno") << "abc" << 10 << "abc       ";
        QTest::newRow("odrezano") << "abcdefghijkl" << 10 << "abcdefghij";
        QTest::newRow("tocno") << "abcdefghij" << 10 << "abcdefghij";
        // A width below zero is treated as 0 and gives an empty text.
        QTest::newRow("negativna sirina") << "abc" << -1 << "";
        QTest::newRow("nula") << "abc" << 0 << "";
        QTest::newRow("prazan tekst") << "" << 3 << "   ";
        // The width counts characters, not bytes: "Đurđa" has 5, so 7 leaves room for two blanks,
        // although its UTF-8 form already takes 7 bytes.
        QTest::newRow("hrvatska slova") << "Đurđa" << 7 << "Đurđa  ";
    }
    void poravnajTekst()
    {
        QFETCH(QString, tekst);
        QFETCH(int, sirina);
        QFETCH(QString, ocekivano);
        QCOMPARE(DefVarijabli::PoravnajTekst(tekst, sirina), ocekivano);
    }

    void brojSaNulama_data()
    {
        QTest::addColumn<double>("broj");
        QTest::addColumn<int>("duljina");
        QTest::addColumn<QString>("ocekivano");
        QTest::addColumn<int>("duljinaPoslije");
        QTest::newRow("7 na 2") << 7.0 << 2 << "07" << 2;
        // Only the last digits are kept when the number is longer than the length, so 123 on 2
        // places gives 23.
        QTest::newRow("123 na 2") << 123.0 << 2 << "23" << 2;
        QTest::newRow("3.9 na 2") << 3.9 << 2 << "03" << 2;
        QTest::newRow("negativna duljina") << 5.0 << -1 << "" << 0;
        QTest::newRow("nula") << 0.0 << 2 << "00" << 2;
        // The number is rounded down, not towards zero: -0.5 becomes -1, and the zeros go in front
        // of the sign to fill 4 places.
        QTest::newRow("-0.5 dolje") << -0.5 << 4 << "00-1" << 4;
        QTest::newRow("malo negativan nula") << -0.0 << 2 << "00" << 2;
        // At most 20 zeros are put in front, so a length of 30 gives only 22 characters here,
        // while the length itself stays 30.
        QTest::newRow("vise od dvadeset nula") << 42.0 << 30 << QString(20, '0') + "42" << 30;
        QTest::newRow("59 sekunda") << 59.0 << 2 << "59" << 2;
    }
    void brojSaNulama()
    {
        QFETCH(double, broj);
        QFETCH(int, duljina);
        QFETCH(QString, ocekivano);
        QFETCH(int, duljinaPoslije);
        // The length needs a variable of its own because the function can change it: -1 comes back
        // as 0.
        qint16 d = qint16(duljina);
        QCOMPARE(DefVarijabli::BrojSaNulama(broj, d), ocekivano);
        QCOMPARE(int(d), duljinaPoslije);
    }

    void ocistiImeDatoteke_data()
    {
        QTest::addColumn<QString>("ime");
        QTest::addColumn<QString>("ocekivano");
        QTest::newRow("kosa crta, dvotocka, &") << "a/b:c&d.pdf" << "a_b_c_d.pdf";
        QTest::newRow("tocke, razmaci i č ostaju") << "Račun br. 5 (kopija)-x.pdf" << "Račun br. 5 (kopija)-x.pdf";
        // Carriage return and line feed are replaced one by one, so a Windows line end leaves two
        // underscores.
        QTest::newRow("prijelom retka") << "a\r\nb" << "a__b";
        QTest::newRow("navodnik i obrnuta kosa") << "\"x\"\\y" << "_x__y";
        // Each character gives one underscore, so the length of the name is kept.
        QTest::newRow("svih 31") << QString::fromUtf8("':;,|?<÷×¤ß@{}§[]łŁ€>/\\&*+¸!#$%") << QString(31, '_');
        QTest::newRow("ostala hrvatska slova") << "ćđšžČĆĐŠŽ" << "ćđšžČĆĐŠŽ";
        QTest::newRow("tab ostaje") << "a\tb" << "a\tb";
    }
    void ocistiImeDatoteke()
    {
        QFETCH(QString, ime);
        QFETCH(QString, ocekivano);
        QString argument = ime;
        QCOMPARE(DefVarijabli::OčistiImeDatoteke(argument), ocekivano);
        QCOMPARE(argument, ocekivano); // the argument is cleaned as well
    }

    void sqlTekst_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("ocekivano");
        QTest::newRow("jedan apostrof") << "O'Neil" << "O''Neil";
        QTest::newRow("bez apostrofa") << "Ana \"x\"" << "Ana \"x\"";
        // Each apostrophe is doubled on its own, so a pair already in the text becomes four. No
        // quotes are put around the result.
        QTest::newRow("dva zaredom") << "''" << "''''";
    }
    void sqlTekst()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, ocekivano);
        QCOMPARE(DefVarijabli::SQLTekst(tekst), ocekivano);
    }

    void vlasnikJeAutor_data()
    {
        QTest::addColumn<QString>("naziv");
        QTest::addColumn<bool>("autor");
        QTest::newRow("prije citanja") << "" << false;
        // The capital spelling is looked for anywhere in the name, and case matters: the two rows
        // with small letters give false.
        QTest::newRow("velikim slovima") << "DORVEL d.o.o." << true;
        QTest::newRow("usred naziva") << "Tvrtka DORVELx" << true;
        QTest::newRow("malim slovima") << "dorvel d.o.o." << false;
        QTest::newRow("mijesano") << "Dorvel" << false;
    }
    void vlasnikJeAutor()
    {
        QFETCH(QString, naziv);
        QFETCH(bool, autor);
        DefVarijabli::NazivVlasnika = naziv;
        QCOMPARE(DefVarijabli::VlasnikJeAutor(), autor);
        // Cleared so that the next test does not inherit this owner.
        DefVarijabli::NazivVlasnika.clear();
    }

    void oznaciSve()
    {
        QLineEdit okvir(QStringLiteral("Šifra 12"));
        // The cursor starts in the middle, so a selection running only from the cursor to the end
        // would fail the checks below.
        okvir.setCursorPosition(3);
        DefVarijabli::OznačiSveUTextBoxu(&okvir);
        QCOMPARE(okvir.selectedText(), QStringLiteral("Šifra 12"));
        QCOMPARE(okvir.selectionStart(), 0);

        QTextEdit bogati;
        bogati.setPlainText(QStringLiteral("prvi red\ndrugi red"));
        DefVarijabli::OznačiSveURichTextu(&bogati);
        // QTextCursor gives the break between paragraphs as U+2029, not as a line feed.
        QCOMPARE(bogati.textCursor().selectedText(), QStringLiteral("prvi red") + QChar(0x2029) + QStringLiteral("drugi red"));

        // Null is accepted by both functions; the test passes here if the calls simply return.
        DefVarijabli::OznačiSveUTextBoxu(nullptr);
        DefVarijabli::OznačiSveURichTextu(nullptr);
    }
};

// QTEST_MAIN also creates the application object, without which the widgets above could not be
// built.
QTEST_MAIN(TestDefVarijabliTekst)
#include "tst_defvarijablitekst.moc"
