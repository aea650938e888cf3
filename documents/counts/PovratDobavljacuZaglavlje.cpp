#include "documents/counts/PovratDobavljacuZaglavlje.h"
#include "documents/lists/VrsteDokumenata.h"

PovratDobavljačuZaglavlje::PovratDobavljačuZaglavlje()
{
    polja.Dodaj(PoljeGodine());
    polja.Dodaj(PoljeŠifre(Skladište, QStringLiteral("Maloprodaja:")));
    polja.Dodaj(PoljeBroja());
    polja.Dodaj(PoljeŠifre(Komit, QStringLiteral("Dobavljač:")));
    polja.Dodaj(PoljeDatuma());
    polja.Dodaj(PoljeDatumaDo());
    polja.Dodaj(PoljePoDatumima());
    polja.Dodaj(PoljeTeksta(Opis, QStringLiteral("Opis:"), 60));
    polja.Dodaj(PoljeTeksta(AdresaOtp, QStringLiteral("Adresa otpreme:"), 25));
}

int PovratDobavljačuZaglavlje::TipDokumenta() const { return TipDokumenta::PovratDobavljaču; }

QStringList PovratDobavljačuZaglavlje::Naslovi() const
{
    return {QStringLiteral("Upis novog povr.robe dobavljaču"), QStringLiteral("Izmjena povr.robe dobavljaču"),
            QStringLiteral("Filtriranje povr.robe dobavljaču"), QStringLiteral("Brisanje povr.robe dobavljaču")};
}

QList<UređivačZaglavlja::PartnerskoPolje> PovratDobavljačuZaglavlje::PoljaŠifara() const
{
    auto *ja = const_cast<PovratDobavljačuZaglavlje *>(this);
    return {{Skladište, &ja->cSkladište, true}, {Komit, &ja->cKomit, false}};
}

QList<UređivačZaglavlja::Stupac> PovratDobavljačuZaglavlje::Stupci() const
{
    return {{Skladište, QStringLiteral("BrojSklad")}, {Komit, QStringLiteral("ŠifraKom")},
            {Datum, QStringLiteral("DatumPovr")},     {AdresaOtp, QStringLiteral("AdresaOtpr")},
            {Opis, QStringLiteral("Opis")}};
}

QList<UređivačZaglavlja::Provjera> PovratDobavljačuZaglavlje::Provjere()
{
    auto bez = [](const Komitenti &k) { return [&k] { return k.Naziv().isEmpty() || k.Šifra() == 0; }; };
    return {{bez(cKomit), QStringLiteral("Mora se upisati šifra dobavljača!"), Komit},
            {bez(cSkladište), QStringLiteral("Mora se upisati maloprodaja!"), Skladište}};
}
