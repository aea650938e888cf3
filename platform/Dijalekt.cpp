/*
 * Builds SQL fragments as text; values stay as placeholders, except in Literal, which quotes them
 * into the text.
 */
#include "Dijalekt.h"

QString Dijalekt::Prvih(int n)
{
    return QStringLiteral(" LIMIT %1").arg(n);
}

QString Dijalekt::JednakBezVelikihSlova(const QString &stupac)
{
    return QStringLiteral("lower(%1) = lower(?)").arg(stupac);
}

QString Dijalekt::SadržiBezVelikihSlova(const QString &stupac)
{
    return QStringLiteral("lower(%1) LIKE lower(?) ESCAPE '!'").arg(stupac);
}

static QString Izbjegni(const QString &tekst)
{
    // The exclamation mark is doubled first; done later, it would also double the marks added
    // before % and _. "50%_!" becomes "50!%!_!!".
    QString s = tekst;
    s.replace('!', QStringLiteral("!!"));
    s.replace('%', QStringLiteral("!%"));
    s.replace('_', QStringLiteral("!_"));
    return s;
}

QString Dijalekt::UzorakSadrži(const QString &tekst)
{
    return '%' + Izbjegni(tekst) + '%';
}

QString Dijalekt::UzorakPočinje(const QString &tekst)
{
    return Izbjegni(tekst) + '%';
}

// Parameters are appended in the order of their placeholders, the pattern last, as in "a = ? AND
// lower(b) LIKE lower(?)". The pattern has no leading %, so the shared LIKE condition matches only
// beginnings.
QString Dijalekt::PočinjeBezVelikihSlova(const Jednakosti &jednako, const QString &stupac, const QString &tekst,
                                        QVariantList &parametri) const
{
    QString uvjet;
    for (const auto &[s, v] : jednako) {
        uvjet += s + QStringLiteral(" = ? AND ");
        parametri.append(v);
    }
    parametri.append(UzorakPočinje(tekst));
    return uvjet + SadržiBezVelikihSlova(stupac);
}

QString Dijalekt::Spoji(const QString &a, const QString &b)
{
    return a + QStringLiteral(" || ") + b;
}

QString Dijalekt::VremenskaOznaka() const
{
    return QStringLiteral("TIMESTAMP");
}

QString Dijalekt::Identifikator(const QString &ime) const
{
    // Inner quotes are doubled: a"b becomes "a""b".
    QString s = ime;
    s.replace('"', QStringLiteral("\"\""));
    return '"' + s + '"';
}

QString Dijalekt::Literal(const QString &tekst)
{
    QString s = tekst;
    s.replace('\'', QStringLiteral("''"));
    return '\'' + s + '\'';
}
