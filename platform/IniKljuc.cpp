#include "IniKljuc.h"

#include <QRegularExpression>
#include <QStringList>

namespace IniKljuč {

namespace {

QStringList Razine(const QString &putanja)
{
    static const QRegularExpression razdjelnik(QStringLiteral("[/\\\\]"));
    return putanja.split(razdjelnik, Qt::SkipEmptyParts);
}

QString Pronađi(const QStringList &postojeća, const QString &ime)
{
    for (const QString &p : postojeća)
        if (JednakaImena(p, ime))
            return p;
    return QString();
}

// Walks the levels from the root; s is left at the root group again.
Ključ Razriješi(QSettings &s, const QStringList &grupe, const QString *ime)
{
    Ključ k;
    k.postoji = true;
    QStringList put;
    int otvoreno = 0;
    for (const QString &razina : grupe) {
        QString nađeno;
        if (k.postoji)
            nađeno = Pronađi(s.childGroups(), razina);
        if (nađeno.isEmpty()) {
            k.postoji = false;
            put << razina;
        } else {
            put << nađeno;
            s.beginGroup(nađeno);
            ++otvoreno;
        }
    }
    if (ime) {
        QString nađeno;
        if (k.postoji)
            nađeno = Pronađi(s.childKeys(), *ime);
        k.postoji = !nađeno.isEmpty();
        put << (k.postoji ? nađeno : *ime);
    }
    while (otvoreno-- > 0)
        s.endGroup();
    k.putanja = put.join(u'/');
    return k;
}

} // namespace

bool JednakaImena(const QString &a, const QString &b)
{
    return a.toCaseFolded() == b.toCaseFolded();
}

Ključ NađiGrupu(QSettings &s, const QString &grupa)
{
    return Razriješi(s, Razine(grupa), nullptr);
}

Ključ Nađi(QSettings &s, const QString &grupa, const QString &ime)
{
    const QStringList imena = Razine(ime);
    if (imena.isEmpty())
        return {};
    QStringList razine = Razine(grupa) + imena;
    // The usual case: the caller spells it as stored.
    const QString točno = razine.join(u'/');
    if (s.contains(točno))
        return {točno, true};
    const QString list = razine.takeLast();
    return Razriješi(s, razine, &list);
}

QString UTekst(const QVariant &v)
{
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

} // namespace IniKljuč
