#pragma once
// A connection of the login to the server itself (its "postgres" database), for the statements
// that work on databases rather than in one: create, list, alter.
#include "BrojacNaredbi.h"
#include "PogonPostgreSQL.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

class VezaSaServerom {
public:
    VezaSaServerom(const PogonPostgreSQL &pogon, ParametriVeze p)
        : m_ime(QStringLiteral("orvedal-server-%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')))
    {
        p.baza = QStringLiteral("postgres");
        m_otvorena = pogon.Otvori(p, m_ime, 5, m_db, m_greška);
    }
    ~VezaSaServerom()
    {
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_ime);
    }
    bool Otvorena() const { return m_otvorena; }
    QString Razlog() const { return m_greška; }
    QSqlQuery Upit(const QString &sql, const QVariantList &parametri = {})
    {
        QSqlQuery q(m_db);
        if (parametri.isEmpty()) {
            BrojacNaredbi::Izvrši(q, sql); // CREATE and DROP DATABASE can't be prepared
            return q;
        }
        BrojacNaredbi::Pripremi(q, sql);
        for (const QVariant &v : parametri)
            q.addBindValue(v);
        BrojacNaredbi::Izvrši(q);
        return q;
    }

private:
    QString m_ime;
    QSqlDatabase m_db;
    QString m_greška;
    bool m_otvorena = false;
};
