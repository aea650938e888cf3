#include "export/VrijednostiIzvoza.h"

#include "Novac.h"

#include <algorithm>
#include <iterator>

namespace VrijednostiIzvoza {

namespace {

bool Znamenke(const QString &s, int od, int koliko)
{
    for (int i = od; i < od + koliko; ++i)
        if (!s[i].isDigit())
            return false;
    return true;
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

QDateTime DatumIzTeksta(const QString &s)
{
    const qsizetype n = s.size();
    if (n != 10 && n != 19 && n != 23)
        return {};
    if (!Znamenke(s, 0, 4) || s[4] != u'-' || !Znamenke(s, 5, 2) || s[7] != u'-' || !Znamenke(s, 8, 2))
        return {};
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (n == 10)
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    if (s[10] != u' ')
        return {};
    const QTime t = QTime::fromString(s.mid(11), n == 19 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm:ss.zzz"));
    return d.isValid() && t.isValid() ? QDateTime(d, t) : QDateTime();
}

bool JeDatum(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

QDateTime Datum(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QDateTime:
        return v.toDateTime();
    default:
        return DatumIzTeksta(v.toString());
    }
}

std::vector<bool> StupciDatumaUTekstu(Recordset &rs)
{
    const size_t polja = size_t(std::max(0, rs.BrojPolja()));
    std::vector<bool> moguće(polja, true), viđeno(polja, false);
    size_t preostalo = polja;
    for (rs.MoveFirst(); !rs.Eof() && preostalo > 0; rs.MoveNext()) {
        for (size_t k = 0; k < polja; ++k) {
            if (!moguće[k])
                continue;
            const QVariant v = rs.Polje(int(k));
            if (v.isNull())
                continue;
            if (v.typeId() == QMetaType::QString && DatumIzTeksta(v.toString()).isValid()) {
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

} // namespace VrijednostiIzvoza
