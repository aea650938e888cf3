/*
 * Collects the taxes and the two header values, derives the margin from them, and then passes one
 * StavkaNaloga through the goods, margin, tax and supplier lines. Each block changes only the
 * fields that differ from the line before, so moving a block means checking what it inherits. A
 * line with a zero amount is skipped, and the first failure stops the routine.
 */
#include "posting/KnjizenjePovrataDobavljacu.h"

#include "documents/lists/VrsteDokumenata.h"

IshodDokumenta KnjižiPovratDobavljaču(RadNaloga &rad, const Recordset &p)
{
    const qint32 skladište = p.Polje(QStringLiteral("BrojSklad")).toInt();
    const qint32 broj = p.Polje(QStringLiteral("BrojPovr")).toInt();
    const qint32 dobavljač = p.Polje(QStringLiteral("ŠifraKom")).toInt();

    QList<Novac> porezi;
    if (!rad.PoreziDokumenta(TipDokumenta::PovratDobavljaču, QStringLiteral("OS.JedCijena"), skladište, broj, porezi))
        return IshodDokumenta::StavkeNečitljive;
    const Novac G = IznosZaNalog(p.Polje(QStringLiteral("UkVrijednost")));
    const Novac S = IznosZaNalog(p.Polje(QStringLiteral("IznosPovr")));
    // With G 200.00, S 100.00 and taxes of 40.00, M is 60.00: the debit of -200.00 equals the
    // credits of -60.00, -40.00 and -100.00.
    const Novac M = G - S - ZbrojPoreza(porezi);

    const QVariant roba = rad.Konto(QStringLiteral("cRobaUMaloprodaji"));
    const QVariant dobavljači = rad.Konto(QStringLiteral("cDobavljači"));
    StavkaNaloga s;
    s.brojDokum = OznakaDokumenta(skladište, broj, rad.Godina(), dobavljač);
    s.datum = p.Polje(QStringLiteral("DatumPovr"));
    s.opisDokum = QStringLiteral("Prijenos iz mal. pov.dobavljaču");
    s.analitika = skladište;
    if (!G.JeNula()) {
        s.sintKonto = roba;
        s.duguje = -G;
        s.protuSint = dobavljači;
        s.protuAnalitika = dobavljač;
        if (!rad.NovaStavkaNaloga(s))
            return IshodDokumenta::Greška;
    }
    // The credits all go against the goods in retail, under the shop.
    s.duguje = {};
    // Set outside the goods block because that block is skipped when G is zero, and the lines
    // below need these values either way.
    s.protuSint = roba;
    s.protuAnalitika = skladište;
    if (!M.JeNula()) {
        s.sintKonto = rad.Konto(QStringLiteral("cMaloprodajnaMarža"));
        s.potražuje = -M;
        if (!rad.NovaStavkaNaloga(s))
            return IshodDokumenta::Greška;
    }
    if (!rad.StavkePoreza(s, porezi, true))
        return IshodDokumenta::Greška;
    // Kept last: it moves the line's own analytic to the supplier, while the margin and tax lines
    // above must stay under the shop.
    if (!S.JeNula()) {
        s.sintKonto = dobavljači;
        s.analitika = dobavljač;
        s.potražuje = -S;
        if (!rad.NovaStavkaNaloga(s))
            return IshodDokumenta::Greška;
    }
    return IshodDokumenta::UReda;
}
