/*
 * Describes the header of a price level change to the shared header editor: its fields in order,
 * captions, stored columns and the one check of its own. The shop is its only code field, so it
 * has no partner.
 */
#include "documents/incoming/NivelacijaZaglavlje.h"
#include "documents/lists/VrsteDokumenata.h"

NivelacijaZaglavlje::NivelacijaZaglavlje()
{
    polja.Dodaj(PoljeGodine());
    polja.Dodaj(PoljeŠifre(Skladište, QStringLiteral("Maloprodaja:")));
    polja.Dodaj(PoljeBroja());
    polja.Dodaj(PoljeDatuma());
    polja.Dodaj(PoljeDatumaDo());
    polja.Dodaj(PoljePoDatumima());
    polja.Dodaj(PoljeTeksta(Opis, QStringLiteral("Opis:"), 15));
}

int NivelacijaZaglavlje::TipDokumenta() const { return TipDokumenta::Nivelacija; }

QStringList NivelacijaZaglavlje::Naslovi() const
{
    return {QStringLiteral("Upis nove nivelacije"), QStringLiteral("Izmjena nivelacije"),
            QStringLiteral("Filtriranje nivelacija"), QStringLiteral("Brisanje nivelacije")};
}

QList<UređivačZaglavlja::PartnerskoPolje> NivelacijaZaglavlje::PoljaŠifara() const
{
    // The pointer leads to this object's own component, so the list must not outlive it; the cast
    // is needed because the method is const. The final true marks the field as the document's
    // shop.
    return {{Skladište, &const_cast<NivelacijaZaglavlje *>(this)->cSkladište, true}};
}

QList<UređivačZaglavlja::Stupac> NivelacijaZaglavlje::Stupci() const
{
    return {{Skladište, QStringLiteral("BrojSklad")}, {Datum, QStringLiteral("DatumNivel")}, {Opis, QStringLiteral("SvrhaNivel")}};
}

QList<UređivačZaglavlja::Provjera> NivelacijaZaglavlje::Provjere()
{
    // Both the name and the code are required, so a code for which no shop name was found is
    // refused too.
    return {{[this] { return cSkladište.Naziv().isEmpty() || cSkladište.Šifra() == 0; },
             QStringLiteral("Mora se upisati skladište!"), Skladište}};
}

QString NivelacijaZaglavlje::PočetakPorukeDuplikata() const { return QStringLiteral("Greška! Već postoji nivelacija: "); }
