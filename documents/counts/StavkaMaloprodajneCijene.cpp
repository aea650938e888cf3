#include "documents/counts/StavkaMaloprodajneCijene.h"
#include "documents/lists/VrsteDokumenata.h"

StavkaMaloprodajneCijene::StavkaMaloprodajneCijene(VrstaStavkeMaloprodajneCijene vrsta) : m_vrsta(std::move(vrsta))
{
    DodajPolja(m_vrsta.natpisBroja, {PoljeIznosa(JedCijena, QStringLiteral("Maloprodajna cijena:"))},
               {PoljeRezultata(UkupanIznos, QStringLiteral("Ukupan iznos po stavci:"))});
}

QStringList StavkaMaloprodajneCijene::Naslovi() const
{
    const VrstaDokumenta *v = VrstaDokumentaZaTip(m_vrsta.tip);
    const QString riječi = v ? v->riječiUređivača : QString();
    return {QStringLiteral("Nova stavka") + riječi, QStringLiteral("Izmjena stavke") + riječi, QStringLiteral("Brisanje stavke") + riječi};
}

QList<UređivačStavke::Stupac> StavkaMaloprodajneCijene::Stupci() const
{
    return {{Količina, QStringLiteral("Količina")}, {JedCijena, QStringLiteral("JedCijena")}};
}

QList<UređivačStavke::Provjera> StavkaMaloprodajneCijene::Provjere()
{
    return ProvjereArtikla(JedCijena);
}

std::optional<Novac> StavkaMaloprodajneCijene::CijenaZaIndeks() const
{
    return m_vrsta.indeks ? std::optional<Novac>(polja.Iznos(JedCijena)) : std::nullopt;
}

QList<UređivačStavke::KorakIzračuna> StavkaMaloprodajneCijene::Izračun()
{
    return {{UkupanIznos, [this] { return polja.Iznos(Količina).PutaKroz(polja.Iznos(JedCijena), Novac::IzCijelog(1)); }}};
}
