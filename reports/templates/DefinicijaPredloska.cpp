/*
 * Joins the document and book definitions into one list, which the name lookup and the name
 * listing both walk. The list is built once and never changes, so a pointer from the lookup stays
 * good until program exit. The builders in turn call back here to unpack their compact field
 * descriptions.
 */
#include "reports/templates/DefinicijaPredloska.h"
#include "reports/templates/PredlosciDokumenata.h"

#include <QHash>

QStringList DefinicijaPredloška::ImenaPolja() const
{
    QStringList imena;
    for (const PoljePredloška &p : polja)
        imena.append(p.ime);
    return imena;
}

QList<Recordset::VrstaPolja> DefinicijaPredloška::VrstePolja() const
{
    QList<Recordset::VrstaPolja> vrste;
    for (const PoljePredloška &p : polja)
        vrste.append(p.vrsta);
    return vrste;
}

namespace {

const QList<DefinicijaPredloška> &Svi()
{
    // Filled at the first call, not at start-up: PredlošciDokumenata reads namespace-level
    // constants of another file, whose initialisation order against this one is not fixed.
    static const QList<DefinicijaPredloška> svi = [] {
        QList<DefinicijaPredloška> l = PredlošciDokumenata();
        l.append(PredlošciKnjiga());
        return l;
    }();
    return svi;
}

} // namespace

const DefinicijaPredloška *Predložak(const QString &ime)
{
    for (const DefinicijaPredloška &d : Svi())
        if (d.ime == ime)
            return &d;
    return nullptr;
}

QStringList ImenaPredložaka()
{
    QStringList imena;
    for (const DefinicijaPredloška &d : Svi())
        imena.append(d.ime);
    return imena;
}

QList<PoljePredloška> PoljaIzOpisa(const QString &opis)
{
    using V = Recordset::VrstaPolja;
    QList<PoljePredloška> polja;
    for (const QString &dio : opis.split(QStringLiteral(", "))) {
        // The last blank, since a name may hold one itself: "Naziv kupca T25" gives the name
        // "Naziv kupca" and a text width of 25.
        const qsizetype razmak = dio.lastIndexOf(u' ');
        PoljePredloška p;
        p.ime = dio.left(razmak);
        const QString tip = dio.mid(razmak + 1);
        switch (tip.at(0).unicode()) {
        case 'L': p.vrsta = V::Cijeli32; break;
        case 'S': p.vrsta = V::Cijeli16; break;
        case 'C': p.vrsta = V::Novac; break;
        case 'F': p.vrsta = V::Realni; break;
        case 'B': p.vrsta = V::Bool; break;
        case 'D': p.vrsta = V::DatumVrijeme; break;
        default: p.vrsta = V::Tekst; p.širina = tip.mid(1).toInt(); break;
        }
        polja.append(p);
    }
    return polja;
}
