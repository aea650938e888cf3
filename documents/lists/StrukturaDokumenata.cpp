/*
 * Holds the SQL that creates the key columns of the retail documents' tables and hands it to
 * StrukturaBaze under the name Dokumenti. Each header table comes before its item table, so that
 * the foreign key finds the table it names, and CONFIG has to be there before both. The item
 * tables list their columns in another order than the key, so their foreign keys spell out firm,
 * year, shop and number in the header's order. Those four columns are NOT NULL, as a NULL in one
 * of them would let an item pass the reference unchecked.
 */
#include "StrukturaDokumenata.h"
#include "StrukturaBaze.h"

// The sixteen document tables: a header per kind keyed by firm, book year, shop and number
// (a hand-over by its giving shop), and its items, which refer to the header without cascade,
// so a header with items can neither be deleted nor re-keyed. A header's firm must exist.
static const char *const Verzija1 = R"SQL(
CREATE TABLE PINVENTU (
  BrojPoduzeca SMALLINT NOT NULL REFERENCES CONFIG (BROJPODUZECA),
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  Broj         INTEGER  NOT NULL,
  PRIMARY KEY (BrojPoduzeca, GodinaKnj, BrojSklad, Broj)
);
CREATE TABLE PINVENTS (
  BrojPoduzeca SMALLINT NOT NULL,
  Broj         INTEGER  NOT NULL,
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  RedniBroj    {IDENTITET},
  FOREIGN KEY (BrojPoduzeca, GodinaKnj, BrojSklad, Broj)
    REFERENCES PINVENTU (BrojPoduzeca, GodinaKnj, BrojSklad, Broj)
);
CREATE INDEX IX_PINVENTS_DOK ON PINVENTS (BrojPoduzeca, GodinaKnj, BrojSklad, Broj);

CREATE TABLE PPRIJEM (
  BrojPoduzeca SMALLINT NOT NULL REFERENCES CONFIG (BROJPODUZECA),
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  BrojPrijem   INTEGER  NOT NULL,
  PRIMARY KEY (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem)
);
CREATE TABLE PPRIJEMS (
  BrojPoduzeca SMALLINT NOT NULL,
  BrojPrijem   INTEGER  NOT NULL,
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  RedniBroj    {IDENTITET},
  FOREIGN KEY (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem)
    REFERENCES PPRIJEM (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem)
);
CREATE INDEX IX_PPRIJEMS_DOK ON PPRIJEMS (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrijem);

CREATE TABLE PNIVELAC (
  BrojPoduzeca SMALLINT NOT NULL REFERENCES CONFIG (BROJPODUZECA),
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  RbNivelac    INTEGER  NOT NULL,
  PRIMARY KEY (BrojPoduzeca, GodinaKnj, BrojSklad, RbNivelac)
);
CREATE TABLE PNIVESTA (
  BrojPoduzeca SMALLINT NOT NULL,
  RbNivelac    INTEGER  NOT NULL,
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  RedniBroj    {IDENTITET},
  FOREIGN KEY (BrojPoduzeca, GodinaKnj, BrojSklad, RbNivelac)
    REFERENCES PNIVELAC (BrojPoduzeca, GodinaKnj, BrojSklad, RbNivelac)
);
CREATE INDEX IX_PNIVESTA_DOK ON PNIVESTA (BrojPoduzeca, GodinaKnj, BrojSklad, RbNivelac);

CREATE TABLE PPRIMOP (
  BrojPoduzeca SMALLINT NOT NULL REFERENCES CONFIG (BROJPODUZECA),
  GodinaKnj    SMALLINT NOT NULL,
  SifSklad1    INTEGER  NOT NULL,
  BrojPrimop   INTEGER  NOT NULL,
  SifSklad2    INTEGER,
  PRIMARY KEY (BrojPoduzeca, GodinaKnj, SifSklad1, BrojPrimop)
);
CREATE TABLE PPRIMOPS (
  BrojPoduzeca SMALLINT NOT NULL,
  BrojPrimop   INTEGER  NOT NULL,
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  RedniBroj    {IDENTITET},
  FOREIGN KEY (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrimop)
    REFERENCES PPRIMOP (BrojPoduzeca, GodinaKnj, SifSklad1, BrojPrimop)
);
CREATE INDEX IX_PPRIMOPS_DOK ON PPRIMOPS (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPrimop);

CREATE TABLE PPOVROBE (
  BrojPoduzeca SMALLINT NOT NULL REFERENCES CONFIG (BROJPODUZECA),
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  BrojPovrat   INTEGER  NOT NULL,
  PRIMARY KEY (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPovrat)
);
CREATE TABLE PPOVRROBS (
  BrojPoduzeca SMALLINT NOT NULL,
  BrojPovrat   INTEGER  NOT NULL,
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  RedniBroj    {IDENTITET},
  FOREIGN KEY (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPovrat)
    REFERENCES PPOVROBE (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPovrat)
);
CREATE INDEX IX_PPOVRROBS_DOK ON PPOVRROBS (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPovrat);

CREATE TABLE PPOVDOB (
  BrojPoduzeca SMALLINT NOT NULL REFERENCES CONFIG (BROJPODUZECA),
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  BrojPovr     INTEGER  NOT NULL,
  PRIMARY KEY (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPovr)
);
CREATE TABLE PPOVDOBS (
  BrojPoduzeca SMALLINT NOT NULL,
  BrojPovr     INTEGER  NOT NULL,
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  RedniBroj    {IDENTITET},
  FOREIGN KEY (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPovr)
    REFERENCES PPOVDOB (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPovr)
);
CREATE INDEX IX_PPOVDOBS_DOK ON PPOVDOBS (BrojPoduzeca, GodinaKnj, BrojSklad, BrojPovr);

CREATE TABLE PVISMAN (
  BrojPoduzeca SMALLINT NOT NULL REFERENCES CONFIG (BROJPODUZECA),
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  Broj         INTEGER  NOT NULL,
  PRIMARY KEY (BrojPoduzeca, GodinaKnj, BrojSklad, Broj)
);
CREATE TABLE PVISMANS (
  BrojPoduzeca SMALLINT NOT NULL,
  Broj         INTEGER  NOT NULL,
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  RedniBroj    {IDENTITET},
  FOREIGN KEY (BrojPoduzeca, GodinaKnj, BrojSklad, Broj)
    REFERENCES PVISMAN (BrojPoduzeca, GodinaKnj, BrojSklad, Broj)
);
CREATE INDEX IX_PVISMANS_DOK ON PVISMANS (BrojPoduzeca, GodinaKnj, BrojSklad, Broj);

CREATE TABLE PKALO (
  BrojPoduzeca SMALLINT NOT NULL REFERENCES CONFIG (BROJPODUZECA),
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  Broj         INTEGER  NOT NULL,
  PRIMARY KEY (BrojPoduzeca, GodinaKnj, BrojSklad, Broj)
);
CREATE TABLE PKALOS (
  BrojPoduzeca SMALLINT NOT NULL,
  Broj         INTEGER  NOT NULL,
  GodinaKnj    SMALLINT NOT NULL,
  BrojSklad    INTEGER  NOT NULL,
  RedniBroj    {IDENTITET},
  FOREIGN KEY (BrojPoduzeca, GodinaKnj, BrojSklad, Broj)
    REFERENCES PKALO (BrojPoduzeca, GodinaKnj, BrojSklad, Broj)
);
CREATE INDEX IX_PKALOS_DOK ON PKALOS (BrojPoduzeca, GodinaKnj, BrojSklad, Broj);
)SQL";

// The number alone doesn't identify a document: number 12 of shop 5 and number 12 of shop 6 in the
// same firm and year are two headers, each with its own items. In the hand-over the item's
// BrojSklad refers to the header's SifSklad1, while SifSklad2 may be NULL and is checked against
// no other table. The index on each item table covers the same four columns that
// UpitStavkiDokumenta compares, so reading one document's items, or checking for them when a
// header is deleted, needn't scan the items of every document.
void RegistrirajStrukturuDokumenata()
{
    // The text is not ready SQL: {IDENTITET} stands where the type of RedniBroj belongs, so it
    // goes through StrukturaBaze::Skripta and not straight to a connection. The CREATE statements
    // have no IF NOT EXISTS, so on a database that already has these tables a run fails at the
    // first of them, PINVENTU. For the same reason a column added to this text doesn't reach
    // tables that exist; those need an ALTER TABLE. RedniBroj has to stay in every item table,
    // because the items query orders by it and SpremiStavke is given existing items by it.
    StrukturaBaze::Registriraj({QStringLiteral("Dokumenti"), 1, QStringLiteral("Ključevi dokumenata"),
                                StrukturaBaze::Skripta(QString::fromUtf8(Verzija1))});
}
