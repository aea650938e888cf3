#include "documents/counts/ZaglavljeTrgovine.h"
#include "documents/lists/VrsteDokumenata.h"

ZaglavljeTrgovine::ZaglavljeTrgovine(VrstaZaglavljaTrgovine vrsta) : m_vrsta(std::move(vrsta))
{
    polja.Dodaj(PoljeGodine());
    polja.Dodaj(PoljeŠifre(Skladište, QStringLiteral("Maloprodaja:")));
    polja.Dodaj(PoljeBroja());
    polja.Dodaj(PoljeDatuma());
    polja.Dodaj(PoljeDatumaDo());
    polja.Dodaj(PoljePoDatumima());
    polja.Dodaj(PoljeTeksta(Opis, QStringLiteral("Opis:"), m_vrsta.duljinaOpisa));
}

QStringList ZaglavljeTrgovine::Naslovi() const
{
    const QString r = RiječiNaslova();
    return {m_vrsta.upis + r, QStringLiteral("Izmjena") + r, QStringLiteral("Filtriranje") + r, QStringLiteral("Brisanje") + r};
}

QString ZaglavljeTrgovine::RiječiNaslova() const
{
    const VrstaDokumenta *v = VrstaDokumentaZaTip(m_vrsta.tip);
    return v ? v->riječiUređivača : QString();
}

QList<UređivačZaglavlja::PartnerskoPolje> ZaglavljeTrgovine::PoljaŠifara() const
{
    return {{Skladište, const_cast<Komitenti *>(&oSkladište), true}};
}

QList<UređivačZaglavlja::Stupac> ZaglavljeTrgovine::Stupci() const
{
    return {{Skladište, QStringLiteral("BrojSklad")}, {Datum, QStringLiteral("Datum")}, {Opis, QStringLiteral("Opis")}};
}

QList<UređivačZaglavlja::Provjera> ZaglavljeTrgovine::Provjere()
{
    return {{[this] { return oSkladište.Naziv().isEmpty() || oSkladište.Šifra() == 0; }, m_vrsta.bezTrgovine, Skladište}};
}

VrstaZaglavljaTrgovine VrstaInventure()
{
    return {TipDokumenta::Inventura, QStringLiteral("Upis nove "), 20, QStringLiteral("Mora se upisati maloprodaja!")};
}

VrstaZaglavljaTrgovine VrstaOtpisa()
{
    return {TipDokumenta::Otpis, QStringLiteral("Upis novog "), 60, QStringLiteral("Mora se upisati skladište!")};
}

VrstaZaglavljaTrgovine VrstaViškaManjka()
{
    return {TipDokumenta::VišakManjak, QStringLiteral("Upis novog "), 20, QStringLiteral("Mora se upisati maloprodaja!")};
}
