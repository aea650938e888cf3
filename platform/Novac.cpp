/*
 * Does the arithmetic and conversion of amounts held as a 64-bit count of ten-thousandths.
 * Products and quotients are formed in 128 bits, rounded half to even once, and brought back
 * through a range check that yields the out-of-range value. Operations on that value pass it on,
 * or give nullopt where the result is optional. Text is parsed digit by digit without going
 * through double, so decimal amounts stay exact.
 */
#include "Novac.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

__extension__ typedef __int128 Cijeli128;

// The caller keeps n between 0 and 18; 10^19 no longer fits int64_t.
constexpr int64_t Potencija10(int n)
{
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// brojnik / nazivnik rounded half to even (nazivnik != 0).
Cijeli128 PodijeliNaParni(Cijeli128 brojnik, Cijeli128 nazivnik)
{
    Cijeli128 q = brojnik / nazivnik;
    const Cijeli128 r = brojnik % nazivnik;
    if (r == 0)
        return q;
    const Cijeli128 dvaOstatka = r < 0 ? -2 * r : 2 * r;
    const Cijeli128 apsNazivnik = nazivnik < 0 ? -nazivnik : nazivnik;
    // Taken from the operands because q may be 0 and carry no sign: -7/10 gives q = 0 and r = -7,
    // and must round to -1.
    const bool negativan = (brojnik < 0) != (nazivnik < 0);
    // 25/10 leaves a tie with q = 2, which is even and stays 2; 35/10 leaves a tie with q = 3 and
    // goes to 4.
    if (dvaOstatka > apsNazivnik || (dvaOstatka == apsNazivnik && q % 2 != 0))
        q += negativan ? -1 : 1;
    return q;
}

// An exact result back in the type, or the value out of range.
Novac UGranicama(Cijeli128 jedinice)
{
    if (jedinice > Cijeli128(INT64_MAX) || jedinice < Cijeli128(INT64_MIN))
        return Novac::Preljev();
    return Novac::IzJedinica(int64_t(jedinice));
}

struct Raščlanjeno {
    int64_t jedinice = 0;
    bool odbačeneZnamenke = false; // non-zero digits past the 4th decimal (rounded away)
};

// "[+-]digits[.digits]" with "." as the decimal point and at least one digit; decimals past
// the 4th are rounded half to even. nullopt when it is no such number or leaves int64.
std::optional<Raščlanjeno> Raščlani(QStringView t)
{
    qsizetype i = 0;
    bool negativan = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negativan = t[i++] == u'-';
    // The digits are gathered without their sign, so the limit is 2^63, the magnitude of the
    // lowest int64_t and one more than the highest.
    constexpr Cijeli128 granica = Cijeli128(std::numeric_limits<int64_t>::max()) + 1;
    Cijeli128 jedinice = 0;
    bool imaZnamenki = false;
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 0x80; ++i) {
        jedinice = jedinice * 10 + (t[i].unicode() - u'0');
        imaZnamenki = true;
        // Tested at each digit, so a very long number stops here before it can overflow the 128
        // bits.
        if (jedinice * Novac::Faktor > granica)
            return std::nullopt;
    }
    jedinice *= Novac::Faktor;
    int decimala = 0;
    int prvaOdbačena = 0;
    bool ostatakOdbačenih = false;
    if (i < t.size() && t[i] == u'.') {
        for (++i; i < t.size() && t[i].unicode() >= u'0' && t[i].unicode() <= u'9'; ++i, ++decimala) {
            const int z = t[i].unicode() - u'0';
            // The first decimal adds thousands of units, the fourth single units: "1.2345" becomes
            // 12345.
            if (decimala < 4)
                jedinice += z * Potencija10(3 - decimala);
            else if (decimala == 4)
                prvaOdbačena = z;
            else if (z != 0)
                ostatakOdbačenih = true;
            imaZnamenki = true;
        }
    }
    // Anything left over, such as a space, a comma or an exponent, makes the whole text invalid.
    if (!imaZnamenki || i != t.size())
        return std::nullopt;
    Raščlanjeno r;
    r.odbačeneZnamenke = prvaOdbačena != 0 || ostatakOdbačenih;
    // "1.23455" has 12345 units and a tie, so it goes up to 12346; "1.23445" stays at 12344. Any
    // non-zero digit after the 5 breaks the tie upwards.
    if (prvaOdbačena > 5 || (prvaOdbačena == 5 && (ostatakOdbačenih || jedinice % 2 != 0)))
        ++jedinice;
    if (negativan)
        jedinice = -jedinice;
    // 922337203685477.5808 is exactly 2^63 units: it passes the limit above, fails here as a
    // positive number and fits with a minus.
    if (jedinice > std::numeric_limits<int64_t>::max() || jedinice < std::numeric_limits<int64_t>::min())
        return std::nullopt;
    r.jedinice = static_cast<int64_t>(jedinice);
    return r;
}

} // namespace

Novac Novac::IzCijelog(int64_t cijeli)
{
    int64_t jedinice = 0;
    if (__builtin_mul_overflow(cijeli, Faktor, &jedinice))
        return Preljev();
    return IzJedinica(jedinice);
}

Novac Novac::IzDouble(double d)
{
    if (std::isnan(d))
        return {};
    // 2^63 ten-thousandths: the first value outside the range (exact as a double).
    constexpr double granica = 9223372036854775808.0;
    // std::round takes ties away from zero: a product of 2.5 becomes 3 here, but 2 in
    // IzDoubleNaParni.
    const double j = std::round(d * double(Faktor));
    // Infinity fails this test as well. The check must precede the cast, as converting a double
    // outside int64_t is undefined.
    if (!(j < granica && j >= -granica))
        return Preljev();
    return IzJedinica(int64_t(j));
}

std::optional<Novac> Novac::IzDoubleNaParni(double d)
{
    // 2^63 ten-thousandths: the first value outside the range (exact as a double).
    constexpr double granica = 9223372036854775808.0;
    const double j = std::nearbyint(d * double(Faktor)); // the default rounding mode: ties to even
    if (!std::isfinite(j) || j >= granica || j < -granica)
        return std::nullopt;
    return IzJedinica(int64_t(j));
}

Novac Novac::Iz(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return IzDouble(v.toDouble());
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return IzCijelog(v.toLongLong());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        // PostgreSQL's NUMERIC as text; a computed one may carry more than 4 decimals.
        const QString tekst = v.toString().trimmed();
        if (const auto r = Raščlani(tekst))
            return IzJedinica(r->jedinice);
        // Reached by forms such as "1e3", and by numbers too large for the exact parse, which
        // IzDouble then reports as out of range.
        bool ok = false;
        const double d = tekst.toDouble(&ok);
        return ok ? IzDouble(d) : Novac();
    }
    default:
        return v.canConvert<double>() ? IzDouble(v.toDouble()) : Novac();
    }
}

std::optional<Novac> Novac::IzTeksta(const QString &tekst)
{
    // Trailing zeros past the 4th decimal ("1.230000") change nothing and are accepted.
    const auto r = Raščlani(tekst);
    // Stricter than Iz: "1.23456" is refused here, whereas Iz would round it.
    if (!r || r->odbačeneZnamenke)
        return std::nullopt;
    return IzJedinica(r->jedinice);
}

double Novac::UDouble() const
{
    return IzvanRaspona() ? std::numeric_limits<double>::quiet_NaN() : double(m_v) / Faktor;
}

QVariant Novac::UVarijantu() const
{
    return QVariant(UDouble());
}

QString Novac::TekstIzvanRaspona()
{
    return QStringLiteral("izvan dopuštenog raspona");
}

QString Novac::UTekst(int decimala) const
{
    if (IzvanRaspona())
        return TekstIzvanRaspona();
    decimala = std::max(decimala, 0);
    const int zadržano = std::min(decimala, 4);
    // Rounded before the digits are cut: 1.2345 with two decimals becomes 12300 units and prints
    // "1.23". Past four decimals zeros are appended.
    const int64_t v = Zaokruži(zadržano).m_v;
    // Negated as unsigned, since the lowest int64_t has no positive counterpart.
    const uint64_t aps = v < 0 ? 0 - uint64_t(v) : uint64_t(v);
    QString tekst = QString::number(aps / Faktor);
    // The sign comes from the rounded amount, so -0.004 with two decimals prints "0.00".
    if (v < 0)
        tekst.prepend(u'-');
    if (decimala > 0) {
        // Padding keeps leading zeros: 1.05 leaves 500, which becomes "0500" and then "05".
        const QString razlomak = QString::number(aps % Faktor).rightJustified(4, u'0');
        tekst += u'.' + razlomak.left(zadržano) + QString(decimala - zadržano, u'0');
    }
    return tekst;
}

Novac Novac::Zaokruži(int decimala) const
{
    if (decimala >= 4 || IzvanRaspona())
        return *this;
    // Zero or negative decimala rounds to whole numbers, with a step of 10000 units.
    const Cijeli128 korak = Potencija10(4 - std::max(decimala, 0));
    // Rounding the largest amounts up may leave the range.
    return UGranicama(PodijeliNaParni(m_v, korak) * korak);
}

Novac Novac::operator*(Novac o) const
{
    if (IzvanRaspona() || o.IzvanRaspona())
        return Preljev();
    // Both factors carry the scale, so one is divided out: 1.5 * 2.25 is 15000 * 22500 / 10000 =
    // 33750, or 3.375.
    return UGranicama(PodijeliNaParni(Cijeli128(m_v) * o.m_v, Faktor));
}

std::optional<Novac> Novac::PutaKroz(Novac množitelj, Novac djelitelj) const
{
    if (djelitelj.m_v == 0 || IzvanRaspona() || množitelj.IzvanRaspona() || djelitelj.IzvanRaspona())
        return std::nullopt;
    // Rounds once, after the division. For 0.0001 * 0.5 / 0.5 this gives 1 * 5000 / 5000 = 1 unit,
    // while operator* would already have rounded the product to 0.
    const Novac r = UGranicama(PodijeliNaParni(Cijeli128(m_v) * množitelj.m_v, djelitelj.m_v));
    return r.IzvanRaspona() ? std::nullopt : std::optional(r);
}

std::optional<Novac> Novac::Podijeli(Novac djelitelj) const
{
    // Faktor units are the amount 1, so this is a plain division that shares PutaKroz's zero and
    // range checks.
    return PutaKroz(IzJedinica(Faktor), djelitelj);
}
