/*
 * Holds the SQL of the core tables as three numbered scripts and registers them under one module
 * name, "Jezgra". One text serves both engines: words in braces mark column types and collations
 * that differ, and lines starting with @pg or @sqlite belong to one engine. Version 2 indexes a
 * table that version 1 creates, so the numbers give the order the scripts need. No table declares
 * a foreign key, so the database itself does not stop the deletion of a row that others name by
 * its code.
 */
#include "core/pokretanje/StrukturaJezgre.h"
#include "StrukturaBaze.h"

// Identifiers are written exactly as the program's SQL spells them and never quoted: both
// engines fold only ASCII letters.
static const char *const Verzija1 = R"SQL(
CREATE TABLE CONFIG (
  BROJPODUZECA   SMALLINT NOT NULL PRIMARY KEY CHECK (BROJPODUZECA BETWEEN 1 AND 32767),
  NazivFirme     VARCHAR(50),
  Adresa1        VARCHAR(50),
  Adresa2        VARCHAR(50),
  PTTBroj        VARCHAR(10),
  MjestoRada     VARCHAR(30),
  MATBROJ        VARCHAR(15),
  PORBROJ        VARCHAR(15),
  Telefon        VARCHAR(30),
  Slika          VARCHAR(255),
  SlikaZaglavlja {BAJTOVI},
  datumbackupa   DATE
);
-- the owner of the installation; its name is asked for at the first start
INSERT INTO CONFIG (BROJPODUZECA) VALUES (1);

CREATE TABLE OPERATERI (
  Ime          VARCHAR(30) NOT NULL PRIMARY KEY,
  ImeIPrezime  VARCHAR(50),
  Funkcija     VARCHAR(30),
  LozinkaHash  VARCHAR(255)
);

-- rights keys compare without regard to case
CREATE TABLE PRAVA (
  OPERATER   VARCHAR(10) NOT NULL{NOCASE},
  PROGRAM    VARCHAR(30) NOT NULL{NOCASE},
  PRAVO      VARCHAR(30) NOT NULL{NOCASE},
  DOZVOLJENO SMALLINT DEFAULT 0 CHECK (DOZVOLJENO IN (0,1)),
  PRIMARY KEY (OPERATER, PROGRAM, PRAVO)
);
@pg CREATE UNIQUE INDEX UX_PRAVA_CI ON PRAVA (UPPER(OPERATER), UPPER(PROGRAM), UPPER(PRAVO));

-- login log: the four fields are scrambled bytes (any byte, 0 included)
CREATE TABLE LINFO (
  B {IDENTITET},
  v {BAJTOVI},
  o {BAJTOVI},
  p {BAJTOVI},
  t {BAJTOVI}
);

CREATE TABLE ROperL (
  ID       {IDENTITET},
  VRIJEME  TIMESTAMP NOT NULL,
  OPERATER VARCHAR(10),
  PROGRAM  VARCHAR(30),
  OPIS     VARCHAR(200)
);
CREATE INDEX IX_ROperL_VRIJEME ON ROperL (VRIJEME);

CREATE TABLE KOMITENT (
  SifKomit        INTEGER NOT NULL PRIMARY KEY,
  ImeKomit1       VARCHAR(50),
  ImeKomit2       VARCHAR(50),
  AdresaKom       VARCHAR(30),
  PTTBROJKOM      VARCHAR(10),
  MATBROJ         VARCHAR(15),
  PORBROJ         VARCHAR(15),
  eMail           VARCHAR(100),
  Maloprodaja     CHAR(1) DEFAULT 'N',
  Skladište       CHAR(1) DEFAULT 'N',
  OrgJed          CHAR(1) DEFAULT 'N',
  Neaktivan       SMALLINT DEFAULT 0,
  BrojDecCijena   SMALLINT DEFAULT 2,
  BrojDecKoličina SMALLINT DEFAULT 3,
  Upozorenje      VARCHAR(200)
);
CREATE INDEX IX_KOMITENT_IME ON KOMITENT (ImeKomit1);

CREATE TABLE POREZI (
  TBROJ VARCHAR(4) NOT NULL PRIMARY KEY,
  NAZIV VARCHAR(40),
  STOPA DOUBLE PRECISION DEFAULT 0,
  KONTO VARCHAR(8)
);

CREATE TABLE POREZIUSL (
  TBROJ VARCHAR(4) NOT NULL PRIMARY KEY,
  NAZIV VARCHAR(40),
  STOPA DOUBLE PRECISION DEFAULT 0,
  KONTO VARCHAR(8)
);

CREATE TABLE KONTO (
  BROJPODUZECA SMALLINT NOT NULL,
  GODINAKNJ    SMALLINT NOT NULL,
  SIFKONTA     VARCHAR(8) NOT NULL,
  NAZIVKONTA   VARCHAR(60),
  BILANS       VARCHAR(5),
  ANALIT       CHAR(1) DEFAULT 'N',
  AOP          VARCHAR(10),
  SifKonta1    VARCHAR(8),
  SifKonta2    VARCHAR(8),
  PRIMARY KEY (BROJPODUZECA, GODINAKNJ, SIFKONTA)
);

CREATE TABLE TRGKNJIGANAMALO (
  IDENT          {IDENTITET},
  BrojPoduzeca   SMALLINT NOT NULL,
  BrojProd       INTEGER  NOT NULL,
  RedniBroj      INTEGER  NOT NULL,
  DatumKnjiž     DATE     NOT NULL,
  OpisKnjiženja  VARCHAR(80),
  NabVrijBezPP   NUMERIC(19,4) DEFAULT 0,
  PorezNaPromet  NUMERIC(19,4) DEFAULT 0,
  PorezNaUsl     NUMERIC(19,4) DEFAULT 0,
  ProdVrijSaPor  NUMERIC(19,4) DEFAULT 0
);
CREATE INDEX IX_TRGKNJ_PROD ON TRGKNJIGANAMALO (BrojPoduzeca, BrojProd, DatumKnjiž);
-- an ordinal given as "last + 1" by two workplaces at once is refused the second time
@sqlite CREATE UNIQUE INDEX UX_TRGKNJ_RB ON TRGKNJIGANAMALO (BrojPoduzeca, BrojProd, strftime('%Y', DatumKnjiž), RedniBroj);
@pg CREATE UNIQUE INDEX UX_TRGKNJ_RB ON TRGKNJIGANAMALO (BrojPoduzeca, BrojProd, (EXTRACT(YEAR FROM DatumKnjiž)), RedniBroj);

CREATE TABLE NALOZI (
  BrojPoduzeca SMALLINT NOT NULL,
  GodinaKnj    SMALLINT NOT NULL,
  BrojNaloga   INTEGER  NOT NULL,
  DatumKnjiz   DATE,
  OpisNaloga   VARCHAR(60),
  PRIMARY KEY (BrojPoduzeca, GodinaKnj, BrojNaloga)
);

CREATE TABLE IFAKTURE (
  BROJPODUZECA SMALLINT NOT NULL,
  GODINAKNJ    SMALLINT NOT NULL,
  ORGJED       INTEGER  NOT NULL,
  VRSTA        CHAR(3)  NOT NULL,
  BrojIfakt    INTEGER  NOT NULL,
  PRIMARY KEY (BROJPODUZECA, GODINAKNJ, ORGJED, VRSTA, BrojIfakt)
);

CREATE TABLE KUF (
  BROJPODUZECA SMALLINT NOT NULL,
  GODINAKNJ    SMALLINT NOT NULL,
  ORGJED       INTEGER  NOT NULL,
  VRSTA        CHAR(3)  NOT NULL,
  BROJKUFA     INTEGER  NOT NULL,
  PRIMARY KEY (BROJPODUZECA, GODINAKNJ, ORGJED, VRSTA, BROJKUFA)
);
)SQL";

// An operator is known to the rights by the first 10 letters of the name, without regard to
// case: two workplaces adding "MARKO" and "marko" at once must not both succeed. SQLite runs one
// writer at a time, so the adding statement's own test suffices there.
static const char *const Verzija2 = R"SQL(
@pg CREATE UNIQUE INDEX UX_OPERATERI_IME ON OPERATERI (lower(substr(Ime, 1, 10)));
)SQL";

// The code lists the pickers and upkeep windows work over. Places are shared by every firm, as
// the partners are; materials belong to a firm. No key refers to them: a partner's postal code or
// a booking's description code may name a row that is gone, and the prints join them as they find.
static const char *const Verzija3 = R"SQL(
CREATE TABLE PTTMJESTA (
  PTTBROJKOM VARCHAR(10) NOT NULL PRIMARY KEY,
  MJESTOKOM  VARCHAR(25)
);
CREATE INDEX IX_PTTMJESTA_MJESTO ON PTTMJESTA (MJESTOKOM);

-- booking descriptions; code 0 stands for none
CREATE TABLE OPISKPR (
  SifraOKPR SMALLINT NOT NULL PRIMARY KEY CHECK (SifraOKPR >= 0),
  Opis      VARCHAR(60)
);

CREATE TABLE DRZAVE (
  SifDrzave VARCHAR(3) NOT NULL PRIMARY KEY,
  Naziv     VARCHAR(50)
);

CREATE TABLE REGIJE (
  SifRegije INTEGER NOT NULL PRIMARY KEY,
  Naziv     VARCHAR(50)
);

CREATE TABLE GRUPE (
  Sifra VARCHAR(10) NOT NULL PRIMARY KEY,
  Naziv VARCHAR(50)
);

CREATE TABLE SIFMAT (
  BrojPoduzeca SMALLINT NOT NULL,
  ŠifraMat     VARCHAR(20) NOT NULL,
  NazivMat     VARCHAR(100),
  JedMjere     VARCHAR(5),
  PRIMARY KEY (BrojPoduzeca, ŠifraMat)
);
CREATE INDEX IX_SIFMAT_NAZIV ON SIFMAT (BrojPoduzeca, NazivMat);
)SQL";

// Hands over each script with its module name, version number and a title, and issues no SQL
// itself. Version 2 adds to a table of version 1 without touching the first script. The texts pass
// through fromUtf8 because column names such as DatumKnjiž and ŠifraMat contain letters outside
// ASCII; read as Latin-1 they would become different identifiers from those in the program's
// queries.
void RegistrirajStrukturuJezgre()
{
    // CONFIG starts with row 1 holding only its key, so the firm's name and address are NULL until
    // they are filled in. Invoice numbers are unique only within firm, year, unit and kind: number
    // 12 may exist once as RPR and once as AVA. The unique index on TRGKNJIGANAMALO takes the year
    // from the date, so ordinal 15 of one BrojProd may occur in 2023 and again in 2024, but not
    // twice in 2024. That index is written twice because the engines extract a year differently.
    StrukturaBaze::Registriraj({QStringLiteral("Jezgra"), 1, QStringLiteral("Firme, operateri, prava, knjige"),
                                StrukturaBaze::Skripta(QString::fromUtf8(Verzija1))});
    // The ten letters match the width of PRAVA.OPERATER, while Ime itself may hold thirty.
    // "Blagajna-01" and "blagajna-02" therefore collide, both reducing to "blagajna-0", and the
    // second insert is refused. Creating a unique index also fails if the table already holds such
    // a pair.
    StrukturaBaze::Registriraj({QStringLiteral("Jezgra"), 2, QStringLiteral("Jedinstveno ime operatera"),
                                StrukturaBaze::Skripta(QString::fromUtf8(Verzija2))});
    // These tables depend on nothing from the earlier versions. The key of SIFMAT starts with the
    // firm, so two firms may use the same ŠifraMat for different materials; its name index starts
    // with the firm too, which suits a search by name inside one firm. Postal codes are text, so
    // leading zeros survive. The index on MJESTOKOM is not unique, as one place name may have
    // several codes.
    StrukturaBaze::Registriraj({QStringLiteral("Jezgra"), 3, QStringLiteral("Šifarnici: mjesta, opisi knjiženja, države, regije, grupe, materijal"),
                                StrukturaBaze::Skripta(QString::fromUtf8(Verzija3))});
}
