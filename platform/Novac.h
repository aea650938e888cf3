#pragma once
// Money (and quantities with 4 decimals): a fixed-point value counted in ten-thousandths in a
// 64-bit integer. All money arithmetic runs here; amounts written into headers, books and the
// ledger are rounded to 2 decimals, half to even. Numbers read from SQLite (doubles) are
// snapped to the nearest ten-thousandth on every read.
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
    static Novac IzCijelog(int64_t cijeli) { return IzJedinica(cijeli * Faktor); }
    // A double snapped to the nearest ten-thousandth (half away from zero at the 5th decimal).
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
    double UDouble() const;
    // For binding into SQL.
    QVariant UVarijantu() const;
    // Fixed text with "." and the given decimals (rounded half to even), e.g. "1234.50".
    QString UTekst(int decimala = 4) const;
    // Text for the user in the locale with the given decimals, rounded half to even; the whole
    // part grouped unless the locale's number options omit it ("1.234,50" in Croatian).
    QString ULokalniTekst(int decimala = 2, const QLocale &lokal = QLocale()) const;

    // Rounded to the given decimals (0..4), half to even.
    Novac Zaokruži(int decimala = 2) const;

    Novac operator+(Novac o) const { return IzJedinica(m_v + o.m_v); }
    Novac operator-(Novac o) const { return IzJedinica(m_v - o.m_v); }
    Novac operator-() const { return IzJedinica(-m_v); }
    Novac &operator+=(Novac o) { m_v += o.m_v; return *this; }
    Novac &operator-=(Novac o) { m_v -= o.m_v; return *this; }
    // Product of two 4-decimal values, rounded half to even back to 4 decimals.
    Novac operator*(Novac o) const;
    Novac operator*(int64_t k) const { return IzJedinica(m_v * k); }
    // Quotient rounded half to even to 4 decimals; dividing by zero gives nullopt.
    std::optional<Novac> Podijeli(Novac djelitelj) const;
    // This × množitelj ÷ djelitelj worked out exactly and rounded once, half to even, to 4
    // decimals; nullopt when dividing by zero or when the result lies outside the type.
    std::optional<Novac> PutaKroz(Novac množitelj, Novac djelitelj) const;

    auto operator<=>(const Novac &) const = default;
    bool JeNula() const { return m_v == 0; }

private:
    int64_t m_v = 0;
};
