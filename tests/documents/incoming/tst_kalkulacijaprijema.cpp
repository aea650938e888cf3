/*
 * Checks the receipt price calculation in both directions: from a purchase price and margin to the
 * retail price, and from a typed retail price back to the margin. Data tables supply decimal text,
 * which the test slots turn into Novac, pass to KalkulacijaPrijema and compare with the expected
 * kind of outcome, value and message. Two further cases pin the number format inside the message
 * and the error for a result too large to hold.
 */
#include "TestPrograma.h"
#include "documents/incoming/KalkulacijaPrijema.h"

#include <QtTest>

namespace {
// The parse result is dereferenced without a check, so pass only literals that IzTeksta accepts.
Novac N(const char *t) { return *Novac::IzTeksta(QString::fromLatin1(t)); }
using Vrsta = IshodKalkulacije::Vrsta;
} // namespace

class TestKalkulacijaPrijema : public TestPrograma {
    Q_OBJECT
private slots:
    void cijenaIzMarze_data()
    {
        // r is a percentage taken off p; z1, z2, m and s are then added one after another, each as
        // a percentage of the result so far. The values of a row must follow the order of these
        // columns.
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("z1");
        QTest::addColumn<QString>("z2");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("c");
        QTest::newRow("bez troškova") << "10" << "0" << "0" << "0" << "20" << "25" << "15.0000";
        // a = 90, b = 94.5, c = 96.39, d = 120.4875, C = 150.609375
        QTest::newRow("svi koraci") << "100" << "10" << "5" << "2" << "25" << "25" << "150.6094";
        // A zero purchase price is an ordinary result in this direction; only the reverse
        // calculation reports it.
        QTest::newRow("nabavna nula") << "0" << "0" << "0" << "0" << "30" << "25" << "0.0000";
        QTest::newRow("negativni postoci") << "50" << "-10" << "0" << "-5" << "0" << "0" << "52.2500";
        // The stored retail price follows the margin rounded to 4 decimals.
        QTest::newRow("marža natrag u cijenu") << "7" << "0" << "0" << "0" << "26.4223" << "13" << "10.0000";
        // The reverse test gets 29.6000 from a price of 2000, but 1234.5678 × 1.296 × 1.25 =
        // 1999.999836, so going there and back may lose the last decimal.
        QTest::newRow("ne vraća upisanu cijenu") << "1234.5678" << "0" << "0" << "0" << "29.6" << "25" << "1999.9998";
    }
    void cijenaIzMarze()
    {
        QFETCH(QString, p); QFETCH(QString, r); QFETCH(QString, z1); QFETCH(QString, z2);
        QFETCH(QString, m); QFETCH(QString, s); QFETCH(QString, c);
        const auto n = [](const QString &t) { return *Novac::IzTeksta(t); };
        const IshodKalkulacije i = KalkulacijaPrijema::CijenaIzMarže({n(p), n(r), n(z1), n(z2), n(m), n(s), Novac{}});
        QCOMPARE(int(i.vrsta), int(Vrsta::URedu));
        QCOMPARE(i.vrijednost.UTekst(4), c);
        QVERIFY(i.poruka.isEmpty());
    }

    void marzaIzCijene_data()
    {
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("vrsta");
        QTest::addColumn<QString>("marza");
        QTest::addColumn<QString>("poruka");
        // 10 / 1.13 = 8.849558, and divided by 7 that is 1.2642225, a margin of 26.4223 %.
        QTest::newRow("upisana cijena") << "7" << "0" << "10" << "13" << int(Vrsta::URedu) << "26.4223" << "";
        QTest::newRow("veliki iznosi") << "1234.5678" << "0" << "2000" << "25" << int(Vrsta::URedu) << "29.6000" << "";
        // 12 / 1.25 = 9.6 against a cost of 10 gives -4 %. The message drops the trailing zeros
        // that the value keeps.
        QTest::newRow("negativna cijela")
            << "10" << "0" << "12" << "25" << int(Vrsta::NegativnaMarža) << "-4.0000"
            << "Marža je negativna i iznosi: -4 Možda ste neke podatke upisali pogrešno!?";
        QTest::newRow("negativna druga")
            << "10" << "0" << "11.25" << "25" << int(Vrsta::NegativnaMarža) << "-10.0000"
            << "Marža je negativna i iznosi: -10 Možda ste neke podatke upisali pogrešno!?";
        QTest::newRow("nabavna nula") << "0" << "0" << "10" << "25" << int(Vrsta::NabavnaCijenaNula) << "0.0000"
                                      << "Greška u izračunavanju marže. Nab cijena je 0.";
        // The purchase price is not 0 here, but the full discount brings the divisor to 0, so the
        // outcome is the general error instead of NabavnaCijenaNula.
        QTest::newRow("rabat 100") << "10" << "100" << "10" << "25" << int(Vrsta::Greška) << "0.0000"
                                   << "Desila se greška:  u izračunavanju cijene i marže: Dijeljenje s nulom.";
    }
    void marzaIzCijene()
    {
        QFETCH(QString, p); QFETCH(QString, r); QFETCH(QString, c); QFETCH(QString, s);
        QFETCH(int, vrsta); QFETCH(QString, marza); QFETCH(QString, poruka);
        const auto n = [](const QString &t) { return *Novac::IzTeksta(t); };
        // The margin of 99 passed in must have no effect on the result.
        const IshodKalkulacije i = KalkulacijaPrijema::MaržaIzCijene({n(p), n(r), {}, {}, N("99"), n(s), n(c)}, QLocale::c());
        QCOMPARE(int(i.vrsta), vrsta);
        // A negative margin is still returned with its warning, while the two failing kinds return
        // 0.
        QCOMPARE(i.vrijednost.UTekst(4), marza);
        QCOMPARE(i.poruka, poruka);
    }

    // The margin in the message is written in the user's number format, with a plain minus.
    void negativnaMarzaULokalnomObliku()
    {
        // 9.5 / 1.25 = 7.6, which is 5 % below 8; the second call gives 7.896, or -1.3 %, to show
        // the decimal comma.
        const IshodKalkulacije i = KalkulacijaPrijema::MaržaIzCijene({N("8"), {}, {}, {}, {}, N("25"), N("9.5")},
                                                                     QLocale(QLocale::Croatian, QLocale::Croatia));
        QCOMPARE(i.poruka, QStringLiteral("Marža je negativna i iznosi: -5 Možda ste neke podatke upisali pogrešno!?"));
        const IshodKalkulacije j = KalkulacijaPrijema::MaržaIzCijene({N("8"), {}, {}, {}, {}, N("25"), N("9.87")},
                                                                     QLocale(QLocale::Croatian, QLocale::Croatia));
        QCOMPARE(j.poruka, QStringLiteral("Marža je negativna i iznosi: -1,3 Možda ste neke podatke upisali pogrešno!?"));
    }

    // A result past the range of money is an error, never a wrapped value.
    void prekoracenje()
    {
        // Both inputs parse; it is the product, 900000000000000 × 9001, that no longer fits.
        const IshodKalkulacije i = KalkulacijaPrijema::CijenaIzMarže(
            {N("900000000000000"), {}, {}, {}, N("900000"), N("0"), {}});
        QCOMPARE(int(i.vrsta), int(Vrsta::Greška));
        QCOMPARE(i.poruka, QStringLiteral("Desila se greška:  u izračunavanju cijene i marže: Rezultat je izvan dopuštenog raspona."));
    }
};

QTEST_MAIN(TestKalkulacijaPrijema)
#include "tst_kalkulacijaprijema.moc"
