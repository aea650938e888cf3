// The lists that are a key and a name (and, for articles, a unit) over one table.
#include "core/sifarnici/Drzave.h"
#include "core/sifarnici/Grupe.h"
#include "core/sifarnici/KontniPlan.h"
#include "core/sifarnici/Mjesta.h"
#include "core/sifarnici/OpisKnjigPromjene.h"
#include "core/sifarnici/Regije.h"
#include "core/sifarnici/SifarnikMaterijala.h"

const QString KontniPlan::PorukaNeispravneŠifre = QStringLiteral("Šifra konta može imati najviše 8 znakova!");
const QString OpisKnjigPromjene::PorukaNeispravneŠifre =
    QStringLiteral("Šifra opisa knjiženja mora biti cijeli broj od 0 do 32767!");
const QString ŠifarnikMaterijala::PorukaNeispravneŠifre = QStringLiteral("Šifra materijala može imati najviše 20 znakova!");
const QString Grupe::PorukaNeispravneŠifre = QStringLiteral("Šifra grupe može imati najviše 10 znakova!");
const QString Mjesta::PorukaNeispravneŠifre = QStringLiteral("Poštanski broj može imati najviše 10 znakova!");
const QString Države::PorukaNeispravneŠifre = QStringLiteral("Šifra države može imati najviše 3 znaka!");
const QString Regije::PorukaNeispravneŠifre = QStringLiteral("Šifra regije mora biti cijeli broj!");

namespace {

OpisŠifarnika Jednostavan(const char *tablica, const char *šifra, VrstaŠifre vrsta, int duljina, const char *naziv,
                   const QString &poruka)
{
    OpisŠifarnika o;
    o.tablica = QString::fromUtf8(tablica);
    o.stupacŠifre = QString::fromUtf8(šifra);
    o.vrstaŠifre = vrsta;
    o.duljinaŠifre = duljina;
    o.stupacNaziva = QString::fromUtf8(naziv);
    o.porukaNeispravneŠifre = poruka;
    return o;
}

OpisŠifarnika Konta()
{
    OpisŠifarnika o = Jednostavan("KONTO", "SIFKONTA", VrstaŠifre::Tekst, 8, "NAZIVKONTA", KontniPlan::PorukaNeispravneŠifre);
    o.stupacPoduzeća = QStringLiteral("BROJPODUZECA");
    o.stupacGodine = QStringLiteral("GODINAKNJ");
    return o;
}

OpisŠifarnika Materijal()
{
    OpisŠifarnika o = Jednostavan("SIFMAT", "ŠifraMat", VrstaŠifre::Tekst, 20, "NazivMat", ŠifarnikMaterijala::PorukaNeispravneŠifre);
    o.dodatniStupci = {QStringLiteral("JedMjere")};
    o.stupacPoduzeća = QStringLiteral("BrojPoduzeca"); // kept per firm, not per year
    return o;
}

} // namespace

KontniPlan::KontniPlan() : ŠifarnikSaŠifrom(Konta()) {}

OpisKnjigPromjene::OpisKnjigPromjene()
    : ŠifarnikSaŠifrom(Jednostavan("OPISKPR", "SifraOKPR", VrstaŠifre::Cijeli16, 0, "Opis", PorukaNeispravneŠifre))
{
}

ŠifarnikMaterijala::ŠifarnikMaterijala() : ŠifarnikSaŠifrom(Materijal()) {}
QString ŠifarnikMaterijala::JedMjere() const { return Polje(QStringLiteral("JedMjere")).toString(); }

Grupe::Grupe() : ŠifarnikSaŠifrom(Jednostavan("GRUPE", "Sifra", VrstaŠifre::Tekst, 10, "Naziv", PorukaNeispravneŠifre)) {}

Mjesta::Mjesta()
    : ŠifarnikSaŠifrom(Jednostavan("PTTMJESTA", "PTTBROJKOM", VrstaŠifre::Tekst, 10, "MJESTOKOM", PorukaNeispravneŠifre))
{
}

Države::Države() : ŠifarnikSaŠifrom(Jednostavan("DRZAVE", "SifDrzave", VrstaŠifre::Tekst, 3, "Naziv", PorukaNeispravneŠifre)) {}

Regije::Regije() : ŠifarnikSaŠifrom(Jednostavan("REGIJE", "SifRegije", VrstaŠifre::Cijeli32, 0, "Naziv", PorukaNeispravneŠifre)) {}
