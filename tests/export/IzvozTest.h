#pragma once
// What the export tests share: a recordset opened from a test database.
#include "RadSaBazom.h"

#include <QDebug>

inline Recordset OtvoriRecordset(const QString &conn, const QString &sql)
{
    Recordset rs;
    cRadSaBazom baza;
    if (!baza.OtvoriRecordset(conn, sql, rs))
        qWarning() << baza.OpisGreške();
    return rs;
}
