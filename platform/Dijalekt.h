#pragma once
// The SQL text that differs between the two engines. Every SQL text of the program is written
// once; where SQLite and PostgreSQL disagree, the piece comes from here. Each engine (PogonBaze)
// is its own dialect; the pieces alike on both are static.
#include <QString>
#include <QList>
#include <QPair>
#include <QVariantList>

class Dijalekt {
public:
    virtual ~Dijalekt() = default;
    Dijalekt(const Dijalekt &) = delete;
    Dijalekt &operator=(const Dijalekt &) = delete;

    // The statement that opens a write transaction (SQLite takes the write lock at once).
    virtual QString PočetakTransakcije() const = 0;
    // Appended to a SELECT inside a write transaction: its rows stay locked until the end (""
    // where the transaction's start has locked the whole database already).
    virtual QString ZaključajRedove() const = 0;
    // Current local date and time / date in SQL (prefer binding Sat::Sada() where a test must fix it).
    virtual QString SadaSQL() const = 0;
    virtual QString DanasSQL() const = 0;
    // " LIMIT n" (both engines take it; TOP n of the old texts becomes this).
    static QString Prvih(int n);
    // Calendar year of a date column, as an integer.
    virtual QString Godina(const QString &stupac) const = 0;
    // A statement that, run first in a write transaction, holds off every other writer of the
    // table until the transaction ends ("" where the transaction's start already does).
    virtual QString ZaključajZaPisanje(const QString &tablica) const = 0;
    // NULL-safe equality of a column and a bound parameter.
    virtual QString JednakoIliNull(const QString &stupac) const = 0;
    // Text matched without regard to case, Croatian letters included: "lower(col) = lower(?)".
    static QString JednakBezVelikihSlova(const QString &stupac);
    // "col contains/starts with the typed text" without regard to case; bind the value of
    // Uzorak*() for the single placeholder.
    static QString SadržiBezVelikihSlova(const QString &stupac);
    static QString UzorakSadrži(const QString &tekst);
    static QString UzorakPočinje(const QString &tekst);
    // "col begins with the typed text" without regard to case, in the rows whose columns jednako
    // hold the values given: the matches of those equalities and SadržiBezVelikihSlova with
    // UzorakPočinje, written so that an index on the equal columns and then col serves it (a
    // plain one on SQLite; on PostgreSQL one on lower(col) text_pattern_ops). Its values are
    // appended to parametri, in order.
    using Jednakosti = QList<QPair<QString, QVariant>>;
    virtual QString PočinjeBezVelikihSlova(const Jednakosti &jednako, const QString &stupac, const QString &tekst,
                                           QVariantList &parametri) const;
    // Croatian sort order for ORDER BY.
    virtual QString HrvatskiRedoslijed(const QString &stupac) const = 0;
    // String concatenation.
    static QString Spoji(const QString &a, const QString &b);

    // DDL pieces
    virtual QString IdentitetKolona() const = 0; // an integer key the database assigns, never reused
    virtual QString Bajtovi() const = 0;         // binary column
    QString VremenskaOznaka() const;             // date and time column
    // Appended to a text key column that must compare without regard to case ("" where the
    // engine's queries fold case themselves).
    virtual QString KljučBezVelikihSlova() const = 0;
    // The mark of statements in a migration script that run on this engine only ("@sqlite", "@pg").
    virtual QString OznakaUSkripti() const = 0;

    // An identifier quoted for the engine (database names in administration statements).
    QString Identifikator(const QString &ime) const;
    // A text literal for the rare statements that take no parameters (ALTER ROLE …).
    static QString Literal(const QString &tekst);

protected:
    Dijalekt() = default;
};
