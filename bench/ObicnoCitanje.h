#pragma once
// The plain side of the benches: a query run with QSqlQuery alone, every value of every row
// read into memory, as the figure a list is measured against.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <cstdio>
#include <cstdlib>
#include <vector>

// A statement of a bench's set-up that must succeed: a failure ends the bench with its error.
inline void Izvrši(QSqlQuery &q, const QString &sql)
{
    if (!q.exec(sql)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
        std::exit(1);
    }
}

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
