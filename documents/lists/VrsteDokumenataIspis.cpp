/*
 * Holds, per kind of document, what its print needs: SELECT statements, template names, captions
 * and result column names, plus how the kind is booked. Small builders put the statements together
 * from shared joins, Ispisi gathers them into one table, and DodajIspisIPrijenos copies the
 * matching row into the caller's kinds. The pieces fit by alias: PP joins on RS and MJ on K, so a
 * statement must introduce those before the shared joins are appended. No statement here has a
 * WHERE clause; a condition can follow its last join.
 */
#include "VrsteDokumenataIspis.h"

#include "Dijalekt.h"

namespace {

// Supplies PP.STOPA, selected as STOPAPP. Being an inner join, it drops an item whose TBROJ has no
// row in POREZI. The blanks at both ends let it follow text that ends without one and let another
// join come after it.
const QString PorezStavke = QStringLiteral(" INNER JOIN POREZI PP ON RS.TBROJ=PP.TBROJ ");
// The partner's place is an optional code list: a postal code it lacks leaves the place empty
// and never drops the document's rows.
const QString MjestoPartnera = QStringLiteral(" LEFT JOIN PTTMJESTA MJ ON K.PTTBROJKOM=MJ.PTTBROJKOM ");

// A print's data per kind, matched to the kind by its code.
struct Ispis {
    // Compared with VrstaDokumenta::tip in DodajIspisIPrijenos. The rows in Ispisi are filled by
    // position, so moving or inserting a field shifts the values after it. A row may stop early;
    // the fields it leaves out stay empty and knjiženje stays KakoJest.
    int tip;
    QString naslov;
    QString alias;
    QString datum;
    QString vrijednost;
    QList<IzgledIspisa> izgledi;
    KnjiženjeVrste knjiženje = KnjiženjeVrste::KakoJest;
    QString prima;
    QString otpremnica;
    QStringList dobavljač;
};

// For a layout that passes on no object names and has the last flag false, unlike the two CRPOS
// layouts, which are written out in full.
IzgledIspisa Jedan(const QString &predložak, const QString &izvor)
{
    return {predložak, izvor, {}, false};
}

// The stocktake, surplus-shortage and write-off prints differ in their tables and the
// surplus-shortage's two quantities.
QString KaoInventura(const QString &zaglavlje, const QString &stavke, const QString &količine)
{
    // %1 is the header table, %2 the items table, %3 the quantity and price columns. A single arg
    // call replaces all three in one pass, so their order in the text is free and inserted text is
    // not searched again. Firm, number, year and shop must all match, since a number alone does
    // not identify a document.
    return QStringLiteral("SELECT p.Broj,p.BrojSklad AS Sklad,p.GodinaKnj AS God,K1.ImeKomit1 AS Skladište,p.Datum,p.Opis,"
                          "p.Iznos,p.IznosPP,p.IznosPU,p.Knjižen,p.Prebačeno,RS.Naziv,RS.JedMjere,%3,RS.Proknjizen,"
                          "RS.Storniran,K1.BrojDecKoličina,K1.BrojDecCijena,RS.Tbroj,PP.STOPA AS STOPAPP FROM %1 P INNER JOIN "
                          "KOMITENT K1 ON P.BROJSKLAD=K1.SifKomit INNER JOIN %2 RS ON P.BrojPoduzeca=RS.BrojPoduzeca AND "
                          "P.BROJ=RS.BROJ AND P.GodinaKnj=RS.GodinaKnj AND P.BROJSKLAD=RS.BrojSklad ")
               .arg(zaglavlje, stavke, količine)
        + PorezStavke;
}

// KOMITENT is joined twice: K is the supplier, K1 the shop, whose row also gives the decimals for
// quantities and prices. Both receipt statements select by these aliases.
const QString IzvorPrijemnice = QStringLiteral(
    "FROM PPRIJEM R INNER JOIN KOMITENT K ON R.SifDobavlj=K.SifKomit INNER JOIN KOMITENT K1 ON R.BrojSklad=K1.SifKomit "
    "INNER JOIN PPRIJEMS RS ON R.BrojPoduzeca=RS.BrojPoduzeca AND R.BrojPrijem=RS.BrojPrijem AND R.GodinaKnj=RS.GodinaKnj "
    "AND R.BrojSklad=RS.BrojSklad ");

QString PrijemnicaPuna()
{
    return QStringLiteral(
               "SELECT R.BrojPrijem AS Broj,R.BrojSklad AS Sklad,R.GodinaKnj AS God,R.SifDobavlj AS Dob,K1.ImeKomit1 AS "
               "Skladište,K.ImeKomit1 AS Dobavljač,K.ImeKomit2,R.DatPrijem,R.OznakaOtpr,R.OpisRobe,R.Primjedba,R.UkNabVrij,"
               "R.UkZavisni1,R.UkZavisni2,R.IznosPrij,R.IznosPP,R.IznosPU,R.Knjižen,R.Prebačeno,RS.Naziv,RS.JedMjere,"
               "RS.Količina,RS.JedCijena,RS.Rabat,RS.ZavisTroškovi1,RS.ZavisTroškovi2,RS.VelMarža ,RS.VeleProdCj,"
               "RS.Proknjizen,RS.Storniran,K1.BrojDecKoličina,K1.BrojDecCijena,RS.Tbroj,PP.STOPA AS STOPAPP,R.UlazniPorez ")
        + IzvorPrijemnice + PorezStavke;
}

QString PrijemnicaPOS()
{
    // Constants such as 0.0 for UkZavisni3 or 1.0 for Tečaj give the result columns that are not
    // read from the tables. %1 joins the partner's second name, a blank and the place: Obrt and
    // Mostar give Obrt Mostar. COALESCE comes first because in standard SQL one NULL part makes
    // the whole joined text NULL, and the place is NULL when the left join finds none.
    return QStringLiteral(
               "SELECT R.BrojPrijem AS Broj,R.BrojSklad AS Sklad,R.GodinaKnj AS God,R.SifDobavlj AS Dob,K1.ImeKomit1 AS "
               "Skladište,K.ImeKomit1 AS Dobavljač,%1 as ImeKomit2,R.DatPrijem,R.OznakaOtpr,R.DatPrijem AS DatumRn,"
               "R.OpisRobe,R.Primjedba,R.UkNabVrij,R.UkZavisni1,R.UkZavisni2,0.0 AS UkZavisni3,0.0 AS UkZavisni4,R.IznosPrij,"
               "R.IznosPP,R.IznosPU,R.Knjižen,R.Prebačeno,' ' AS SifraMat,RS.Naziv AS NazivMat,RS.JedMjere,RS.Količina,"
               "RS.JedCijena,RS.Rabat,RS.ZavisTroškovi1,RS.ZavisTroškovi2,0.0 AS ZavisTroškovi3,0.0 AS ZavisTroškovi4,"
               "RS.VelMarža,RS.VeleProdCj,RS.Proknjizen,RS.Storniran,'' AS Polica1,' ' AS Polica2,K1.BrojDecKoličina,"
               "K1.BrojDecCijena,RS.Tbroj,PP.STOPA AS STOPAPP,'' AS TbrojUsl,0.0 AS STOPAPU,0 AS PrebUKnjige,' ' AS Valuta,"
               "1.0 AS Tečaj,0.0 AS DevCijena,0 AS PorezNaPotr,0.0 as IznosPotr,RS.JedCijena as ZadNabCj,' ' AS BarCode,"
               "R.UlazniPorez,' ' AS EvidBroj ")
               .arg(Dijalekt::Spoji(Dijalekt::Spoji(QStringLiteral("COALESCE(K.ImeKomit2,'')"), QStringLiteral("' '")),
                                    QStringLiteral("COALESCE(MJ.MjestoKom,'')")))
        + IzvorPrijemnice + PorezStavke + MjestoPartnera;
}

// Builds the table of eight kinds anew on each call. The date and value names must be columns that
// the same row's statement returns: for Nivelacija the value is Razlika, new price minus old, so
// 12.00 lowered to 10.50 gives -1.50.
QList<Ispis> Ispisi()
{
    const QStringList skriveniPOS{QStringLiteral("Text10"), QStringLiteral("Text45"), QStringLiteral("Text8"),
                                  QStringLiteral("Text52"), QStringLiteral("Text28"), QStringLiteral("Text29"),
                                  QStringLiteral("Field82")};
    // Not interchangeable with the list above: both have Text8, Text28, Text29, Text52 and
    // Field82, but Text10 and Text45 go only with CRPOSPrijemnica and Field14 only with
    // CRPOSPrijemnicaFBiH.
    const QStringList skriveniFBiH{QStringLiteral("Text52"), QStringLiteral("Field82"), QStringLiteral("Text28"),
                                   QStringLiteral("Text29"), QStringLiteral("Text8"), QStringLiteral("Field14")};
    // Stocktake and write-off show the stored quantity as it is. VišakManjak passes four columns
    // instead: the stored quantity becomes SklKoličina and Količina is StvarnaKol minus it, so 10
    // stored and 8 counted give -2.
    const QString jedanRed = QStringLiteral("RS.Količina,RS.JedCijena");
    // The order of a kind's layouts counts, because a print names one by index: for a receipt 0 is
    // CRPOSPrijemnica, 1 CRPOSPrijemnicaFBiH and 2 CRMalPrijemnica. Empty braces keep the place of
    // prima or otpremnica when a later field follows. A return to a supplier gives only Dobavljač,
    // as its statement selects no Dob.
    return {
        {TipDokumenta::Inventura, QStringLiteral("Ispis inventure br. "), QStringLiteral("p"), QStringLiteral("Datum"),
         QStringLiteral("JedCijena"),
         {Jedan(QStringLiteral("CRMalInventure"), KaoInventura(QStringLiteral("PINVENTU"), QStringLiteral("PINVENTS"), jedanRed))}},
        {TipDokumenta::Prijemnica, QStringLiteral("Ispis prijemnice br. "), QStringLiteral("R"), QStringLiteral("DatPrijem"),
         QStringLiteral("VeleProdCj"),
         {{QStringLiteral("CRPOSPrijemnica"), PrijemnicaPOS(), skriveniPOS, true},
          {QStringLiteral("CRPOSPrijemnicaFBiH"), PrijemnicaPOS(), skriveniFBiH, true},
          Jedan(QStringLiteral("CRMalPrijemnica"), PrijemnicaPuna())},
         KnjiženjeVrste::KakoJest, {}, QStringLiteral("OznakaOtpr"), {QStringLiteral("Dob"), QStringLiteral("Dobavljač")}},
        {TipDokumenta::Nivelacija, QStringLiteral("Ispis nivelacije br. "), QStringLiteral("N"), QStringLiteral("DatumNivel"),
         QStringLiteral("Razlika"),
         {Jedan(QStringLiteral("CRMalNivelacija"),
                QStringLiteral(
                    "SELECT n.RbNivelac AS Broj,n.BrojSklad AS Sklad,n.GodinaKnj AS God,K1.ImeKomit1 AS Skladište,n.DatumNivel,"
                    "n.SvrhaNivel,n.IznosNivel,N.IznosPP,N.IznosPU,n.Knjižen,n.Prebačeno,RS.Naziv,RS.JedMjere,RS.Količina,"
                    "RS.StaraCijena,RS.NovaCijena,RS.NovaCijena-RS.StaraCijena as Razlika,RS.Proknjizen,RS.Storniran,"
                    "K1.BrojDecKoličina,K1.BrojDecCijena,RS.Tbroj,PP.STOPA AS STOPAPP FROM PNIVELAC N INNER JOIN KOMITENT K1 "
                    "ON N.BrojSklad=K1.SifKomit INNER JOIN PNIVESTA RS ON N.BrojPoduzeca=RS.BrojPoduzeca AND "
                    "N.RBNIVELAC=RS.RBNIVELAC AND N.GodinaKnj=RS.GodinaKnj AND N.BrojSklad=RS.BrojSklad ")
                    + PorezStavke)}},
        {TipDokumenta::Primopredajnica, QStringLiteral("Ispis primopredajnice br. "), QStringLiteral("p"),
         QStringLiteral("DatumPrimo"), QStringLiteral("JedCijena"),
         {Jedan(QStringLiteral("CRMalPrimoPredajnica"),
                QStringLiteral(
                    "SELECT p.BrojPrimop AS Broj,p.SifSklad1 AS Sklad,p.GodinaKnj AS God,K1.ImeKomit1 AS Skladište,P.SifSklad2,"
                    "K.ImeKomit1 as Skladište2 ,p.DatumPrimo,p.Opis,p.IznosPrimo,p.IznosPP,p.IznosPU,p.Knjižen,p.Prebačeno,"
                    "RS.Naziv,RS.JedMjere,RS.Količina,RS.JedCijena,RS.Proknjizen,RS.Storniran,K1.BrojDecKoličina,"
                    "K1.BrojDecCijena,RS.Tbroj,PP.STOPA AS STOPAPP FROM PPRIMOP P INNER JOIN KOMITENT K1 ON "
                    "P.SIFSKLAD1=K1.SifKomit INNER JOIN KOMITENT K ON P.SIFSKLAD2=K.SifKomit INNER JOIN PPRIMOPS RS ON "
                    "P.BrojPoduzeca=RS.BrojPoduzeca AND P.BROJPRIMOP=RS.BROJPRIMOP AND P.GodinaKnj=RS.GodinaKnj AND "
                    "P.SifSklad1=RS.BrojSklad ")
                    + PorezStavke)},
         KnjiženjeVrste::Primopredaja, QStringLiteral("SifSklad2")},
        {TipDokumenta::PovratKupca, QStringLiteral("Ispis povrata robe od kupca br. "), QStringLiteral("p"),
         QStringLiteral("DatumPovrata"), QStringLiteral("JedCijena"),
         {Jedan(QStringLiteral("CRMalPovratOdKupca"),
                QStringLiteral(
                    "SELECT p.BrojPovrat AS Broj,p.BrojSklad AS Sklad,p.GodinaKnj AS God,P.ŠifraKom,K1.ImeKomit1 AS Skladište,"
                    "K.ImeKomit1 as Kupac,p.DatumPovrata,p.Opis,p.Otpremnica,P.Primjedba,p.IznosPovrata,p.IznosPP,p.IznosPU,"
                    "p.Knjižen,p.Prebačeno,RS.Naziv,RS.JedMjere,RS.Količina,RS.JedCijena,RS.Proknjizen,RS.Storniran,"
                    "K1.BrojDecKoličina,K1.BrojDecCijena,RS.Tbroj,PP.STOPA AS STOPAPP FROM PPOVROBE P INNER JOIN KOMITENT K1 "
                    "ON P.BROJSKLAD=K1.SifKomit INNER JOIN KOMITENT K ON P.ŠIFRAKOM=K.SifKomit INNER JOIN PPOVRROBS RS ON "
                    "P.BrojPoduzeca=RS.BrojPoduzeca AND P.BROJPOVRAT=RS.BROJPOVRAT AND P.GodinaKnj=RS.GodinaKnj AND "
                    "P.BROJSKLAD=RS.BrojSklad ")
                    + PorezStavke)},
         KnjiženjeVrste::PovratKupca},
        {TipDokumenta::PovratDobavljaču, QStringLiteral("Ispis povrata robe dobavljaču br. "), QStringLiteral("p"),
         QStringLiteral("DatumPovr"), QStringLiteral("JedCijena"),
         {Jedan(QStringLiteral("CRMalPovratDobavljaču"),
                QStringLiteral(
                    "SELECT P.BrojPovr AS Broj,P.BrojSklad AS Sklad,P.GodinaKnj AS God,P.ŠifraKom,K1.ImeKomit1 AS Skladište,"
                    "K.ImeKomit1 AS Dobavljač,K.ImeKomit2,K.ADRESAKOM,MJ.MJESTOKOM,K.PTTBROJKOM,K.MATBROJ,K.PORBROJ,"
                    "P.DatumPovr,P.Opis,P.AdresaOtpr,P.IznosPovr,P.UkVrijednost,p.IznosPP,p.IznosPU,P.Knjižen,P.Prebačeno,"
                    "RS.Naziv,RS.JedMjere,RS.Količina,RS.JedCijena,RS.Cijena,RS.Proknjizen,RS.Storniran,K1.BrojDecKoličina,"
                    "K1.BrojDecCijena,RS.Tbroj,PP.STOPA AS STOPAPP FROM PPOVDOB P INNER JOIN KOMITENT K1 ON "
                    "P.BrojSklad=K1.SifKomit INNER JOIN KOMITENT K ON P.ŠifraKom=K.SifKomit INNER JOIN PPOVDOBS RS ON "
                    "P.BrojPoduzeca=RS.BrojPoduzeca AND P.BrojPovr=RS.BrojPovr AND P.GodinaKnj=RS.GodinaKnj AND "
                    "P.BrojSklad=RS.BrojSklad")
                    + MjestoPartnera + PorezStavke)},
         KnjiženjeVrste::Negativno, {}, {}, {QStringLiteral("Dobavljač")}},
        {TipDokumenta::VišakManjak, QStringLiteral("Ispis viška-manjka-popisa br. "), QStringLiteral("p"),
         QStringLiteral("Datum"), QStringLiteral("JedCijena"),
         {Jedan(QStringLiteral("CRMalVišak"),
                KaoInventura(QStringLiteral("PVISMAN"), QStringLiteral("PVISMANS"),
                             QStringLiteral("RS.Količina AS SklKoličina,RS.JedCijena,RS.StvarnaKol,"
                                            "RS.StvarnaKol-rs.Količina as Količina")))}},
        {TipDokumenta::Otpis, QStringLiteral("Ispis otpisa-kala-rastura-loma br. "), QStringLiteral("p"),
         QStringLiteral("Datum"), QStringLiteral("JedCijena"),
         {Jedan(QStringLiteral("CRMalOtpis"), KaoInventura(QStringLiteral("PKALO"), QStringLiteral("PKALOS"), jedanRed))},
         KnjiženjeVrste::Negativno},
    };
}

} // namespace

// Changes the list in place and finds a kind by its code, so tip must be set before the call. A
// kind without a row in Ispisi keeps the values it came with.
void DodajIspisIPrijenos(QList<VrstaDokumenta> &vrste)
{
    const QList<Ispis> ispisi = Ispisi();
    for (VrstaDokumenta &v : vrste)
        for (const Ispis &i : ispisi) {
            // The search goes on after a match: were a code listed twice, the later row would win.
            if (i.tip != v.tip)
                continue;
            v.naslovIspisa = i.naslov;
            v.izgledi = i.izgledi;
            v.aliasIspisa = i.alias;
            v.poljeDatumaIspisa = i.datum;
            v.poljeVrijednostiRekapitulacije = i.vrijednost;
            // Fields a row leaves out are copied too, so an empty name or KakoJest replaces what
            // the kind held before.
            v.poljePrimaIspisa = i.prima;
            v.poljeOtpremniceIspisa = i.otpremnica;
            v.poljaDobavljačaIspisa = i.dobavljač;
            v.knjiženje = i.knjiženje;
        }
}
