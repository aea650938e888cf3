/*
 * Pins down the arithmetic of Novac, an amount held as a whole number of ten-thousandths in 64
 * bits, so 10.135 is 101350 units. The tables cover its ways in (doubles, variants, plain and
 * local text), rounding, products, quotients, the edges of the range and its ways out as text.
 * Most amounts in them are built by N(), which relies on Novac::IzTeksta, so a fault there shows
 * up throughout. Where digits are dropped a half goes to the even neighbour, except in IzDouble,
 * where the rows expect it away from zero.
 */
#include "Novac.h"
#include "TestPlatforme.h"

#include <QtTest>
#include <cmath>
#include <limits>

// Failure messages show the amount, not a bare object.
char *toString(const Novac &n)
{
    // QCOMPARE finds this overload through the argument's type and frees the returned buffer
    // itself. Four decimals show the full amount, so two values one unit apart do not print alike.
    return QTest::toString(n.UTekst(4));
}

namespace {
// Takes what IzTeksta takes: a decimal point and no more than four significant decimals. A bad
// literal ends the run, since a silent zero could make a wrong row pass.
Novac N(const char *tekst)
{
    const auto n = Novac::IzTeksta(QString::fromLatin1(tekst));
    if (!n)
        qFatal("neispravan iznos u testu: %s", tekst);
    return *n;
}
} // namespace

// Qt Test pairs the slots by name: x_data() fills the table, then x() runs once for each row. The
// two slots without a table, izvanRasponaOstaje and uVarijantu, run once.
class TestNovac : public TestPlatforme {
    Q_OBJECT
private slots:
    void izDouble_data();
    void izDouble();
    void iz_data();
    void iz();
    void izTeksta_data();
    void izTeksta();
    void zaokruzi_data();
    void zaokruzi();
    void mnozenje_data();
    void mnozenje();
    void dijeljenje_data();
    void dijeljenje();
    void raspon_data();
    void raspon();
    void izvanRasponaOstaje();
    void uTekst_data();
    void uTekst();
    void uVarijantu();
    void izLokalnogTeksta_data();
    void izLokalnogTeksta();
    void uLokalniTekst_data();
    void uLokalniTekst();
};

void TestNovac::izDouble_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<qint64>("jedinice");
    // 10.135 is stored as 10.13499999999999978...; snapping must give 10.1350 exactly.
    QTest::newRow("10.135") << 10.135 << qint64(101350);
    QTest::newRow("-10.135") << -10.135 << qint64(-101350);
    // The sum is 0.30000000000000004 as a double, and the surplus must vanish.
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << qint64(3000);
    // Half a unit goes to 1 and minus half to -1. Half to even would give 0 for both, so IzDouble
    // cannot be swapped for the rounding used on text.
    QTest::newRow("pola na 5. decimali") << 0.00005 << qint64(1);
    QTest::newRow("negativna polovina") << -0.00005 << qint64(-1);
    QTest::newRow("ispod polovine") << 0.000049 << qint64(0);
    QTest::newRow("velik") << 123456789.1235 << qint64(1234567891235);
    // NaN becomes zero here, while infinity and too large doubles are out of range (see
    // raspon_data).
    QTest::newRow("NaN") << std::nan("") << qint64(0);
}

void TestNovac::izDouble()
{
    QFETCH(double, d);
    QFETCH(qint64, jedinice);
    QCOMPARE(Novac::IzDouble(d).Jedinice(), jedinice);
}

void TestNovac::iz_data()
{
    QTest::addColumn<QVariant>("v");
    QTest::addColumn<Novac>("očekivano");
    // Missing values of whatever type count as zero, so a NULL column adds nothing to a sum.
    QTest::newRow("nevaljan") << QVariant() << Novac();
    QTest::newRow("NULL double") << QVariant(QMetaType::fromType<double>()) << Novac();
    QTest::newRow("NULL tekst") << QVariant(QMetaType::fromType<QString>()) << Novac();
    QTest::newRow("int") << QVariant(42) << N("42");
    // Beyond 32 bits, so a conversion through int would lose the value.
    QTest::newRow("long long") << QVariant(qlonglong(90000000000LL)) << N("90000000000");
    QTest::newRow("double sa SQLitea") << QVariant(10.135) << N("10.135");
    QTest::newRow("NUMERIC kao tekst") << QVariant(QStringLiteral("12.3400")) << N("12.34");
    QTest::newRow("negativni tekst") << QVariant(QStringLiteral("-0.5000")) << N("-0.5");
    QTest::newRow("bajtovi") << QVariant(QByteArray("7.25")) << N("7.25");
    // A computed NUMERIC can carry 8 decimals; rounded half to even.
    QTest::newRow("8 decimala") << QVariant(QStringLiteral("12.34567800")) << N("12.3457");
    // 1.00005 is 10000.5 units and goes to the even 10000; 1.00015 is 10001.5 units and goes to
    // the even 10002.
    QTest::newRow("pola, parno dolje") << QVariant(QStringLiteral("1.00005")) << N("1.0000");
    QTest::newRow("pola, neparno gore") << QVariant(QStringLiteral("1.00015")) << N("1.0002");
    // Digits past the fifth decimal count too: 10000.50001 units is more than half, so it goes up
    // to 10001 although 10000 is even.
    QTest::newRow("više od pola") << QVariant(QStringLiteral("1.000050001")) << N("1.0001");
    QTest::newRow("prazan tekst") << QVariant(QString("")) << Novac();
    // Iz returns a plain amount and cannot report unreadable text, which becomes zero. IzTeksta is
    // the one that tells a bad text from a zero.
    QTest::newRow("nije broj") << QVariant(QStringLiteral("abc")) << Novac();
}

void TestNovac::iz()
{
    QFETCH(QVariant, v);
    QFETCH(Novac, očekivano);
    QCOMPARE(Novac::Iz(v), očekivano);
}

void TestNovac::izTeksta_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("valjan");
    QTest::addColumn<qint64>("jedinice");
    QTest::newRow("negativan") << "-12.3456" << true << qint64(-123456);
    QTest::newRow("cijeli") << "12" << true << qint64(120000);
    QTest::newRow("bez cijelog dijela") << ".5" << true << qint64(5000);
    QTest::newRow("plus") << "+3" << true << qint64(30000);
    // Zeros past the fourth decimal lose nothing and are accepted; 1.23456 below would need
    // rounding, and IzTeksta refuses instead of rounding.
    QTest::newRow("nule iza 4. decimale") << "1.234500" << true << qint64(12345);
    QTest::newRow("najveći") << "922337203685477.5807" << true << std::numeric_limits<qint64>::max();
    // The smallest amount lies one unit further from zero than the largest. Reading the digits as
    // a positive number and negating it afterwards would overflow on this row.
    QTest::newRow("najmanji") << "-922337203685477.5808" << true << std::numeric_limits<qint64>::min();
    QTest::newRow("5 decimala") << "1.23456" << false << qint64(0);
    QTest::newRow("prelazi int64") << "922337203685477.5808" << false << qint64(0);
    // Too many digits even for the whole part, so the overflow must be noticed while the digits
    // are being read.
    QTest::newRow("predug") << "99999999999999999999" << false << qint64(0);
    QTest::newRow("prazan") << "" << false << qint64(0);
    QTest::newRow("samo predznak") << "-" << false << qint64(0);
    QTest::newRow("samo točka") << "." << false << qint64(0);
    // This is the fixed form with a point, whatever the locale; commas, spaces and exponents
    // belong to other readers or to none.
    QTest::newRow("zarez") << "1,5" << false << qint64(0);
    QTest::newRow("razmak") << " 1" << false << qint64(0);
    QTest::newRow("eksponent") << "1e3" << false << qint64(0);
    // A digit to Unicode, and so to QChar::isDigit, but not one of 0 to 9.
    QTest::newRow("arapska znamenka") << QString::fromUtf8("١") << false << qint64(0);
}

void TestNovac::izTeksta()
{
    QFETCH(QString, tekst);
    QFETCH(bool, valjan);
    QFETCH(qint64, jedinice);
    const auto n = Novac::IzTeksta(tekst);
    QCOMPARE(n.has_value(), valjan);
    // A refused text has no value, so reading the units would be undefined.
    if (valjan)
        QCOMPARE(n->Jedinice(), jedinice);
}

void TestNovac::zaokruzi_data()
{
    QTest::addColumn<Novac>("iznos");
    QTest::addColumn<int>("decimala");
    QTest::addColumn<Novac>("očekivano");
    // 2.5 lies midway between 2 and 3 and goes to the even 2, as 3.5 goes to the even 4.
    QTest::newRow("2.5 -> 2") << N("2.5") << 0 << N("2");
    QTest::newRow("3.5 -> 4") << N("3.5") << 0 << N("4");
    QTest::newRow("-2.5 -> -2") << N("-2.5") << 0 << N("-2");
    QTest::newRow("-3.5 -> -4") << N("-3.5") << 0 << N("-4");
    // At two decimals the step is 100 units: 101350 / 100 = 1013.5, which goes to the even 1014.
    // For 10.125 it is 1012.5, which goes to 1012.
    QTest::newRow("10.135 -> 10.14") << N("10.135") << 2 << N("10.14");
    QTest::newRow("10.125 -> 10.12") << N("10.125") << 2 << N("10.12");
    // Halves are judged by distance from zero, so a negative amount mirrors the positive one.
    // Rounding down through a floor would give -10.13.
    QTest::newRow("-10.125 -> -10.12") << N("-10.125") << 2 << N("-10.12");
    QTest::newRow("-10.135 -> -10.14") << N("-10.135") << 2 << N("-10.14");
    // One unit past the half is enough to go up, though the even neighbour is below.
    QTest::newRow("iznad polovine") << N("10.1251") << 2 << N("10.13");
    QTest::newRow("ispod polovine") << N("10.1249") << 2 << N("10.12");
    QTest::newRow("3 decimale") << N("0.0015") << 3 << N("0.002");
    QTest::newRow("1 decimala") << N("0.25") << 1 << N("0.2");
    QTest::newRow("4 decimale ne mijenja") << N("1.2345") << 4 << N("1.2345");
    // The SQLite case: a double read back, snapped, then rounded.
    QTest::newRow("double 10.135") << Novac::IzDouble(10.135) << 2 << N("10.14");
    // The double lies just under 2.675 and rounded directly would give 2.67. Snapped first it is
    // exactly 26750 units, then 267.5 goes to the even 268.
    QTest::newRow("double 2.675") << Novac::IzDouble(2.675) << 2 << N("2.68");
}

void TestNovac::zaokruzi()
{
    QFETCH(Novac, iznos);
    QFETCH(int, decimala);
    QFETCH(Novac, očekivano);
    QCOMPARE(iznos.Zaokruži(decimala), očekivano);
}

void TestNovac::mnozenje_data()
{
    QTest::addColumn<Novac>("a");
    QTest::addColumn<Novac>("b");
    QTest::addColumn<Novac>("umnožak");
    QTest::newRow("točno") << N("1.5") << N("2") << N("3");
    // The full product is 97.4191296; what lies past the fourth decimal is less than half a unit.
    QTest::newRow("odrezano") << N("12.3456") << N("7.891") << N("97.4191");
    // 1 unit times 5000 units is 5000, and divided by 10000 that is 0.5, which goes to 0. Three
    // units give 1.5, which goes to 2.
    QTest::newRow("pola, parno") << N("0.0001") << N("0.5") << N("0");
    QTest::newRow("pola, neparno") << N("0.0003") << N("0.5") << N("0.0002");
    QTest::newRow("negativno pola") << N("-0.0003") << N("0.5") << N("-0.0002");
    QTest::newRow("oba negativna") << N("-0.0003") << N("-0.5") << N("0.0002");
    // The intermediate (9e12 * 1e7 ten-thousandths squared) does not fit in 64 bits.
    QTest::newRow("velik međurezultat") << N("900000000") << N("1000") << N("900000000000");
    // 19.99 * 3.333 = 66.62667, so the last decimal is rounded up and not cut off.
    QTest::newRow("cijena puta količina") << N("19.99") << N("3.333") << N("66.6267");
}

void TestNovac::mnozenje()
{
    QFETCH(Novac, a);
    QFETCH(Novac, b);
    QFETCH(Novac, umnožak);
    QCOMPARE(a * b, umnožak);
    // Rounding happens once, on the full product, so the order of the factors must not matter.
    QCOMPARE(b * a, umnožak);
}

void TestNovac::dijeljenje_data()
{
    QTest::addColumn<Novac>("a");
    QTest::addColumn<Novac>("b");
    QTest::addColumn<bool>("valjano");
    QTest::addColumn<Novac>("količnik");
    QTest::newRow("10/3") << N("10") << N("3") << true << N("3.3333");
    // 0.66666... is 6666.67 units, rounded to the nearest 6667. The sign of either operand changes
    // the sign of the result and not its size.
    QTest::newRow("2/3") << N("2") << N("3") << true << N("0.6667");
    QTest::newRow("-2/3") << N("-2") << N("3") << true << N("-0.6667");
    QTest::newRow("2/-3") << N("2") << N("-3") << true << N("-0.6667");
    // 0.0001 / 2 is half a unit and goes to the even 0; 0.0003 / 2 is 1.5 units and goes to 2.
    QTest::newRow("pola, parno") << N("0.0001") << N("2") << true << N("0");
    QTest::newRow("pola, neparno") << N("0.0003") << N("2") << true << N("0.0002");
    QTest::newRow("1/-8") << N("1") << N("-8") << true << N("-0.125");
    // The dividend is 9e15 units, and scaled by 10000 before the division it reaches 9e19, past 64
    // bits, though the quotient fits.
    QTest::newRow("velik djeljenik") << N("900000000000") << N("0.5") << true << N("1800000000000");
    // A zero divisor gives nullopt, and the last column of this row is not read.
    QTest::newRow("nulom") << N("1") << N("0") << false << Novac();
}

void TestNovac::dijeljenje()
{
    QFETCH(Novac, a);
    QFETCH(Novac, b);
    QFETCH(bool, valjano);
    QFETCH(Novac, količnik);
    const auto q = a.Podijeli(b);
    QCOMPARE(q.has_value(), valjano);
    if (valjano)
        QCOMPARE(*q, količnik);
}

namespace {
// Both ends of the 64-bit range are ordinary amounts, as the rows below show, so neither of them
// can double as the mark for out of range.
const Novac Najveći = Novac::IzJedinica(std::numeric_limits<qint64>::max());
const Novac Najmanji = Novac::IzJedinica(std::numeric_limits<qint64>::min());
} // namespace

// Sums, differences, products and roundings at the edge of the range are exact; one step past it
// gives the value out of range, never a wrapped amount.
void TestNovac::raspon_data()
{
    QTest::addColumn<Novac>("rezultat");
    QTest::addColumn<QString>("očekivano"); // "" = out of range
    const Novac jedinica = Novac::IzJedinica(1);
    // Each is in range, but two make 1.2e15, above the largest amount of about 9.22e14.
    const Novac šesto = N("600000000000000");
    QTest::newRow("zbroj do najvećeg") << (Najveći - jedinica) + jedinica << "922337203685477.5807";
    QTest::newRow("zbroj preko najvećeg") << Najveći + jedinica << "";
    QTest::newRow("dvije stavke po 600 bilijuna") << šesto + šesto << "";
    QTest::newRow("zbroj ispod najmanjeg") << Najmanji + (-jedinica) << "";
    // The compound operators change a local copy inside the lambda, so šesto stays the same for
    // the later rows.
    QTest::newRow("+= preko") << [&] { Novac n = šesto; n += šesto; return n; }() << "";
    QTest::newRow("-= ispod") << [&] { Novac n = -šesto; n -= šesto; return n; }() << "";
    // 0 minus the largest is one unit above the smallest, so the last step lands exactly on the
    // edge.
    QTest::newRow("razlika do najmanjeg") << Novac() - Najveći - jedinica << "-922337203685477.5808";
    QTest::newRow("razlika ispod najmanjeg") << Najmanji - jedinica << "";
    QTest::newRow("razlika preko najvećeg") << Najveći - (-jedinica) << "";
    // The range has one more negative value than positive ones, so the smallest amount has no
    // counterpart.
    QTest::newRow("negacija najmanjeg") << -Najmanji << "";
    // Just 7 units below the largest amount: a range check that is too careful would refuse it.
    QTest::newRow("umnožak na rubu") << N("92233720368547.7580") * N("10") << "922337203685477.5800";
    QTest::newRow("umnožak preko") << N("999999999") * N("999999999") << "";
    QTest::newRow("negativni umnožak preko") << N("-999999999") * N("999999999") << "";
    QTest::newRow("puta cijeli preko") << šesto * 2 << "";
    QTest::newRow("puta cijeli") << N("300000000000000") * 3 << "900000000000000.0000";
    // The number itself fits in 64 bits, but turning it into units multiplies it by 10000.
    QTest::newRow("cijeli broj preko") << Novac::IzCijelog(std::numeric_limits<qint64>::max() / 1000) << "";
    // Rounding can leave the range too: .5807 goes up to the next whole number, which is above the
    // largest amount.
    QTest::newRow("zaokruženje preko") << Najveći.Zaokruži(0) << "";
    QTest::newRow("zaokruženje do ruba") << N("922337203685477.5749").Zaokruži(2) << "922337203685477.5700";
    QTest::newRow("double preko") << Novac::IzDouble(1e15) << "";
    QTest::newRow("beskonačno") << Novac::IzDouble(-std::numeric_limits<double>::infinity()) << "";
}

void TestNovac::raspon()
{
    QFETCH(Novac, rezultat);
    QFETCH(QString, očekivano);
    // Checked for both kinds of row, so an in-range result marked as out of range fails as well.
    QCOMPARE(rezultat.IzvanRaspona(), očekivano.isEmpty());
    if (!očekivano.isEmpty()) {
        QCOMPARE(rezultat.UTekst(4), očekivano);
        return;
    }
    // Out of range is never shown as a number.
    const QString izvan = QStringLiteral("izvan dopuštenog raspona");
    // The text is the same for whichever decimals and locale are asked for.
    QCOMPARE(rezultat.UTekst(2), izvan);
    QCOMPARE(rezultat.ULokalniTekst(2, QLocale(QLocale::Croatian, QLocale::Croatia)), izvan);
    QCOMPARE(rezultat.ULokalniTekst(0, QLocale::c()), izvan);
}

// A value out of range stays so through every further step, in doubles too; division and the
// exact ratio say nullopt.
void TestNovac::izvanRasponaOstaje()
{
    const Novac preko = Novac::Preljev();
    const Novac jedan = N("1");
    // The last forms matter most: times 0 and minus itself would give a plausible zero in ordinary
    // arithmetic and hide the overflow.
    for (const Novac &n : {preko + jedan, jedan + preko, preko - jedan, -preko, preko * jedan, jedan * preko, preko * 0,
                           preko.Zaokruži(2), preko - preko})
        QVERIFY(n.IzvanRaspona());
    QVERIFY(std::isnan(preko.UDouble()));
    // NaN survives the addition, and IzDoubleNaParni reports it by giving nothing. IzDouble would
    // turn it into zero, so a sum worked out in doubles must not come back that way.
    QVERIFY(!Novac::IzDoubleNaParni(preko.UDouble() + 1.0));
    QVERIFY(!preko.Podijeli(jedan));
    QVERIFY(!jedan.Podijeli(preko));
    QVERIFY(!jedan.PutaKroz(preko, jedan));
    // Here the operands are in range and the result is not: twice the largest amount, and in the
    // next line three halves of it.
    QVERIFY(!Najveći.Podijeli(N("0.5")));
    QVERIFY(!Najveći.PutaKroz(N("3"), N("2")));
    // A test for zero must not take an overflow for an empty amount.
    QVERIFY(preko != Novac());
    QVERIFY(!preko.JeNula());
}

void TestNovac::uTekst_data()
{
    QTest::addColumn<Novac>("iznos");
    QTest::addColumn<int>("decimala");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("dvije") << N("1234.5") << 2 << "1234.50";
    QTest::newRow("četiri") << N("12.3456") << 4 << "12.3456";
    QTest::newRow("nula decimala") << N("12.3456") << 0 << "12";
    // 2.5 hundredths goes to the even 2, while 0.015 is 1.5 hundredths and also goes to 2.
    QTest::newRow("pola parno") << N("0.025") << 2 << "0.02";
    QTest::newRow("pola neparno") << N("0.015") << 2 << "0.02";
    QTest::newRow("-12.5") << N("-12.5") << 0 << "-12";
    // Half a hundredth goes to 0, and the minus must go with it: the sign belongs to the rounded
    // amount.
    QTest::newRow("bez negativne nule") << N("-0.005") << 2 << "0.00";
    // The whole part is 0 and carries no sign, so the minus has to come from the amount itself.
    QTest::newRow("manje od 1") << N("-0.05") << 2 << "-0.05";
    // The amount holds four decimals, so further places are filled with zeros.
    QTest::newRow("više od 4") << N("7.1") << 6 << "7.100000";
    // Its size without the sign does not fit in a signed 64-bit number, so the text cannot be made
    // by negating first.
    QTest::newRow("najmanji") << Novac::IzJedinica(std::numeric_limits<qint64>::min()) << 4
                              << "-922337203685477.5808";
}

void TestNovac::uTekst()
{
    QFETCH(Novac, iznos);
    QFETCH(int, decimala);
    QFETCH(QString, tekst);
    QCOMPARE(iznos.UTekst(decimala), tekst);
    // Only the form is checked here, as rounding may have changed the amount: "12" is not 12.3456.
    QVERIFY(Novac::IzTeksta(tekst).has_value());
}

void TestNovac::uVarijantu()
{
    const QVariant v = N("12.3456").UVarijantu();
    QCOMPARE(v.typeId(), QMetaType::Double);
    QCOMPARE(v.toDouble(), 12.3456);
    // Below about 10^11 the double comes back to the same amount.
    for (const char *t : {"99999999999.9999", "-0.0001", "10.135", "0"})
        QCOMPARE(Novac::Iz(N(t).UVarijantu()), N(t));
}

namespace {
const QLocale Hrvatski(QLocale::Croatian, QLocale::Croatia);
const QLocale Engleski(QLocale::English, QLocale::UnitedStates);
// Taken from the locale because its minus may be another character than the hyphen. It is defined
// after Hrvatski, since globals of one file are initialised in order.
const QString Minus = Hrvatski.negativeSign();
}

void TestNovac::izLokalnogTeksta_data()
{
    QTest::addColumn<QLocale>("lokal");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("decimala");
    QTest::addColumn<bool>("valjan");
    QTest::addColumn<Novac>("iznos");
    const QLocale hr = Hrvatski, en = Engleski;
    // Unlike IzTeksta, this reader rounds to the decimals asked for, but it refuses a text whose
    // separators do not fit the locale.
    QTest::newRow("zarez") << hr << "12,5" << 2 << true << N("12.5");
    QTest::newRow("grupe") << hr << "1.234.567,89" << 2 << true << N("1234567.89");
    QTest::newRow("bez grupa") << hr << "1234567,89" << 2 << true << N("1234567.89");
    // Spaces around the number are ignored, and the plain hyphen works as well as the locale's own
    // minus.
    QTest::newRow("razmaci okolo") << hr << "  -7,25 " << 2 << true << N("-7.25");
    QTest::newRow("minus lokala") << hr << Minus + "0,5" << 2 << true << N("-0.5");
    QTest::newRow("plus") << hr << "+3" << 0 << true << N("3");
    QTest::newRow("samo decimale") << hr << ",75" << 2 << true << N("0.75");
    // One side of the comma may be missing, as here and in the row above, but not both.
    QTest::newRow("zarez na kraju") << hr << "4," << 2 << true << N("4");
    QTest::newRow("pola, parno dolje") << hr << "10,125" << 2 << true << N("10.12");
    QTest::newRow("pola, neparno gore") << hr << "10,135" << 2 << true << N("10.14");
    QTest::newRow("negativno pola") << hr << "-10,135" << 2 << true << N("-10.14");
    // Rounded once, at the given decimals: not first to 4 and then again.
    QTest::newRow("malo iznad pola") << hr << "1,00500001" << 2 << true << N("1.01");
    QTest::newRow("ispod pola") << hr << "1,0049999" << 2 << true << N("1");
    QTest::newRow("cijeli, pola parno") << hr << "2,5" << 0 << true << N("2");
    // 1234.5 units goes to the even 1234.
    QTest::newRow("4 decimale") << hr << "0,12345" << 4 << true << N("0.1234");
    // The point is the Croatian group separator, and one digit after it makes no group. Skipping
    // it would read 125, ten times the amount meant.
    QTest::newRow("točka za zarez") << hr << "12.5" << 2 << false << Novac();
    QTest::newRow("krive grupe") << hr << "1.23.456" << 2 << false << Novac();
    QTest::newRow("grupa u decimalama") << hr << "1,234.5" << 2 << false << Novac();
    QTest::newRow("dva zareza") << hr << "1,2,3" << 2 << false << Novac();
    QTest::newRow("prazan") << hr << " " << 2 << false << Novac();
    QTest::newRow("samo zarez") << hr << "," << 2 << false << Novac();
    QTest::newRow("slovo") << hr << "12a" << 2 << false << Novac();
    QTest::newRow("predznak u sredini") << hr << "1-2" << 2 << false << Novac();
    QTest::newRow("engleski") << en << "1,234.5" << 2 << true << N("1234.5");
    // The same trap in the other locale: with the comma skipped, this too would be 125.
    QTest::newRow("engleski zarez za točku") << en << "12,5" << 2 << false << Novac();
}

void TestNovac::izLokalnogTeksta()
{
    QFETCH(QLocale, lokal);
    QFETCH(QString, tekst);
    QFETCH(int, decimala);
    QFETCH(bool, valjan);
    QFETCH(Novac, iznos);
    const auto n = Novac::IzLokalnogTeksta(tekst, decimala, lokal);
    QCOMPARE(n.has_value(), valjan);
    if (valjan)
        QCOMPARE(*n, iznos);
}

void TestNovac::uLokalniTekst_data()
{
    QTest::addColumn<QLocale>("lokal");
    QTest::addColumn<Novac>("iznos");
    QTest::addColumn<int>("decimala");
    QTest::addColumn<QString>("tekst");
    const QLocale hr = Hrvatski;
    // A copy of its own, since setNumberOptions changes the object and the other rows need the
    // groups.
    QLocale hrBezGrupa = Hrvatski;
    hrBezGrupa.setNumberOptions(QLocale::OmitGroupSeparator);
    QTest::newRow("grupe i zarez") << hr << N("1234567.5") << 2 << "1.234.567,50";
    QTest::newRow("bez grupa po lokalu") << hrBezGrupa << N("1234567.5") << 2 << "1234567,50";
    QTest::newRow("pola parno") << hr << N("0.125") << 2 << "0,12";
    QTest::newRow("pola neparno") << hr << N("0.135") << 2 << "0,14";
    QTest::newRow("negativan") << hr << N("-1234.5") << 2 << Minus + "1.234,50";
    // -0.4 hundredths rounds to 0, which is shown without a minus.
    QTest::newRow("bez negativne nule") << hr << N("-0.004") << 2 << "0,00";
    // 1234.5 goes to the even 1234, and the group separator stays though no decimals are shown.
    QTest::newRow("nula decimala") << hr << N("1234.5") << 0 << "1.234";
    QTest::newRow("tri decimale") << hr << N("2.5") << 3 << "2,500";
    QTest::newRow("engleski") << Engleski << N("-1234.5") << 2 << "-1,234.50";
}

void TestNovac::uLokalniTekst()
{
    QFETCH(QLocale, lokal);
    QFETCH(Novac, iznos);
    QFETCH(int, decimala);
    QFETCH(QString, tekst);
    // The locale decides the separators and the sign, the amount alone decides the digits, and
    // halves go to even as in Zaokruži.
    QCOMPARE(iznos.ULokalniTekst(decimala, lokal), tekst);
    // What a list shows reads back as the amount at those decimals.
    QCOMPARE(Novac::IzLokalnogTeksta(tekst, decimala, lokal), std::optional(iznos.Zaokruži(decimala)));
}

// Amounts and locales need no windows, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestNovac)
#include "tst_novac.moc"
