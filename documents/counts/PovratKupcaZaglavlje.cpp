#include "documents/counts/PovratKupcaZaglavlje.h"
#include "documents/lists/VrsteDokumenata.h"

PovratKupcaZaglavlje::PovratKupcaZaglavlje()
{
    polja.Dodaj(PoljeGodine());
    polja.Dodaj(PoljeŠifre(Skladište, QStringLiteral("Maloprodaja:")));
    polja.Dodaj(PoljeBroja());
    polja.Dodaj(PoljeŠifre(Kupac, QStringLiteral("Kupac:")));
    polja.Dodaj(PoljeDatuma());
    polja.Dodaj(PoljeDatumaDo());
    polja.Dodaj(PoljePoDatumima());
    polja.Dodaj(PoljeTeksta(Opis, QStringLiteral("Opis:"), 20));
    polja.Dodaj(PoljeTeksta(Otpremnica, QStringLiteral("Otpremnica/račun br.:"), 20));
    polja.Dodaj(PoljeTeksta(Primjedba, QStringLiteral("Primjedba:"), 30));
}

int PovratKupcaZaglavlje::TipDokumenta() const { return TipDokumenta::PovratKupca; }

QStringList PovratKupcaZaglavlje::Naslovi() const
{
    return {QStringLiteral("Upis novog povrata od kupca"), QStringLiteral("Izmjena povrata od kupca"),
            QStringLiteral("Filtriranje povrata od kupca"), QStringLiteral("Brisanje povrata od kupca")};
}

QList<UređivačZaglavlja::PartnerskoPolje> PovratKupcaZaglavlje::PoljaŠifara() const
{
    auto *ja = const_cast<PovratKupcaZaglavlje *>(this);
    return {{Skladište, &ja->oSkladište[0], true}, {Kupac, &ja->oSkladište[1], false}};
}

QList<UređivačZaglavlja::Stupac> PovratKupcaZaglavlje::Stupci() const
{
    return {{Skladište, QStringLiteral("BrojSklad")}, {Kupac, QStringLiteral("ŠifraKom")},
            {Datum, QStringLiteral("DatumPovrata")},  {Opis, QStringLiteral("Opis")},
            {Otpremnica, QStringLiteral("Otpremnica")}, {Primjedba, QStringLiteral("Primjedba")}};
}

QList<UređivačZaglavlja::Provjera> PovratKupcaZaglavlje::Provjere()
{
    auto bez = [this](int i) { return [this, i] { return oSkladište[i].Naziv().isEmpty() || oSkladište[i].Šifra() == 0; }; };
    return {{bez(0), QStringLiteral("Mora se upisati maloprodaja!"), Skladište},
            {bez(1), QStringLiteral("Mora se upisati kupac!"), Kupac}};
}

QString PovratKupcaZaglavlje::PočetakPorukeDuplikata() const { return QStringLiteral("Greška! Već postoji povrat od kupca: "); }

IshodSpremanja PovratKupcaZaglavlje::Spremi()
{
    if (m_tipRada == ::TipRada::Filtriranje) {
        // A box that found no partner leaves its component empty.
        cSkladište1Šifra = oSkladište[0].Šifra();
        cSkladište1Naziv = oSkladište[0].Naziv();
        cSkladište2Šifra = oSkladište[1].Šifra();
        cSkladište2Naziv = oSkladište[1].Naziv();
    }
    return UređivačZaglavlja::Spremi();
}
