#include "documents/incoming/PrimopredajnicaZaglavlje.h"
#include "documents/lists/VrsteDokumenata.h"

#include "Poruke.h"

const QString PrimopredajnicaZaglavlje::PorukaIstihSkladišta = QStringLiteral("Skladišta predaje i prima ne mogu biti ista!");

PrimopredajnicaZaglavlje::PrimopredajnicaZaglavlje()
{
    polja.Dodaj(PoljeGodine());
    polja.Dodaj(PoljeŠifre(SkladištePredaje, QStringLiteral("Maloprodaja predaje:")));
    polja.Dodaj(PoljeBroja());
    polja.Dodaj(PoljeŠifre(SkladištePrima, QStringLiteral("Maloprodaja prima:")));
    polja.Dodaj(PoljeDatuma());
    polja.Dodaj(PoljeDatumaDo());
    polja.Dodaj(PoljePoDatumima());
    polja.Dodaj(PoljeTeksta(Opis, QStringLiteral("Opis:"), 20));
}

int PrimopredajnicaZaglavlje::TipDokumenta() const { return TipDokumenta::Primopredajnica; }

QStringList PrimopredajnicaZaglavlje::Naslovi() const
{
    // The kind's words only once the list has named it.
    const VrstaDokumenta *v = VrstaDokumentaZaTip(iTipDokumenta);
    const QString vrsta = v ? v->riječiNaslova : QString();
    return {QStringLiteral("Upis nove") + vrsta, QStringLiteral("Izmjena") + vrsta, QStringLiteral("Filtriranje") + vrsta,
            QStringLiteral("Brisanje") + vrsta};
}

QList<UređivačZaglavlja::PartnerskoPolje> PrimopredajnicaZaglavlje::PoljaŠifara() const
{
    auto *ja = const_cast<PrimopredajnicaZaglavlje *>(this);
    return {{SkladištePredaje, &ja->m_predaje, true}, {SkladištePrima, &ja->m_prima, false, true}};
}

QList<UređivačZaglavlja::Stupac> PrimopredajnicaZaglavlje::Stupci() const
{
    return {{SkladištePredaje, QStringLiteral("SifSklad1")}, {SkladištePrima, QStringLiteral("SifSklad2")},
            {Datum, QStringLiteral("DatumPrimo")}, {Opis, QStringLiteral("Opis")}};
}

bool PrimopredajnicaZaglavlje::IstaSkladišta() const
{
    return m_predaje.Šifra() != 0 && m_predaje.Šifra() == m_prima.Šifra();
}

IshodProvjere PrimopredajnicaZaglavlje::PrihvatiŠifru(const PartnerskoPolje &p)
{
    Q_UNUSED(p);
    if (!IstaSkladišta())
        return {};
    Poruke::Prikaži(PorukaIstihSkladišta, Poruke::Ikona::Upozorenje);
    return {false, {}};
}

QList<UređivačZaglavlja::Provjera> PrimopredajnicaZaglavlje::Provjere()
{
    const auto bez = [](const Komitenti &k) { return k.Naziv().isEmpty() || k.Šifra() == 0; };
    const QString poruka = QStringLiteral("Mora se upisati maloprodaja!");
    // The shops are compared again: a save never writes one shop handing over to itself.
    return {{[this, bez] { return bez(m_predaje); }, poruka, SkladištePredaje},
            {[this, bez] { return bez(m_prima); }, poruka, SkladištePrima},
            {[this] { return IstaSkladišta(); }, PorukaIstihSkladišta, SkladištePrima}};
}

IshodSpremanja PrimopredajnicaZaglavlje::Spremi()
{
    if (m_tipRada == ::TipRada::Filtriranje && IstaSkladišta()) {
        Poruke::Prikaži(PorukaIstihSkladišta, Poruke::Ikona::Upozorenje);
        return {false, SkladištePrima};
    }
    return UređivačZaglavlja::Spremi();
}

QString PrimopredajnicaZaglavlje::PočetakPorukeDuplikata() const { return QStringLiteral("Greška! Već postoji dokument: "); }
