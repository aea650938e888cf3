#include "FilterDokumenata.h"

#include "core/pokretanje/CijeliBrojIzUnosa.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/modGetUserName.h"
#include "Dijalekt.h"
#include "LokalPrograma.h"
#include "rights/PravaMaloprodaja.h"
#include "Tekst.h"

namespace FilterDokumenata {

namespace {

using U = UvjetFiltera::Ulaz;

// The typed text at the start of the column, % and _ kept as the wildcards they are.
QString UzorakPočetka(const QString &tekst)
{
    QString s = tekst;
    s.replace(QLatin1Char('!'), QStringLiteral("!!"));
    return s + QLatin1Char('%');
}

// The current firm and the operator's shops (the operator and the area bound): every list keeps
// them, whatever else it filters by.
void DodajFirmuIPrava(const VrstaDokumenta &v, UvjetListe &u)
{
    const QString a = v.aliasListe + QLatin1Char('.');
    u.uvjet += a + QStringLiteral("BrojPoduzeca = ? AND ") + PravaMaloprodaja::UvjetMaloprodaje(a + v.stupacSkladišta)
               + QLatin1Char(' ');
    u.parametri << DefVarijabli::BrojPoduzeća << DefVarijabli::KljučOperatera(modGetUserName::PrijavljeniOperater())
                << PravaMaloprodaja::Područje;
}

} // namespace

UvjetListe Početni(const VrstaDokumenta &v, int godina)
{
    UvjetListe u;
    u.uvjet = QStringLiteral(" WHERE %1.GodinaKnj = ? AND ").arg(v.aliasListe);
    u.parametri << godina;
    DodajFirmuIPrava(v, u);
    return u;
}

UvjetListe Izgradi(const VrstaDokumenta &v, const UlazFilteraZaglavlja &ulaz)
{
    const QString a = v.aliasListe + QLatin1Char('.');
    QStringList uvjeti;
    UvjetListe u;
    const auto dodaj = [&](const QString &uvjet, const QVariantList &vrijednosti, const QString &tekst) {
        uvjeti << uvjet;
        u.parametri << vrijednosti;
        if (!u.tekst.isEmpty())
            u.tekst += QLatin1Char(',');
        u.tekst += tekst;
    };
    for (const UvjetFiltera &f : v.uvjetiFiltera) {
        switch (f.ulaz) {
        case U::Broj:
            if (const auto n = DefVarijabli::CijeliBrojUZnamenkama(ulaz.broj))
                dodaj(a + v.stupacBroja + QStringLiteral(" = ?"), {*n}, f.oznaka + ulaz.broj + QLatin1Char(' '));
            break;
        case U::Skladiste:
        case U::Partner: {
            const bool skladište = f.ulaz == U::Skladiste;
            const QString šifra = Tekst::Trim(skladište ? ulaz.skladište1 : ulaz.skladište2);
            if (šifra.isEmpty())
                break;
            const QString tekst = f.oznaka + šifra + QLatin1Char(' ') + (skladište ? ulaz.skladište1Naziv : ulaz.skladište2Naziv);
            // A code that is no number names no partner: no rows, and no refusal from the database.
            if (const auto n = DefVarijabli::CijeliBrojUZnamenkama(šifra))
                dodaj(a + (skladište ? v.stupacSkladišta : v.stupacPartnera) + QStringLiteral(" = ?"), {*n}, tekst);
            else
                dodaj(QStringLiteral("1 = 0"), {}, tekst);
            break;
        }
        case U::Godina:
            if (const auto n = DefVarijabli::CijeliBrojUZnamenkama(ulaz.godina))
                dodaj(a + QStringLiteral("GodinaKnj = ?"), {*n}, f.oznaka + Tekst::Trim(ulaz.godina) + QLatin1Char(' '));
            break;
        case U::Datumi:
            if (!ulaz.poDatumima || !ulaz.odDatuma.isValid() || !ulaz.doDatuma.isValid())
                break;
            // Before the day after the range: the last day is in, whatever time a date carries.
            dodaj(QStringLiteral("%1%2 >= ? AND %1%2 < ?").arg(a, v.stupacDatuma), {ulaz.odDatuma, ulaz.doDatuma.addDays(1)},
                  f.oznaka + LokalPrograma::Datum(ulaz.odDatuma) + QStringLiteral("  do ") + LokalPrograma::Datum(ulaz.doDatuma)
                      + QLatin1Char(' '));
            break;
        case U::Tekst: {
            const QString t = Tekst::Trim(ulaz.tekstovi.value(f.stupac));
            if (!t.isEmpty())
                dodaj(Dijalekt::SadržiBezVelikihSlova(a + f.stupac), {UzorakPočetka(t)}, f.oznaka + t + QStringLiteral("...' "));
            break;
        }
        }
    }
    u.uvjet = QStringLiteral(" WHERE ");
    for (const QString &uvjet : std::as_const(uvjeti))
        u.uvjet += uvjet + QStringLiteral(" AND ");
    DodajFirmuIPrava(v, u);
    return u;
}

} // namespace FilterDokumenata
