#include "documents/incoming/PrijemnicaZaglavlje.h"
#include "core/pokretanje/DefVarijabli.h"
#include "documents/lists/VrsteDokumenata.h"

#include "Poruke.h"

PrijemnicaZaglavlje::PrijemnicaZaglavlje()
{
    polja.Dodaj(PoljeGodine());
    polja.Dodaj(PoljeŠifre(Skladište, QStringLiteral("Maloprodaja:")));
    polja.Dodaj(PoljeBroja());
    polja.Dodaj(PoljeŠifre(Komit, QStringLiteral("Dobavljač:")));
    polja.Dodaj(PoljeDatuma());
    polja.Dodaj(PoljeDatumaDo());
    polja.Dodaj(PoljePoDatumima());
    polja.Dodaj(PoljeTeksta(Otpremnica, QStringLiteral("Otpremnica/račun br.:"), 20));
    polja.Dodaj(PoljeTeksta(OpisRobe, QStringLiteral("Opis robe:"), 30));
    polja.Dodaj(PoljeTeksta(Primjedba, QStringLiteral("Primjedba:"), 30));
    Polje porez{UlazniPorez, QStringLiteral("Ulazni porez:"), VrstaPolja::Broj};
    porez.savjet = QStringLiteral("Ulazni porez - uključen u iznos računa");
    polja.Dodaj(porez);
}

int PrijemnicaZaglavlje::TipDokumenta() const { return TipDokumenta::Prijemnica; }

QStringList PrijemnicaZaglavlje::Naslovi() const
{
    return {QStringLiteral("Upis nove prijemnice"), QStringLiteral("Izmjena prijemnice"),
            QStringLiteral("Filtriranje prijemnica"), QStringLiteral("Brisanje prijemnice")};
}

QList<UređivačZaglavlja::PartnerskoPolje> PrijemnicaZaglavlje::PoljaŠifara() const
{
    auto *ja = const_cast<PrijemnicaZaglavlje *>(this);
    return {{Skladište, &ja->cSkladište, true}, {Komit, &ja->cKomit, false}};
}

QList<UređivačZaglavlja::Stupac> PrijemnicaZaglavlje::Stupci() const
{
    return {{Skladište, QStringLiteral("BrojSklad")},  {Komit, QStringLiteral("SifDobavlj")},
            {Datum, QStringLiteral("DatPrijem")},      {Primjedba, QStringLiteral("Primjedba")},
            {Otpremnica, QStringLiteral("OznakaOtpr")}, {OpisRobe, QStringLiteral("OpisRobe")},
            {UlazniPorez, QStringLiteral("UlazniPorez")}};
}

QList<UređivačZaglavlja::Provjera> PrijemnicaZaglavlje::Provjere()
{
    return {{[this] { return cKomit.Naziv().isEmpty() || cKomit.Šifra() == 0; },
             QStringLiteral("Mora se upisati šifra komitenta!"), Komit},
            {[this] { return cSkladište.Naziv().isEmpty() || cSkladište.Šifra() == 0; },
             QStringLiteral("Mora se upisati maloprodaja!"), Skladište}};
}

void PrijemnicaZaglavlje::Upozorenja()
{
    // Invoices carry input tax since 2006; a transferred receipt's box is disabled and not asked about.
    if (polja.Iznos(UlazniPorez).JeNula() && DefVarijabli::GodinaKnj > 2005 && polja[UlazniPorez].omogućeno)
        Poruke::Prikaži(QStringLiteral("Ulazni porez je nula. Moguća greška. Dozvoliće se unos podataka, ali pažljivo!"),
                        Poruke::Ikona::Upozorenje);
}

QString PrijemnicaZaglavlje::PočetakPorukeDuplikata() const { return QStringLiteral("Greška! Već postoji prijemnica: "); }
