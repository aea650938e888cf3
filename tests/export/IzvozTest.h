#pragma once
// What the export tests share: a recordset opened from a test database, and one whose second
// amount left the range.
#include "Novac.h"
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

// Fields Naziv and Iznos; the second record's amount is out of range.
inline Recordset IznosIzvanRaspona()
{
    Recordset rs;
    rs.Otvori({QStringLiteral("Naziv"), QStringLiteral("Iznos")});
    for (const Novac &n : {Novac::IzCijelog(5), Novac::Preljev()}) {
        rs.AddNew();
        if (!rs.PostaviPolje(QStringLiteral("Naziv"), QStringLiteral("a")) || !rs.PostaviPolje(QStringLiteral("Iznos"), QVariant::fromValue(n)))
            qWarning() << "the record could not be made";
    }
    return rs;
}

// What the export says when it refuses that recordset.
inline QString OdbijenIznosIzvanRaspona()
{
    return QStringLiteral("Iznos polja Iznos u zapisu 2 je izvan dopuštenog raspona. Podaci nisu prebačeni.");
}
