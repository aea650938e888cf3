#include "documents/incoming/PrimopredajnicaStavka.h"
#include "documents/lists/VrsteDokumenata.h"

PrimopredajnicaStavka::PrimopredajnicaStavka()
{
    DodajPolja(QStringLiteral("Broj:"), {PoljeIznosa(JedCijena, QStringLiteral("Maloprodajna cijena:"))},
               {PoljeRezultata(UkupanIznos, QStringLiteral("Ukupan iznos po stavci:"))});
}

int PrimopredajnicaStavka::TipDokumenta() const { return TipDokumenta::Primopredajnica; }

QStringList PrimopredajnicaStavka::Naslovi() const
{
    return {QStringLiteral("Nova stavka"), QStringLiteral("Izmjena stavke"), QStringLiteral("Brisanje stavke")};
}

QList<UređivačStavke::Stupac> PrimopredajnicaStavka::Stupci() const
{
    return {{Količina, QStringLiteral("Količina")}, {JedCijena, QStringLiteral("JedCijena")}};
}

QList<UređivačStavke::KorakIzračuna> PrimopredajnicaStavka::Izračun()
{
    return {{UkupanIznos, [this] { return polja.Iznos(Količina).PutaKroz(polja.Iznos(JedCijena), Novac::IzCijelog(1)); }}};
}
