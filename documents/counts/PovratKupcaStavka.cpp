#include "documents/counts/PovratKupcaStavka.h"
#include "documents/lists/VrsteDokumenata.h"

PovratKupcaStavka::PovratKupcaStavka()
{
    DodajPolja(QStringLiteral("Broj povrata od kupca:"), {PoljeIznosa(JedCijena, QStringLiteral("Maloprodajna cijena:"))},
               {PoljeRezultata(UkupanIznos, QStringLiteral("Ukupan iznos po stavci:"))});
}

int PovratKupcaStavka::TipDokumenta() const { return TipDokumenta::PovratKupca; }

QStringList PovratKupcaStavka::Naslovi() const
{
    return {QStringLiteral("Nova stavka povrata robe od kupca"), QStringLiteral("Izmjena stavke povrata robe od kupca"),
            QStringLiteral("Brisanje stavke povrata robe od kupca")};
}

QList<UređivačStavke::Stupac> PovratKupcaStavka::Stupci() const
{
    return {{Količina, QStringLiteral("Količina")}, {JedCijena, QStringLiteral("JedCijena")}};
}

QList<UređivačStavke::Provjera> PovratKupcaStavka::Provjere()
{
    return ProvjereArtikla(JedCijena);
}

QList<UređivačStavke::KorakIzračuna> PovratKupcaStavka::Izračun()
{
    return {{UkupanIznos, [this] { return polja.Iznos(Količina).PutaKroz(polja.Iznos(JedCijena), Novac::IzCijelog(1)); }}};
}
