#include "documents/counts/ViskaManjkaStavka.h"
#include "documents/lists/PregledZaglavlja.h"
#include "documents/lists/VrsteDokumenata.h"
#include "core/pokretanje/DefVarijabli.h"

const QString ViškaManjkaStavka::PorukaNula = QStringLiteral("Obe količine jednake nuli. Niste dobroj upisali podatke !?");

ViškaManjkaStavka::ViškaManjkaStavka()
{
    DodajPolja(QStringLiteral("Broj:"),
               {PoljeIznosa(JedCijena, QStringLiteral("Maloprodajna cijena:")),
                PoljeIznosa(StvarnaKol, QStringLiteral("Stvarna/nova količina:"))},
               {PoljeRezultata(RazlikaKol, QStringLiteral("Razlika u količini:")),
                PoljeRezultata(UkupanIznos, QStringLiteral("Ukupan iznos po stavci:"))});
    polja[Količina].natpis = QStringLiteral("Sklad.količina:");
}

int ViškaManjkaStavka::TipDokumenta() const { return TipDokumenta::VišakManjak; }

QStringList ViškaManjkaStavka::Naslovi() const
{
    return {QStringLiteral("Nova stavka viška-manjka-popisa"), QStringLiteral("Izmjena stavke viška-manjka-popisa"),
            QStringLiteral("Brisanje stavke viška-manjka-popisa")};
}

QList<UređivačStavke::Stupac> ViškaManjkaStavka::Stupci() const
{
    return {{Količina, QStringLiteral("Količina")}, {JedCijena, QStringLiteral("JedCijena")}, {StvarnaKol, QStringLiteral("StvarnaKol")}};
}

// Goods found that the books don't hold (book 0, counted > 0) are a valid line: only both
// quantities at zero are refused.
QList<UređivačStavke::Provjera> ViškaManjkaStavka::Provjere()
{
    QList<Provjera> p = ProvjereArtikla(JedCijena);
    p[1] = {[this] { return ObjeNula(); }, PorukaNula, Količina};
    return p;
}

QList<UređivačStavke::NulaNaIzlasku> ViškaManjkaStavka::NuleNaIzlasku() const
{
    // A locked box can't be typed into, so it must never hold the focus for its zero.
    if (CijenaZaključana())
        return {};
    return {NulaCijene(JedCijena)};
}

// The lock keeps a price: a box holding 0 stays open, so that the price of an article typed by
// name (or picked without one) can still be typed.
void ViškaManjkaStavka::ZaključajCijenu(bool zaključaj)
{
    zaključaj = zaključaj && !polja.Iznos(JedCijena).JeNula();
    polja[JedCijena].zaključano = zaključaj;
    polja[JedCijena].omogućeno = !zaključaj;
}

void ViškaManjkaStavka::NakonTarife()
{
    if (CijenaZaključana())
        ZaključajCijenu(true);
    UređivačStavke::NakonTarife();
}

IshodProvjere ViškaManjkaStavka::ProvjeriPoljeVrste(const QString &ime)
{
    if (ime == Količina) {
        ZaključajCijenu(!polja.Iznos(Količina).JeNula());
    } else if (ime == StvarnaKol && ObjeNula()) {
        Poruke::Prikaži(PorukaNula, Poruke::Ikona::Upozorenje);
        return {false, Količina};
    }
    return {};
}

QList<UređivačStavke::KorakIzračuna> ViškaManjkaStavka::Izračun()
{
    return {{RazlikaKol, [this] { return std::optional<Novac>(polja.Iznos(StvarnaKol) - polja.Iznos(Količina)); }},
            {UkupanIznos, [this] { return polja.Iznos(RazlikaKol).PutaKroz(polja.Iznos(JedCijena), Novac::IzCijelog(1)); }}};
}

QString ViškaManjkaStavka::PrvaAktivacija()
{
    const QString fokus = UređivačStavke::PrvaAktivacija();
    polja.PostaviDecimale(StvarnaKol, DefVarijabliMal::BrojDecKoličina);
    polja.PostaviDecimale(RazlikaKol, DefVarijabliMal::BrojDecKoličina);
    if (TipRada() == ::TipRada::Upis)
        polja.PostaviIznos(Količina, Novac{});
    IzračunajIznos();
    return fokus;
}
