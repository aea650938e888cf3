// The lists that are a key and a name (and, for articles, a unit) over one table.
#include "core/sifarnici/Drzave.h"
#include "core/sifarnici/Grupe.h"
#include "core/sifarnici/KontniPlan.h"
#include "core/sifarnici/Mjesta.h"
#include "core/sifarnici/OpisKnjigPromjene.h"
#include "core/sifarnici/Regije.h"
#include "core/sifarnici/SifarnikMaterijala.h"

// The lengths named in these texts have to agree with those in the descriptions below: 8 for
// accounts, 20 for materials, 10 for groups and postal codes, 3 for countries. Changing a limit
// means changing both.
const QString KontniPlan::PorukaNeispravneŠifre = QStringLiteral("Šifra konta može imati najviše 8 znakova!");
const QString OpisKnjigPromjene::PorukaNeispravneŠifre =
    QStringLiteral("Šifra opisa knjiženja mora biti cijeli broj od 0 do 32767!");
const QString ŠifarnikMaterijala::PorukaNeispravneŠifre = QStringLiteral("Šifra materijala može imati najviše 20 znakova!");
const QString Grupe::PorukaNeispravneŠifre = QStringLiteral("Šifra grupe može imati najviše 10 znakova!");
const QString Mjesta::PorukaNeispravneŠifre = QStringLiteral("Poštanski broj može imati najviše 10 znakova!");
const QString Države::PorukaNeispravneŠifre = QStringLiteral("Šifra države može imati najviše 3 znaka!");
const QString Regije::PorukaNeispravneŠifre = QStringLiteral("Šifra regije mora biti cijeli broj!");

namespace {

// Fills what these lists have in common; firm column, year column and further columns keep their
// defaults until the caller sets them. Names are decoded as UTF-8 because some, such as ŠifraMat,
// hold letters outside ASCII. Lists keyed by a whole number pass 0 for duljina.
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
    // With both columns named, an account belongs to one firm and one year, so BrojPoduzeća and
    // RadnaGodina must be set before a look-up.
    o.stupacPoduzeća = QStringLiteral("BROJPODUZECA");
    o.stupacGodine = QStringLiteral("GODINAKNJ");
    return o;
}

OpisŠifarnika Materijal()
{
    OpisŠifarnika o = Jednostavan("SIFMAT", "ŠifraMat", VrstaŠifre::Tekst, 20, "NazivMat", ŠifarnikMaterijala::PorukaNeispravneŠifre);
    // Loaded with the row so that JedMjere() can read it through Polje.
    o.dodatniStupci = {QStringLiteral("JedMjere")};
    o.stupacPoduzeća = QStringLiteral("BrojPoduzeca"); // kept per firm, not per year
    return o;
}

// The upkeep of a list: its table, its fields after the key and the name, and where other data
// name its entries.
OpisUpisa UpisSa(const char *naslov, const OpisŠifarnika &o, const char *naslovŠifre, int duljinaNaziva, const QList<PoljeUpisa> &ostala = {},
               const QList<VezaŠifarnika> &veze = {})
{
    // Table, key column and key length are taken from the list's own description, so the upkeep
    // can't drift from what the look-up reads.
    OpisUpisa u;
    u.naslov = QString::fromUtf8(naslov);
    u.tablica = o.tablica;
    // Text and 16-bit keys have their own branches and whatever remains becomes Cijeli32; a kind
    // added to VrstaŠifre needs a branch here unless it is to be edited as a 32-bit number.
    const PoljeUpisa::Vrsta vrsta = o.vrstaŠifre == VrstaŠifre::Tekst       ? PoljeUpisa::Vrsta::Tekst
                                    : o.vrstaŠifre == VrstaŠifre::Cijeli16 ? PoljeUpisa::Vrsta::Cijeli16
                                                                           : PoljeUpisa::Vrsta::Cijeli32;
    // The key comes first and the name second, with the list's own fields after them. Grupe passes
    // none and ends with these two; KontniPlan adds five and ends with seven.
    u.polja = {{o.stupacŠifre, QString::fromUtf8(naslovŠifre), vrsta, o.duljinaŠifre},
               {o.stupacNaziva, QStringLiteral("Naziv"), PoljeUpisa::Vrsta::Tekst, duljinaNaziva}};
    u.polja += ostala;
    u.veze = veze;
    return u;
}

// The column arguments after the account column narrow a reference to the same firm, or to the
// same firm and year. Account 1200 of one year is thus a different entry from 1200 of the next for
// NALOZIST, while PMALCONF compares the firm only and POREZI neither.
OpisUpisa UpisKonta()
{
    // The posting configuration names its accounts per firm, the ledger lines per firm and
    // year, a tariff its output-tax account for every firm.
    return UpisSa("Kontni plan", Konta(), "Konto", 60,
                {PoljeUpisa::Od("ANALIT", "Analitički", PoljeUpisa::Vrsta::DaNe), PoljeUpisa::T("BILANS", "Bilans", 5),
                 PoljeUpisa::T("AOP", "AOP", 10), PoljeUpisa::T("SifKonta1", "Konto za prijenos 1", 8),
                 PoljeUpisa::T("SifKonta2", "Konto za prijenos 2", 8)},
                VezaŠifarnika::UTablicama({"NALOZIST"}, "SintKonto", "BrojPoduzeca", "GodinaKnj")
                    + VezaŠifarnika::UTablicama({"NALOZIST"}, "ProtuSint", "BrojPoduzeca", "GodinaKnj")
                    + [] {
                          // A lambda called on the spot turns the loop into one list that fits
                          // into the sum. Another PMALCONF column that holds an account has to be
                          // added to these eight, or the upkeep won't know of that reference.
                          QList<VezaŠifarnika> v;
                          for (const char *stupac : {"cRobaUMaloprodaji", "cDobavljači", "cMaloprodajnaMarža", "cZavisniTr1",
                                                     "cZavisniTr2", "cPrihodiMaloprodaje", "cPorezNaUsluge", "cUlazniPorez"})
                              v += VezaŠifarnika::UTablicama({"PMALCONF"}, stupac, "BrojPoduzeca");
                          return v;
                      }()
                    + VezaŠifarnika::UTablicama({"POREZI"}, "KONTO"));
}

OpisŠifarnika OpisiKnjiženja()
{
    // Cijeli16 goes with the qint16 key of OpisKnjigPromjene, whose Šifra() narrows the loaded key
    // to that type.
    return Jednostavan("OPISKPR", "SifraOKPR", VrstaŠifre::Cijeli16, 0, "Opis", OpisKnjigPromjene::PorukaNeispravneŠifre);
}
OpisŠifarnika OpisGrupa()
{
    return Jednostavan("GRUPE", "Sifra", VrstaŠifre::Tekst, 10, "Naziv", Grupe::PorukaNeispravneŠifre);
}
OpisŠifarnika OpisMjesta()
{
    // Komitenti joins this table by the same PTTBROJKOM and reads MJESTOKOM from it, so a renamed
    // column has to be changed there too.
    return Jednostavan("PTTMJESTA", "PTTBROJKOM", VrstaŠifre::Tekst, 10, "MJESTOKOM", Mjesta::PorukaNeispravneŠifre);
}
OpisŠifarnika OpisDržava()
{
    return Jednostavan("DRZAVE", "SifDrzave", VrstaŠifre::Tekst, 3, "Naziv", Države::PorukaNeispravneŠifre);
}
OpisŠifarnika OpisRegija()
{
    return Jednostavan("REGIJE", "SifRegije", VrstaŠifre::Cijeli32, 0, "Naziv", Regije::PorukaNeispravneŠifre);
}

} // namespace

// Both arguments are built before the base class exists, so they come from free functions that
// need nothing of the object.
KontniPlan::KontniPlan() : ŠifarnikSaŠifrom(Konta(), UpisKonta()) {}

// The empty braces stand for the further fields, so that the references can follow as the last
// argument.
OpisKnjigPromjene::OpisKnjigPromjene()
    : ŠifarnikSaŠifrom(OpisiKnjiženja(),
                       UpisSa("Opisi knjiženja", OpisiKnjiženja(), "Šifra", 60, {}, VezaŠifarnika::UTablicama({"NALOZIST"}, "SifraOKPR")))
{
}

// Materials are kept per firm, so the reference names the firm column as well: the same code in
// two firms means two materials, and a dispatch line of one firm doesn't count for the other.
ŠifarnikMaterijala::ŠifarnikMaterijala()
    : ŠifarnikSaŠifrom(Materijal(), UpisSa("Šifarnik materijala", Materijal(), "Šifra", 100, {PoljeUpisa::T("JedMjere", "Jedinica mjere", 5)},
                                         VezaŠifarnika::UTablicama({"MOtpremMalopS"}, "SifraMat", "BrojPoduzeca")))
{
}
// Reads "" when no material is loaded, since Polje then gives an invalid value.
QString ŠifarnikMaterijala::JedMjere() const { return Polje(QStringLiteral("JedMjere")).toString(); }

// Grupe, Države and Regije pass neither further fields nor references: their upkeep edits a key
// and a name of up to 50 characters, and the list of references stays empty.
Grupe::Grupe() : ŠifarnikSaŠifrom(OpisGrupa(), UpisSa("Grupe", OpisGrupa(), "Šifra", 50)) {}

// A partner names its place by the postal code.
Mjesta::Mjesta()
    : ŠifarnikSaŠifrom(OpisMjesta(), UpisSa("Mjesta", OpisMjesta(), "Poštanski broj", 25, {}, VezaŠifarnika::UTablicama({"KOMITENT"}, "PTTBROJKOM")))
{
}

Države::Države() : ŠifarnikSaŠifrom(OpisDržava(), UpisSa("Države", OpisDržava(), "Šifra", 50)) {}

// The one list here with a 32-bit key; its field type comes from the last branch in UpisSa.
Regije::Regije() : ŠifarnikSaŠifrom(OpisRegija(), UpisSa("Regije", OpisRegija(), "Šifra", 50)) {}
