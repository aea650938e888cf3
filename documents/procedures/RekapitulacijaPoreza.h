#pragma once
// The tax recapitulation by tariff of one document: its items' values, which contain the tax,
// summed per tariff into the base and the tax in it, and the four texts of a report's recap
// block. The transfer into the books books exactly such a recapitulation.
//
//   std::optional<ProcMal::Rekapitulacija> r = ProcMal::RekapitulacijaPoreza(stavke, "VeleProdCj");
//   if (r) izvještaj.SetText("TbrojPP", r->TBroj);
#include "Novac.h"
#include "Poruke.h"
#include "Recordset.h"

#include <QList>
#include <QString>
#include <optional>

class cRadSaBazom;

// Hidden from moc, which stops at a namespace member outside ASCII.
#ifndef Q_MOC_RUN
namespace ProcMal {

struct TarifaRekapitulacije {
    QString TBroj;
    Novac Stopa;       // rate in percent
    Novac Osnovica;    // the base summed over the items of the tariff
    Novac IznosPoreza; // the tax summed over the same items
    bool ImaIznos() const { return !Osnovica.JeNula() || !IznosPoreza.JeNula(); }
};

struct Rekapitulacija {
    // Every tariff of the tariff table, in its order (by code).
    QList<TarifaRekapitulacije> tarife;
    // The recap block: each text its heading ("T.broj", "PDV %", "Iznos PDV", "Osn.PDV") and a
    // line per tariff with an amount; all four empty when no tariff has one.
    QString TBroj, Stopa, Iznos, Osnovica;
};

// Sums the items (from the first row on; the recordset is left after its last row): each
// item's tariff "TBroj" (matched exactly, case and blanks included), its rate "StopaPP", its
// "Količina" and the value field given. When the tariff table can't be read, or a sum leaves
// the range of money, the failure is shown ("Desila se greška: " and why) and there is no
// recapitulation: nothing of another document's may be booked in its place. naVezi: the
// tariffs are read on that component's held connection (inside the transfer's transaction).
// neuspjeh: the failure's message is put there, not shown (the transfer shows it once its
// transaction is over).
std::optional<Rekapitulacija> RekapitulacijaPoreza(Recordset &stavke, const QString &poljeVrijednosti,
                                                   cRadSaBazom *naVezi = nullptr, Poruke::Poruka *neuspjeh = nullptr);

} // namespace ProcMal
#endif
