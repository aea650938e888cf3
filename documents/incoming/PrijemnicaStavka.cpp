#include "documents/incoming/PrijemnicaStavka.h"
#include "documents/lists/VrsteDokumenata.h"

#include "Poruke.h"

PrijemnicaStavka::PrijemnicaStavka()
{
    DodajPolja(QStringLiteral("Broj prijemnice:"),
               {PoljeIznosa(JedCijena, QStringLiteral("Jedinična cijena:")), PoljeIznosa(Rabat, QStringLiteral("Popust/Rabat:")),
                PoljeIznosa(Ztr1, QStringLiteral("Zavisni troškovi 1 (%)")), PoljeIznosa(Ztr2, QStringLiteral("Zavisni troškovi 2 (%)")),
                PoljeIznosa(Marža, QStringLiteral("Maloprodajna marža:"))},
               {PoljeIznosa(Cijena, QStringLiteral("Maloprodajna cijena:"))});
}

int PrijemnicaStavka::TipDokumenta() const { return TipDokumenta::Prijemnica; }

QStringList PrijemnicaStavka::Naslovi() const
{
    return {QStringLiteral("Nova stavka prijemnice"), QStringLiteral("Izmjena stavke prijemnice"),
            QStringLiteral("Brisanje stavke prijemnice")};
}

QList<UređivačStavke::Stupac> PrijemnicaStavka::Stupci() const
{
    return {{Količina, QStringLiteral("Količina")},   {JedCijena, QStringLiteral("JedCijena")},
            {Rabat, QStringLiteral("Rabat")},         {Ztr1, QStringLiteral("ZavisTroškovi1")},
            {Ztr2, QStringLiteral("ZavisTroškovi2")}, {Marža, QStringLiteral("VelMarža")},
            {Cijena, QStringLiteral("VeleProdCj")}};
}

QList<UređivačStavke::Provjera> PrijemnicaStavka::Provjere()
{
    return ProvjereArtikla(JedCijena)
           << Provjera{[this] { return polja.Iznos(Cijena).JeNula(); }, QStringLiteral("Cijena nije upisana!"), Cijena};
}

UlazKalkulacije PrijemnicaStavka::Ulaz() const
{
    return {polja.Iznos(JedCijena), polja.Iznos(Rabat), polja.Iznos(Ztr1), polja.Iznos(Ztr2),
            polja.Iznos(Marža),     Stopa(),            polja.Iznos(Cijena)};
}

void PrijemnicaStavka::CijenaIzMarže()
{
    const IshodKalkulacije i = KalkulacijaPrijema::CijenaIzMarže(Ulaz());
    if (i.vrsta == IshodKalkulacije::Vrsta::Greška)
        Poruke::Prikaži(i.poruka);
    else
        polja.PostaviIznos(Cijena, i.vrijednost);
}

bool PrijemnicaStavka::MaržaIzCijene()
{
    const IshodKalkulacije i = KalkulacijaPrijema::MaržaIzCijene(Ulaz());
    switch (i.vrsta) {
    case IshodKalkulacije::Vrsta::Greška:
        Poruke::Prikaži(i.poruka);
        return true;
    case IshodKalkulacije::Vrsta::URedu:
        polja.PostaviIznos(Marža, i.vrijednost);
        return true;
    case IshodKalkulacije::Vrsta::NegativnaMarža:
        polja.PostaviIznos(Marža, i.vrijednost);
        Poruke::Prikaži(i.poruka, Poruke::Ikona::Informacija);
        return true;
    case IshodKalkulacije::Vrsta::NabavnaCijenaNula:
        polja.PostaviIznos(Marža, i.vrijednost);
        Poruke::Prikaži(i.poruka, Poruke::Ikona::Informacija);
        return false;
    }
    return true;
}

IshodProvjere PrijemnicaStavka::ProvjeriPoljeVrste(const QString &ime)
{
    if (ime == JedCijena && polja.Iznos(JedCijena).JeNula()) {
        Poruke::Prikaži(QStringLiteral("Cijena ne može biti nula!"), Poruke::Ikona::Informacija);
        return {false, JedCijena};
    }
    if (ime == Cijena)
        return MaržaIzCijene() ? IshodProvjere{} : IshodProvjere{false, JedCijena};
    if (ime == JedCijena || ime == Količina || ime == Rabat || ime == Ztr1 || ime == Ztr2 || ime == Marža)
        CijenaIzMarže();
    return {};
}
