/*
 * Adds up a document's items into base and tax per tariff and builds the four column texts of the
 * report's recap block. The tariff table is read first and gives one entry per code, then each
 * item is added to the entry its code points to, and the texts are made last from the entries with
 * an amount. A read error or an amount out of range ends the work with no result, so a caller
 * never gets partial sums.
 */
#include "RekapitulacijaPoreza.h"

#include "core/pokretanje/DefVarijabli.h"
#include "PorezUIznosu.h"
#include "Poruke.h"

namespace ProcMal {

namespace {

const QString NovaLinija = QStringLiteral("\r\n");

} // namespace

std::optional<Rekapitulacija> RekapitulacijaPoreza(Recordset &stavke, const QString &poljeVrijednosti, cRadSaBazom *naVezi,
                                                   Poruke::Poruka *neuspjeh)
{
    const auto greška = [neuspjeh](const QString &tekst) -> std::optional<Rekapitulacija> {
        const Poruke::Poruka p = Poruke::PorukaGreške(tekst, Poruke::Ikona::Upozorenje);
        if (neuspjeh)
            *neuspjeh = p;
        else
            Poruke::Prikaži(p);
        return std::nullopt;
    };
    cRadSaBazom &baza = naVezi ? *naVezi : DefVarijabli::oRadSaBazom();
    Recordset porezi;
    // By code: the same order on every engine and every reading.
    if (!baza.OtvoriRecordset(naVezi ? QString() : DefVarijabli::ConString,
                              QStringLiteral("Select tbroj,stopa from Porezi ORDER BY tbroj"),
                              porezi, -1, 0)) {
        return greška(baza.OpisGreške());
    }
    Rekapitulacija r;
    // Maps a tariff code to its position in r.tarife. Positions stay valid while the list grows;
    // pointers to its elements might not.
    QHash<QString, qsizetype> poŠifri;
    for (porezi.MoveFirst(); !porezi.Eof(); porezi.MoveNext()) {
        TarifaRekapitulacije t;
        t.TBroj = porezi.Polje(0).toString();
        t.Stopa = Novac::Iz(porezi.Polje(1));
        poŠifri.insert(t.TBroj, r.tarife.size());
        r.tarife.append(t);
    }

    const int iTarife = stavke.IndeksNužnogPolja(QStringLiteral("TBroj"));
    const int iStope = stavke.IndeksNužnogPolja(QStringLiteral("StopaPP"));
    const int iKoličine = stavke.IndeksNužnogPolja(QStringLiteral("Količina"));
    const int iVrijednosti = stavke.IndeksNužnogPolja(poljeVrijednosti);
    for (stavke.MoveFirst(); !stavke.Eof(); stavke.MoveNext()) {
        // An item whose code is not in the tariff table is added to no tariff.
        const auto t = poŠifri.constFind(stavke.Polje(iTarife).toString());
        if (t == poŠifri.cend())
            continue;
        TarifaRekapitulacije &tarifa = r.tarife[*t];
        // The calculation uses the rate stored with the item; the rate from the tariff table is
        // used for the printed text.
        const double stopa = stavke.Polje(iStope).toDouble();
        const double količina = Novac::Iz(stavke.Polje(iKoličine)).UDouble();
        const double vrijednost = Novac::Iz(stavke.Polje(iVrijednosti)).UDouble();
        const Novac osnovica = PorezUIznosu::OsnovicaRekapitulacije(količina, vrijednost, stopa);
        // Takes the tariff's tax so far and returns the new total, which is why it is assigned
        // below while the base is added.
        const Novac porez = PorezUIznosu::DodajPorezOsnoviceUDoubleu(tarifa.IznosPoreza, stopa, osnovica);
        if (osnovica.IzvanRaspona() || porez.IzvanRaspona()) {
            return greška(QStringLiteral("iznos poreza izlazi iz raspona."));
        }
        tarifa.IznosPoreza = porez;
        tarifa.Osnovica += osnovica;
        // Bases that fit one by one can still leave the range when summed.
        if (tarifa.Osnovica.IzvanRaspona()) {
            return greška(QStringLiteral("osnovica poreza izlazi iz raspona."));
        }
    }

    // Each tariff with an amount adds one line to all four texts, so the columns stay level: two
    // such tariffs give three lines each, heading included. The texts are copied into the result
    // only if a line was added, so bare headings are never returned.
    QString tBroj = QStringLiteral("T.broj"), stopa = QStringLiteral("PDV %"), iznos = QStringLiteral("Iznos PDV"),
            osnovica = QStringLiteral("Osn.PDV");
    bool ima = false;
    for (const TarifaRekapitulacije &t : std::as_const(r.tarife)) {
        if (!t.ImaIznos())
            continue;
        ima = true;
        tBroj += NovaLinija + t.TBroj;
        stopa += NovaLinija + t.Stopa.ULokalniTekst(2);
        iznos += NovaLinija + t.IznosPoreza.ULokalniTekst(2);
        osnovica += NovaLinija + t.Osnovica.ULokalniTekst(2);
    }
    if (ima) {
        r.TBroj = tBroj;
        r.Stopa = stopa;
        r.Iznos = iznos;
        r.Osnovica = osnovica;
    }
    return r;
}

} // namespace ProcMal
