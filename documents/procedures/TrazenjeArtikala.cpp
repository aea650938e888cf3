/*
 * Looks up price-index entries by the beginning of their name and shows them in a list. The typed
 * text becomes a statement with bound values, the records become RedArtikla rows, and these become
 * list items. An error, an empty result or too many hits comes back as a single message row, so
 * the caller fills the list the same way in every case.
 */
#include "documents/procedures/TrazenjeArtikala.h"
#include "core/pokretanje/DefVarijabli.h"

#include "Novac.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace ProcMal {

// Old values are dropped first; the dialect then fills parametri to match the condition it writes,
// so statement and values must be used together.
QString UpitArtikalaPoNazivu(const Dijalekt &dijalekt, const QString &tekst, bool ograničenje, QVariantList &parametri)
{
    parametri.clear();
    QString sql = QStringLiteral("SELECT Naziv, JedMjere, TBroj, Cijena FROM PINDEXCIJENA WHERE ")
                  + dijalekt.PočinjeBezVelikihSlova({{QStringLiteral("BrojPoduzeca"), DefVarijabli::BrojPoduzeća}},
                                                    QStringLiteral("Naziv"), tekst, parametri);
    // Past the limit only the count matters: the database stops at the first entry over it,
    // and only what is shown gets sorted.
    if (ograničenje)
        sql = QStringLiteral("SELECT * FROM (") + sql + Dijalekt::Prvih(NajvišeArtikalaUPopisu + 1) + QStringLiteral(") a");
    // With the limit at most 31 rows are sorted. Which 31 the database picked doesn't matter,
    // since at 31 a message replaces them all.
    return sql + QStringLiteral(" ORDER BY ") + dijalekt.HrvatskiRedoslijed(QStringLiteral("Naziv"));
}

QList<RedArtikla> TražiArtiklePoNazivu(const QString &tekst, bool ograničenje)
{
    auto poruka = [&](const QString &t) { return QList<RedArtikla>{RedArtikla{t + tekst, {}, {}, {}, true}}; };
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    QVariantList parametri;
    const QString sql = UpitArtikalaPoNazivu(baza.DijalektZa(DefVarijabli::ConString), tekst, ograničenje, parametri);
    Recordset rs;
    if (!baza.OtvoriRecordset(DefVarijabli::ConString, sql, rs, -1, 0, parametri))
        return poruka(QStringLiteral("Greška u čitanju art.sa : "));
    if (rs.RecordCount() == 0)
        return poruka(QStringLiteral("Nema art.sa : "));
    // 30 records are still listed; the 31st is read just to show that there are more.
    if (ograničenje && rs.RecordCount() > NajvišeArtikalaUPopisu)
        return poruka(QStringLiteral("Ima više od 30 art. sa"));
    QList<RedArtikla> redovi;
    redovi.reserve(rs.RecordCount());
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        redovi.append({rs.Polje(0).toString(), rs.Polje(1).toString(), rs.Polje(2).toString(),
                       Novac::Iz(rs.Polje(3)).ULokalniTekst(2)});
    return redovi;
}

void PopuniListuArtikala(QTreeWidget &lista, const QList<RedArtikla> &redovi)
{
    lista.clear();
    QList<QTreeWidgetItem *> stavke;
    stavke.reserve(redovi.size());
    for (const RedArtikla &r : redovi) {
        // A message row gets one column, so there is no price cell to align. The items have no
        // owner until addTopLevelItems hands them to the list.
        auto *s = new QTreeWidgetItem(r.poruka ? QStringList{r.naziv} : QStringList{r.naziv, r.jedMjere, r.tBroj, r.cijena});
        if (!r.poruka)
            s->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        stavke.append(s);
    }
    lista.addTopLevelItems(stavke);
}

void TražiArtiklePoNazivu(const QLineEdit &okvirNaziva, QTreeWidget &lista, bool ograničenje)
{
    PopuniListuArtikala(lista, TražiArtiklePoNazivu(okvirNaziva.text(), ograničenje));
}

} // namespace ProcMal
