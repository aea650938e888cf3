/*
 * Defines the item of a price level change for the shared item editor: its fields, columns, checks
 * and calculation. The new price starts as a copy of the old one and must then be changed, since
 * equal prices are refused both in the field and among the checks listed for the item. The
 * difference and its total are derived from the boxes.
 */
#include "documents/incoming/NivelacijaStavka.h"
#include "core/pokretanje/DefVarijabli.h"
#include "documents/lists/VrsteDokumenata.h"

#include <algorithm>

NivelacijaStavka::NivelacijaStavka()
{
    DodajPolja(QStringLiteral("Broj nivelacije:"), {PoljeIznosa(StaraCijena, QStringLiteral("Stara cijena:"))},
               {PoljeIznosa(NovaCijena, QStringLiteral("Nova cijena:")), PoljeRezultata(Razlika, QStringLiteral("Razlika u cijeni:")),
                PoljeRezultata(UkupanIznos, QStringLiteral("Ukupan iznos razlike:"))});
}

int NivelacijaStavka::TipDokumenta() const { return TipDokumenta::Nivelacija; }

QStringList NivelacijaStavka::Naslovi() const
{
    return {QStringLiteral("Nova stavka nivelacije"), QStringLiteral("Izmjena stavke nivelacije"),
            QStringLiteral("Brisanje stavke nivelacije")};
}

QList<UređivačStavke::Stupac> NivelacijaStavka::Stupci() const
{
    return {{Količina, QStringLiteral("Količina")}, {StaraCijena, QStringLiteral("StaraCijena")}, {NovaCijena, QStringLiteral("NovaCijena")}};
}

QString NivelacijaStavka::PrvaAktivacija()
{
    // The base activation comes first, and its focus field is returned unchanged; the calculation
    // then fills the result boxes. With 3 price decimals the difference shows 3, with 0 it shows
    // 2.
    const QString fokus = UređivačStavke::PrvaAktivacija();
    // The difference of two prices is exact with the prices' decimals, and never shows fewer than 2.
    polja.PostaviDecimale(Razlika, std::max<int>(2, DefVarijabliMal::BrojDecCijena));
    IzračunajIznos();
    return fokus;
}

QList<UređivačStavke::KorakIzračuna> NivelacijaStavka::Izračun()
{
    // The total is of the difference the box holds.
    return {{Razlika, [this]() -> std::optional<Novac> { return polja.Iznos(NovaCijena) - polja.Iznos(StaraCijena); }},
            {UkupanIznos, [this] { return polja.Iznos(Razlika).PutaKroz(polja.Iznos(Količina), Novac::IzCijelog(1)); }}};
}

QList<UređivačStavke::Provjera> NivelacijaStavka::Provjere()
{
    // A condition that returns true means the item is refused, with the message and the field that
    // follow it. The article's common checks precede the two on the new price.
    return ProvjereArtikla(StaraCijena)
           << Provjera{[this] { return polja.Iznos(NovaCijena).JeNula(); }, QStringLiteral("Cijena nije upisana!"), NovaCijena}
           << Provjera{[this] { return polja.Iznos(NovaCijena) == polja.Iznos(StaraCijena); },
                       QStringLiteral("Stara i nova cijena jednake. Moraju biti različite, inače nivelacija nema smisla. "), NovaCijena};
}

IshodProvjere NivelacijaStavka::ProvjeriPoljeVrste(const QString &ime)
{
    // A new price not yet typed starts from the old one.
    if (ime == StaraCijena && polja.Iznos(NovaCijena).JeNula())
        polja.PostaviIznos(NovaCijena, polja.Iznos(StaraCijena));
    if (ime != NovaCijena)
        return {};
    // The two tests are independent, so with both prices at zero both messages appear; either one
    // keeps the focus on the new price.
    bool prolazi = true;
    if (polja.Iznos(NovaCijena).JeNula()) {
        Poruke::Prikaži(QStringLiteral("Nova cijena ne može biti nula!"), Poruke::Ikona::Upozorenje);
        prolazi = false;
    }
    if (polja.Iznos(NovaCijena) == polja.Iznos(StaraCijena)) {
        Poruke::Prikaži(QStringLiteral("Ista stara i nova cijena. Greška. Ispravite!"), Poruke::Ikona::Informacija);
        prolazi = false;
    }
    return {prolazi, prolazi ? QString() : NovaCijena};
}
