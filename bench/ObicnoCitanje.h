#pragma once
// The plain side of the benches: a query run with QSqlQuery alone, every value of every row
// read into memory, as the figure a list is measured against.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <vector>

inline std::vector<QVariantList> PročitajObično(QSqlDatabase db, const QString &sql, const QVariantList &parametri)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &p : parametri)
        q.addBindValue(p);
    q.exec();
    const int n = q.record().count();
    std::vector<QVariantList> redovi;
    while (q.next()) {
        QVariantList red;
        red.reserve(n);
        for (int i = 0; i < n; ++i)
            red.append(q.value(i));
        redovi.push_back(std::move(red));
    }
    return redovi;
}
