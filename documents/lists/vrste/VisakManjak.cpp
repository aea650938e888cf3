/*
 * Describes the surplus-shortage count as one record, in which each item has a recorded quantity
 * and a counted one. The list side comes from the same helpers as the write-off. What differs is
 * the item side, where the counted quantity StvarnaKol is added to the item query, the grid and
 * the print query. The printed quantity is the difference between the two.
 */
#include "documents/lists/vrste/DijeloviVrsta.h"

namespace Vrste {

// Surplus-shortage counts: each item's book and counted quantity; its header editor is also
// the filter dialog of the stocktakes and write-offs.
VrstaDokumenta VisakManjak()
{
    VrstaDokumenta v;
    v.tip = TipDokumenta::VišakManjak;
    v.mjestoUIzborniku = 9;
    v.naslovIzbornika = QStringLiteral("Višak-manjak-popis");
    v.riječiUređivača = QStringLiteral(" višak-manjak-popisa");
    v.ispisSelektiranog = QStringLiteral("Ispis selektiranog viška-manjka-popisa");
    v.imenicaKnjige = QStringLiteral("viška-manjka-popisa");
    v.riječUpisaBroja = QStringLiteral(" viška-manjka-popisa");
    v.tipFiltera = TipDokumenta::VišakManjak;
    v.uvjetiFiltera = FilterKaoInventura();
    v.naslovListe = QStringLiteral("Višak-manjak-popis");
    v.naslovStavki = QStringLiteral("Stavke viška-manjka-popisa");
    v.tablicaZaglavlja = QStringLiteral("PVISMAN");
    v.tablicaStavki = QStringLiteral("PVISMANS");
    v.stupacBroja = QStringLiteral("Broj");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("Datum");
    v.stupciVrijednosti = Polja({"Iznos"});
    // The count names its own way of summing items, although it has a single value column like the
    // write-off, which keeps the default.
    v.zbrajanje = ZbrajanjeStavki::VisakManjak;
    Prava<cMalVišakPrava>(v);
    v.pomoćListe = 17170;
    v.pomoćStavki = 17171;
    v.predložakKnjige = QStringLiteral("CRMalVišakKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Višak-manjak");
    v.izvorListe = IzvorListeKaoInventura("PVISMAN");
    v.aliasListe = QStringLiteral("P");
    v.redoslijedListe = QStringLiteral(" ORDER BY P.GodinaKnj,P.BrojSklad,P.Broj ");
    v.stupciListe = StupciListeKaoInventura();
    v.ukupnoListe = {{QStringLiteral("Iznos"), {QStringLiteral("Iznos")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}}};
    // The added piece ends with a comma because it goes into a SELECT list. Its column must also
    // be passed to StupciStavkiSaCijenom below.
    v.izvorStavki = IzvorStavkiSaCijenom("PVISMANS", "P.StvarnaKol,");
    v.aliasStavki = QStringLiteral("P");
    v.stupciStavki = StupciStavkiSaCijenom({Iznos4("StvarnaKol")});
    v.ukupnoStavki = UkupnoVrijednosti();
    v.stavkeIzDrugog = QStringLiteral("Drugog viška-manjka-popisa");
    // Printing one document and its transfer into the books.
    v.naslovIspisa = QStringLiteral("Ispis viška-manjka-popisa br. ");
    v.aliasIspisa = QStringLiteral("p");
    v.poljeDatumaIspisa = QStringLiteral("Datum");
    v.poljeVrijednostiRekapitulacije = QStringLiteral("JedCijena");
    // In print, Količina means counted minus recorded, and the recorded quantity moves to
    // SklKoličina. With 10 recorded and 8 counted it prints -2, a shortage; with 12 counted it
    // prints 2, a surplus. The item list, by contrast, does not ask for this difference.
    v.izgledi = {Jedan(QStringLiteral("CRMalVišak"),
                       IspisKaoInventura(QStringLiteral("PVISMAN"), QStringLiteral("PVISMANS"),
                                         QStringLiteral("RS.Količina AS SklKoličina,RS.JedCijena,RS.StvarnaKol,"
                                                        "RS.StvarnaKol-rs.Količina as Količina")))};
    // The posting mode stays at its default here, unlike in write-offs, which set Negativno.
    return v;
}

} // namespace Vrste
