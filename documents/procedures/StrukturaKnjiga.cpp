#include "StrukturaKnjiga.h"
#include "StrukturaBaze.h"

// One row per tariff of a transferred document and shop; a hand-over books its giving and its
// receiving shop.
static const char *const Verzija1 = R"SQL(
CREATE TABLE EVIDPOREZA (
  IDENT        {IDENTITET},
  BrojPoduzeca SMALLINT NOT NULL,
  BrojProd     INTEGER  NOT NULL,
  Datum        DATE,
  Opis         VARCHAR(80),
  TBroj        VARCHAR(4),
  Promet       NUMERIC(19,4) DEFAULT 0,
  Osnovica     NUMERIC(19,4) DEFAULT 0,
  IznosPoreza  NUMERIC(19,4) DEFAULT 0,
  Uplaćeno     NUMERIC(19,4) DEFAULT 0
);
CREATE INDEX IX_EVIDPOREZA_PROD ON EVIDPOREZA (BrojPoduzeca, BrojProd, Datum);
)SQL";

void RegistrirajStrukturuKnjiga()
{
    StrukturaBaze::Registriraj({QStringLiteral("Knjige"), 1, QStringLiteral("Evidencija poreza"),
                                StrukturaBaze::Skripta(QString::fromUtf8(Verzija1))});
}
