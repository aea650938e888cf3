/*
 * Describes the return from a customer as one record with a single value column, IznosPovrata. The
 * customer is the document's partner and the shop its warehouse column, and both are looked up in
 * KOMITENT. List and print have their own SELECT statements, while the item query, its columns and
 * its totals come from the shared helpers. Column names therefore recur in several fields and have
 * to be changed in all of them.
 */
#include "documents/lists/vrste/DijeloviVrsta.h"

namespace Vrste {

// Returns from customers.
VrstaDokumenta PovratKupca()
{
    VrstaDokumenta v;
    v.tip = TipDokumenta::PovratKupca;
    v.mjestoUIzborniku = 5;
    v.naslovIzbornika = QStringLiteral("Povrat robe od kupca");
    v.riječiUređivača = QStringLiteral(" povrata robe od kupca");
    v.ispisSelektiranog = QStringLiteral("Ispis selektiranog povrata od kupca");
    v.imenicaKnjige = QStringLiteral("povrata od kupca");
    v.riječUpisaBroja = QStringLiteral(" povr.od kupca");
    v.tipFiltera = TipDokumenta::PovratKupca;
    // Three of the conditions are of the kind U::Tekst; the third argument ties each to its
    // column, and that name has to exist in the header table.
    v.uvjetiFiltera = {Uvjet(U::Broj, "Broj="), Uvjet(U::Skladiste, "Maloprodaja: "), Uvjet(U::Godina, "Godina: "),
                       Uvjet(U::Partner, "Kupac: "), Uvjet(U::Datumi, "Datum dok. od  "),
                       Uvjet(U::Tekst, "Opis: '", "Opis"), Uvjet(U::Tekst, "Primjedba: '", "Primjedba"),
                       Uvjet(U::Tekst, "Otpremnica: '", "Otpremnica")};
    v.naslovListe = QStringLiteral("Povrat robe od kupca");
    v.naslovStavki = QStringLiteral("Stavke povrata robe od kupca");
    v.tablicaZaglavlja = QStringLiteral("PPOVROBE");
    // The item table's name is not the header's name with an S added, as it is for the other kinds
    // here: PPOVROBE goes with PPOVRROBS. It has to be spelled out and cannot be derived.
    v.tablicaStavki = QStringLiteral("PPOVRROBS");
    v.stupacBroja = QStringLiteral("BrojPovrat");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("DatumPovrata");
    v.stupacPartnera = QStringLiteral("ŠifraKom");
    v.stupciVrijednosti = Polja({"IznosPovrata"});
    Prava<cMalPovratKupcaPrava>(v);
    v.pomoćListe = 17070;
    v.pomoćStavki = 17071;
    v.predložakKnjige = QStringLiteral("CRMalPovratKupcaKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Povr.robe");
    // K is the customer and K1 the shop, both from KOMITENT. Swapping the two join conditions
    // would still run but would show each name under the other's heading.
    v.izvorListe = QStringLiteral(
        "SELECT P.BrojPovrat AS Broj,P.BrojSklad AS Prod,P.GodinaKnj AS God,P.ŠifraKom AS Kupac,K1.ImeKomit1 AS Malopr,"
        "K.ImeKomit1 AS \"Naziv kupca\",P.DatumPovrata,P.IznosPovrata,P.IznosPP,P.IznosPU,P.Opis,P.Otpremnica,P.Primjedba,"
        "P.Knjižen,P.Prebačeno FROM PPOVROBE P INNER JOIN KOMITENT K ON P.ŠifraKom = K.SifKomit INNER JOIN KOMITENT K1 ON "
        "P.BrojSklad = K1.SifKomit");
    v.aliasListe = QStringLiteral("P");
    // Sorting uses the table's own column BrojPovrat with the prefix P, not the result name Broj,
    // so it depends on the alias in the query above.
    v.redoslijedListe = QStringLiteral(" ORDER BY P.GodinaKnj,P.BrojSklad,P.BrojPovrat ");
    // Fifteen entries in the order of the fifteen SELECT columns; a text column such as Otpremnica
    // added to one has to be added to the other.
    v.stupciListe = {BrojDokumenta(), Cijeli("Prod"), Cijeli("God"), Cijeli("Kupac"), Tekst("Malopr"),
                     Tekst("Naziv kupca"), Datum("DatumPovrata"), Iznos("IznosPovrata"), Iznos("IznosPP"),
                     Iznos("IznosPU"), Tekst("Opis"), Tekst("Otpremnica"), Tekst("Primjedba"), DaNe("Knjižen"),
                     DaNe("Prebačeno")};
    v.ukupnoListe = {{QStringLiteral("Iznos"), {QStringLiteral("IznosPovrata")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}}};
    v.izvorStavki = IzvorStavkiSaCijenom("PPOVRROBS");
    v.aliasStavki = QStringLiteral("P");
    v.stupciStavki = StupciStavkiSaCijenom();
    v.ukupnoStavki = UkupnoVrijednosti();
    v.stavkeIzDrugog = QStringLiteral("Drugog povrata od kupca");
    v.partnerZaStavke = true;
    // Printing one document and its transfer into the books.
    v.naslovIspisa = QStringLiteral("Ispis povrata robe od kupca br. ");
    v.aliasIspisa = QStringLiteral("p");
    v.poljeDatumaIspisa = QStringLiteral("DatumPovrata");
    v.poljeVrijednostiRekapitulacije = QStringLiteral("JedCijena");
    // The query writes p and P, or BrojPovrat and BROJPOVRAT, for the same thing. This works
    // because SQL ignores case in unquoted names; putting them in quotes would make them differ.
    // No place of the customer is selected, so PorezStavke, which supplies PP, is the one helper
    // appended.
    v.izgledi = {Jedan(QStringLiteral("CRMalPovratOdKupca"),
                       QStringLiteral(
                           "SELECT p.BrojPovrat AS Broj,p.BrojSklad AS Sklad,p.GodinaKnj AS God,P.ŠifraKom,K1.ImeKomit1 AS Skladište,"
                           "K.ImeKomit1 as Kupac,p.DatumPovrata,p.Opis,p.Otpremnica,P.Primjedba,p.IznosPovrata,p.IznosPP,p.IznosPU,"
                           "p.Knjižen,p.Prebačeno,RS.Naziv,RS.JedMjere,RS.Količina,RS.JedCijena,RS.Proknjizen,RS.Storniran,"
                           "K1.BrojDecKoličina,K1.BrojDecCijena,RS.Tbroj,PP.STOPA AS STOPAPP FROM PPOVROBE P INNER JOIN KOMITENT K1 "
                           "ON P.BROJSKLAD=K1.SifKomit INNER JOIN KOMITENT K ON P.ŠIFRAKOM=K.SifKomit INNER JOIN PPOVRROBS RS ON "
                           "P.BrojPoduzeca=RS.BrojPoduzeca AND P.BROJPOVRAT=RS.BROJPOVRAT AND P.GodinaKnj=RS.GodinaKnj AND "
                           "P.BROJSKLAD=RS.BrojSklad ")
                           + PorezStavke())};
    // Customer returns have a posting mode of their own, whereas supplier returns and write-offs
    // share Negativno.
    v.knjiženje = KnjiženjeVrste::PovratKupca;
    return v;
}

} // namespace Vrste
