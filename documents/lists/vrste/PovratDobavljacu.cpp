/*
 * Describes the return to a supplier as one record that carries two values side by side, the
 * retail one and the one at the supplier's price. The second value runs through the whole record:
 * it has its own header column, list total, item column, item sum and print field. A change to it
 * therefore has to be made in each of these places. Queries are partly written out here and partly
 * completed by shared helpers, whose joins supply table aliases the written text already uses.
 */
#include "documents/lists/vrste/DijeloviVrsta.h"

namespace Vrste {

// Returns to suppliers: the retail value and the value at the supplier's price.
VrstaDokumenta PovratDobavljacu()
{
    VrstaDokumenta v;
    v.tip = TipDokumenta::PovratDobavljaču;
    v.mjestoUIzborniku = 6;
    v.naslovIzbornika = QStringLiteral("Povrat robe dobavljaču");
    v.ispisSelektiranog = QStringLiteral("Ispis selektiranog povrata dobavljaču za knjigovodstvo");
    v.imenicaKnjige = QStringLiteral("povrata dobavljaču");
    v.ispisiListe = {{1, QStringLiteral("Ispis selektiranog povrata dobavljaču za dobavljača"),
                      StavkaIspisaListe::Radnja::ZaDobavljaca}};
    v.riječUpisaBroja = QStringLiteral(" povr.dobavljaču");
    v.tipFiltera = TipDokumenta::PovratDobavljaču;
    // The two text conditions name their column as a third argument, since both are of the kind
    // U::Tekst and nothing else would tell Opis from AdresaOtpr.
    v.uvjetiFiltera = {Uvjet(U::Broj, "Broj="), Uvjet(U::Skladiste, "Maloprodaja: "), Uvjet(U::Godina, "Godina: "),
                       Uvjet(U::Partner, "Dobavljač: "), Uvjet(U::Datumi, "Datum dok. od  "),
                       Uvjet(U::Tekst, "Opis: '", "Opis"), Uvjet(U::Tekst, "Adresa otpr.: '", "AdresaOtpr")};
    v.naslovListe = QStringLiteral("Povrat robe dobavljaču");
    v.naslovStavki = QStringLiteral("Stavke povrata robe dobavljaču");
    v.tablicaZaglavlja = QStringLiteral("PPOVDOB");
    v.tablicaStavki = QStringLiteral("PPOVDOBS");
    v.stupacBroja = QStringLiteral("BrojPovr");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("DatumPovr");
    v.stupacPartnera = QStringLiteral("ŠifraKom");
    v.stupciVrijednosti = Polja({"UkVrijednost", "IznosPovr"});
    // Write-offs leave this field at its default. The mode named here goes with the two value
    // columns above and with the second sum, SumaIznos2, in the item totals.
    v.zbrajanje = ZbrajanjeStavki::PovratDobavljacu;
    Prava<cMalPovratDobPrava>(v);
    v.pomoćListe = 17090;
    v.pomoćStavki = 17091;
    v.predložakKnjige = QStringLiteral("CRMalPovratDobavljačuKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Povr.dob.");
    // KOMITENT is joined twice, as K for the supplier and as K1 for the shop. Both are inner
    // joins, so a document whose supplier or shop has no row there drops out of the list.
    v.izvorListe = QStringLiteral(
        "SELECT P.BrojPovr AS Broj,P.BrojSklad AS Prod,P.GodinaKnj AS God,P.ŠifraKom AS Dobavljač,K1.ImeKomit1 AS Malopr,"
        "K.ImeKomit1 AS \"Naziv dobavljača\",P.DatumPovr,P.IznosPovr,P.IznosPP,P.IznosPU,P.UkVrijednost,P.Opis,P.AdresaOtpr,"
        "P.Knjižen,P.Prebačeno FROM PPOVDOB P INNER JOIN KOMITENT K ON P.ŠifraKom = K.SifKomit INNER JOIN KOMITENT K1 ON "
        "P.BrojSklad = K1.SifKomit");
    v.aliasListe = QStringLiteral("P");
    v.redoslijedListe = QStringLiteral(" ORDER BY P.GodinaKnj,P.BrojSklad,P.BrojPovr ");
    // The entries follow the SELECT above one for one, fifteen in each, and use its result names,
    // such as Malopr, and not the table's ImeKomit1. Change both together.
    v.stupciListe = {BrojDokumenta(), Cijeli("Prod"), Cijeli("God"), Cijeli("Dobavljač"), Tekst("Malopr"),
                     Tekst("Naziv dobavljača"), Datum("DatumPovr"), Iznos("IznosPovr"), Iznos("IznosPP"), Iznos("IznosPU"),
                     Iznos("UkVrijednost"), Tekst("Opis"), Tekst("AdresaOtpr"), DaNe("Knjižen"), DaNe("Prebačeno")};
    v.ukupnoListe = {{QStringLiteral("Iznos"), {QStringLiteral("IznosPovr")}},
                     {QStringLiteral("Uk.vrijednost"), {QStringLiteral("UkVrijednost")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}}};
    // The second argument is a piece of a SELECT list, so it has to keep its trailing comma. It
    // belongs with the extra column Cijena given to StupciStavkiSaCijenom below; one without the
    // other leaves the query and the grid out of step.
    v.izvorStavki = IzvorStavkiSaCijenom("PPOVDOBS", "P.Cijena,");
    v.aliasStavki = QStringLiteral("P");
    v.stupciStavki = StupciStavkiSaCijenom({Iznos4("Cijena")});
    v.ukupnoStavki = {{QStringLiteral("Iz malopr."), {QStringLiteral("SumaIznos")}},
                      {QStringLiteral("Iznos za dob."), {QStringLiteral("SumaIznos2")}},
                      {QStringLiteral("PP"), {QStringLiteral("SumaPP")}}};
    v.stavkeIzDrugog = QStringLiteral("Drugog povrata dobavljaču");
    // A partner column does not by itself imply this flag: goods receipts name one too and leave
    // the flag unset.
    v.partnerZaStavke = true;
    // Printing one document and its transfer into the books.
    v.naslovIspisa = QStringLiteral("Ispis povrata robe dobavljaču br. ");
    v.aliasIspisa = QStringLiteral("p");
    v.poljeDatumaIspisa = QStringLiteral("DatumPovr");
    v.poljeVrijednostiRekapitulacije = QStringLiteral("JedCijena");
    // Items are matched to the header on company, number, year and shop together. Dropping one of
    // the four could pair a document with the items of another that has the same number, for
    // instance from another year. The SELECT already uses MJ and PP, which the written text never
    // joins, so both appended helpers are needed.
    v.izgledi = {Jedan(QStringLiteral("CRMalPovratDobavljaču"),
                       QStringLiteral(
                           "SELECT P.BrojPovr AS Broj,P.BrojSklad AS Sklad,P.GodinaKnj AS God,P.ŠifraKom,K1.ImeKomit1 AS Skladište,"
                           "K.ImeKomit1 AS Dobavljač,K.ImeKomit2,K.ADRESAKOM,MJ.MJESTOKOM,K.PTTBROJKOM,K.MATBROJ,K.PORBROJ,"
                           "P.DatumPovr,P.Opis,P.AdresaOtpr,P.IznosPovr,P.UkVrijednost,p.IznosPP,p.IznosPU,P.Knjižen,P.Prebačeno,"
                           "RS.Naziv,RS.JedMjere,RS.Količina,RS.JedCijena,RS.Cijena,RS.Proknjizen,RS.Storniran,K1.BrojDecKoličina,"
                           "K1.BrojDecCijena,RS.Tbroj,PP.STOPA AS STOPAPP FROM PPOVDOB P INNER JOIN KOMITENT K1 ON "
                           "P.BrojSklad=K1.SifKomit INNER JOIN KOMITENT K ON P.ŠifraKom=K.SifKomit INNER JOIN PPOVDOBS RS ON "
                           "P.BrojPoduzeca=RS.BrojPoduzeca AND P.BrojPovr=RS.BrojPovr AND P.GodinaKnj=RS.GodinaKnj AND "
                           "P.BrojSklad=RS.BrojSklad")
                           + MjestoPartnera() + PorezStavke())};
    v.knjiženje = KnjiženjeVrste::Negativno;
    // This is the result name that the print query gives to K.ImeKomit1, so renaming the alias
    // there means renaming it here.
    v.poljaDobavljačaIspisa = {QStringLiteral("Dobavljač")};
    return v;
}

} // namespace Vrste
