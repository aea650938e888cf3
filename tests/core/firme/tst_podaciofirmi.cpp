/*
 * Checks how the static members of DefVarijabli are filled: the firm and owner names from CONFIG,
 * and two display settings from the stored user settings, next to a small check of the operator
 * name. Each loading test first sets the inputs, calls one loader, then compares what it left in
 * the statics or output arguments. Known marker values go in beforehand, so a value that was kept
 * can be told from one that was written. Scripted messages stand in for the user where a read
 * fails.
 */
#include "core/pokretanje/DefVarijabli.h"
#include "core/firme/PodaciOFirmi.h"
#include "PostavkeKorisnika.h"
#include "core/pokretanje/PostavkePrikaza.h"
#include "SkriptiranePoruke.h"
#include "TestBaza.h"
#include "TestPrograma.h"
#include "core/pokretanje/modGetUserName.h"

#include <QtTest>

class TestPodaciOFirmi : public TestPrograma {
    Q_OBJECT
private slots:
    // The shared component goes before the database drivers do.

    void prijavljeniOperater()
    {
        QCOMPARE(modGetUserName::PrijavljeniOperater(), QString());
        DefVarijabli::ImeOperatera = QStringLiteral("Ana Anić ");
        // The trailing space must survive: the name comes back exactly as stored, untrimmed.
        QCOMPARE(modGetUserName::PrijavljeniOperater(), QStringLiteral("Ana Anić "));
        // The name is static and would outlive this test.
        DefVarijabli::ImeOperatera.clear();
    }

    void ucitajPodatkeOFirmi_data() { TestBaza::DodajPogone(); }
    void ucitajPodatkeOFirmi()
    {
        NOVA_BAZA(conn);
        DefVarijabli::ConString = conn;
        DefVarijabli::NazivFirme = QStringLiteral("prije");
        DefVarijabli::NazivVlasnika = QStringLiteral("prije");
        SkriptiranePoruke poruke;

        // Firm 1 without a name yet: both names stay.
        DefVarijabli::BrojPoduzeća = 1;
        DefVarijabli::UčitajPodatkeOFirmi();
        QCOMPARE(DefVarijabli::NazivFirme, QStringLiteral("prije"));
        QCOMPARE(DefVarijabli::NazivVlasnika, QStringLiteral("prije"));
        // The row exists and only its name is missing; a firm with no row gives 0 further down.
        QCOMPARE(DefVarijabli::rsFirma.RecordCount(), 1);

        // The owner name comes from firm 1 whichever firm is selected. With firm 2 selected,
        // NazivFirme becomes "Druga firma" while NazivVlasnika becomes "Vlasnik d.o.o.".
        TestBaza::Izvrši(conn, "UPDATE CONFIG SET NazivFirme = ? WHERE BROJPODUZECA = 1", {"Vlasnik d.o.o."});
        TestBaza::Izvrši(conn, "INSERT INTO CONFIG (BROJPODUZECA, NazivFirme, Adresa1, MjestoRada) VALUES (2, ?, ?, ?)",
                         {"Druga firma", "Ilica 1", "Zagreb"});
        TestBaza::Izvrši(conn, "INSERT INTO CONFIG (BROJPODUZECA) VALUES (4)");
        DefVarijabli::BrojPoduzeća = 2;
        DefVarijabli::UčitajPodatkeOFirmi();
        QCOMPARE(DefVarijabli::NazivFirme, QStringLiteral("Druga firma"));
        QCOMPARE(DefVarijabli::NazivVlasnika, QStringLiteral("Vlasnik d.o.o."));
        // After loading, rsFirma still holds the selected firm's row, so its other columns can be
        // read from it.
        QCOMPARE(DefVarijabli::rsFirma.Polje("Adresa1").toString(), QStringLiteral("Ilica 1"));
        QCOMPARE(DefVarijabli::rsFirma.Polje("MjestoRada").toString(), QStringLiteral("Zagreb"));

        // A firm without a row keeps the previous name; firm 1 is still read.
        TestBaza::Izvrši(conn, "UPDATE CONFIG SET NazivFirme = ? WHERE BROJPODUZECA = 1", {"Novi vlasnik"});
        DefVarijabli::BrojPoduzeća = 3;
        DefVarijabli::UčitajPodatkeOFirmi();
        QCOMPARE(DefVarijabli::NazivFirme, QStringLiteral("Druga firma"));
        QCOMPARE(DefVarijabli::NazivVlasnika, QStringLiteral("Novi vlasnik"));
        QCOMPARE(DefVarijabli::rsFirma.RecordCount(), 0);

        // A row with a NULL name keeps it as well.
        DefVarijabli::BrojPoduzeća = 4;
        DefVarijabli::UčitajPodatkeOFirmi();
        QCOMPARE(DefVarijabli::NazivFirme, QStringLiteral("Druga firma"));
        // A missing row or a NULL name is no error, so none of the four loads shows a message.
        QCOMPARE(poruke.Prikazane().size(), 0);
        DefVarijabli::BrojPoduzeća = 1;
    }

    // Both reads fail: the message for each, the names unchanged.
    void ucitajPodatkeOFirmiGreska()
    {
        DefVarijabli::ConString = TestBaza::NepostojećaBaza();
        DefVarijabli::NazivFirme = QStringLiteral("Firma");
        DefVarijabli::NazivVlasnika = QStringLiteral("Vlasnik");
        SkriptiranePoruke poruke;
        // One answer for each failing read, the selected firm's and the owner's.
        poruke.Odgovori();
        poruke.Odgovori();
        DefVarijabli::UčitajPodatkeOFirmi();
        QCOMPARE(poruke.Prikazane().size(), 2);
        for (const Poruke::Poruka &p : poruke.Prikazane()) {
            QVERIFY2(p.tekst.startsWith("Desila se greška u pristupu podacima o firmi. Ponovite!\n"), qPrintable(p.tekst));
            // Text beyond the fixed prefix shows that error details are appended.
            QVERIFY(p.tekst.size() > QString("Desila se greška u pristupu podacima o firmi. Ponovite!\n").size());
            QCOMPARE(p.naslov, QStringLiteral("Greška u pristupu podacima"));
            QCOMPARE(p.ikona, Poruke::Ikona::Upozorenje);
        }
        QCOMPARE(DefVarijabli::NazivFirme, QStringLiteral("Firma"));
        QCOMPARE(DefVarijabli::NazivVlasnika, QStringLiteral("Vlasnik"));
    }

    void procitajPostavkePrikaza_data()
    {
        QTest::addColumn<QString>("opcija");   // "-" = not stored
        QTest::addColumn<QString>("prag");
        QTest::addColumn<bool>("uspjeh");
        QTest::addColumn<int>("opcijaPoslije");
        QTest::addColumn<int>("pragPoslije");
        // With nothing stored, the defaults are 3 and 300.
        QTest::newRow("nista spremljeno") << "-" << "-" << true << 3 << 300;
        QTest::newRow("spremljeno") << "1" << "1000" << true << 1 << 1000;
        QTest::newRow("razmaci") << " 2 " << "250" << true << 2 << 250;
        QTest::newRow("samo prag") << "-" << "50" << true << 3 << 50;
        // Reading is all or nothing: the threshold "1000" is valid, yet it stays 999 because the
        // option failed.
        QTest::newRow("abc u opciji") << "abc" << "1000" << false << 9 << 999;
        QTest::newRow("abc u pragu") << "2" << "abc" << false << 9 << 999;
        // A stored empty text fails; only an absent value gets the default.
        QTest::newRow("prazno") << "" << "300" << false << 9 << 999;
        // 70000 exceeds the qint16 maximum of 32767 and must fail, not wrap to 4464.
        QTest::newRow("izvan 16 bita") << "70000" << "300" << false << 9 << 999;
    }
    void procitajPostavkePrikaza()
    {
        QFETCH(QString, opcija);
        QFETCH(QString, prag);
        QFETCH(bool, uspjeh);
        QFETCH(int, opcijaPoslije);
        QFETCH(int, pragPoslije);
        // Settings persist between data rows, so both are removed first; otherwise a "-" row would
        // read the previous row's value.
        PostavkeKorisnika::Obriši("Dorvel", "PostavkePrikaza", "OpcijaPrikazaZapisa");
        PostavkeKorisnika::Obriši("Dorvel", "PostavkePrikaza", "KolikoZapisaTresh");
        // Names in another letter case reach the same values.
        if (opcija != "-")
            PostavkeKorisnika::Spremi("DORVEL", "postavkeprikaza", "OpcijaPrikazaZapisa", opcija);
        if (prag != "-")
            PostavkeKorisnika::Spremi("dorvel", "PostavkePrikaza", "kolikozapisatresh", prag);
        // 9 and 999 match no default or stored value in the table, so finding them afterwards
        // means the outputs were untouched.
        qint16 o = 9;
        qint32 p = 999;
        QCOMPARE(DefVarijabli::PročitajPostavkePrikaza(o, p), uspjeh);
        QCOMPARE(int(o), opcijaPoslije);
        QCOMPARE(int(p), pragPoslije);
    }
};

QTEST_MAIN(TestPodaciOFirmi)
#include "tst_podaciofirmi.moc"
