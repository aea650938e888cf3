/*
 * Sends a recordset to one of three places: the CSV dialog, a temporary workbook that is opened,
 * or a workbook under a given path. PrebaciUExcel chooses in that order, after refusing an empty
 * recordset unless it is allowed. On both workbook roads RadnaKnjiga::Zapiši fills an Ishod with
 * its counts, and JaviGranice turns these into a single warning. TransponirajPolje stands apart
 * and only rearranges a table in memory.
 */
#include "export/modUExcel.h"

#include "export/PrivremenaKnjiga.h"
#include "export/RadnaKnjiga.h"
#include "export/frmOfficeExportPost.h"

#include "KljuceviPostavki.h"
#include "ModalniPrikaz.h"
#include "PostavkeKorisnika.h"

#include "Poruke.h"

namespace modUExcel {

namespace {

// What did not fit into the sheet is said, never dropped silently.
void JaviGranice(const RadnaKnjiga::Ishod &ishod)
{
    QStringList tekst;
    // The total is rebuilt from both counts: 100 records written and 5 left out are reported as
    // the first 100 of 105.
    if (ishod.izostavljenih > 0)
        tekst << QStringLiteral("Radni list prima najviše %1 redaka: prebačeno je prvih %2 od %3 zapisa.")
                     .arg(RadnaKnjiga::NajvišeRedaka)
                     .arg(ishod.zapisa)
                     .arg(ishod.zapisa + ishod.izostavljenih);
    if (ishod.skraćenihĆelija > 0)
        tekst << QStringLiteral("Ćelija sa tekstom duljim od %1 znakova: %2. Njihov tekst je skraćen.")
                     .arg(RadnaKnjiga::NajvišeZnakova)
                     .arg(ishod.skraćenihĆelija);
    if (!tekst.isEmpty())
        Poruke::Prikaži(tekst.join(QLatin1Char('\n')), Poruke::Ikona::Upozorenje);
}

RadnaKnjiga::Opcije Opcije(bool bezZaglavlja, bool preimenujList, const QString &imeLista)
{
    RadnaKnjiga::Opcije o;
    o.bezZaglavlja = bezZaglavlja;
    // Without preimenujList the given name is ignored and the sheet name in the options keeps its
    // default.
    if (preimenujList)
        o.imeLista = imeLista.isEmpty() ? QStringLiteral("Sheet1") : imeLista;
    return o;
}

// The workbook in a file of its own in the temporary folder, left for the spreadsheet program.
void OtvoriUProgramu(const Recordset &rs, const RadnaKnjiga::Opcije &opcije)
{
    RadnaKnjiga::Ishod ishod;
    // Both lambdas share ishod by reference: the first fills it and the second reads it. They must
    // run in that order and before this function returns, since ishod lives only here.
    PrivremenaKnjiga::ZapišiIOtvori([&](const QString &datoteka) { return RadnaKnjiga::Zapiši(rs, datoteka, opcije, ishod); },
                                    [&] { JaviGranice(ishod); });
}

} // namespace

void PrebaciUExcel(const Recordset &rs, bool bezZaglavlja, bool dozvoliPrazno, bool preimenujList,
                   const QString &datoteka, const QString &imeLista)
{
    if (!dozvoliPrazno && rs.RecordCount() == 0) {
        Poruke::Prikaži(QStringLiteral("Ne postoje zapisi koji bi se mogli prebaciti !"), Poruke::Ikona::Informacija);
        return;
    }
    // The user's choice counts from the next export on: read each time.
    if (PostavkeKorisnika::UBool(KljučeviPostavki::PrebacujUCSV().Pročitaj(), false)) {
        // The CSV road takes only the records: header choice, sheet name and target path have no
        // effect on it. A cancelled dialog isn't reported as an error.
        PrebaciUCSV(rs);
        return;
    }
    const RadnaKnjiga::Opcije opcije = Opcije(bezZaglavlja, preimenujList, imeLista);
    if (datoteka.isEmpty()) {
        OtvoriUProgramu(rs, opcije);
        return;
    }
    RadnaKnjiga::Ishod ishod;
    // On failure only the error is shown; the limits and the success message concern a file that
    // was written.
    if (const Greška g = RadnaKnjiga::Zapiši(rs, datoteka, opcije, ishod); g.Postoji()) {
        PrivremenaKnjiga::PrikažiGrešku(g.tekst);
        return;
    }
    JaviGranice(ishod);
    Poruke::Prikaži(QStringLiteral("Podaci su eksportirani u datoteku: ") + datoteka, Poruke::Ikona::Informacija);
}

bool PrebaciUCSV(const Recordset &rs)
{
    frmOfficeExportPost dijalog;
    dijalog.rsZap = rs;
    ModalniPrikaz::Izvrši(dijalog);
    // The flag is read after the modal run has ended, while the dialog object still exists on the
    // stack.
    return dijalog.IzašaoSaPrekidom;
}

QList<QVariantList> TransponirajPolje(const QList<QVariantList> &polje)
{
    QList<QVariantList> rezultat;
    if (polje.isEmpty())
        return rezultat;
    // The first row sets the width, and the early return above keeps first() from being called on
    // an empty list. [[1,2,3],[4,5,6]] becomes [[1,4],[2,5],[3,6]].
    const qsizetype stupaca = polje.first().size();
    rezultat.resize(stupaca);
    for (qsizetype j = 0; j < stupaca; ++j) {
        rezultat[j].reserve(polje.size());
        for (const QVariantList &red : polje)
            rezultat[j].append(red.value(j));
    }
    return rezultat;
}

} // namespace modUExcel
