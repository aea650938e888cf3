/*
 * Runs the same two steps, goods and then taxes, once for each shop, with a flag that swaps the
 * shops and turns the sign. The taxes are read once and used for both passes, so the two halves
 * cancel out: a value of 100.00 with a tax of 20.00 gives debits of -100.00 and 100.00 and credits
 * of -20.00 and 20.00. Both passes share one reference, which starts with the giving shop and ends
 * with the receiving one.
 */
#include "posting/KnjizenjePrimopredajnica.h"

#include "documents/lists/VrsteDokumenata.h"

IshodDokumenta KnjižiPrimopredajnicu(RadNaloga &rad, const Recordset &p)
{
    const qint32 daje = p.Polje(QStringLiteral("SifSklad1")).toInt();
    const qint32 prima = p.Polje(QStringLiteral("SifSklad2")).toInt();
    const qint32 broj = p.Polje(QStringLiteral("BrojPrimop")).toInt();

    // The items carry the giving shop.
    QList<Novac> porezi;
    if (!rad.PoreziDokumenta(TipDokumenta::Primopredajnica, QStringLiteral("OS.JedCijena"), daje, broj, porezi))
        return IshodDokumenta::StavkeNečitljive;
    const Novac V = IznosZaNalog(p.Polje(QStringLiteral("IznosPrimo")));

    StavkaNaloga s;
    s.brojDokum = OznakaDokumenta(daje, broj, rad.Godina(), prima);
    s.datum = p.Polje(QStringLiteral("DatumPrimo"));
    s.protuSint = rad.Konto(QStringLiteral("cRobaUMaloprodaji"));
    // The giving shop's lines first, negated; then the receiving shop's.
    for (const bool davatelj : {true, false}) {
        s.analitika = davatelj ? daje : prima;
        s.protuAnalitika = davatelj ? prima : daje;
        if (!V.JeNula()) {
            // The goods account stands on both sides of this line; only the analytics tell the
            // shops apart.
            s.sintKonto = s.protuSint;
            s.opisDokum = QStringLiteral("Prijenos iz mal. primopredajnica");
            s.duguje = davatelj ? -V : V;
            s.potražuje = {};
            if (!rad.NovaStavkaNaloga(s))
                return IshodDokumenta::Greška;
        }
        // Set again in each pass, because the goods line uses a slightly different text.
        s.opisDokum = QStringLiteral("Prijenos iz mal. primopredajnice");
        if (!rad.StavkePoreza(s, porezi, davatelj))
            return IshodDokumenta::Greška;
    }
    return IshodDokumenta::UReda;
}
