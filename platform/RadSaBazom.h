#pragma once
// The database component: every road to the database. One instance holds at most one
// connection of its own (OtvoriVezu), on which transactions run; an empty connection string in
// any call means that held connection. Every call returns true on success; a failed call leaves
// its number and description as the current error (TrenutnaGreška) for the caller's message. It
// is a building block (Greska.h): it never shows a message itself.
#include "Dijalekt.h"
#include "Greska.h"
#include "PogonBaze.h"
#include "VezeBaze.h"
#include "ParametriVeze.h"
#include "Recordset.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <vector>

class PripremljenaNaredba;
class QSqlError;

class cRadSaBazom {
public:
    // The error kinds the program tells apart (the numbers its messages have always shown).
    static constexpr long GreškaDuplikat = long(int(0x80040E2F));  // duplicate key or broken reference
    static constexpr long GreškaUVezi = long(int(0x80040E14));     // row in relation with other data
    static constexpr long GreškaRedPromijenjen = long(int(0x80040E38)); // row changed by someone else
    static constexpr long GreškaZaključano = long(int(0x80040E31));    // data held longer than the wait time
    static constexpr long GreškaOpća = long(int(0x80004005));
    // The text of a lock that outlasted the wait time (kind Zakljucano), on both engines.
    static QString PorukaZaključano();

    using VrstaGreške = ::VrstaGreške;

    cRadSaBazom();
    ~cRadSaBazom();
    cRadSaBazom(const cRadSaBazom &) = delete;
    cRadSaBazom &operator=(const cRadSaBazom &) = delete;

    // In the component's interface order:
    // The held connection (invalid when none is open).
    QSqlDatabase Veza() const;
    // Seconds a connection waits for the server and a statement for data another connection
    // holds: the program's one wait, which every component's connections take (open ones at
    // their next statement).
    int VrijemeČekanjaVeze() const;
    void PostaviVrijemeČekanjaVeze(int sekundi);
    bool ZapočniTransakciju();
    bool ZatvoriVezu();
    bool PotvrdiTransakciju();
    bool IzvršiSQL(const QString &connString, const QString &sql, const QVariantList &parametri = {});
    // Runs a statement prepared on the held connection (thousands of alike writes of one run);
    // a failure becomes the current error, as for every other call.
    bool PripremiNaVezi(PripremljenaNaredba &naredba, const QString &sql);
    bool IzvršiPripremljenu(PripremljenaNaredba &naredba, const QVariantList &vrijednosti);
    bool IzvršiSQLBrojZapisa(const QString &connString, const QString &sql, long &brojZapisa,
                             const QVariantList &parametri = {});
    // An updatable recordset on the held connection: each Update and Delete is written at once,
    // inside the open transaction. The two options are kept for callers; they change nothing.
    bool OtvoriRecordsetNaVezi(const QString &sql, Recordset &rs, int opcija1 = 3, int opcija2 = -1,
                               const QVariantList &parametri = {});
    // All rows of the query (exact RecordCount); changes stay local until SpremiRecordset.
    bool OtvoriRecordset(const QString &connString, const QString &sql, Recordset &rs, int opcija1 = -1,
                         int opcija2 = 0, const QVariantList &parametri = {});
    bool TransakcijaOtvorena() const { return m_transakcija; }
    bool OtvoriVezu(const QString &connString);
    // Writes all pending new, changed and deleted rows in one transaction (the caller's, when
    // one is open on the held connection). A changed or deleted row that someone else changed in
    // the meantime fails the whole write; on failure the pending changes stay for a retry. In a
    // transaction of its own, a statement kept from before another workplace changed the table
    // fails only that run: the whole write runs once more (TransakcijaSPonavljanjem); in the
    // caller's, the caller's transaction fails (ZastarjelaNaredba) and is the caller's to repeat.
    bool SpremiRecordset(const QString &connString, Recordset &rs);
    bool PoništiTransakciju();
    // True when a connection opens within 5 seconds. Never creates a database.
    bool ProvjeriVezu(const QString &connString);

    // The stored names of a table's columns; empty when the database has no such table.
    bool StupciTablice(const QString &connString, const QString &tablica, QStringList &stupci);
    // The current error
    const Greška &TrenutnaGreška() const { return m_greška; }
    long BrojGreške() const { return m_greška.broj; }
    QString OpisGreške() const { return m_greška.tekst; }
    VrstaGreške Vrsta() const { return m_greška.vrsta; }
    void OčistiGrešku();
    // Keeps an earlier failure as the current error across a clean-up statement after it.
    void PostaviTrenutnuGrešku(const Greška &greška) { m_greška = greška; }

    // The engine of a connection string ("" = the held connection's), and its SQL dialect.
    const PogonBaze &PogonZa(const QString &connString) const;
    const Dijalekt &DijalektZa(const QString &connString) const;

private:
    // A table's description with its columns looked up by case-folded name.
    struct Metapodaci : PogonBaze::OpisTablice {
        QHash<QString, int> indeks; // case-folded name -> column
    };
    bool Veza(const QString &connString, QSqlDatabase &db);
    // With posudba, a statement with values runs as the connection's prepared one, lent until
    // posudba is dropped (the caller reads q to its end first).
    bool Izvrši(QSqlDatabase &db, const QString &sql, const QVariantList &parametri, QSqlQuery &q,
                VezeBaze::Posudba *posudba = nullptr);
    bool IzvršiSVrijednostima(QSqlDatabase &db, const QString &sql, const QVariantList &parametri, QSqlQuery &q,
                              VezeBaze::Posudba *posudba);
    bool Učitaj(QSqlDatabase &db, const QString &sql, const QVariantList &parametri, Recordset &rs);
    // Values read back after inserts: row -> its new values.
    using Vraćeno = std::vector<std::pair<qsizetype, QList<QVariant>>>;
    bool ZapišiRedove(QSqlDatabase &db, const QString &connString, const Recordset &rs, qsizetype samoRed, Vraćeno &vraćeno);
    static void PrimijeniVraćeno(Recordset &rs, Vraćeno &vraćeno);
    bool OpišiTablicu(QSqlDatabase &db, const QString &connString, const QString &tablica, PogonBaze::OpisTablice &opis);
    bool DohvatiMetapodatke(QSqlDatabase &db, const QString &connString, const QString &tablica, Metapodaci &m);
    // Rolls back after a failed write, keeping that failure as the current error.
    void Vrati(QSqlDatabase &db);
    void Parkiraj(const QSqlQuery &q);
    void PostaviGrešku(const QSqlError &e, const QString &sql, const QSqlDatabase &db);
    void PostaviGrešku(long broj, const QString &opis, VrstaGreške vrsta);

    QString m_ime;            // connection name of the held connection ("" when none)
    QString m_connStringVeze; // connection string of the held connection
    Pogon m_pogonVeze = Pogon::SQLite;
    bool m_transakcija = false;
    Greška m_greška;
    QList<QSqlQuery> m_doKrajaTransakcije; // failed statements, freed once the transaction ends
};
