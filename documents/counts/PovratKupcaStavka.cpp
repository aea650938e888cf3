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
    return {{[this] { return polja.Tekst(Naziv).trimmed().isEmpty(); }, QStringLiteral("Mora se upisati naziv artikla-robe!"), Naziv},
            {[this] { return polja.Iznos(Količina).JeNula(); }, QStringLiteral("Mora se upisati količina!"), Količina},
            {[this] { return polja.Iznos(JedCijena).JeNula(); }, QStringLiteral("Jedinična cijena nije upisana!"), JedCijena}};
}

QList<UređivačStavke::KorakIzračuna> PovratKupcaStavka::Izračun()
{
    return {{UkupanIznos, [this] { return polja.Iznos(Količina).PutaKroz(polja.Iznos(JedCijena), Novac::IzCijelog(1)); }}};
}
