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

// The statement of the document's rows: its header and items, one row per item in entry order;
// with polja only those fields, in no order. Its values: NaredbaDokumentaVrijednosti.
QString NaredbaDokumenta(const VrstaDokumenta &v, const IzgledIspisa &izgled, const QStringList &polja = {})
{
    const QString a = v.aliasIspisa + u'.';
    const QString sql = izgled.izvor
                        + QStringLiteral("WHERE (%1BrojPoduzeca=?) AND (%1%2=?) AND (%1GODINAKNJ=?)  AND (%1%3=?) ")
                              .arg(a, v.stupacBroja, v.stupacSkladišta);
    if (polja.isEmpty())
        return sql + QStringLiteral("ORDER BY RS.REDNIBROJ ");
    return QStringLiteral("SELECT ") + polja.join(u',') + QStringLiteral(" FROM (") + sql + QStringLiteral(") D");
}

QVariantList NaredbaDokumentaVrijednosti(qint32 broj, qint32 skladište, qint16 godina)
{
    return {DefVarijabli::BrojPoduzeća, broj, godina, skladište};
}

Poruke::Poruka GreškaPristupa(const QString &opis)
{
    return {QStringLiteral("Desila se greška u pristupu podacima. Ponovite!\n") + opis, Poruke::Ikona::Upozorenje,
            Poruke::Gumbi::URedu, QStringLiteral("Greška u pristupu podacima")};
}

// The document's rows as NaredbaDokumenta selects them, on the program's connection. False
// after the message.
bool UčitajDokument(const VrstaDokumenta &v, const IzgledIspisa &izgled, qint32 broj, qint32 skladište, qint16 godina,
                    Recordset &rs)
{
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    if (baza.OtvoriRecordset(DefVarijabli::ConString, NaredbaDokumenta(v, izgled), rs, -1, 0,
                             NaredbaDokumentaVrijednosti(broj, skladište, godina)))
        return true;
    Poruke::Prikaži(GreškaPristupa(baza.OpisGreške()));
    return false;
}

// The layout a print reads; the message when the kind has none.
const IzgledIspisa *IzgledIliPoruka(const VrstaDokumenta &v, int izgled)
{
    const IzgledIspisa *i = v.Izgled(izgled);
    if (!i)
        OpćaGreška(QStringLiteral("Za dokumente \"%1\" nema izgleda ispisa.").arg(v.naslovListe));
    return i;
}

// What the recapitulation takes from each item.
QStringList PoljaStavakaPrijenosa(const VrstaDokumenta &v)
{
    return {QStringLiteral("Tbroj"), QStringLiteral("STOPAPP"), QStringLiteral("Količina"), v.poljeVrijednostiRekapitulacije};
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

// The transfer's one reading of the items, on the transfer's own connection inside its
// transaction.
ČitanjeRekapitulacije ČitanjeUPrijenosu(const VrstaDokumenta &v, qint32 broj, qint32 skladište, qint16 godina)
{
    return [&v, broj, skladište, godina](cRadSaBazom &baza, Poruke::Poruka &neuspjeh) -> std::optional<Rekapitulacija> {
        const IzgledIspisa *puni = v.Izgled(2);
        if (!puni)
            return std::nullopt;
        Recordset rs;
        if (!baza.OtvoriRecordset(QString(), NaredbaDokumenta(v, *puni, PoljaStavakaPrijenosa(v)), rs, -1, 0,
                                  NaredbaDokumentaVrijednosti(broj, skladište, godina))) {
            neuspjeh = GreškaPristupa(baza.OpisGreške());
            return std::nullopt;
        }
        return RekapitulacijaPoreza(rs, v.poljeVrijednostiRekapitulacije, &baza, &neuspjeh);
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

void RegistrirajIspisDokumenata()
{
    frmMalDokumentiST::PostaviIspisDokumenta([](int tip, qint32 broj, qint32 skladište) { IspišiDokument(tip, broj, skladište, 0); });
    frmMalDokumenti::PostaviIspisDokumenta([](int tip, qint32 broj, qint32 skladište, int izgled, qint16 godina) {
        return IspišiDokument(tip, broj, skladište, izgled, godina);
    });
}

} // namespace ProcMal
