/*
 * Builds and runs the SQL that sums goods receipts per shop and tax tariff, then adds the rows up.
 * Sastavi turns the conditions into pieces of SQL with "?" placeholders and a list of values,
 * Učitaj joins the pieces and fills a recordset, and Ukupno walks that recordset for the totals.
 * Values are matched to placeholders by position, so SQL text and values must be appended in the
 * same order.
 */
#include "RekapitulacijaZaduzenja.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/modGetUserName.h"
#include "rights/PravaMaloprodaja.h"
#include "PorezUIznosu.h"
#include "RadSaBazom.h"

namespace RekapitulacijaZaduženja {

namespace {

// The receipts' items per shop and tariff; only items whose header, shop and tariff exist. The
// percentages divide by 100.0: SQLite keeps whole amounts as integers and would divide them so.
QString Izvor()
{
    // Each amount builds on the one before. Quantity 10 at 5.00 gives 50.00; a 10 % discount takes
    // 5.00 and leaves 45.00; first costs of 10 % are 4.50; second costs of 10 % on 49.50 are 4.95;
    // a margin of 20 % on 54.45 is 10.89. The retail value is not built from these but from
    // quantity times VeleProdCj.
    return QStringLiteral(
               "SELECT P.BrojSklad AS BrojProd, K.ImeKomit1 AS Maloprodaja, PS.TBroj, PP.Stopa AS StopaPP, "
               "SUM(PS.Količina * PS.JedCijena) AS FaktVrijednost, "
               "SUM(PS.Količina * PS.JedCijena * PS.Rabat / 100.0) AS VrijednostRabata, "
               "SUM((PS.Količina * PS.JedCijena) * (1 - PS.Rabat / 100.0) * PS.ZavisTroškovi1 / 100.0) AS IznosZT1, "
               "SUM(((PS.Količina * PS.JedCijena)* (1 - PS.Rabat / 100.0)) * (1 + PS.ZavisTroškovi1 / 100.0) * PS.ZavisTroškovi2/100.0) "
               "AS IznosZT2, "
               "SUM((((PS.Količina * PS.JedCijena) * (1 - PS.Rabat / 100.0))* (1 + PS.ZavisTroškovi1 / 100.0)) * (1 + PS.ZavisTroškovi2 / "
               "100.0) * PS.VelMarža / 100.0) AS IznosMarže, "
               "SUM(%1) AS PorezPP, "
               "SUM(PS.Količina * PS.VeleProdCj) AS MPVrijednost "
               "FROM PPRIJEM P INNER JOIN PPRIJEMS PS ON P.BrojPoduzeca = PS.BrojPoduzeca AND P.BrojPrijem = PS.BrojPrijem AND "
               "P.GodinaKnj = PS.GodinaKnj AND P.BrojSklad = PS.BrojSklad INNER JOIN KOMITENT K ON P.BrojSklad = K.SifKomit "
               "INNER JOIN POREZI PP ON PS.TBroj = PP.Tbroj ")
        .arg(PorezUIznosu::IzrazSQL(QStringLiteral("PS.Količina"), QStringLiteral("PS.VeleProdCj"), QStringLiteral("PP.Stopa")));
}

} // namespace

Upit Sastavi(const Uvjeti &uvjeti)
{
    Upit u;
    u.izvor = Izvor();
    QStringList uvjetiTeksta;
    // A single date adds no condition. For 1 to 31 March the values are 1 March and 1 April.
    if (uvjeti.odDatuma && uvjeti.doDatuma) {
        // Before the day after the range: its last day is in.
        uvjetiTeksta << QStringLiteral("P.DatPrijem >= ? AND P.DatPrijem < ?");
        u.parametri << *uvjeti.odDatuma << uvjeti.doDatuma->addDays(1);
    }
    if (uvjeti.godina) {
        uvjetiTeksta << QStringLiteral("P.GodinaKnj = ?");
        u.parametri << *uvjeti.godina;
    }
    // The firm and the operator's shops, which every load keeps.
    uvjetiTeksta << QStringLiteral("PS.BrojPoduzeca = ? AND ") + PravaMaloprodaja::UvjetMaloprodaje(QStringLiteral("K.SifKomit"))
                        + QLatin1Char(' ');
    // Three values for one visible placeholder: the firm fills that one, and the operator key and
    // the area fill the two inside the condition from PravaMaloprodaja.
    u.parametri << DefVarijabli::BrojPoduzeća << DefVarijabli::KljučOperatera(modGetUserName::PrijavljeniOperater())
                << PravaMaloprodaja::Područje;
    // The firm condition is always in the list, so WHERE never stands without a condition.
    u.filter = QStringLiteral(" WHERE ") + uvjetiTeksta.join(QStringLiteral(" AND "));
    // The pieces are joined without separators, so each must end in a space.
    u.grupiranje = QStringLiteral("GROUP BY PS.TBroj, PP.Stopa, K.ImeKomit1, P.BrojSklad ");
    // P.BrojSklad is a grouping column, so HAVING may test it. Its placeholder stands last in the
    // joined text, hence its value goes in last.
    if (uvjeti.skladište) {
        u.grupiranje += QStringLiteral("HAVING P.BrojSklad = ? ");
        u.parametri << *uvjeti.skladište;
    }
    return u;
}

Greška Učitaj(const Upit &upit, Recordset &rs)
{
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    if (!baza.OtvoriRecordset(DefVarijabli::ConString,
                              upit.izvor + upit.filter + upit.grupiranje + QStringLiteral("ORDER BY P.BrojSklad, PS.TBroj"), rs, -1, 0,
                              upit.parametri))
        return baza.TrenutnaGreška();
    // An empty Greška means the rows were read.
    return {};
}

std::array<Novac, 5> Ukupno(Recordset &rs)
{
    std::array<Novac, 5> ukupno{};
    const QStringList polja{QStringLiteral("FaktVrijednost"), QStringLiteral("VrijednostRabata"), QStringLiteral("IznosZT1"),
                            QStringLiteral("IznosZT2"), QStringLiteral("IznosMarže"), QStringLiteral("PorezPP"),
                            QStringLiteral("MPVrijednost")};
    // The field positions are looked up once before the loop; i follows the order of polja, so
    // n(0) is FaktVrijednost and n(6) is MPVrijednost. A new field in the middle of polja shifts
    // the numbers used below.
    QList<int> i;
    for (const QString &p : polja)
        i << rs.IndeksPolja(p);
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const auto n = [&](int k) { return Novac::Iz(rs.Polje(i[k])); };
        // Seven columns become five totals: the discount is taken off the purchase value and the
        // two cost columns are added together. A row with 50.00, 5.00, 4.50 and 4.95 adds 45.00
        // and 9.45.
        ukupno[0] += n(0) - n(1);
        ukupno[1] += n(2) + n(3);
        ukupno[2] += n(4);
        ukupno[3] += n(5);
        ukupno[4] += n(6);
    }
    rs.MoveFirst();
    return ukupno;
}

} // namespace RekapitulacijaZaduženja
