#include "Windows1250.h"

#include <QHash>
#include <array>

namespace Windows1250 {

namespace {

constexpr char16_t Nema = 0xFFFD; // a byte with no character in the code page

// Bytes 0x80..0xFF of the Central European Windows code page; 0x00..0x7F are ASCII.
constexpr std::array<char16_t, 128> GornjaPolovica = {
    // 0x80
    0x20AC, Nema,   0x201A, Nema,   0x201E, 0x2026, 0x2020, 0x2021,
    Nema,   0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    // 0x90
    Nema,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    Nema,   0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    // 0xA0
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    // 0xB0
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    // 0xC0
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    // 0xD0
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    // 0xE0
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    // 0xF0
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr char Upitnik = '?';

const QHash<char16_t, unsigned char> &Obrnuta()
{
    static const QHash<char16_t, unsigned char> tablica = [] {
        QHash<char16_t, unsigned char> t;
        for (int i = 0; i < 128; ++i)
            if (GornjaPolovica[i] != Nema)
                t.insert(GornjaPolovica[i], static_cast<unsigned char>(0x80 + i));
        return t;
    }();
    return tablica;
}

} // namespace

unsigned char Kod(QChar znak)
{
    const char16_t u = znak.unicode();
    if (u < 0x80)
        return static_cast<unsigned char>(u);
    return Obrnuta().value(u, Upitnik);
}

QByteArray Kodiraj(const QString &tekst)
{
    QByteArray rez;
    rez.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst.at(i);
        // A character outside the basic plane is one character: one '?', not two.
        if (z.isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate())
            ++i;
        rez.append(static_cast<char>(Kod(z)));
    }
    return rez;
}

QString Dekodiraj(const QByteArray &bajtovi)
{
    QString rez(bajtovi.size(), Qt::Uninitialized);
    QChar *z = rez.data();
    for (const char b : bajtovi) {
        const auto u = static_cast<unsigned char>(b);
        *z++ = QChar(u < 0x80 ? char16_t(u) : GornjaPolovica[u - 0x80]);
    }
    return rez;
}

} // namespace Windows1250
