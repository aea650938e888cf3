#include "documents/lists/vrste/DijeloviVrsta.h"

namespace Vrste {

// Price level changes: each item's old and new retail price.
VrstaDokumenta Nivelacija()
{
    VrstaDokumenta v;
    v.tip = TipDokumenta::Nivelacija;
    v.mjestoUIzborniku = 2;
    v.naslovIzbornika = QStringLiteral("Nivelacije");
    v.ispisSelektiranog = QStringLiteral("Ispis selektirane nivelacije");
    v.imenicaKnjige = QStringLiteral("nivelacija");
    v.riječUpisaBroja = QStringLiteral(" nivelacije");
    v.tipFiltera = TipDokumenta::Nivelacija;
    v.uvjetiFiltera = {Uvjet(U::Broj, "Broj nivelacije="), Uvjet(U::Skladiste, " Maloprodaja: "),
                       Uvjet(U::Godina, " Godina: "), Uvjet(U::Datumi, " Datum nivelacije od  "),
                       Uvjet(U::Tekst, " Opis: '", "SvrhaNivel")};
    v.naslovListe = QStringLiteral("Nivelacije");
    v.naslovStavki = QStringLiteral("Stavke nivelacije");
    v.tablicaZaglavlja = QStringLiteral("PNIVELAC");
    v.tablicaStavki = QStringLiteral("PNIVESTA");
    v.stupacBroja = QStringLiteral("RbNivelac");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("DatumNivel");
    v.stupciVrijednosti = Polja({"IznosNivel"});
    v.zbrajanje = ZbrajanjeStavki::Nivelacija;
    Prava<cMalNivelacijePrava>(v);
    v.pomoćListe = 17050;
    v.pomoćStavki = 17051;
    v.predložakKnjige = QStringLiteral("CRMalNivelKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Nivelacija");
    v.izvorListe = QStringLiteral(
        "SELECT N.RbNivelac AS Broj,N.BrojSklad AS Prod,N.GodinaKnj AS God,K1.ImeKomit1 AS Malopr,N.DatumNivel,"
        "N.SvrhaNivel as Opis,N.IznosNivel,N.IznosPP,N.IznosPU,N.Knjižen,N.Prebačeno FROM PNIVELAC N INNER JOIN KOMITENT K1 "
        "ON N.BrojSklad = K1.SifKomit");
    v.aliasListe = QStringLiteral("N");
    v.redoslijedListe = QStringLiteral(" ORDER BY N.GodinaKnj,N.BrojSklad,N.RbNivelac ");
    v.stupciListe = {BrojDokumenta(), Cijeli("Prod"), Cijeli("God"), Tekst("Malopr"), Datum("DatumNivel"), Tekst("Opis"),
                     Iznos("IznosNivel"), Iznos("IznosPP"), Iznos("IznosPU"), DaNe("Knjižen"), DaNe("Prebačeno")};
    v.ukupnoListe = {{QStringLiteral("Efekat nivelacije"), {QStringLiteral("IznosNivel")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}}};
    v.izvorStavki = QStringLiteral(
        "SELECT N.Naziv, N.JedMjere, N.Količina,N.StaraCijena, N.NovaCijena,N.NovaCijena-N.StaraCijena as Razlika,N.TBroj,"
        "PP.Stopa as StopaPP,N.RedniBroj,N.Operater FROM PNIVESTA N INNER JOIN POREZI PP ON N.TBroj=PP.TBROJ ");
    v.aliasStavki = QStringLiteral("N");
    v.stupciStavki = {Tekst("Naziv"), Tekst("JedMjere"), Iznos4("Količina"), Iznos4("StaraCijena"), Iznos4("NovaCijena"),
                      Iznos4("Razlika"), Tekst("TBroj"), Iznos4("StopaPP"), Cijeli("RedniBroj"), Tekst("Operater")};
    v.ukupnoStavki = {{QStringLiteral("Efekat nivelacije"), {QStringLiteral("SumaIznos")}},
                      {QStringLiteral("PP"), {QStringLiteral("SumaPP")}}};
    v.stavkeIzDrugog = QStringLiteral("Druge nivelacije");
    // Printing one document and its transfer into the books.
    v.naslovIspisa = QStringLiteral("Ispis nivelacije br. ");
    v.aliasIspisa = QStringLiteral("N");
    v.poljeDatumaIspisa = QStringLiteral("DatumNivel");
    v.poljeVrijednostiRekapitulacije = QStringLiteral("Razlika");
    v.izgledi = {Jedan(QStringLiteral("CRMalNivelacija"),
                       QStringLiteral(
                           "SELECT n.RbNivelac AS Broj,n.BrojSklad AS Sklad,n.GodinaKnj AS God,K1.ImeKomit1 AS Skladište,n.DatumNivel,"
                           "n.SvrhaNivel,n.IznosNivel,N.IznosPP,N.IznosPU,n.Knjižen,n.Prebačeno,RS.Naziv,RS.JedMjere,RS.Količina,"
                           "RS.StaraCijena,RS.NovaCijena,RS.NovaCijena-RS.StaraCijena as Razlika,RS.Proknjizen,RS.Storniran,"
                           "K1.BrojDecKoličina,K1.BrojDecCijena,RS.Tbroj,PP.STOPA AS STOPAPP FROM PNIVELAC N INNER JOIN KOMITENT K1 "
                           "ON N.BrojSklad=K1.SifKomit INNER JOIN PNIVESTA RS ON N.BrojPoduzeca=RS.BrojPoduzeca AND "
                           "N.RBNIVELAC=RS.RBNIVELAC AND N.GodinaKnj=RS.GodinaKnj AND N.BrojSklad=RS.BrojSklad ")
                           + PorezStavke())};
    return v;
}

} // namespace Vrste
