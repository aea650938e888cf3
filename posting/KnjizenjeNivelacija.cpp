/*
 * Works out the tax first and the margin as what is left of the header's total, then writes the
 * lines by refilling one StavkaNaloga. Its reference, date and shop are set once and carry over,
 * so the order of the assignments matters. The first failing step ends the routine, and lines
 * already written are not undone here.
 */
#include "posting/KnjizenjeNivelacija.h"

#include "documents/lists/VrsteDokumenata.h"

IshodDokumenta KnjižiNivelaciju(RadNaloga &rad, const Recordset &n)
{
    const qint32 skladište = n.Polje(QStringLiteral("BrojSklad")).toInt();
    const qint32 broj = n.Polje(QStringLiteral("RbNivelac")).toInt();

    QList<Novac> porezi;
    if (!rad.PoreziDokumenta(TipDokumenta::Nivelacija, QStringLiteral("(OS.NovaCijena - OS.StaraCijena)"), skladište, broj,
                             porezi))
        return IshodDokumenta::StavkeNečitljive;
    const Novac T = IznosZaNalog(n.Polje(QStringLiteral("IznosNivel")));
    // A total of 10.00 with taxes of 2.00 leaves a margin of 8.00, so the debit of 10.00 meets
    // credits of 2.00 and 8.00.
    const Novac marža = T - ZbrojPoreza(porezi);

    const QVariant roba = rad.Konto(QStringLiteral("cRobaUMaloprodaji"));
    StavkaNaloga s;
    s.brojDokum = OznakaDokumenta(skladište, broj, rad.Godina());
    s.datum = n.Polje(QStringLiteral("DatumNivel"));
    s.opisDokum = QStringLiteral("Prijenos iz mal. nivelacija");
    s.analitika = skladište;
    s.protuAnalitika = skladište;
    if (!T.JeNula()) {
        s.sintKonto = roba;
        s.duguje = T;
        s.protuSint = rad.Konto(QStringLiteral("cMaloprodajnaMarža"));
        if (!rad.NovaStavkaNaloga(s))
            return IshodDokumenta::Greška;
    }
    // The credits all go against the goods in retail.
    s.protuSint = roba;
    if (!rad.StavkePoreza(s, porezi))
        return IshodDokumenta::Greška;
    // Tested apart from the total: a total of 0.00 with taxes of 2.00 still has a margin of -2.00
    // to write.
    if (!marža.JeNula()) {
        s.sintKonto = rad.Konto(QStringLiteral("cMaloprodajnaMarža"));
        s.duguje = {};
        s.potražuje = marža;
        if (!rad.NovaStavkaNaloga(s))
            return IshodDokumenta::Greška;
    }
    return IshodDokumenta::UReda;
}
