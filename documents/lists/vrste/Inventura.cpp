#include "documents/lists/vrste/DijeloviVrsta.h"

namespace Vrste {

// Stocktakes: a shop's counted goods at their retail prices; they filter in the
// surplus-shortage count's dialog.
VrstaDokumenta Inventura()
{
    VrstaDokumenta v;
    v.tip = TipDokumenta::Inventura;
    v.mjestoUIzborniku = 8;
    v.naslovIzbornika = QStringLiteral("Inventure");
    v.riječiUređivača = QStringLiteral(" inventure");
    v.riječiNaslova = v.riječiUređivača;
    v.ispisSelektiranog = QStringLiteral("Ispis selektirane inventure");
    v.imenicaKnjige = QStringLiteral("inventura");
    v.riječUpisaBroja = QStringLiteral(" inventure");
    v.tipFiltera = TipDokumenta::VišakManjak;
    v.uvjetiFiltera = FilterKaoInventura();
    v.naslovListe = QStringLiteral("Inventure");
    v.naslovStavki = QStringLiteral("Stavke inventure");
    v.tablicaZaglavlja = QStringLiteral("PINVENTU");
    v.tablicaStavki = QStringLiteral("PINVENTS");
    v.stupacBroja = QStringLiteral("Broj");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("Datum");
    v.stupciVrijednosti = Polja({"Iznos"});
    Prava<cMalInventurePrava>(v);
    v.pomoćListe = 17140;
    v.pomoćStavki = 17141;
    v.predložakKnjige = QStringLiteral("CRMalInventuraKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Inventura");
    v.izvorListe = IzvorListeKaoInventura("PINVENTU");
    v.aliasListe = QStringLiteral("P");
    v.redoslijedListe = QStringLiteral(" ORDER BY P.GodinaKnj,P.BrojSklad,P.Broj ");
    v.stupciListe = StupciListeKaoInventura();
    v.ukupnoListe = {{QStringLiteral("Iznos"), {QStringLiteral("Iznos")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}}};
    v.izvorStavki = IzvorStavkiSaCijenom("PINVENTS");
    v.aliasStavki = QStringLiteral("P");
    v.stupciStavki = StupciStavkiSaCijenom();
    v.ukupnoStavki = UkupnoVrijednosti();
    v.stavkeIzDrugog = QStringLiteral("Druge inventure");
    // Printing one document and its transfer into the books.
    v.naslovIspisa = QStringLiteral("Ispis inventure br. ");
    v.aliasIspisa = QStringLiteral("p");
    v.poljeDatumaIspisa = QStringLiteral("Datum");
    v.poljeVrijednostiRekapitulacije = QStringLiteral("JedCijena");
    v.izgledi = {Jedan(QStringLiteral("CRMalInventure"),
                       IspisKaoInventura(QStringLiteral("PINVENTU"), QStringLiteral("PINVENTS"),
                                         QStringLiteral("RS.Količina,RS.JedCijena")))};
    return v;
}

} // namespace Vrste
