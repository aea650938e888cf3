#pragma once
// A PostgreSQL server, the login "sa" a role of it.
#include "PogonBaze.h"

class PogonPostgreSQL final : public PogonBaze {
public:
    QString PočetakTransakcije() const override;
    QString ZaključajRedove() const override;
    QString SadaSQL() const override;
    QString DanasSQL() const override;
    QString Godina(const QString &stupac) const override;
    QString ZaključajZaPisanje(const QString &tablica) const override;
    QString JednakoIliNull(const QString &stupac) const override;
    QString HrvatskiRedoslijed(const QString &stupac) const override;
    QString IdentitetKolona() const override;
    QString Bajtovi() const override;
    QString KljučBezVelikihSlova() const override;
    QString OznakaUSkripti() const override;

    bool JeUgrađen() const override { return false; }
    bool ImaLozinkuZaPrijavu() const override { return true; }

    bool Otvori(const ParametriVeze &p, const QString &ime, int vrijemeČekanja, QSqlDatabase &db,
                QString &greška) const override;
    bool PostaviČekanjeNaPodatke(QSqlDatabase &db, int sekundi) const override;
    Odbijanje VrstaOdbijanja(const QSqlError &e) const override;
    bool OpišiTablicu(const QString &tablica, const Upit &upit, OpisTablice &opis) const override;
    bool PostojiBaza(const ParametriVeze &p) const override;
    QString StvoriBazu(const ParametriVeze &p, const Izgradnja &izgradi) const override;
    // pg_dump in its custom format.
    QString Kopiraj(const QString &connString, const QString &cilj, int najduljeSekundi) const override;
    bool IzvršiSRokom(cRadSaBazom &veza, const QString &naredba, int sekundi) const override;

    // Why a connection failed, in the user's words, from the driver's text: no such computer,
    // refused, no answer, a wrong or missing password, no such login or database, not allowed
    // from here; anything else keeps the driver's text after a sentence of the program's own.
    static QString RazlogNeuspjehaVeze(const ParametriVeze &p, const QString &tekstPogona);

    // pg_dump's arguments: custom format into cilj, the connection given without its password
    // (which reaches pg_dump only through a password file in memory).
    static QStringList ArgumentiPgDump(const ParametriVeze &p, const QString &cilj);
    // pg_restore's arguments: the backup izvor into the database of p, in one transaction.
    static QStringList ArgumentiPgRestore(const ParametriVeze &p, const QString &izvor);

    bool PopisBaza(const ParametriVeze &server, QStringList &baze, QString &greška) const override;
    QString PrikačiBazu(const ParametriVeze &server, const QString &ime, const QString &datoteka) const override;
    bool MožeOtkačiti() const override { return false; }
    QString OtkačiBazu(const ParametriVeze &server, const QString &ime, const QString &mapa) const override;
    bool ImaJednokorisničkiNačin() const override { return true; }
    QString VratiUVišekorisnički(const ParametriVeze &server, const QString &ime) const override;

private:
    // Runs a PostgreSQL client program with the connection's password given as pg_dump gets it;
    // stopped after najduljeSekundi with porukaPrekida. "" on success, else why not.
    static QString PokreniAlat(const QString &alat, const QStringList &argumenti, const QString &lozinka, int najduljeSekundi,
                               const QString &porukaPrekida);
};
