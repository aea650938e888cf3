#include "documents/lists/vrste/DijeloviVrsta.h"

namespace Vrste {

using V = ModelRecordseta::Vrsta;

Stupac BrojDokumenta() { return {QStringLiteral("Broj"), QStringLiteral("Broj"), V::Cijeli, 0, 8}; }
Stupac Cijeli(const char *ime) { return {QString::fromUtf8(ime), QString::fromUtf8(ime), V::Cijeli}; }
Stupac Tekst(const char *ime) { return {QString::fromUtf8(ime), QString::fromUtf8(ime), V::Tekst}; }
Stupac Datum(const char *ime) { return {QString::fromUtf8(ime), QString::fromUtf8(ime), V::Datum}; }
Stupac DaNe(const char *ime) { return {QString::fromUtf8(ime), QString::fromUtf8(ime), V::DaNe}; }
Stupac Iznos(const char *ime) { return {QString::fromUtf8(ime), QString::fromUtf8(ime), V::Novac, 2}; }
Stupac Iznos4(const char *ime) { return {QString::fromUtf8(ime), QString::fromUtf8(ime), V::Novac, 4}; }

UvjetFiltera Uvjet(U ulaz, const char *oznaka, const char *stupac)
{
    return {ulaz, QString::fromUtf8(oznaka), QString::fromUtf8(stupac)};
}

QStringList Polja(std::initializer_list<const char *> imena)
{
    QStringList l;
    for (const char *i : imena)
        l.append(QString::fromUtf8(i));
    return l;
}

QList<UvjetFiltera> FilterKaoInventura()
{
    return {Uvjet(U::Broj, "Broj="), Uvjet(U::Skladiste, "Maloprodaja: "), Uvjet(U::Godina, "Godina: "),
            Uvjet(U::Datumi, "Datum od  "), Uvjet(U::Tekst, "Opis: '", "Opis")};
}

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

QString IzvorStavkiSaCijenom(const char *tablica, const char *dodatno)
{
    return QStringLiteral("SELECT P.Naziv, P.JedMjere, P.Količina,P.JedCijena,%2P.TBroj,PP.Stopa as StopaPP,P.RedniBroj,"
                          "P.Operater FROM %1 P INNER JOIN POREZI PP ON P.TBroj=PP.TBROJ ")
        .arg(QString::fromUtf8(tablica), QString::fromUtf8(dodatno));
}

QList<Stupac> StupciStavkiSaCijenom(std::initializer_list<Stupac> dodatno)
{
    QList<Stupac> s{Tekst("Naziv"), Tekst("JedMjere"), Iznos4("Količina"), Iznos4("JedCijena")};
    s.append(QList<Stupac>(dodatno));
    s.append({Tekst("TBroj"), Iznos4("StopaPP"), Cijeli("RedniBroj"), Tekst("Operater")});
    return s;
}

QList<StupacUkupno> UkupnoVrijednosti()
{
    return {{QStringLiteral("Iznos"), {QStringLiteral("SumaIznos")}}, {QStringLiteral("PP"), {QStringLiteral("SumaPP")}}};
}

QString PorezStavke()
{
    return QStringLiteral(" INNER JOIN POREZI PP ON RS.TBROJ=PP.TBROJ ");
}

// A postal code the partner lacks leaves the place empty and never drops the document's rows.
QString MjestoPartnera()
{
    return QStringLiteral(" LEFT JOIN PTTMJESTA MJ ON K.PTTBROJKOM=MJ.PTTBROJKOM ");
}

IzgledIspisa Jedan(const QString &predložak, const QString &izvor)
{
    return {predložak, izvor, {}, false};
}

QString IspisKaoInventura(const QString &zaglavlje, const QString &stavke, const QString &količine)
{
    return QStringLiteral("SELECT p.Broj,p.BrojSklad AS Sklad,p.GodinaKnj AS God,K1.ImeKomit1 AS Skladište,p.Datum,p.Opis,"
                          "p.Iznos,p.IznosPP,p.IznosPU,p.Knjižen,p.Prebačeno,RS.Naziv,RS.JedMjere,%3,RS.Proknjizen,"
                          "RS.Storniran,K1.BrojDecKoličina,K1.BrojDecCijena,RS.Tbroj,PP.STOPA AS STOPAPP FROM %1 P INNER JOIN "
                          "KOMITENT K1 ON P.BROJSKLAD=K1.SifKomit INNER JOIN %2 RS ON P.BrojPoduzeca=RS.BrojPoduzeca AND "
                          "P.BROJ=RS.BROJ AND P.GodinaKnj=RS.GodinaKnj AND P.BROJSKLAD=RS.BrojSklad ")
               .arg(zaglavlje, stavke, količine)
        + PorezStavke();
}

} // namespace Vrste
