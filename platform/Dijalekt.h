#pragma once
// What differs between the two engines, in one place. Every SQL text of the program is written
// once; where SQLite and PostgreSQL disagree, the text comes from here.
#include "ParametriVeze.h"

#include <QSqlDatabase>
#include <QString>

class Dijalekt {
public:
    explicit Dijalekt(Pogon pogon) : m_pogon(pogon) {}
    static Dijalekt Za(const QSqlDatabase &db);

    Pogon pogon() const { return m_pogon; }
    bool jeSQLite() const { return m_pogon == Pogon::SQLite; }

    // The statement that opens a write transaction (SQLite takes the write lock at once).
    QString PočetakTransakcije() const;
    // Current local date and time / date in SQL (prefer binding Sat::Sada() where a test must fix it).
    QString SadaSQL() const;
    QString DanasSQL() const;
    // " LIMIT n" (both engines take it; TOP n of the old texts becomes this).
    static QString Prvih(int n);
    // Calendar year of a date column, as an integer.
    QString Godina(const QString &stupac) const;
    // NULL-safe equality of a column and a bound parameter.
    QString JednakoIliNull(const QString &stupac) const;
    // Text matched without regard to case, Croatian letters included: "lower(col) = lower(?)".
    static QString JednakBezVelikihSlova(const QString &stupac);
    // "col contains/starts with the typed text" without regard to case; bind the value of
    // Uzorak*() for the single placeholder.
    static QString SadržiBezVelikihSlova(const QString &stupac);
    static QString UzorakSadrži(const QString &tekst);
    static QString UzorakPočinje(const QString &tekst);
    // Croatian sort order for ORDER BY.
    QString HrvatskiRedoslijed(const QString &stupac) const;
    // String concatenation.
    static QString Spoji(const QString &a, const QString &b);

    // DDL pieces
    QString IdentitetKolona() const;   // an integer key the database assigns, never reused
    QString Bajtovi() const;           // binary column
    QString VremenskaOznaka() const;   // date and time column

    // An identifier quoted for the engine (database names in administration statements).
    QString Identifikator(const QString &ime) const;
    // A text literal for the rare statements that take no parameters (ALTER ROLE …).
    static QString Literal(const QString &tekst);

private:
    Pogon m_pogon;
};
