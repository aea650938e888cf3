/*
 * Describes the hand-over between two shops as one record, using the partner fields for the second
 * shop. SifSklad1 is the giving shop and takes the warehouse role, SifSklad2 is the receiving shop
 * and takes the partner role. Both are looked up in KOMITENT, as K1 and K. The header has no
 * BrojSklad column in these queries, but the items do, so code that handles both tables has to use
 * a different shop column for each.
 */
#include "documents/lists/vrste/DijeloviVrsta.h"

namespace Vrste {

// Hand-overs from one shop to another: the giving shop is the document's, the receiving shop its
// partner.
VrstaDokumenta Primopredajnica()
{
    VrstaDokumenta v;
    v.tip = TipDokumenta::Primopredajnica;
    v.mjestoUIzborniku = 3;
    v.naslovIzbornika = QStringLiteral("Primopredajnica");
    v.riječiNaslova = QStringLiteral(" primopredajnice");
    v.ispisSelektiranog = QStringLiteral("Ispis selektirane primopredajnice");
    v.imenicaKnjige = QStringLiteral("primopredajnica");
    v.riječUpisaBroja = QStringLiteral(" primopredajnice");
    v.tipFiltera = TipDokumenta::Primopredajnica;
    // The general conditions for shop and partner are reused with other captions, so the user
    // filters by giving and by receiving shop.
    v.uvjetiFiltera = {Uvjet(U::Broj, "Broj="), Uvjet(U::Skladiste, " Maloprodaja predaje: "),
                       Uvjet(U::Partner, " Maloprodaja prima: "), Uvjet(U::Godina, " Godina: "),
                       Uvjet(U::Datumi, " Datum od  "), Uvjet(U::Tekst, " Opis: '", "Opis")};
    v.naslovListe = QStringLiteral("PrimoPredajnice");
    v.naslovStavki = QStringLiteral("Stavke PrimoPredajnice");
    v.tablicaZaglavlja = QStringLiteral("PPRIMOP");
    v.tablicaStavki = QStringLiteral("PPRIMOPS");
    v.stupacBroja = QStringLiteral("BrojPrimop");
    // The deletion by year reads this field for the header table but uses BrojSklad for the items.
    // For shop 5 it deletes from PPRIMOPS where BrojSklad = 5, then from PPRIMOP where SifSklad1 =
    // 5. Hand-overs that shop 5 merely received stay, since they belong to the giving shop.
    v.stupacSkladišta = QStringLiteral("SifSklad1");
    v.stupacDatuma = QStringLiteral("DatumPrimo");
    v.stupacPartnera = QStringLiteral("SifSklad2");
    v.stupciVrijednosti = Polja({"IznosPrimo"});
    Prava<cMalPrimopPrava>(v);
    v.pomoćListe = 17060;
    v.pomoćStavki = 17061;
    v.predložakKnjige = QStringLiteral("CRMalPrimopKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Primopr.");
    // Both joins are inner, so a hand-over is listed when both shops have a row in KOMITENT. K1 is
    // the giving shop and K the receiving one, which keeps K as the partner's alias, as in the
    // other kinds.
    v.izvorListe = QStringLiteral(
        "SELECT P.BrojPrimop AS Broj,P.SifSklad1 AS Prod,P.GodinaKnj AS God,K1.ImeKomit1 AS Malopr,P.SifSklad2 AS ProdPrima,"
        "K.ImeKomit1 AS MaloprPrima,P.DatumPrimo,P.Opis,P.IznosPrimo,P.IznosPP,P.IznosPU,P.Knjižen,P.Prebačeno FROM PPRIMOP P "
        "INNER JOIN KOMITENT K1 ON P.SifSklad1 = K1.SifKomit INNER JOIN KOMITENT K ON P.SifSklad2=K.SifKomit");
    v.aliasListe = QStringLiteral("P");
    // Sorting by shop means the giving shop; the number follows it because documents are told
    // apart by year, shop and number.
    v.redoslijedListe = QStringLiteral(" ORDER BY P.GodinaKnj,P.SifSklad1,P.BrojPrimop ");
    // Thirteen entries in SELECT order. ProdPrima and MaloprPrima are the result names for the
    // receiving shop's number and name.
    v.stupciListe = {BrojDokumenta(), Cijeli("Prod"), Cijeli("God"), Tekst("Malopr"), Cijeli("ProdPrima"),
                     Tekst("MaloprPrima"), Datum("DatumPrimo"), Tekst("Opis"), Iznos("IznosPrimo"), Iznos("IznosPP"),
                     Iznos("IznosPU"), DaNe("Knjižen"), DaNe("Prebačeno")};
    v.ukupnoListe = {{QStringLiteral("Iznos"), {QStringLiteral("IznosPrimo")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}}};
    v.izvorStavki = IzvorStavkiSaCijenom("PPRIMOPS");
    v.aliasStavki = QStringLiteral("P");
    v.stupciStavki = StupciStavkiSaCijenom();
    v.ukupnoStavki = UkupnoVrijednosti();
    v.stavkeIzDrugog = QStringLiteral("Druge primopredajnice");
    v.partnerZaStavke = true;
    // Printing one document and its transfer into the books.
    v.naslovIspisa = QStringLiteral("Ispis primopredajnice br. ");
    v.aliasIspisa = QStringLiteral("p");
    v.poljeDatumaIspisa = QStringLiteral("DatumPrimo");
    v.poljeVrijednostiRekapitulacije = QStringLiteral("JedCijena");
    // The last join condition pairs SifSklad1 with the items' BrojSklad. Using SifSklad2 there
    // would look for the items under the receiving shop and lose them. The decimal settings for
    // quantity and price are also taken from the giving shop, K1.
    v.izgledi = {Jedan(QStringLiteral("CRMalPrimoPredajnica"),
                       QStringLiteral(
                           "SELECT p.BrojPrimop AS Broj,p.SifSklad1 AS Sklad,p.GodinaKnj AS God,K1.ImeKomit1 AS Skladište,P.SifSklad2,"
                           "K.ImeKomit1 as Skladište2 ,p.DatumPrimo,p.Opis,p.IznosPrimo,p.IznosPP,p.IznosPU,p.Knjižen,p.Prebačeno,"
                           "RS.Naziv,RS.JedMjere,RS.Količina,RS.JedCijena,RS.Proknjizen,RS.Storniran,K1.BrojDecKoličina,"
                           "K1.BrojDecCijena,RS.Tbroj,PP.STOPA AS STOPAPP FROM PPRIMOP P INNER JOIN KOMITENT K1 ON "
                           "P.SIFSKLAD1=K1.SifKomit INNER JOIN KOMITENT K ON P.SIFSKLAD2=K.SifKomit INNER JOIN PPRIMOPS RS ON "
                           "P.BrojPoduzeca=RS.BrojPoduzeca AND P.BROJPRIMOP=RS.BROJPRIMOP AND P.GodinaKnj=RS.GodinaKnj AND "
                           "P.SifSklad1=RS.BrojSklad ")
                           + PorezStavke())};
    // A hand-over concerns two shops, and it has a posting mode of its own in place of Negativno.
    v.knjiženje = KnjiženjeVrste::Primopredaja;
    // The print query selects SifSklad2 without an alias, while SifSklad1 comes out as Sklad, so
    // this has to be the plain column name.
    v.poljePrimaIspisa = QStringLiteral("SifSklad2");
    return v;
}

} // namespace Vrste
