#include "IspisDokumenta.h"

#include "core/firme/PodaciOFirmi.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/sifarnici/Komitenti.h"
#include "documents/lists/frmMalDokumenti.h"
#include "documents/lists/frmMalDokumentiST.h"
#include "documents/lists/VrsteDokumenata.h"
#include "KursorCekanja.h"
#include "PrijenosUKnjige.h"
#include "Poruke.h"
#include "reports/frmIspisCR.h"

namespace ProcMal {

namespace {

// The general error path: what went wrong, nothing shown.
void OpćaGreška(const QString &opis)
{
    Poruke::PrikažiGrešku(QStringLiteral("\n") + opis, Poruke::Ikona::Upozorenje);
}

// The document's header and items, one row per item in entry order; with polja only those
// fields, in no order (the transfer's reading, on the transfer's connection: baza with ""). False
// after the message.
bool UčitajDokument(const VrstaDokumenta &v, const IzgledIspisa &izgled, qint32 broj, qint32 skladište, qint16 godina,
                    Recordset &rs, const QStringList &polja = {}, cRadSaBazom &baza = DefVarijabli::oRadSaBazom(),
                    const QString &connString = DefVarijabli::ConString)
{
    const QString a = v.aliasIspisa + u'.';
    QString sql = izgled.izvor
                  + QStringLiteral("WHERE (%1BrojPoduzeca=?) AND (%1%2=?) AND (%1GODINAKNJ=?)  AND (%1%3=?) ")
                        .arg(a, v.stupacBroja, v.stupacSkladišta);
    if (polja.isEmpty())
        sql += QStringLiteral("ORDER BY RS.REDNIBROJ ");
    else
        sql = QStringLiteral("SELECT ") + polja.join(u',') + QStringLiteral(" FROM (") + sql + QStringLiteral(") D");
    if (baza.OtvoriRecordset(connString, sql, rs, -1, 0, {DefVarijabli::BrojPoduzeća, broj, godina, skladište}))
        return true;
    Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima. Ponovite!\n") + baza.OpisGreške(),
                    Poruke::Ikona::Upozorenje, Poruke::Gumbi::URedu, QStringLiteral("Greška u pristupu podacima"));
    return false;
}

// The layout a print or the transfer reads; the message when the kind has none.
const IzgledIspisa *IzgledIliPoruka(const VrstaDokumenta &v, int izgled)
{
    const IzgledIspisa *i = v.Izgled(izgled);
    if (!i)
        OpćaGreška(QStringLiteral("Za dokumente \"%1\" nema izgleda ispisa.").arg(v.naslovListe));
    return i;
}

// The fields the transfer reads: the header's mark, date and texts, each item's tariff, rate,
// quantity and value.
QStringList PoljaPrijenosa(const VrstaDokumenta &v)
{
    QStringList p{QStringLiteral("Knjižen"), v.poljeDatumaIspisa, QStringLiteral("Tbroj"), QStringLiteral("STOPAPP"),
                  QStringLiteral("Količina"), v.poljeVrijednostiRekapitulacije};
    for (const QString &polje : QStringList{v.poljePrimaIspisa, v.poljeOtpremniceIspisa} + v.poljaDobavljačaIspisa)
        if (!polje.isEmpty())
            p.append(polje);
    return p;
}

// What the transfer takes from the first row (every row repeats the header).
DokumentZaKnjige ZaKnjige(const VrstaDokumenta &v, Recordset &rs, qint32 broj, qint32 skladište, qint16 godina)
{
    rs.MoveFirst();
    DokumentZaKnjige d;
    d.tip = v.tip;
    d.broj = broj;
    d.skladište = skladište;
    d.godina = godina;
    d.knjižen = rs.Polje(QStringLiteral("Knjižen")).toBool();
    d.datum = rs.Polje(v.poljeDatumaIspisa).toDate();
    if (!v.poljePrimaIspisa.isEmpty())
        d.skladištePrima = rs.Polje(v.poljePrimaIspisa).toInt();
    if (!v.poljeOtpremniceIspisa.isEmpty())
        d.otpremnica = rs.Polje(v.poljeOtpremniceIspisa).toString();
    QStringList dobavljač;
    for (const QString &polje : v.poljaDobavljačaIspisa)
        dobavljač.append(rs.Polje(polje).toString());
    d.dobavljač = dobavljač.join(u' ');
    return d;
}

// The transfer's reading of the items, on the transfer's own connection inside its transaction.
ČitanjeRekapitulacije ČitanjeUPrijenosu(const VrstaDokumenta &v, qint32 broj, qint32 skladište, qint16 godina)
{
    return [&v, broj, skladište, godina](cRadSaBazom &baza) -> std::optional<Rekapitulacija> {
        const IzgledIspisa *puni = v.Izgled(2);
        Recordset rs;
        if (!puni || !UčitajDokument(v, *puni, broj, skladište, godina, rs, PoljaPrijenosa(v), baza, QString()))
            return std::nullopt;
        return RekapitulacijaPoreza(rs, v.poljeVrijednostiRekapitulacije, &baza);
    };
}

qint16 Godina(qint16 godina)
{
    return godina ? godina : DefVarijabli::GodinaKnj;
}

} // namespace

bool IspišiDokument(int tip, qint32 broj, qint32 skladište, int izgled, qint16 godina)
{
    const VrstaDokumenta *v = VrstaDokumentaZaTip(tip);
    if (!v)
        return false;
    godina = Godina(godina);
    const IzgledIspisa *izgledIspisa = IzgledIliPoruka(*v, izgled);
    if (!izgledIspisa)
        return false;
    const IzgledIspisa &oblik = *izgledIspisa;
    Recordset rs;
    std::optional<Rekapitulacija> rekapitulacija;
    frmIspisCR prozor;
    {
        KursorČekanja kursor;
        Komitenti prodavaonica;
        prodavaonica.ConnString = DefVarijabli::ConString;
        prodavaonica.PostaviŠifru(skladište);
        DefVarijabliMal::BrojDecCijena = prodavaonica.BrojDecCijena();
        DefVarijabliMal::BrojDecKoličina = prodavaonica.BrojDecKoličina();
        DefVarijabli::UčitajPodatkeOFirmi();
        if (!UčitajDokument(*v, oblik, broj, skladište, godina, rs))
            return false;
        // A document without items (or whose rows the joins drop) has no header to print.
        if (rs.RecordCount() == 0) {
            OpćaGreška(QStringLiteral("Dokument nema stavki za ispis."));
            return false;
        }
        prozor.Report = Izvještaj::Novi(oblik.predložak);
        if (!prozor.Report) {
            OpćaGreška(QStringLiteral("Nema predloška izvještaja ") + oblik.predložak);
            return false;
        }
        prozor.setWindowTitle(v->naslovIspisa + QString::number(skladište) + u'-' + QString::number(broj) + u'/'
                              + QString::number(godina));
        for (const QString &objekt : oblik.skriveni)
            prozor.Report->Suppress(objekt);
        if (oblik.ukupno)
            prozor.Report->SetText(QStringLiteral("Text25"), QStringLiteral("UKUPNO:"));
        rekapitulacija = RekapitulacijaPoreza(rs, v->poljeVrijednostiRekapitulacije);
    }
    // Offered before anything is shown; whatever the answer, the print shows the rows as read.
    // Without a recapitulation there is nothing to book.
    if (rekapitulacija)
        PrebaciUEvidPorezaITrgKnjigu(ZaKnjige(*v, rs, broj, skladište, godina), ČitanjeUPrijenosu(*v, broj, skladište, godina));
    rs.MoveFirst();

    Izvještaj &izvještaj = *prozor.Report;
    const Rekapitulacija tekstovi = rekapitulacija.value_or(Rekapitulacija());
    izvještaj.SetText(QStringLiteral("TbrojPP"), tekstovi.TBroj);
    izvještaj.SetText(QStringLiteral("StopaPP"), tekstovi.Stopa);
    izvještaj.SetText(QStringLiteral("IznosPP"), tekstovi.Iznos);
    izvještaj.SetText(QStringLiteral("OsnovicaPP"), tekstovi.Osnovica);
    for (const char *usluge : {"TBrojPU", "StopaPU", "IznosPU", "OsnovicaPU"})
        izvještaj.SetText(QString::fromUtf8(usluge), QString());
    const Greška greška = izvještaj.SetDataSource(rs, 3);
    if (greška.Postoji()) {
        OpćaGreška(greška.tekst);
        return false;
    }
    prozor.rsZapisi = rs;
    izvještaj.SetText(QStringLiteral("NazivFirme"), DefVarijabli::NazivFirme);
    izvještaj.PostaviFormulu(QStringLiteral("BrojDecKoličina"), QString::number(DefVarijabliMal::BrojDecKoličina));
    izvještaj.PostaviFormulu(QStringLiteral("BrojDecCijena"), QString::number(DefVarijabliMal::BrojDecCijena));
    prozor.PrikažiModalno();
    return true;
}

bool PrebaciDokument(int tip, qint32 broj, qint32 skladište, qint16 godina)
{
    const VrstaDokumenta *v = VrstaDokumentaZaTip(tip);
    if (!v)
        return false;
    godina = Godina(godina);
    // The full receipt's rows: no supplier's place is needed to book it.
    const IzgledIspisa *puni = IzgledIliPoruka(*v, 2);
    if (!puni)
        return false;
    Recordset rs;
    std::optional<Rekapitulacija> rekapitulacija;
    {
        KursorČekanja kursor;
        if (!UčitajDokument(*v, *puni, broj, skladište, godina, rs, PoljaPrijenosa(*v)))
            return false;
        if (rs.RecordCount() == 0) {
            OpćaGreška(QStringLiteral("Dokument nema stavki za prijenos."));
            return false;
        }
        rekapitulacija = RekapitulacijaPoreza(rs, v->poljeVrijednostiRekapitulacije);
    }
    if (!rekapitulacija)
        return false;
    const DokumentZaKnjige d = ZaKnjige(*v, rs, broj, skladište, godina);
    if (d.knjižen) {
        Poruke::Prikaži(QStringLiteral("Dokument: ") + OznakaDokumenta(d)
                        + QStringLiteral(" je već prebačen u evidenciju poreza i trg.knjigu na malo."));
        return false;
    }
    return PrebaciUEvidPorezaITrgKnjigu(d, ČitanjeUPrijenosu(*v, broj, skladište, godina)) == IshodPrijenosa::Prebačen;
}

void RegistrirajIspisDokumenata()
{
    frmMalDokumentiST::PostaviIspisDokumenta([](int tip, qint32 broj, qint32 skladište) { IspišiDokument(tip, broj, skladište, 0); });
    frmMalDokumenti::PostaviIspisDokumenta([](int tip, qint32 broj, qint32 skladište, int izgled, qint16 godina) {
        return IspišiDokument(tip, broj, skladište, izgled, godina);
    });
    frmMalDokumenti::PostaviPrijenosDokumenta(
        [](int tip, qint32 broj, qint32 skladište, qint16 godina) { return PrebaciDokument(tip, broj, skladište, godina); });
}

} // namespace ProcMal
