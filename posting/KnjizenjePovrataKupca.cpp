/*
 * Writes two mirrored lines from one header amount, so neither items nor taxes are read and the
 * only possible failure is a refused line. The second line reuses the first one's reference, date
 * and shop and swaps the two accounts. For a return of 50.00 the goods are credited with -50.00
 * and the revenue is debited with -50.00.
 */
#include "posting/KnjizenjePovrataKupca.h"

IshodDokumenta KnjižiPovratKupca(RadNaloga &rad, const Recordset &p)
{
    const Novac R = IznosZaNalog(p.Polje(QStringLiteral("IznosPovrata")));
    // A return without value counts as done: it gets no lines, and the accounts are not looked up.
    if (R.JeNula())
        return IshodDokumenta::UReda;
    const qint32 skladište = p.Polje(QStringLiteral("BrojSklad")).toInt();
    const QVariant roba = rad.Konto(QStringLiteral("cRobaUMaloprodaji"));
    const QVariant prihodi = rad.Konto(QStringLiteral("cPrihodiMaloprodaje"));

    StavkaNaloga s;
    s.brojDokum = OznakaDokumenta(skladište, p.Polje(QStringLiteral("BrojPovrat")).toInt(), rad.Godina(),
                                  p.Polje(QStringLiteral("ŠifraKom")).toInt());
    s.datum = p.Polje(QStringLiteral("DatumPovrata"));
    s.opisDokum = QStringLiteral("Prijenos iz mal. pov.od kupca");
    s.analitika = skladište;
    s.protuAnalitika = skladište;
    s.sintKonto = roba;
    s.potražuje = -R;
    s.protuSint = prihodi;
    if (!rad.NovaStavkaNaloga(s))
        return IshodDokumenta::Greška;
    s.sintKonto = prihodi;
    s.duguje = -R;
    // The credit left from the first line must be emptied, or this line would carry the amount on
    // both sides.
    s.potražuje = {};
    s.protuSint = roba;
    return rad.NovaStavkaNaloga(s) ? IshodDokumenta::UReda : IshodDokumenta::Greška;
}
