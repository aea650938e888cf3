/*
 * Describes one document kind, the write-off, as a single record that is filled field by field and
 * returned by value. The filter conditions, list query, list columns and print query come from
 * helpers that the surplus-shortage count calls as well, so a change in one of them alters both
 * kinds. The item query and its columns come from the shared priced-item helpers.
 */
#include "documents/lists/vrste/DijeloviVrsta.h"

namespace Vrste {

// Write-offs (wastage, breakage); they filter in the surplus-shortage count's dialog.
VrstaDokumenta Otpis()
{
    VrstaDokumenta v;
    v.tip = TipDokumenta::Otpis;
    v.mjestoUIzborniku = 10;
    v.naslovIzbornika = QStringLiteral("Otpis-kalo-rastur-lom");
    v.riječiUređivača = QStringLiteral(" otpis-kalo-rastur-lom");
    v.riječiNaslova = QStringLiteral(" otpisa-kala-rastura-loma");
    v.ispisSelektiranog = QStringLiteral("Ispis selektiranog otpisa-kala-rastura-loma");
    v.imenicaKnjige = QStringLiteral("otpisa-kala-rastura-loma");
    v.riječUpisaBroja = QStringLiteral(" otpis-kala-loma");
    v.tipFiltera = TipDokumenta::VišakManjak;
    v.uvjetiFiltera = FilterKaoInventura();
    v.naslovListe = QStringLiteral("Otpis-kalo-rastur-lom");
    v.naslovStavki = QStringLiteral("Stavke otpisa-kala-rastura-loma");
    // The deletion by year joins this name and the next one into its DELETE statements as they
    // stand, PKALOS before PKALO, and also sorts the kinds by the header name.
    v.tablicaZaglavlja = QStringLiteral("PKALO");
    v.tablicaStavki = QStringLiteral("PKALOS");
    v.stupacBroja = QStringLiteral("Broj");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("Datum");
    v.stupciVrijednosti = Polja({"Iznos"});
    Prava<cMalOtpisPrava>(v);
    v.pomoćListe = 17160;
    v.pomoćStavki = 17161;
    v.predložakKnjige = QStringLiteral("CRMalOtpisKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Otpis-kalo");
    v.izvorListe = IzvorListeKaoInventura("PKALO");
    v.aliasListe = QStringLiteral("P");
    // The prefix P must agree with aliasListe.
    v.redoslijedListe = QStringLiteral(" ORDER BY P.GodinaKnj,P.BrojSklad,P.Broj ");
    v.stupciListe = StupciListeKaoInventura();
    v.ukupnoListe = {{QStringLiteral("Iznos"), {QStringLiteral("Iznos")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}}};
    v.izvorStavki = IzvorStavkiSaCijenom("PKALOS");
    v.aliasStavki = QStringLiteral("P");
    v.stupciStavki = StupciStavkiSaCijenom();
    v.ukupnoStavki = UkupnoVrijednosti();
    v.stavkeIzDrugog = QStringLiteral("Drugog otpisa-kala");
    // Printing one document and its transfer into the books.
    v.naslovIspisa = QStringLiteral("Ispis otpisa-kala-rastura-loma br. ");
    v.aliasIspisa = QStringLiteral("p");
    v.poljeDatumaIspisa = QStringLiteral("Datum");
    v.poljeVrijednostiRekapitulacije = QStringLiteral("JedCijena");
    // The third argument gives the item columns to print; here quantity and price are taken
    // unchanged, while the surplus-shortage count passes a computed quantity.
    v.izgledi = {Jedan(QStringLiteral("CRMalOtpis"),
                       IspisKaoInventura(QStringLiteral("PKALO"), QStringLiteral("PKALOS"),
                                         QStringLiteral("RS.Količina,RS.JedCijena")))};
    v.knjiženje = KnjiženjeVrste::Negativno;
    return v;
}

} // namespace Vrste
