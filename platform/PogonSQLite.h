/*
 * Supplies the SQL fragments, connection set-up, error sorting and file handling SQLite needs
 * behind the PogonBaze interface. Transactions begin with BEGIN IMMEDIATE, which takes the write
 * lock at once, so the fragments for locking rows and tables are empty. Attaching a file goes
 * through StvoriBazu, which builds the database under a temporary name and links it into place
 * only when whole.
 */
#pragma once
// The embedded engine: one SQLite file per database in the data folder.
#include "PogonBaze.h"

class PogonSQLite final : public PogonBaze {
public:
    QString PočetakTransakcije() const override;
    QString ZaključajRedove() const override;
    QString SadaSQL() const override;
    QString DanasSQL() const override;
    QString Godina(const QString &stupac) const override;
    QString ZaključajZaPisanje(const QString &tablica) const override;
    QString JednakoIliNull(const QString &stupac) const override;
    QString HrvatskiRedoslijed(const QString &stupac) const override;
    // Appends to parametri in placeholder order: for each range the equality values and its
    // bounds, then the LIKE pattern. The caller's own parameters must follow the same order.
    QString PočinjeBezVelikihSlova(const Jednakosti &jednako, const QString &stupac, const QString &tekst,
                                   QVariantList &parametri) const override;
    QString IdentitetKolona() const override;
    QString Bajtovi() const override;
    QString KljučBezVelikihSlova() const override;
    QString OznakaUSkripti() const override;

    bool JeUgrađen() const override { return true; }
    bool ImaLozinkuZaPrijavu() const override { return false; }

    bool Otvori(const ParametriVeze &p, const QString &ime, int vrijemeČekanja, QSqlDatabase &db,
                QString &greška) const override;
    // Less than a second is raised to one: 0 gives a 1000 ms wait, 30 gives 30000.
    bool PostaviČekanjeNaPodatke(QSqlDatabase &db, int sekundi) const override;
    // Masks the code with 0xff to find a lock: extended code 517 (SQLITE_BUSY_SNAPSHOT) becomes 5,
    // SQLITE_BUSY. Duplicates and foreign keys need the extended code or the message text.
    Odbijanje VrstaOdbijanja(const QSqlError &e) const override;
    // Adds to opis without clearing it, so pass an empty one.
    bool OpišiTablicu(const QString &tablica, const Upit &upit, OpisTablice &opis) const override;
    bool PostojiBaza(const ParametriVeze &p) const override;
    QString StvoriBazu(const ParametriVeze &p, const Izgradnja &izgradi) const override;
    void UkloniNapuštenoStvaranje(const ParametriVeze &p) const override;
    // The online backup: a consistent picture even while other workplaces write.
    QString Kopiraj(const QString &connString, const QString &cilj, int najduljeSekundi) const override;
    bool IzvršiSRokom(cRadSaBazom &veza, const QString &naredba, int sekundi) const override;

    bool PopisBaza(const ParametriVeze &server, QStringList &baze, QString &greška) const override;
    QString PrikačiBazu(const ParametriVeze &server, const QString &ime, const QString &datoteka) const override;
    bool MožeOtkačiti() const override { return true; }
    QString OtkačiBazu(const ParametriVeze &server, const QString &ime, const QString &mapa) const override;
    bool ImaJednokorisničkiNačin() const override { return false; }
    QString VratiUVišekorisnički(const ParametriVeze &server, const QString &ime) const override;

    // The online backup of a database file into cilj (an existing file, overwritten). "" or why not.
    static QString KopirajDatoteku(const QString &izvor, const QString &cilj, int najduljeSekundi);
};
