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

// The type-ahead looks names up by their start. Under the database's collation a b-tree on
// lower(Naziv) can't serve LIKE 'x%'; one in code-point order can. SQLite's key on
// (BrojPoduzeca, Naziv) serves the look-up as it stands.
static const char *const Verzija2 = R"SQL(
@pg CREATE INDEX IX_PINDEXCIJENA_POCETAK ON PINDEXCIJENA (BrojPoduzeca, lower(Naziv) text_pattern_ops);
)SQL";

void RegistrirajStrukturuIndeksaCijena()
{
    StrukturaBaze::Registriraj({QStringLiteral("IndeksCijena"), 1, QStringLiteral("Indeks cijena artikala"),
                                StrukturaBaze::Skripta(QString::fromUtf8(Verzija1))});
    StrukturaBaze::Registriraj({QStringLiteral("IndeksCijena"), 2, QStringLiteral("Traženje artikala po početku naziva"),
                                StrukturaBaze::Skripta(QString::fromUtf8(Verzija2))});
}
