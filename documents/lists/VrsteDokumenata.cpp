#include "VrsteDokumenata.h"
#include "VrsteDokumenataIspis.h"

namespace {

using Stupac = ModelRecordseta::Stupac;
using V = ModelRecordseta::Vrsta;

Stupac BrojDokumenta() { return {QStringLiteral("Broj"), QStringLiteral("Broj"), V::Cijeli, 0, 8}; }
Stupac Cijeli(const char *ime) { return {QString::fromUtf8(ime), QString::fromUtf8(ime), V::Cijeli}; }
Stupac Tekst(const char *ime) { return {QString::fromUtf8(ime), QString::fromUtf8(ime), V::Tekst}; }
Stupac Datum(const char *ime) { return {QString::fromUtf8(ime), QString::fromUtf8(ime), V::Datum}; }
Stupac DaNe(const char *ime) { return {QString::fromUtf8(ime), QString::fromUtf8(ime), V::DaNe}; }
// Header lists show amounts with 2 decimals, items lists with 4.
Stupac Iznos(const char *ime) { return {QString::fromUtf8(ime), QString::fromUtf8(ime), V::Novac, 2}; }
Stupac Iznos4(const char *ime) { return {QString::fromUtf8(ime), QString::fromUtf8(ime), V::Novac, 4}; }

using U = UvjetFiltera::Ulaz;
UvjetFiltera Uvjet(U ulaz, const char *oznaka, const char *stupac = "")
{
    return {ulaz, QString::fromUtf8(oznaka), QString::fromUtf8(stupac)};
}

// Stocktakes, surplus-shortage counts and write-offs filter alike.
QList<UvjetFiltera> FilterKaoInventura()
{
    return {Uvjet(U::Broj, "Broj="), Uvjet(U::Skladiste, "Maloprodaja: "), Uvjet(U::Godina, "Godina: "),
            Uvjet(U::Datumi, "Datum od  "), Uvjet(U::Tekst, "Opis: '", "Opis")};
}

QStringList Polja(std::initializer_list<const char *> imena)
{
    QStringList l;
    for (const char *i : imena)
        l.append(QString::fromUtf8(i));
    return l;
}

// The stocktake, surplus-shortage and write-off lists differ only in their table.
QString IzvorListeKaoInventura(const char *tablica)
{
    return QStringLiteral("SELECT P.Broj AS Broj,P.BrojSklad AS Prod,P.GodinaKnj AS God,K1.ImeKomit1 AS Malopr,P.Datum,"
                          "P.Opis,P.Iznos,P.IznosPP,P.IznosPU,P.Knjižen,P.Prebačeno FROM %1 P INNER JOIN KOMITENT K1 "
                          "ON P.BrojSklad = K1.SifKomit ")
        .arg(QString::fromUtf8(tablica));
}

QList<Stupac> StupciListeKaoInventura()
{
    return {BrojDokumenta(), Cijeli("Prod"), Cijeli("God"), Tekst("Malopr"), Datum("Datum"), Tekst("Opis"),
            Iznos("Iznos"), Iznos("IznosPP"), Iznos("IznosPU"), DaNe("Knjižen"), DaNe("Prebačeno")};
}

// Items of the kinds that list name, unit, quantity and one retail price.
QString IzvorStavkiSaCijenom(const char *tablica, const char *dodatno = "")
{
    return QStringLiteral("SELECT P.Naziv, P.JedMjere, P.Količina,P.JedCijena,%2P.TBroj,PP.Stopa as StopaPP,P.RedniBroj,"
                          "P.Operater FROM %1 P INNER JOIN POREZI PP ON P.TBroj=PP.TBROJ ")
        .arg(QString::fromUtf8(tablica), QString::fromUtf8(dodatno));
}

QList<Stupac> StupciStavkiSaCijenom(std::initializer_list<Stupac> dodatno = {})
{
    QList<Stupac> s{Tekst("Naziv"), Tekst("JedMjere"), Iznos4("Količina"), Iznos4("JedCijena")};
    s.append(QList<Stupac>(dodatno));
    s.append({Tekst("TBroj"), Iznos4("StopaPP"), Cijeli("RedniBroj"), Tekst("Operater")});
    return s;
}

const QList<StupacUkupno> UkupnoVrijednosti{{QStringLiteral("Iznos"), {QStringLiteral("SumaIznos")}},
                                           {QStringLiteral("PP"), {QStringLiteral("SumaPP")}}};

QList<VrstaDokumenta> Napravi()
{
    QList<VrstaDokumenta> l;

    VrstaDokumenta v;
    v.tip = TipDokumenta::Inventura;
    v.ispisSelektiranog = QStringLiteral("Ispis selektirane inventure");
    v.imenicaKnjige = QStringLiteral("inventura");
    v.riječUpisaBroja = QStringLiteral(" inventure");
    v.tipFiltera = TipDokumenta::VišakManjak;
    v.uvjetiFiltera = FilterKaoInventura();
    v.stavkaIzbornika = QStringLiteral("Inventure");
    v.naslovListe = QStringLiteral("Inventure");
    v.naslovStavki = QStringLiteral("Stavke inventure");
    v.tablicaZaglavlja = QStringLiteral("PINVENTU");
    v.tablicaStavki = QStringLiteral("PINVENTS");
    v.stupacBroja = QStringLiteral("Broj");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("Datum");
    v.stupciVrijednosti = Polja({"Iznos"});
    v.programPrava = QStringLiteral("Mal.Inventure");
    v.pomoćListe = 17140;
    v.pomoćStavki = 17141;
    v.uređivačZaglavlja = QStringLiteral("frmMalInventurePregled");
    v.uređivačStavke = QStringLiteral("frmMalInventureStPregled");
    v.predložakDokumenta = QStringLiteral("CRMalInventure");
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
    v.ukupnoStavki = UkupnoVrijednosti;
    v.stavkeIzDrugog = QStringLiteral("Druge inventure");
    l.append(v);

    v = {};
    v.tip = TipDokumenta::Prijemnica;
    v.ispisSelektiranog = QStringLiteral("Ispis selektirane prijemnice");
    v.imenicaKnjige = QStringLiteral("prijemnica");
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
    v.stavkaIzbornika = QStringLiteral("Prijemnice-kalkulacije");
    v.naslovListe = QStringLiteral("Prijemnice - kalkulacije");
    v.naslovStavki = QStringLiteral("Stavke prijemnice-kalkulacije");
    v.tablicaZaglavlja = QStringLiteral("PPRIJEM");
    v.tablicaStavki = QStringLiteral("PPRIJEMS");
    v.stupacBroja = QStringLiteral("BrojPrijem");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("DatPrijem");
    v.stupacPartnera = QStringLiteral("SifDobavlj");
    v.stupciVrijednosti = Polja({"UkNabVrij", "UkZavisni1", "UkZavisni2", "IznosPrij"});
    v.zbrajanje = ZbrajanjeStavki::Prijemnica;
    v.programPrava = QStringLiteral("Mal.Prijemnice");
    v.pomoćListe = 17010;
    v.pomoćStavki = 17011;
    v.uređivačZaglavlja = QStringLiteral("frmMalPrijemnicePregled");
    v.uređivačStavke = QStringLiteral("frmMalPrijemniceStPregled");
    v.predložakDokumenta = QStringLiteral("CRMalPrijemnica");
    v.predložakKnjige = QStringLiteral("CRMalPrijemKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Prijemnica");
    v.izvorListe = QStringLiteral(
        "SELECT P.BrojPrijem AS Broj,P.BrojSklad AS Prod,P.GodinaKnj AS God,P.SifDobavlj AS Dob,K1.ImeKomit1 AS Maloprod,"
        "K.ImeKomit1 AS Dobavljač,P.DatPrijem,P.OznakaOtpr,P.OpisRobe,P.Primjedba,P.UkNabVrij,P.UkZavisni1,P.UkZavisni2,"
        "P.IznosPrij,P.IznosPP,P.IznosPU,P.UlazniPorez,P.Knjižen,P.Prebačeno FROM PPRIJEM P INNER JOIN KOMITENT K ON "
        "P.SifDobavlj = K.SifKomit INNER JOIN KOMITENT K1 ON P.BrojSklad = K1.SifKomit");
    v.aliasListe = QStringLiteral("P");
    v.redoslijedListe = QStringLiteral(" ORDER BY P.GodinaKnj,P.BrojSklad,P.BrojPrijem ");
    v.stupciListe = {BrojDokumenta(), Cijeli("Prod"), Cijeli("God"), Cijeli("Dob"), Tekst("Maloprod"),
                     Tekst("Dobavljač"), Datum("DatPrijem"), Tekst("OznakaOtpr"), Tekst("OpisRobe"), Tekst("Primjedba"),
                     Iznos("UkNabVrij"), Iznos("UkZavisni1"), Iznos("UkZavisni2"), Iznos("IznosPrij"), Iznos("IznosPP"),
                     Iznos("IznosPU"), Iznos("UlazniPorez"), DaNe("Knjižen"), DaNe("Prebačeno")};
    v.ukupnoListe = {{QStringLiteral("Nab. vrijednost"), {QStringLiteral("UkNabVrij")}},
                     {QStringLiteral("Uk.zav.troškovi1"), {QStringLiteral("UkZavisni1")}},
                     {QStringLiteral("Uk.zav.troškovi2"), {QStringLiteral("UkZavisni2")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}},
                     {QStringLiteral("Ukupna marža"),
                      Polja({"IznosPrij", "-UkNabVrij", "-UkZavisni1", "-UkZavisni2", "-IznosPP", "-IznosPU"})},
                     {QStringLiteral("Uk.vrij.prijemnica"), {QStringLiteral("IznosPrij")}}};
    v.izvorStavki = QStringLiteral(
        "SELECT M.Naziv, M.JedMjere, M.Količina,M.JedCijena, M.Rabat, M.ZavisTroškovi1, M.ZavisTroškovi2,M.VelMarža as Marža,"
        " M.VeleProdCj as MPC,M.TBroj,PP.Stopa as StopaPP,M.RedniBroj , M.Operater FROM PPRIJEMS M INNER JOIN POREZI PP "
        "ON M.TBroj=PP.TBROJ ");
    v.aliasStavki = QStringLiteral("M");
    v.stupciStavki = {Tekst("Naziv"), Tekst("JedMjere"), Iznos4("Količina"), Iznos4("JedCijena"), Iznos4("Rabat"),
                      Iznos4("ZavisTroškovi1"), Iznos4("ZavisTroškovi2"), Iznos4("Marža"), Iznos4("MPC"), Tekst("TBroj"),
                      Iznos4("StopaPP"), Cijeli("RedniBroj"), Tekst("Operater")};
    v.ukupnoStavki = {{QStringLiteral("Nab. vrijednost"), {QStringLiteral("SumaIznos")}},
                      {QStringLiteral("Zav.tr1+Zav.tr2"), Polja({"SumaIznos2", "SumaIznos3"})},
                      {QStringLiteral("Marža"), Polja({"SumaIznos4", "-SumaIznos", "-SumaIznos2", "-SumaIznos3", "-SumaPP"})},
                      {QStringLiteral("PP"), {QStringLiteral("SumaPP")}},
                      {QStringLiteral("Vrij. prijemnice"), {QStringLiteral("SumaIznos4")}}};
    v.stavkeIzDrugog = QStringLiteral("Druge prijemnice");
    l.append(v);

    v = {};
    v.tip = TipDokumenta::Nivelacija;
    v.ispisSelektiranog = QStringLiteral("Ispis selektirane nivelacije");
    v.imenicaKnjige = QStringLiteral("nivelacija");
    v.riječUpisaBroja = QStringLiteral(" nivelacije");
    v.tipFiltera = TipDokumenta::Nivelacija;
    v.uvjetiFiltera = {Uvjet(U::Broj, "Broj nivelacije="), Uvjet(U::Skladiste, " Maloprodaja: "),
                       Uvjet(U::Godina, " Godina: "), Uvjet(U::Datumi, " Datum nivelacije od  "),
                       Uvjet(U::Tekst, " Opis: '", "SvrhaNivel")};
    v.stavkaIzbornika = QStringLiteral("Nivelacije");
    v.naslovListe = QStringLiteral("Nivelacije");
    v.naslovStavki = QStringLiteral("Stavke nivelacije");
    v.tablicaZaglavlja = QStringLiteral("PNIVELAC");
    v.tablicaStavki = QStringLiteral("PNIVESTA");
    v.stupacBroja = QStringLiteral("RbNivelac");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("DatumNivel");
    v.stupciVrijednosti = Polja({"IznosNivel"});
    v.zbrajanje = ZbrajanjeStavki::Nivelacija;
    v.programPrava = QStringLiteral("Mal.Nivelacije");
    v.pomoćListe = 17050;
    v.pomoćStavki = 17051;
    v.uređivačZaglavlja = QStringLiteral("frmMalNivelacijePregled");
    v.uređivačStavke = QStringLiteral("frmMalNivelacijeStPregled");
    v.predložakDokumenta = QStringLiteral("CRMalNivelacija");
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
    l.append(v);

    v = {};
    v.tip = TipDokumenta::Primopredajnica;
    v.ispisSelektiranog = QStringLiteral("Ispis selektirane primopredajnice");
    v.imenicaKnjige = QStringLiteral("primopredajnica");
    v.riječUpisaBroja = QStringLiteral(" primopredajnice");
    v.tipFiltera = TipDokumenta::Primopredajnica;
    v.uvjetiFiltera = {Uvjet(U::Broj, "Broj="), Uvjet(U::Skladiste, " Maloprodaja predaje: "),
                       Uvjet(U::Partner, " Maloprodaja prima: "), Uvjet(U::Godina, " Godina: "),
                       Uvjet(U::Datumi, " Datum od  "), Uvjet(U::Tekst, " Opis: '", "Opis")};
    v.stavkaIzbornika = QStringLiteral("Primopredajnica");
    v.naslovListe = QStringLiteral("PrimoPredajnice");
    v.naslovStavki = QStringLiteral("Stavke PrimoPredajnice");
    v.tablicaZaglavlja = QStringLiteral("PPRIMOP");
    v.tablicaStavki = QStringLiteral("PPRIMOPS");
    v.stupacBroja = QStringLiteral("BrojPrimop");
    v.stupacSkladišta = QStringLiteral("SifSklad1");
    v.stupacDatuma = QStringLiteral("DatumPrimo");
    v.stupacPartnera = QStringLiteral("SifSklad2");
    v.stupciVrijednosti = Polja({"IznosPrimo"});
    v.programPrava = QStringLiteral("Mal.PrimopPredajnice");
    v.pomoćListe = 17060;
    v.pomoćStavki = 17061;
    v.uređivačZaglavlja = QStringLiteral("frmMalPrimopPregled");
    v.uređivačStavke = QStringLiteral("frmMalPrimopStPregled");
    v.predložakDokumenta = QStringLiteral("CRMalPrimoPredajnica");
    v.predložakKnjige = QStringLiteral("CRMalPrimopKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Primopr.");
    v.izvorListe = QStringLiteral(
        "SELECT P.BrojPrimop AS Broj,P.SifSklad1 AS Prod,P.GodinaKnj AS God,K1.ImeKomit1 AS Malopr,P.SifSklad2 AS ProdPrima,"
        "K.ImeKomit1 AS MaloprPrima,P.DatumPrimo,P.Opis,P.IznosPrimo,P.IznosPP,P.IznosPU,P.Knjižen,P.Prebačeno FROM PPRIMOP P "
        "INNER JOIN KOMITENT K1 ON P.SifSklad1 = K1.SifKomit INNER JOIN KOMITENT K ON P.SifSklad2=K.SifKomit");
    v.aliasListe = QStringLiteral("P");
    v.redoslijedListe = QStringLiteral(" ORDER BY P.GodinaKnj,P.SifSklad1,P.BrojPrimop ");
    v.stupciListe = {BrojDokumenta(), Cijeli("Prod"), Cijeli("God"), Tekst("Malopr"), Cijeli("ProdPrima"),
                     Tekst("MaloprPrima"), Datum("DatumPrimo"), Tekst("Opis"), Iznos("IznosPrimo"), Iznos("IznosPP"),
                     Iznos("IznosPU"), DaNe("Knjižen"), DaNe("Prebačeno")};
    v.ukupnoListe = {{QStringLiteral("Iznos"), {QStringLiteral("IznosPrimo")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}}};
    v.izvorStavki = IzvorStavkiSaCijenom("PPRIMOPS");
    v.aliasStavki = QStringLiteral("P");
    v.stupciStavki = StupciStavkiSaCijenom();
    v.ukupnoStavki = UkupnoVrijednosti;
    v.stavkeIzDrugog = QStringLiteral("Druge primopredajnice");
    v.partnerZaStavke = true;
    l.append(v);

    v = {};
    v.tip = TipDokumenta::PovratKupca;
    v.ispisSelektiranog = QStringLiteral("Ispis selektiranog povrata od kupca");
    v.imenicaKnjige = QStringLiteral("povrata od kupca");
    v.riječUpisaBroja = QStringLiteral(" povr.od kupca");
    v.tipFiltera = TipDokumenta::PovratKupca;
    v.uvjetiFiltera = {Uvjet(U::Broj, "Broj="), Uvjet(U::Skladiste, "Maloprodaja: "), Uvjet(U::Godina, "Godina: "),
                       Uvjet(U::Partner, "Kupac: "), Uvjet(U::Datumi, "Datum dok. od  "),
                       Uvjet(U::Tekst, "Opis: '", "Opis"), Uvjet(U::Tekst, "Primjedba: '", "Primjedba"),
                       Uvjet(U::Tekst, "Otpremnica: '", "Otpremnica")};
    v.stavkaIzbornika = QStringLiteral("Povrat robe od kupca");
    v.naslovListe = QStringLiteral("Povrat robe od kupca");
    v.naslovStavki = QStringLiteral("Stavke povrata robe od kupca");
    v.tablicaZaglavlja = QStringLiteral("PPOVROBE");
    v.tablicaStavki = QStringLiteral("PPOVRROBS");
    v.stupacBroja = QStringLiteral("BrojPovrat");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("DatumPovrata");
    v.stupacPartnera = QStringLiteral("ŠifraKom");
    v.stupciVrijednosti = Polja({"IznosPovrata"});
    v.programPrava = QStringLiteral("Mal.PovratOdKupca");
    v.pomoćListe = 17070;
    v.pomoćStavki = 17071;
    v.uređivačZaglavlja = QStringLiteral("frmMalPovratKupcaPregled");
    v.uređivačStavke = QStringLiteral("frmMalPovratKupcaStPregled");
    v.predložakDokumenta = QStringLiteral("CRMalPovratOdKupca");
    v.predložakKnjige = QStringLiteral("CRMalPovratKupcaKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Povr.robe");
    v.izvorListe = QStringLiteral(
        "SELECT P.BrojPovrat AS Broj,P.BrojSklad AS Prod,P.GodinaKnj AS God,P.ŠifraKom AS Kupac,K1.ImeKomit1 AS Malopr,"
        "K.ImeKomit1 AS \"Naziv kupca\",P.DatumPovrata,P.IznosPovrata,P.IznosPP,P.IznosPU,P.Opis,P.Otpremnica,P.Primjedba,"
        "P.Knjižen,P.Prebačeno FROM PPOVROBE P INNER JOIN KOMITENT K ON P.ŠifraKom = K.SifKomit INNER JOIN KOMITENT K1 ON "
        "P.BrojSklad = K1.SifKomit");
    v.aliasListe = QStringLiteral("P");
    v.redoslijedListe = QStringLiteral(" ORDER BY P.GodinaKnj,P.BrojSklad,P.BrojPovrat ");
    v.stupciListe = {BrojDokumenta(), Cijeli("Prod"), Cijeli("God"), Cijeli("Kupac"), Tekst("Malopr"),
                     Tekst("Naziv kupca"), Datum("DatumPovrata"), Iznos("IznosPovrata"), Iznos("IznosPP"),
                     Iznos("IznosPU"), Tekst("Opis"), Tekst("Otpremnica"), Tekst("Primjedba"), DaNe("Knjižen"),
                     DaNe("Prebačeno")};
    v.ukupnoListe = {{QStringLiteral("Iznos"), {QStringLiteral("IznosPovrata")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}}};
    v.izvorStavki = IzvorStavkiSaCijenom("PPOVRROBS");
    v.aliasStavki = QStringLiteral("P");
    v.stupciStavki = StupciStavkiSaCijenom();
    v.ukupnoStavki = UkupnoVrijednosti;
    v.stavkeIzDrugog = QStringLiteral("Drugog povrata od kupca");
    v.partnerZaStavke = true;
    l.append(v);

    v = {};
    v.tip = TipDokumenta::PovratDobavljaču;
    v.ispisSelektiranog = QStringLiteral("Ispis selektiranog povrata dobavljaču za knjigovodstvo");
    v.imenicaKnjige = QStringLiteral("povrata dobavljaču");
    v.ispisiListe = {{1, QStringLiteral("Ispis selektiranog povrata dobavljaču za dobavljača"),
                      StavkaIspisaListe::Radnja::ZaDobavljaca}};
    v.riječUpisaBroja = QStringLiteral(" povr.dobavljaču");
    v.tipFiltera = TipDokumenta::PovratDobavljaču;
    v.uvjetiFiltera = {Uvjet(U::Broj, "Broj="), Uvjet(U::Skladiste, "Maloprodaja: "), Uvjet(U::Godina, "Godina: "),
                       Uvjet(U::Partner, "Dobavljač: "), Uvjet(U::Datumi, "Datum dok. od  "),
                       Uvjet(U::Tekst, "Opis: '", "Opis"), Uvjet(U::Tekst, "Adresa otpr.: '", "AdresaOtpr")};
    v.stavkaIzbornika = QStringLiteral("Povrat robe dobavljaču");
    v.naslovListe = QStringLiteral("Povrat robe dobavljaču");
    v.naslovStavki = QStringLiteral("Stavke povrata robe dobavljaču");
    v.tablicaZaglavlja = QStringLiteral("PPOVDOB");
    v.tablicaStavki = QStringLiteral("PPOVDOBS");
    v.stupacBroja = QStringLiteral("BrojPovr");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("DatumPovr");
    v.stupacPartnera = QStringLiteral("ŠifraKom");
    v.stupciVrijednosti = Polja({"UkVrijednost", "IznosPovr"});
    v.zbrajanje = ZbrajanjeStavki::PovratDobavljacu;
    v.programPrava = QStringLiteral("Mal.PovratDobavljaču");
    v.pomoćListe = 17090;
    v.pomoćStavki = 17091;
    v.uređivačZaglavlja = QStringLiteral("frmMalPovratDobPregled");
    v.uređivačStavke = QStringLiteral("frmMalPovratDobStPregled");
    v.predložakDokumenta = QStringLiteral("CRMalPovratDobavljaču");
    v.predložakKnjige = QStringLiteral("CRMalPovratDobavljačuKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Povr.dob.");
    v.izvorListe = QStringLiteral(
        "SELECT P.BrojPovr AS Broj,P.BrojSklad AS Prod,P.GodinaKnj AS God,P.ŠifraKom AS Dobavljač,K1.ImeKomit1 AS Malopr,"
        "K.ImeKomit1 AS \"Naziv dobavljača\",P.DatumPovr,P.IznosPovr,P.IznosPP,P.IznosPU,P.UkVrijednost,P.Opis,P.AdresaOtpr,"
        "P.Knjižen,P.Prebačeno FROM PPOVDOB P INNER JOIN KOMITENT K ON P.ŠifraKom = K.SifKomit INNER JOIN KOMITENT K1 ON "
        "P.BrojSklad = K1.SifKomit");
    v.aliasListe = QStringLiteral("P");
    v.redoslijedListe = QStringLiteral(" ORDER BY P.GodinaKnj,P.BrojSklad,P.BrojPovr ");
    v.stupciListe = {BrojDokumenta(), Cijeli("Prod"), Cijeli("God"), Cijeli("Dobavljač"), Tekst("Malopr"),
                     Tekst("Naziv dobavljača"), Datum("DatumPovr"), Iznos("IznosPovr"), Iznos("IznosPP"), Iznos("IznosPU"),
                     Iznos("UkVrijednost"), Tekst("Opis"), Tekst("AdresaOtpr"), DaNe("Knjižen"), DaNe("Prebačeno")};
    v.ukupnoListe = {{QStringLiteral("Iznos"), {QStringLiteral("IznosPovr")}},
                     {QStringLiteral("Uk.vrijednost"), {QStringLiteral("UkVrijednost")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}}};
    v.izvorStavki = IzvorStavkiSaCijenom("PPOVDOBS", "P.Cijena,");
    v.aliasStavki = QStringLiteral("P");
    v.stupciStavki = StupciStavkiSaCijenom({Iznos4("Cijena")});
    v.ukupnoStavki = {{QStringLiteral("Iz malopr."), {QStringLiteral("SumaIznos")}},
                      {QStringLiteral("Iznos za dob."), {QStringLiteral("SumaIznos2")}},
                      {QStringLiteral("PP"), {QStringLiteral("SumaPP")}}};
    v.stavkeIzDrugog = QStringLiteral("Drugog povrata dobavljaču");
    v.partnerZaStavke = true;
    l.append(v);

    v = {};
    v.tip = TipDokumenta::VišakManjak;
    v.ispisSelektiranog = QStringLiteral("Ispis selektiranog viška-manjka-popisa");
    v.imenicaKnjige = QStringLiteral("viška-manjka-popisa");
    v.riječUpisaBroja = QStringLiteral(" viška-manjka-popisa");
    v.tipFiltera = TipDokumenta::VišakManjak;
    v.uvjetiFiltera = FilterKaoInventura();
    v.stavkaIzbornika = QStringLiteral("Višak-manjak-popis");
    v.naslovListe = QStringLiteral("Višak-manjak-popis");
    v.naslovStavki = QStringLiteral("Stavke viška-manjka-popisa");
    v.tablicaZaglavlja = QStringLiteral("PVISMAN");
    v.tablicaStavki = QStringLiteral("PVISMANS");
    v.stupacBroja = QStringLiteral("Broj");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("Datum");
    v.stupciVrijednosti = Polja({"Iznos"});
    v.zbrajanje = ZbrajanjeStavki::VisakManjak;
    v.programPrava = QStringLiteral("Mal.Višak-Manjak-Popis");
    v.pomoćListe = 17170;
    v.pomoćStavki = 17171;
    v.uređivačZaglavlja = QStringLiteral("frmMalVišakPregled");
    v.uređivačStavke = QStringLiteral("frmMalVišakStPregled");
    v.predložakDokumenta = QStringLiteral("CRMalVišak");
    v.predložakKnjige = QStringLiteral("CRMalVišakKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Višak-manjak");
    v.izvorListe = IzvorListeKaoInventura("PVISMAN");
    v.aliasListe = QStringLiteral("P");
    v.redoslijedListe = QStringLiteral(" ORDER BY P.GodinaKnj,P.BrojSklad,P.Broj ");
    v.stupciListe = StupciListeKaoInventura();
    v.ukupnoListe = {{QStringLiteral("Iznos"), {QStringLiteral("Iznos")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}}};
    v.izvorStavki = IzvorStavkiSaCijenom("PVISMANS", "P.StvarnaKol,");
    v.aliasStavki = QStringLiteral("P");
    v.stupciStavki = StupciStavkiSaCijenom({Iznos4("StvarnaKol")});
    v.ukupnoStavki = UkupnoVrijednosti;
    v.stavkeIzDrugog = QStringLiteral("Drugog viška-manjka-popisa");
    l.append(v);

    v = {};
    v.tip = TipDokumenta::Otpis;
    v.ispisSelektiranog = QStringLiteral("Ispis selektiranog otpisa-kala-rastura-loma");
    v.imenicaKnjige = QStringLiteral("otpisa-kala-rastura-loma");
    v.riječUpisaBroja = QStringLiteral(" otpis-kala-loma");
    v.tipFiltera = TipDokumenta::VišakManjak;
    v.uvjetiFiltera = FilterKaoInventura();
    v.stavkaIzbornika = QStringLiteral("Otpis-kalo-rastur-lom");
    v.naslovListe = QStringLiteral("Otpis-kalo-rastur-lom");
    v.naslovStavki = QStringLiteral("Stavke otpisa-kala-rastura-loma");
    v.tablicaZaglavlja = QStringLiteral("PKALO");
    v.tablicaStavki = QStringLiteral("PKALOS");
    v.stupacBroja = QStringLiteral("Broj");
    v.stupacSkladišta = QStringLiteral("BrojSklad");
    v.stupacDatuma = QStringLiteral("Datum");
    v.stupciVrijednosti = Polja({"Iznos"});
    v.programPrava = QStringLiteral("Mal.Otpis-kalo-rastur-lom");
    v.pomoćListe = 17160;
    v.pomoćStavki = 17161;
    v.uređivačZaglavlja = QStringLiteral("frmMalOtpisPregled");
    v.uređivačStavke = QStringLiteral("frmMalOtpisStPregled");
    v.predložakDokumenta = QStringLiteral("CRMalOtpis");
    v.predložakKnjige = QStringLiteral("CRMalOtpisKnjigaŠiroka");
    v.riječKnjiženja = QStringLiteral("Otpis-kalo");
    v.izvorListe = IzvorListeKaoInventura("PKALO");
    v.aliasListe = QStringLiteral("P");
    v.redoslijedListe = QStringLiteral(" ORDER BY P.GodinaKnj,P.BrojSklad,P.Broj ");
    v.stupciListe = StupciListeKaoInventura();
    v.ukupnoListe = {{QStringLiteral("Iznos"), {QStringLiteral("Iznos")}},
                     {QStringLiteral("Ukupno PDV"), {QStringLiteral("IznosPP")}}};
    v.izvorStavki = IzvorStavkiSaCijenom("PKALOS");
    v.aliasStavki = QStringLiteral("P");
    v.stupciStavki = StupciStavkiSaCijenom();
    v.ukupnoStavki = UkupnoVrijednosti;
    v.stavkeIzDrugog = QStringLiteral("Drugog otpisa-kala");
    l.append(v);

    return l;
}

} // namespace

const QList<VrstaDokumenta> &VrsteDokumenata()
{
    static const QList<VrstaDokumenta> vrste = [] {
        QList<VrstaDokumenta> l = Napravi();
        DodajIspisIPrijenos(l);
        return l;
    }();
    return vrste;
}

const IzgledIspisa &VrstaDokumenta::Izgled(int izgled) const
{
    if (izgledi.size() < 3)
        return izgledi.first();
    return izgledi.at(izgled == 0 || izgled == 2 ? izgled : 1);
}

const VrstaDokumenta *VrstaDokumentaZaTip(int tip)
{
    for (const VrstaDokumenta &v : VrsteDokumenata())
        if (v.tip == tip)
            return &v;
    return nullptr;
}

const VrstaOtpremnice &Otpremnice()
{
    static const VrstaOtpremnice o;
    return o;
}
