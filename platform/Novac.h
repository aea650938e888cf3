#pragma once
// Money (and quantities with 4 decimals): a fixed-point value counted in ten-thousandths in a
// 64-bit integer. All money arithmetic runs here; amounts written into headers, books and the
// ledger are rounded to 2 decimals, half to even. Numbers read from SQLite (doubles) are
// snapped to the nearest ten-thousandth on every read.
//
// A result that leaves the range (about ±922 337 203 685 477.5807) is never wrapped round: it
// becomes the value "out of range", which every further sum, difference, product and rounding
// keeps (and whose UDouble is NaN, so a computation in doubles keeps it too). Whoever writes
// or books a computed amount asks IzvanRaspona() first and reports the failure.
#include <QLocale>
#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>

class Novac {
public:
    static constexpr int64_t Faktor = 10000;

    constexpr Novac() = default;
    static constexpr Novac IzJedinica(int64_t desetTisućinke) { Novac n; n.m_v = desetTisućinke; return n; }
    // The value of a result outside the range.
    static constexpr Novac Preljev() { Novac n; n.m_preljev = true; return n; }
    static Novac IzCijelog(int64_t cijeli);
    // A double snapped to the nearest ten-thousandth (half away from zero at the 5th decimal);
    // NaN gives 0, a number outside the range gives the value out of range.
    static Novac IzDouble(double d);
    // A result of a computation done in doubles: rounded to the nearest ten-thousandth, ties to
    // even; nullopt when it is no finite number or lies outside the range of the type.
    static std::optional<Novac> IzDoubleNaParni(double d);
    // A database or recordset value: NULL or empty = 0; numbers snapped; text parsed with ".".
    static Novac Iz(const QVariant &v);
    // Text with "." as decimal point ("-12.3456", "12", ".5"); nullopt when it is no number or
    // has more than 4 decimals.
    static std::optional<Novac> IzTeksta(const QString &tekst);
    // Text as the user types it in the locale ("-1.234,567" in Croatian): its decimal point,
    // its group separator between groups of three in the whole part, its signs; blanks around
    // are ignored. Decimals past the given ones (0..4) are rounded half to even. nullopt when
    // it is no number.
    static std::optional<Novac> IzLokalnogTeksta(const QString &tekst, int decimala = 4, const QLocale &lokal = QLocale());

    int64_t Jedinice() const { return m_v; }
    // A result left the range somewhere on the way to this value.
    bool IzvanRaspona() const { return m_preljev; }
    // NaN for the value out of range.
    double UDouble() const;
    // For binding into SQL.
    QVariant UVarijantu() const;
    // Fixed text with "." and the given decimals (rounded half to even), e.g. "1234.50".
    // The value out of range is never shown as a number: both texts are TekstIzvanRaspona().
    QString UTekst(int decimala = 4) const;
    // Text for the user in the locale with the given decimals, rounded half to even; the whole
    // part grouped unless the locale's number options omit it ("1.234,50" in Croatian).
    QString ULokalniTekst(int decimala = 2, const QLocale &lokal = QLocale()) const;
    static QString TekstIzvanRaspona();

    // Rounded to the given decimals (0..4), half to even.
    Novac Zaokruži(int decimala = 2) const;

    // Out of range when a term is or when the exact result lies outside the range.
    Novac operator+(Novac o) const
    {
        int64_t r = 0;
        return m_preljev || o.m_preljev || __builtin_add_overflow(m_v, o.m_v, &r) ? Preljev() : IzJedinica(r);
    }
    Novac operator-(Novac o) const
    {
        int64_t r = 0;
        return m_preljev || o.m_preljev || __builtin_sub_overflow(m_v, o.m_v, &r) ? Preljev() : IzJedinica(r);
    }
    Novac operator-() const { return Novac() - *this; }
    Novac &operator+=(Novac o) { return *this = *this + o; }
    Novac &operator-=(Novac o) { return *this = *this - o; }
    // Product of two 4-decimal values, rounded half to even back to 4 decimals.
    Novac operator*(Novac o) const;
    Novac operator*(int64_t k) const
    {
        int64_t r = 0;
        return m_preljev || __builtin_mul_overflow(m_v, k, &r) ? Preljev() : IzJedinica(r);
    }
    // Quotient rounded half to even to 4 decimals; nullopt when dividing by zero or when a
    // term or the result lies outside the range.
    std::optional<Novac> Podijeli(Novac djelitelj) const;
    // This × množitelj ÷ djelitelj worked out exactly and rounded once, half to even, to 4
    // decimals; nullopt when dividing by zero or when a term or the result lies outside the type.
    std::optional<Novac> PutaKroz(Novac množitelj, Novac djelitelj) const;

    auto operator<=>(const Novac &) const = default;
    bool JeNula() const { return m_v == 0 && !m_preljev; }

private:
    int64_t m_v = 0;
    bool m_preljev = false;
};
