/*
 * Checks the combo boxes of invoice kinds and the lookup of the last number in the KUF and
 * IFAKTURE tables. The boxes are filled, then read back by the code that starts an item's text.
 * The lookups run on a new database for each engine row, first empty and then with rows that
 * differ in firm, year, unit and kind. Both parts rest on the static fields of DefVarijabli, so
 * the firm and year are set before every test.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/VrsteKnjigaRacuna.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"

#include <QComboBox>
#include <QtTest>

class TestVrsteKnjigaRacuna : public TestPrograma {
    Q_OBJECT
private slots:
    void init()
    {
        // The lookups take no firm or year as arguments. These two values are what must keep the
        // rows of firm 2 and of 2023 out of their results.
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::GodinaKnj = 2024;
    }

    void popisiVrsta()
    {
        QComboBox okvir;
        // The last argument, when true, leaves out AVA, AVN and PPP: 19 kinds less 3 gives 16.
        DefVarijabli::NapuniVrsteKUF(&okvir, QStringLiteral("UVR"), 0, true);
        QCOMPARE(okvir.count(), 16);
        QCOMPARE(okvir.currentText(), QStringLiteral("UVR - KUF UVoznih Računa"));
        for (int i = 0; i < okvir.count(); ++i)
            QVERIFY(!QStringList({"AVA", "AVN", "PPP"}).contains(okvir.itemText(i).left(3)));
        DefVarijabli::NapuniVrsteKUF(&okvir, QStringLiteral("PGI"), 0, false);
        // Filling replaces the earlier items: 19, not 16 + 19.
        QCOMPARE(okvir.count(), 19);
        QCOMPARE(okvir.currentIndex(), 18);

        // Filter mode: the 23 output kinds and a selected blank.
        DefVarijabli::NapuniVrsteKIF(&okvir, QStringLiteral("RPR"), 3);
        // The blank comes last, at index 23, and is selected although "RPR" was asked for.
        QCOMPARE(okvir.count(), 24);
        QCOMPARE(okvir.currentText(), QStringLiteral(" "));
        QCOMPARE(okvir.itemText(22), QStringLiteral("IDH - Izlazni račun za Doniranu Hranu"));

        // The KO kinds carry a blank in their code, and the code finds the same item again.
        DefVarijabli::NapuniVrsteKIF(&okvir, QStringLiteral("KO "), 0);
        QCOMPARE(okvir.currentText(), QStringLiteral("KO  - Knjižne Obavijesti"));
        QCOMPARE(DefVarijabli::ŠifraVrste(&okvir), QStringLiteral("KO "));
        // "KO" alone matches nothing: the selection stays.
        DefVarijabli::IzaberiVrstuPoŠifri(&okvir, QStringLiteral("KO1"));
        DefVarijabli::IzaberiVrstuPoŠifri(&okvir, QStringLiteral("KO"));
        QCOMPARE(DefVarijabli::ŠifraVrste(&okvir), QStringLiteral("KO1"));
    }

    void zadnjiBrojevi_data() { TestBaza::DodajPogone(); }
    void zadnjiBrojevi()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        SkriptiranePoruke poruke;
        QCOMPARE(OpćeProcedure::ZadnjiBrojKUFa(9999999, QString(), conn), 0);
        QCOMPARE(OpćeProcedure::ZadnjiBrojIFakture(1, QStringLiteral("RPR"), QString()), 0);
        // Firm, year, unit, kind, number. The rows to be skipped hold the highest numbers, 50 and
        // 60, so a lost filter would show at once.
        const QList<QVariantList> kuf = {{1, 2024, 1, "RPR", 7}, {1, 2024, 2, "KO ", 9}, {1, 2023, 1, "RPR", 50},
                                         {2, 2024, 1, "RPR", 60}};
        for (const QVariantList &r : kuf) {
            TestBaza::Izvrši(conn, "INSERT INTO KUF (BROJPODUZECA, GODINAKNJ, ORGJED, VRSTA, BROJKUFA) VALUES (?, ?, ?, ?, ?)", r);
            TestBaza::Izvrši(conn, "INSERT INTO IFAKTURE (BROJPODUZECA, GODINAKNJ, ORGJED, VRSTA, BrojIfakt) VALUES (?, ?, ?, ?, ?)", r);
        }
        // The unit 9999999 takes in all units, so the 9 of unit 2 wins over the 7 of unit 1.
        QCOMPARE(OpćeProcedure::ZadnjiBrojKUFa(9999999, QString(), conn), 9);
        QCOMPARE(OpćeProcedure::ZadnjiBrojKUFa(1, QString(), conn), 7);
        QCOMPARE(OpćeProcedure::ZadnjiBrojKUFa(9999999, QStringLiteral("KO "), conn), 9);
        QCOMPARE(OpćeProcedure::ZadnjiBrojKUFa(2, QStringLiteral("RPR"), conn), 0);
        // With an empty connection the lookup works on ConString, set above.
        QCOMPARE(OpćeProcedure::ZadnjiBrojIFakture(2, QStringLiteral("KO "), QString()), 9);
        QCOMPARE(OpćeProcedure::ZadnjiBrojIFakture(1, QStringLiteral("RPR"), conn), 7);
        QCOMPARE(poruke.Prikazane().size(), 0);

        // A failed query: the error and 0.
        poruke.Odgovori();
        // The result 0 also means "no documents yet", so the message alone tells a failure apart.
        QCOMPARE(OpćeProcedure::ZadnjiBrojKUFa(9999999, QString(), TestBaza::NepostojećaBaza()), 0);
        QVERIFY(poruke.Tekstovi().value(0).startsWith(QStringLiteral("Desila se greška: ")));
    }
};

// The combo box is a widget and needs the full application object.
QTEST_MAIN(TestVrsteKnjigaRacuna)
#include "tst_vrsteknjigaracuna.moc"
