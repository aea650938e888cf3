#pragma once
// Rows of the rights tests' database as text, for one comparison. Statements and single
// values go through TestBaza.
#include "RadSaBazom.h"

#include <QStringList>

namespace BazaPrava {

// Every row of the query as its columns joined by `spojnica`, sorted; a NULL shows as `zaNull`.
// When the query fails, the only line is "greška: " and the error.
inline QStringList RedoviUpita(const QString &conn, const QString &sql, const QVariantList &parametri = {},
                               QChar spojnica = u'|', const QString &zaNull = QString())
{
    cRadSaBazom b;
    Recordset rs;
    if (!b.OtvoriRecordset(conn, sql, rs, -1, 0, parametri))
        return {QStringLiteral("greška: ") + b.OpisGreške()};
    QStringList r;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList stupci;
        for (int i = 0; i < rs.BrojPolja(); ++i)
            stupci.append(rs.Polje(i).isNull() ? zaNull : rs.Polje(i).toString());
        r.append(stupci.join(spojnica));
    }
    r.sort();
    return r;
}

// "PRAVO=DOZVOLJENO" of the rows of one operator and area, sorted; NULL shows as "null".
inline QStringList Redovi(const QString &conn, const QString &operater, const QString &program)
{
    return RedoviUpita(conn, QStringLiteral("SELECT PRAVO, DOZVOLJENO FROM PRAVA WHERE OPERATER = ? AND PROGRAM = ?"),
                       {operater, program}, u'=', QStringLiteral("null"));
}

} // namespace BazaPrava
