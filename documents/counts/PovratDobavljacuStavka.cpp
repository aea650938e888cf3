/*
 * Supplies the general item editor with what is particular to a return to a supplier: its boxes,
 * titles, columns, checks and calculation. Leaving the retail price box fills an empty supplier's
 * price, and the two results are then worked out from both prices and the quantity. The check
 * before saving stops once when that price has only just been proposed.
 */
#include "documents/counts/PovratDobavljacuStavka.h"
#include "documents/lists/VrsteDokumenata.h"

const QString PovratDobavljačuStavka::PorukaCijene = QStringLiteral("Cijena nije upisana!");

PovratDobavljačuStavka::PovratDobavljačuStavka()
{
    DodajPolja(QStringLiteral("Broj :"), {PoljeIznosa(JedCijena, QStringLiteral("Maloprodajna cijena:"))},
               {PoljeIznosa(Cijena, QStringLiteral("Cijena za dobavljača (nabavna cijena):")),
                PoljeRezultata(Razlika, QStringLiteral("Razlika u cijeni:")),
                PoljeRezultata(UkupanIznos, QStringLiteral("Ukupan iznos razlike:"))});
}

int PovratDobavljačuStavka::TipDokumenta() const { return TipDokumenta::PovratDobavljaču; }

QStringList PovratDobavljačuStavka::Naslovi() const
{
    return {QStringLiteral("Nova stavka povr.robe dobavljaču"), QStringLiteral("Izmjena stavke povr.robe dobavljaču"),
            QStringLiteral("Brisanje stavke povr.robe dobavljaču")};
}

QList<UređivačStavke::Stupac> PovratDobavljačuStavka::Stupci() const
{
    return {{Količina, QStringLiteral("Količina")}, {JedCijena, QStringLiteral("JedCijena")}, {Cijena, QStringLiteral("Cijena")}};
}

QList<UređivačStavke::Provjera> PovratDobavljačuStavka::Provjere()
{
    // The condition describes the failure: a supplier's price of 0 gives the message and names its
    // box.
    return ProvjereArtikla(JedCijena)
           << Provjera{[this] { return polja.Iznos(Cijena).JeNula(); }, PorukaCijene, Cijena};
}

// Saved straight from the retail price while the supplier's price is 0: leaving the box proposes
// that price, which the operator is to see and confirm in its box before the item is saved.
IshodProvjere PovratDobavljačuStavka::ProvjeriPrijeSpremanja(const QString &ime)
{
    // Noted before the base check runs, because that check may fill the price and the zero would
    // no longer be seen.
    const bool bezCijene = ime == JedCijena && polja.Iznos(Cijena).JeNula();
    const IshodProvjere ishod = UređivačStavke::ProvjeriPrijeSpremanja(ime);
    if (!bezCijene || !ishod.prolazi)
        return ishod;
    Poruke::Prikaži(PorukaCijene, Poruke::Ikona::Upozorenje);
    // Refuses this save and names the supplier's price box; on the next attempt the price is no
    // longer 0, so this stop doesn't repeat.
    return {false, Cijena};
}

QList<UređivačStavke::NulaNaIzlasku> PovratDobavljačuStavka::NuleNaIzlasku() const
{
    NulaNaIzlasku dobavljač = NulaCijene(Cijena);
    dobavljač.ikona = Poruke::Ikona::Upozorenje;
    return {NulaKoličine(), NulaCijene(JedCijena), dobavljač};
}

// The supplier's price starts as the retail price; one already typed or loaded stays.
IshodProvjere PovratDobavljačuStavka::ProvjeriPoljeVrste(const QString &ime)
{
    // With retail 12.50 and supplier 0, the supplier's price becomes 12.50; changing retail to
    // 13.00 afterwards leaves it at 12.50.
    if (ime == JedCijena && polja.Iznos(Cijena).JeNula())
        polja.PostaviIznos(Cijena, polja.Iznos(JedCijena));
    return {};
}

QList<UređivačStavke::KorakIzračuna> PovratDobavljačuStavka::Izračun()
{
    // The order matters, since the total reads the difference from its box. Retail 10.00, supplier
    // 8.00 and quantity 3 give -2.00, then -6.00.
    return {{Razlika, [this] { return std::optional<Novac>(polja.Iznos(Cijena) - polja.Iznos(JedCijena)); }},
            {UkupanIznos, [this] { return polja.Iznos(Razlika).PutaKroz(polja.Iznos(Količina), Novac::IzCijelog(1)); }}};
}
