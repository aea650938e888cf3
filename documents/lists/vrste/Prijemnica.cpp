/*
 * Describes the goods receipt with its costing, and builds the two print queries it needs. Both
 * queries share one FROM clause and differ in their columns: the full one selects what the receipt
 * tables hold, and the POS one fills further columns with constants. The record then lists three
 * layouts, two on the POS query with different hidden objects and one on the full query. The print
 * menu picks a layout by its position in that list, so the order of the layouts is part of the
 * contract. Purchase value, dependent costs, tax and margin are carried through header, list and
 * item totals.
 */
#include "documents/lists/vrste/DijeloviVrsta.h"

#include "Dijalekt.h"

namespace Vrste {

namespace {

// Holds the joins common to both print queries, so that they select the same rows. It introduces
// R, K, K1 and RS; PP and MJ have to come from the helpers appended after it.
QString IzvorIspisa()
{
    // The text ends with a space so that another join can follow directly. An item belongs to a
    // receipt when company, number, year and shop all agree.
    return QStringLiteral(
        "FROM PPRIJEM R INNER JOIN KOMITENT K ON R.SifDobavlj=K.SifKomit INNER JOIN KOMITENT K1 ON R.BrojSklad=K1.SifKomit "
        "INNER JOIN PPRIJEMS RS ON R.BrojPoduzeca=RS.BrojPoduzeca AND R.BrojPrijem=RS.BrojPrijem AND R.GodinaKnj=RS.GodinaKnj "
        "AND R.BrojSklad=RS.BrojSklad ");
}

// Selects no place of the supplier, so it needs the tax join but not MjestoPartnera.
QString IspisPuni()
{
    return QStringLiteral(
               "SELECT R.BrojPrijem AS Broj,R.BrojSklad AS Sklad,R.GodinaKnj AS God,R.SifDobavlj AS Dob,K1.ImeKomit1 AS "
               "Skladište,K.ImeKomit1 AS Dobavljač,K.ImeKomit2,R.DatPrijem,R.OznakaOtpr,R.OpisRobe,R.Primjedba,R.UkNabVrij,"
               "R.UkZavisni1,R.UkZavisni2,R.IznosPrij,R.IznosPP,R.IznosPU,R.Knjižen,R.Prebačeno,RS.Naziv,RS.JedMjere,"
               "RS.Količina,RS.JedCijena,RS.Rabat,RS.ZavisTroškovi1,RS.ZavisTroškovi2,RS.VelMarža ,RS.VeleProdCj,"
               "RS.Proknjizen,RS.Storniran,K1.BrojDecKoličina,K1.BrojDecCijena,RS.Tbroj,PP.STOPA AS STOPAPP,R.UlazniPorez ")
        + IzvorIspisa() + PorezStavke();
}

// Returns the same receipt rows in a wider shape. Values that the receipt does not select from a
// table, such as UkZavisni3, Tečaj or BarCode, are given as constants under the names the layout's
// columns carry.
QString IspisPOS()
{
    // The call to arg binds to this literal alone, before the joins are appended, and replaces %1
    // with an expression made of supplier name, space and place. COALESCE turns a missing part
    // into an empty string, since joining with NULL would normally lose the whole text: with no
    // ImeKomit2 and the place Zenica, the parts are '', ' ' and 'Zenica'. MJ in that expression is
    // why MjestoPartnera is appended here.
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
        + IzvorIspisa() + PorezStavke() + MjestoPartnera();
}

// The report objects the POS receipt and its FBiH variant hide.
QStringList SkriveniPOS()
{
    // Five of these names are also hidden in the FBiH variant. Text10 and Text45 are hidden here
    // but not there.
    return Polja({"Text10", "Text45", "Text8", "Text52", "Text28", "Text29", "Field82"});
}

QStringList SkriveniFBiH()
{
    // Field14 is hidden here but not in the plain POS layout. The names must match objects in the
    // report template, so renaming one there calls for a change here.
    return Polja({"Text52", "Field82", "Text28", "Text29", "Text8", "Field14"});
}

} // namespace

// Goods receipts with their costing: supplier, purchase values, dependent costs and margin;
// the only kind whose items may come from a wholesale dispatch note.
VrstaDokumenta Prijemnica()
{
    VrstaDokumenta v;
    v.tip = TipDokumenta::Prijemnica;
    v.mjestoUIzborniku = 0;
    v.naslovIzbornika = QStringLiteral("Prijemnice-kalkulacije");
    v.stavkeIzOtpremnice = true;
    v.ispisSelektiranog = QStringLiteral("Ispis selektirane prijemnice");
    v.imenicaKnjige = QStringLiteral("prijemnica");
    // The last number in entries 5 and 6 is a position in izgledi: 1 is the FBiH layout and 2 the
    // full one. Inserting or moving a layout changes what these two entries print.
    v.ispisiListe = {{3, QStringLiteral("-")},
                     {4, QStringLiteral("Rekapitulacija zaduženja i poreza po tarifama"), StavkaIspisaListe::Radnja::Rekapitulacija},
                     {5, QStringLiteral("Ispis selektirane prijemnice samo po pravilniku FBiH"), StavkaIspisaListe::Radnja::Dokument, 1},
                     {6, QStringLiteral("Ispis selektirane prijemnice po starom (do 2015)"), StavkaIspisaListe::Radnja::Dokument, 2}};
    v.riječUpisaBroja = QStringLiteral(" prijemnice");
    v.tipFiltera = TipDokumenta::Prijemnica;
    v.uvjetiFiltera = {Uvjet(U::Broj, "Broj prijemnice="), Uvjet(U::Skladiste, " Maloprodaja: "),
                       Uvjet(U::Partner, " Dobavljač: "), Uvjet(U::Godina, " Godina: "),
                       Uvjet(U::Datumi, " Datum prijemnice od  "), Uvjet(U::Tekst, " Opis robe: '", "OpisRobe"),
                       Uvjet(U::Tekst, " Otpremnica: '", "OznakaOtpr"), Uvjet(U::Tekst, " Primjedba: '", "Primjedba")};
    v.naslovListe = QStringLiteral("Prijemnice - kalkulacije");
    v.naslovStavki = QStringLiteral("Stavke prijemnice-kalkulacije");
    v.tablicaZaglavlja = QStringLiteral("PPRIJEM");
    v.tablicaStavki = QStringLiteral("PPRIJEMS");
    v.stupacBroja = QStringLiteral("BrojPrijem");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("DatPrijem");
    v.stupacPartnera = QStringLiteral("SifDobavlj");
    // The first three are the purchase value and the two dependent costs, the last is the
    // receipt's total value; the margin is derived from them and has no column of its own.
    v.stupciVrijednosti = Polja({"UkNabVrij", "UkZavisni1", "UkZavisni2", "IznosPrij"});
    v.zbrajanje = ZbrajanjeStavki::Prijemnica;
    Prava<cMalPrijemnicePrava>(v);
    v.pomoćListe = 17010;
    v.pomoćStavki = 17011;
    v.predložakKnjige = QStringLiteral("CRMalPrijemKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Prijemnica");
    v.izvorListe = QStringLiteral(
        "SELECT P.BrojPrijem AS Broj,P.BrojSklad AS Prod,P.GodinaKnj AS God,P.SifDobavlj AS Dob,K1.ImeKomit1 AS Maloprod,"
        "K.ImeKomit1 AS Dobavljač,P.DatPrijem,P.OznakaOtpr,P.OpisRobe,P.Primjedba,P.UkNabVrij,P.UkZavisni1,P.UkZavisni2,"
        "P.IznosPrij,P.IznosPP,P.IznosPU,P.UlazniPorez,P.Knjižen,P.Prebačeno FROM PPRIJEM P INNER JOIN KOMITENT K ON "
        "P.SifDobavlj = K.SifKomit INNER JOIN KOMITENT K1 ON P.BrojSklad = K1.SifKomit");
    v.aliasListe = QStringLiteral("P");
    v.redoslijedListe = QStringLiteral(" ORDER BY P.GodinaKnj,P.BrojSklad,P.BrojPrijem ");
    // Nineteen entries in the order of the nineteen SELECT columns, under the result names Dob and
    // Maloprod and not the table's names.
    v.stupciListe = {BrojDokumenta(), Cijeli("Prod"), Cijeli("God"), Cijeli("Dob"), Tekst("Maloprod"),
                     Tekst("Dobavljač"), Datum("DatPrijem"), Tekst("OznakaOtpr"), Tekst("OpisRobe"), Tekst("Primjedba"),
                     Iznos("UkNabVrij"), Iznos("UkZavisni1"), Iznos("UkZavisni2"), Iznos("IznosPrij"), Iznos("IznosPP"),
                     Iznos("IznosPU"), Iznos("UlazniPorez"), DaNe("Knjižen"), DaNe("Prebačeno")};
    // A leading minus marks a field to subtract. The margin is what remains of the receipt value:
    // with IznosPrij 1170, UkNabVrij 800, dependent costs 50 and 20, IznosPP 170 and IznosPU 0, it
    // is 1170 - 800 - 50 - 20 - 170 - 0 = 130.
    v.ukupnoListe = {{QStringLiteral("Nab. vrijednost"), {QStringLiteral("UkNabVrij")}},
                     {QStringLiteral("Uk.zav.troškovi1"), {QStringLiteral("UkZavisni1")}},
                     {QStringLiteral("Uk.zav.troškovi2"), {QStringLiteral("UkZavisni2")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}},
                     {QStringLiteral("Ukupna marža"),
                      Polja({"IznosPrij", "-UkNabVrij", "-UkZavisni1", "-UkZavisni2", "-IznosPP", "-IznosPU"})},
                     {QStringLiteral("Uk.vrij.prijemnica"), {QStringLiteral("IznosPrij")}}};
    // Receipts have more price columns than the shared item query is given elsewhere, so the
    // SELECT is written out, with the alias M. The inner join on the tariff number leaves out an
    // item whose TBroj is missing from POREZI.
    v.izvorStavki = QStringLiteral(
        "SELECT M.Naziv, M.JedMjere, M.Količina,M.JedCijena, M.Rabat, M.ZavisTroškovi1, M.ZavisTroškovi2,M.VelMarža as Marža,"
        " M.VeleProdCj as MPC,M.TBroj,PP.Stopa as StopaPP,M.RedniBroj , M.Operater FROM PPRIJEMS M INNER JOIN POREZI PP "
        "ON M.TBroj=PP.TBROJ ");
    v.aliasStavki = QStringLiteral("M");
    v.stupciStavki = {Tekst("Naziv"), Tekst("JedMjere"), Iznos4("Količina"), Iznos4("JedCijena"), Iznos4("Rabat"),
                      Iznos4("ZavisTroškovi1"), Iznos4("ZavisTroškovi2"), Iznos4("Marža"), Iznos4("MPC"), Tekst("TBroj"),
                      Iznos4("StopaPP"), Cijeli("RedniBroj"), Tekst("Operater")};
    // SumaIznos is the purchase value, SumaIznos2 and SumaIznos3 the dependent costs, and
    // SumaIznos4 the receipt value. Sums of 1170, 800, 50, 20 and a tax of 170 give a margin of
    // 130.
    v.ukupnoStavki = {{QStringLiteral("Nab. vrijednost"), {QStringLiteral("SumaIznos")}},
                      {QStringLiteral("Zav.tr1+Zav.tr2"), Polja({"SumaIznos2", "SumaIznos3"})},
                      {QStringLiteral("Marža"), Polja({"SumaIznos4", "-SumaIznos", "-SumaIznos2", "-SumaIznos3", "-SumaPP"})},
                      {QStringLiteral("PP"), {QStringLiteral("SumaPP")}},
                      {QStringLiteral("Vrij. prijemnice"), {QStringLiteral("SumaIznos4")}}};
    v.stavkeIzDrugog = QStringLiteral("Druge prijemnice");
    // Printing one document and its transfer into the books.
    v.naslovIspisa = QStringLiteral("Ispis prijemnice br. ");
    // The print queries call the header R, while the list query calls it P; the two aliases are
    // not interchangeable.
    v.aliasIspisa = QStringLiteral("R");
    v.poljeDatumaIspisa = QStringLiteral("DatPrijem");
    // The other kinds name JedCijena here. Receipt items keep the price that the item list shows
    // as MPC in VeleProdCj, so the recapitulation has to read that one.
    v.poljeVrijednostiRekapitulacije = QStringLiteral("VeleProdCj");
    // 0 the POS receipt, 1 its FBiH variant, 2 the full receipt (also what the transfer reads).
    v.izgledi = {{QStringLiteral("CRPOSPrijemnica"), IspisPOS(), SkriveniPOS(), true},
                 {QStringLiteral("CRPOSPrijemnicaFBiH"), IspisPOS(), SkriveniFBiH(), true},
                 Jedan(QStringLiteral("CRMalPrijemnica"), IspisPuni())};
    v.poljeOtpremniceIspisa = QStringLiteral("OznakaOtpr");
    v.poljaDobavljačaIspisa = {QStringLiteral("Dob"), QStringLiteral("Dobavljač")};
    return v;
}

} // namespace Vrste
