#include "documents/procedures/TrazenjeArtikala.h"
#include "core/pokretanje/DefVarijabli.h"

#include "Novac.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace ProcMal {

QList<RedArtikla> TražiArtiklePoNazivu(const QString &tekst, bool ograničenje)
{
    auto poruka = [&](const QString &t) { return QList<RedArtikla>{RedArtikla{t + tekst, {}, {}, {}, true}}; };
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    const Dijalekt &dijalekt = baza.DijalektZa(DefVarijabli::ConString);
    const QString sql = QStringLiteral("SELECT Naziv, JedMjere, TBroj, Cijena FROM PINDEXCIJENA WHERE BrojPoduzeca = ? AND ")
                        + Dijalekt::SadržiBezVelikihSlova(QStringLiteral("Naziv"))
                        + QStringLiteral(" ORDER BY ") + dijalekt.HrvatskiRedoslijed(QStringLiteral("Naziv"));
    Recordset rs;
    if (!baza.OtvoriRecordset(DefVarijabli::ConString, sql, rs, -1, 0,
                              {DefVarijabli::BrojPoduzeća, Dijalekt::UzorakPočinje(tekst)}))
        return poruka(QStringLiteral("Greška u čitanju art.sa : "));
    if (rs.RecordCount() == 0)
        return poruka(QStringLiteral("Nema art.sa : "));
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
