#include "posting/StrukturaNaloga.h"
#include "StrukturaBaze.h"

// A line belongs to an existing order header; its number, given by the database, keeps the order
// in which a run wrote the lines. The accounts may not be missing: a configuration column that
// holds no account fails the run that would post to it.
static const char *const Verzija1 = R"SQL(
CREATE TABLE NALOZIST (
  RedniBroj    {IDENTITET},
  BrojPoduzeca SMALLINT NOT NULL,
  BrojNaloga   INTEGER  NOT NULL,
  GodinaKnj    SMALLINT NOT NULL,
  SifraOKPR    SMALLINT,
  MjestoTr     SMALLINT DEFAULT 0,
  Operater     VARCHAR(10),
  BrojDokum    VARCHAR(20),
  DatumDokum   DATE,
  Dvo          DATE,
  Valuta       DATE,
  OpisDokum    VARCHAR(60),
  SintKonto    VARCHAR(8) NOT NULL,
  AnalKonto    INTEGER DEFAULT 0,
  Duguje       NUMERIC(19,4) DEFAULT 0,
  Potrazuje    NUMERIC(19,4) DEFAULT 0,
  ProtuSint    VARCHAR(8) NOT NULL,
  ProtuAnal    INTEGER DEFAULT 0,
  FOREIGN KEY (BrojPoduzeca, GodinaKnj, BrojNaloga)
    REFERENCES NALOZI (BrojPoduzeca, GodinaKnj, BrojNaloga)
);
CREATE INDEX IX_NALOZIST_NALOG ON NALOZIST (BrojPoduzeca, GodinaKnj, BrojNaloga);
)SQL";

void RegistrirajStrukturuNaloga()
{
    StrukturaBaze::Registriraj({QStringLiteral("Nalozi"), 1, QStringLiteral("Stavke naloga financijskog knjigovodstva"),
                                StrukturaBaze::Skripta(QString::fromUtf8(Verzija1))});
}
