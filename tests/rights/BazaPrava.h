#pragma once
// Small look-ups of the rights tests on the test's own database.
#include "RadSaBazom.h"

#include <QStringList>
#include <QtTest>

namespace BazaPrava {

inline void Izvrši(const QString &conn, const QString &sql, const QVariantList &par = {})
{
    cRadSaBazom b;
    if (!b.IzvršiSQL(conn, sql, par))
        QFAIL(qPrintable(sql + QStringLiteral(": ") + b.OpisGreške()));
}

// The first column of the first row (-1 when the query fails, null when there is no row).
inline QVariant Vrijednost(const QString &conn, const QString &sql, const QVariantList &par = {})
{
    cRadSaBazom b;
    Recordset rs;
    if (!b.OtvoriRecordset(conn, sql, rs, -1, 0, par))
        return -1;
    return rs.RecordCount() ? rs.Polje(0) : QVariant();
}

inline long Broj(const QString &conn, const QString &sql, const QVariantList &par = {})
{
    return Vrijednost(conn, sql, par).toLongLong();
}

// "PRAVO=DOZVOLJENO" of the rows of one operator and area, sorted; NULL shows as "null".
inline QStringList Redovi(const QString &conn, const QString &operater, const QString &program)
{
    cRadSaBazom b;
    Recordset rs;
    if (!b.OtvoriRecordset(conn, QStringLiteral("SELECT PRAVO, DOZVOLJENO FROM PRAVA WHERE OPERATER = ? AND PROGRAM = ?"), rs,
                           -1, 0, {operater, program}))
        return {QStringLiteral("greška: ") + b.OpisGreške()};
    QStringList r;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        r.append(rs.Polje(0).toString() + QLatin1Char('=')
                 + (rs.Polje(1).isNull() ? QStringLiteral("null") : rs.Polje(1).toString()));
    r.sort();
    return r;
}

} // namespace BazaPrava
