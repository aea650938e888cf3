/*
 * Reads every amount before writing anything, since the margin depends on all of them, and then
 * sends one shared StavkaNaloga through the supplier, input tax, cost, margin, output tax and
 * goods lines. The supplier and input tax lines carry the supplier's own document mark, the others
 * the shop's reference. A local helper fills the plain credit lines, and the other blocks set what
 * they need themselves. Zero amounts give no line, and the first failure ends the routine.
 */
#include "posting/KnjizenjePrijemnica.h"

#include "documents/lists/VrsteDokumenata.h"

namespace {

const QString Opis = QStringLiteral("Prijenos iz mal. prijemnica-kalkulacija");

} // namespace

IshodDokumenta KnjižiPrijemnicu(RadNaloga &rad, const Recordset &p)
{
    const qint32 skladište = p.Polje(QStringLiteral("BrojSklad")).toInt();
    const qint32 broj = p.Polje(QStringLiteral("BrojPrijem")).toInt();
    const qint32 dobavljač = p.Polje(QStringLiteral("SifDobavlj")).toInt();

    QList<Novac> porezi;
    if (!rad.PoreziDokumenta(TipDokumenta::Prijemnica, QStringLiteral("OS.VeleProdCj"), skladište, broj, porezi))
        return IshodDokumenta::StavkeNečitljive;

    const Novac N = IznosZaNalog(p.Polje(QStringLiteral("UkNabVrij")));
    const Novac U = IznosZaNalog(p.Polje(QStringLiteral("UlazniPorez")));
    const Novac Z1 = IznosZaNalog(p.Polje(QStringLiteral("UkZavisni1")));
    const Novac Z2 = IznosZaNalog(p.Polje(QStringLiteral("UkZavisni2")));
    const Novac V = IznosZaNalog(p.Polje(QStringLiteral("IznosPrij")));
    // U is left out because it is both credited to the supplier and debited on its own line. With
    // N 100.00, U 25.00, Z1 5.00, Z2 0.00, V 200.00 and taxes of 40.00, M is 55.00; the credits
    // 125.00 + 5.00 + 55.00 + 40.00 and the debits 25.00 + 200.00 both come to 225.00.
    const Novac M = V - N - Z1 - Z2 - ZbrojPoreza(porezi);

    const QString dokumentDobavljača = p.Polje(QStringLiteral("OznakaOtpr")).toString().left(20);
    const QString oznaka = OznakaDokumenta(skladište, broj, rad.Godina(), dobavljač);
    const QVariant roba = rad.Konto(QStringLiteral("cRobaUMaloprodaji"));
    const QVariant dobavljači = rad.Konto(QStringLiteral("cDobavljači"));

    // Every line but the last goes against the goods in retail, under the shop.
    StavkaNaloga s;
    s.datum = p.Polje(QStringLiteral("DatPrijem"));
    s.protuSint = roba;
    s.protuAnalitika = skladište;
    // Writes one credit line to the account found under the given column. It refills the shared
    // line, including the fields the supplier and input tax blocks changed, and relies on the
    // counter account and counter analytic set above.
    auto potražuje = [&](const QString &stupac, Novac iznos) {
        s.brojDokum = oznaka;
        s.opisDokum = Opis;
        s.sintKonto = rad.Konto(stupac);
        s.analitika = skladište;
        s.duguje = {};
        s.potražuje = iznos;
        return rad.NovaStavkaNaloga(s);
    };

    if (!N.JeNula() || !U.JeNula()) {
        s.brojDokum = dokumentDobavljača;
        s.opisDokum = Opis;
        s.sintKonto = dobavljači;
        s.analitika = dobavljač;
        s.potražuje = N + U;
        if (!rad.NovaStavkaNaloga(s))
            return IshodDokumenta::Greška;
    }
    if (!U.JeNula()) {
        s.brojDokum = dokumentDobavljača;
        // The line's reference is the supplier's document here, so the shop's own reference goes
        // into the description to keep the receipt traceable.
        s.opisDokum = QStringLiteral("Pr.prij.") + oznaka;
        s.sintKonto = rad.Konto(QStringLiteral("cUlazniPorez"));
        // The request decides whether input tax is kept by shop or by supplier.
        s.analitika = rad.Zahtjev().ulazniPorezNaSkladište ? skladište : dobavljač;
        s.duguje = U;
        s.potražuje = {};
        if (!rad.NovaStavkaNaloga(s))
            return IshodDokumenta::Greška;
    }
    // The amount is tested first, so a zero cost writes nothing and only a refused line leads to
    // the error.
    if (!Z1.JeNula() && !potražuje(QStringLiteral("cZavisniTr1"), Z1))
        return IshodDokumenta::Greška;
    if (!Z2.JeNula() && !potražuje(QStringLiteral("cZavisniTr2"), Z2))
        return IshodDokumenta::Greška;
    if (!M.JeNula() && !potražuje(QStringLiteral("cMaloprodajnaMarža"), M))
        return IshodDokumenta::Greška;
    // Needed even after the helper: when both costs and the margin are zero it never ran, and the
    // line still holds the supplier's document and analytic.
    s.brojDokum = oznaka;
    s.opisDokum = Opis;
    s.analitika = skladište;
    if (!rad.StavkePoreza(s, porezi))
        return IshodDokumenta::Greška;
    if (!V.JeNula()) {
        s.brojDokum = oznaka;
        s.opisDokum = Opis;
        s.sintKonto = roba;
        s.analitika = skladište;
        s.duguje = V;
        s.potražuje = {};
        // The goods line cannot stand against its own account, so the counter side moves to the
        // supplier; no line follows that would inherit this.
        s.protuSint = dobavljači;
        s.protuAnalitika = dobavljač;
        if (!rad.NovaStavkaNaloga(s))
            return IshodDokumenta::Greška;
    }
    return IshodDokumenta::UReda;
}
