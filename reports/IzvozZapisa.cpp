/*
 * Takes rows out of the program as a workbook, a spreadsheet or delimited text, or turns a grid's
 * cells into a printable report. The question about replacing a file is a separate step: the text
 * writer does not ask, so a caller that wants the user's consent calls SmijePisati first. The
 * table report builds its definition from the cells' own fields and takes only the alignment from
 * the grid's model.
 */
#include "reports/IzvozZapisa.h"
#include "reports/ModelZapisa.h"

#include "export/RadnaKnjiga.h"
#include "export/modUExcel.h"

#include "DatotekaVlasnika.h"
#include "Poruke.h"

#include <QFileInfo>
#include <QSaveFile>

bool SmijePisati(const QString &putanja)
{
    if (!QFileInfo::exists(putanja))
        return true;
    // Any answer other than Da counts as a refusal.
    return Poruke::Prikaži(QStringLiteral("Datoteka: \r\n") + putanja + QStringLiteral("\r\nveć postoji. Prepisati?"),
                           Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QStringLiteral("Prepis datoteke?"), Poruke::Odgovor::Ne)
           == Poruke::Odgovor::Da;
}

Greška ZapišiRadnuKnjigu(const Recordset &rs, const QString &putanja)
{
    RadnaKnjiga::Ishod ishod;
    return RadnaKnjiga::Zapiši(rs, putanja, RadnaKnjiga::Opcije{}, ishod);
}

void PrebaciUExcel(const Recordset &rs)
{
    modUExcel::PrebaciUExcel(rs, false, false, false, QString(), QString());
}

namespace {

QString UNavodnike(const QString &polje, QChar razdjelnik)
{
    if (!polje.contains(razdjelnik) && !polje.contains(u'"') && !polje.contains(u'\n') && !polje.contains(u'\r'))
        return polje;
    QString t = polje;
    // Inner quotes are doubled before the outer pair is added, otherwise the outer ones would be
    // doubled too. The field 5" becomes "5""" in the file.
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

} // namespace

Greška ZapišiTekst(const Recordset &izvor, const QString &putanja, QChar razdjelnik)
{
    QString tekst;
    const auto redak = [&](const QStringList &polja) {
        QStringList l;
        for (const QString &p : polja)
            l << UNavodnike(p, razdjelnik);
        tekst += l.join(razdjelnik) + QStringLiteral("\r\n");
    };
    redak(izvor.ImenaPolja());
    // Moving through the rows needs a cursor that can change, so a copy is walked and the const
    // source is not touched.
    Recordset rs = izvor;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList polja;
        for (int i = 0; i < rs.BrojPolja(); ++i)
            polja << rs.Polje(i).toString();
        redak(polja);
    }
    QSaveFile datoteka(putanja);
    // The steps run in order and stop at the first failure. QSaveFile puts the new content in
    // place only at commit, so a failed write leaves an existing file as it was.
    if (!DatotekaVlasnika::Otvori(datoteka) || datoteka.write(tekst.toUtf8()) < 0 || !datoteka.commit())
        return Greška::Ostalo(datoteka.errorString());
    return {};
}

std::unique_ptr<Izvještaj> IzvještajTablice(const QString &naslov, const Recordset &ćelije, const ModelZapisa &model)
{
    DefinicijaPredloška d;
    d.ime = QStringLiteral("Tablica");
    d.vrsta = VrstaPredloska::Knjiga;
    d.naslov = naslov;
    for (int s = 0; s < ćelije.BrojPolja(); ++s) {
        const QString ime = ćelije.ImePolja(s);
        d.polja.append({ime, Recordset::VrstaPolja::Tekst, 0});
        const QModelIndex prvi = model.index(0, s);
        // The first row speaks for the whole column, since the model aligns by column type.
        // Without rows there is no cell to ask and the column stays on the left; so does a Boolean
        // one, for which the model gives no alignment.
        const bool desno = model.rowCount() > 0 && (model.data(prvi, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
        d.stupci.append({ime, ime, desno ? OblikVrijednosti::TekstDesno : OblikVrijednosti::Tekst, 1.0});
    }
    auto izv = Izvještaj::IzDefinicije(std::move(d));
    // The definition's fields were taken from these same cells in the same order, so the
    // comparison of names finds no difference.
    izv->SetDataSource(ćelije);
    return izv;
}
