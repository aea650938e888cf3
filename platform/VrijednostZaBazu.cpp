#include "VrijednostZaBazu.h"

namespace VrijednostZaBazu {

QString Vrijeme(const QDateTime &t)
{
    const QDateTime lokalno = t.toLocalTime();
    return lokalno.toString(lokalno.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                                  : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QVariant ZaVezanje(const QVariant &v)
{
    if (v.isNull())
        return v;
    if (v.typeId() == QMetaType::Bool)
        return QVariant(v.toBool() ? 1 : 0);
    if (v.typeId() == QMetaType::QDateTime)
        return Vrijeme(v.toDateTime());
    return v;
}

} // namespace VrijednostZaBazu
