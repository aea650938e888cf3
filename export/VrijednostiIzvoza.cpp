#include "export/VrijednostiIzvoza.h"

#include "Novac.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace VrijednostiIzvoza {

namespace {

// The value of koliko decimal digits from od; -1 when one of them is no digit.
int Znamenke(QStringView s, qsizetype od, int koliko)
{
    int v = 0;
    for (qsizetype i = od; i < od + koliko; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// Significant digits of the shortest text that reads back as d.
int NajkraćeZnamenki(double d)
{
    char t[NajvišeZnakovaBroja];
    const auto [kraj, greška] = std::to_chars(t, t + sizeof t, d, std::chars_format::scientific);
    int n = 0;
    for (const char *c = t; c < kraj && *c != 'e'; ++c)
        n += *c >= '0' && *c <= '9';
    return greška == std::errc() ? n : 99;
}

} // namespace

bool JeBroj(const QVariant &v)
{
    static constexpr int brojevi[] = {QMetaType::Int,  QMetaType::UInt,  QMetaType::LongLong, QMetaType::ULongLong,
                                      QMetaType::Long, QMetaType::ULong, QMetaType::Short,    QMetaType::UShort,
                                      QMetaType::Double, QMetaType::Float};
    return std::find(std::begin(brojevi), std::end(brojevi), v.typeId()) != std::end(brojevi)
        || v.metaType() == QMetaType::fromType<Novac>();
}

double Broj(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<Novac>())
        return v.value<Novac>().UDouble();
    return v.toDouble();
}

bool IzvanRaspona(const QVariant &v)
{
    return v.metaType() == QMetaType::fromType<Novac>() && v.value<Novac>().IzvanRaspona();
}

Greška GreškaIzvanRaspona(const QString &polje, qsizetype zapis)
{
    return Greška::Ostalo(QStringLiteral("Iznos polja %1 u zapisu %2 je %3. Podaci nisu prebačeni.")
                              .arg(polje)
                              .arg(zapis)
                              .arg(Novac::TekstIzvanRaspona()));
}

int TekstBroja(double d, char (&znakovi)[NajvišeZnakovaBroja])
{
    // A number of 15 significant digits or fewer rounds to itself, never on a tie, so the
    // library's rounding (half to even) cannot differ from Qt's (half away from zero) there.
    if (d == 0) { // either sign
        znakovi[0] = '0';
        return 1;
    }
    if (std::isfinite(d) && NajkraćeZnamenki(d) <= 15) {
        const auto [kraj, greška] = std::to_chars(znakovi, znakovi + sizeof znakovi, d, std::chars_format::general, 15);
        if (greška == std::errc())
            return int(kraj - znakovi);
    }
    const QByteArray t = QString::number(d, 'g', 15).toLatin1();
    const int n = int(std::min<qsizetype>(t.size(), sizeof znakovi));
    std::copy_n(t.constData(), n, znakovi);
    return n;
}

int ZnakovaBroja(double d)
{
    if (std::abs(d) < 1e15 && d == std::trunc(d)) { // all its digits, no point, no exponent
        int n = 1;
        for (qint64 a = qint64(std::abs(d)); a >= 10; a /= 10)
            ++n;
        return n + (d < 0 ? 1 : 0);
    }
    char znakovi[NajvišeZnakovaBroja];
    return TekstBroja(d, znakovi);
}

DatumIVrijeme DatumIzTeksta(QStringView s)
{
    const qsizetype n = s.size();
    if (n != 10 && n != 19 && n != 23)
        return {};
    const int g = Znamenke(s, 0, 4), m = Znamenke(s, 5, 2), d = Znamenke(s, 8, 2);
    if (g < 1 || s[4] != u'-' || m < 0 || s[7] != u'-' || d < 0 || !QDate::isValid(g, m, d))
        return {};
    if (n == 10)
        return {QDate(g, m, d), QTime(0, 0)};
    const int h = Znamenke(s, 11, 2), min = Znamenke(s, 14, 2), sek = Znamenke(s, 17, 2);
    const int ms = n == 23 ? Znamenke(s, 20, 3) : 0;
    if (s[10] != u' ' || s[13] != u':' || s[16] != u':' || (n == 23 && s[19] != u'.') || h < 0 || min < 0 || sek < 0 || ms < 0
        || !QTime::isValid(h, min, sek, ms))
        return {};
    return {QDate(g, m, d), QTime(h, min, sek, ms)};
}

bool JeDatum(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

DatumIVrijeme Datum(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return {v.toDate(), QTime(0, 0)};
    case QMetaType::QDateTime: {
        const QDateTime t = v.toDateTime();
        return t.isValid() ? DatumIVrijeme{t.date(), t.time()} : DatumIVrijeme{};
    }
    default:
        return DatumIzTeksta(v.toString());
    }
}

std::vector<bool> StupciDatumaUTekstu(const Recordset &rs)
{
    const size_t polja = size_t(std::max(0, rs.BrojPolja()));
    std::vector<bool> moguće(polja, true), viđeno(polja, false);
    size_t preostalo = polja;
    for (qsizetype r = 0; r < rs.BrojDržanihRedova() && preostalo > 0; ++r) {
        const QList<QVariant> *red = rs.VrijednostiReda(r);
        if (!red)
            continue;
        for (size_t k = 0; k < polja && k < size_t(red->size()); ++k) {
            if (!moguće[k])
                continue;
            const QVariant &v = (*red)[qsizetype(k)];
            if (v.isNull())
                continue;
            if (v.typeId() == QMetaType::QString && DatumIzTeksta(v.toString()).Valjan()) {
                viđeno[k] = true;
            } else {
                moguće[k] = false;
                --preostalo;
            }
        }
    }
    for (size_t k = 0; k < polja; ++k)
        moguće[k] = moguće[k] && viđeno[k];
    return moguće;
}

std::vector<bool> StupciZastavica(const Recordset &rs)
{
    std::vector<bool> zastavice(size_t(std::max(0, rs.BrojPolja())));
    for (size_t k = 0; k < zastavice.size(); ++k)
        zastavice[k] = rs.Vrsta(int(k)) == Recordset::VrstaPolja::Bool;
    return zastavice;
}

} // namespace VrijednostiIzvoza
