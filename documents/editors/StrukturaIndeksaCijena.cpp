#include "documents/editors/StrukturaIndeksaCijena.h"
#include "StrukturaBaze.h"

// The program finds an entry by its name without regard to case and keeps one row per firm
// and name; on PostgreSQL a second spelling of a name is refused outright, on SQLite (one
// writer at a time) the update-else-insert of the one writer keeps it so.
static const char *const Verzija1 = R"SQL(
CREATE TABLE PINDEXCIJENA (
  BrojPoduzeca SMALLINT      NOT NULL,
  Naziv        VARCHAR(35)   NOT NULL,
  JedMjere     VARCHAR(5),
  TBroj        VARCHAR(4),
  Cijena       NUMERIC(19,4) DEFAULT 0,
  PRIMARY KEY (BrojPoduzeca, Naziv)
);
@pg CREATE UNIQUE INDEX UX_PINDEXCIJENA_NAZIV ON PINDEXCIJENA (BrojPoduzeca, lower(Naziv));
)SQL";

void RegistrirajStrukturuIndeksaCijena()
{
    StrukturaBaze::Registriraj({QStringLiteral("IndeksCijena"), 1, QStringLiteral("Indeks cijena artikala"),
                                StrukturaBaze::Skripta(QString::fromUtf8(Verzija1))});
}
