#include "documents/editors/UredivacZaglavlja.h"
#include "core/pokretanje/CijeliBrojIzUnosa.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/sifarnici/PoljeSifre.h"
#include "documents/lists/StanjeDokumenta.h"
#include "documents/lists/VrsteDokumenata.h"
#include "documents/lists/clsMalSt.h"
#include "documents/procedures/BrojeviDokumenata.h"

#include "KursorCekanja.h"
#include "Poruke.h"
#include "Sat.h"
#include "Tekst.h"

#include <limits>

namespace {

const QString PorukaBroja = QStringLiteral("Mora se upisati broj dokumenta i mora biti broj !");

// A date column as the editor reads it (a date, or the date of a date and time).
QDate DatumStupca(const QVariant &v)
{
    return v.toDate().isValid() ? v.toDate() : v.toDateTime().date();
}

// The document number typed: a whole number of the column's range.
std::optional<qint32> BrojDokumenta(const QString &tekst)
{
    const std::optional<qint64> n = DefVarijabli::CijeliBrojIzUnosa(tekst);
    if (!n || *n < std::numeric_limits<qint32>::min() || *n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(*n);
}

} // namespace

UređivačZaglavlja::UređivačZaglavlja() = default;

Polje UređivačZaglavlja::PoljeGodine()
{
    Polje p{GodinaKnj, QStringLiteral("Godina"), VrstaPolja::Tekst, 4};
    p.zaključano = true;
    p.omogućeno = false;
    p.tekst = QString::number(DefVarijabli::GodinaKnj);
    return p;
}

Polje UređivačZaglavlja::PoljeBroja() { return {Broj, QStringLiteral("Broj:"), VrstaPolja::Tekst, 10}; }

Polje UređivačZaglavlja::PoljeDatuma()
{
    Polje p{Datum, QStringLiteral("Datum:"), VrstaPolja::Datum};
    p.datum = Sat::Danas();
    return p;
}

Polje UređivačZaglavlja::PoljeDatumaDo()
{
    Polje p{DatumDo, QStringLiteral("Do:"), VrstaPolja::Datum};
    p.vidljivo = false;
    return p;
}

Polje UređivačZaglavlja::PoljePoDatumima()
{
    Polje p{PoDatumima, QStringLiteral("Po datumu"), VrstaPolja::Oznaka};
    p.oznaka = true;
    p.vidljivo = false;
    return p;
}

Polje UređivačZaglavlja::PoljeŠifre(const QString &ime, const QString &natpis)
{
    return {ime, natpis, VrstaPolja::Šifra, 10};
}

Polje UređivačZaglavlja::PoljeTeksta(const QString &ime, const QString &natpis, int duljina)
{
    return {ime, natpis, VrstaPolja::Tekst, duljina};
}

const QList<UređivačZaglavlja::PartnerskoPolje> &UređivačZaglavlja::Šifre() const
{
    if (m_šifre.isEmpty())
        m_šifre = PoljaŠifara();
    return m_šifre;
}

Komitenti *UređivačZaglavlja::Komponenta(const QString &ime) const
{
    for (const PartnerskoPolje &p : Šifre())
        if (p.ime == ime)
            return p.komponenta;
    return nullptr;
}

const UređivačZaglavlja::PartnerskoPolje *UređivačZaglavlja::Trgovina() const
{
    for (const PartnerskoPolje &p : Šifre())
        if (p.trgovina)
            return &p;
    return nullptr;
}

bool UređivačZaglavlja::Prebačen() const
{
    return m_tipRada == ::TipRada::Izmjena && rsZapisi && rsZapisi->RecordCount() > 0
           && rsZapisi->Polje(QStringLiteral("Knjižen")).toBool();
}

void UređivačZaglavlja::PostaviNaslove()
{
    m_naslov = Naslovi().value(m_tipRada - 1);
}

void UređivačZaglavlja::PostaviITipDokumenta(int tip)
{
    iTipDokumenta = tip;
    PostaviNaslove();
}

void UređivačZaglavlja::PostaviTipRada(int tipRada)
{
    m_tipRada = tipRada;
    PostaviNaslove();
    m_natpisSpremi = tipRada == ::TipRada::Filtriranje ? QStringLiteral("Postavi filter")
                     : tipRada == ::TipRada::Brisanje  ? QStringLiteral("Obriši")
                                                     : QStringLiteral("Spremi i idi na stavke");
    if (tipRada == ::TipRada::Upis || tipRada == ::TipRada::Filtriranje)
        polja.PostaviTekst(GodinaKnj, QString::number(DefVarijabli::GodinaKnj));
    if (tipRada == ::TipRada::Upis)
        polja[Datum].datum = Sat::Danas();
    if (tipRada == ::TipRada::Filtriranje) {
        polja[Datum].datum = QDate(DefVarijabli::GodinaKnj, 1, 1);
        polja[Datum].natpis = QStringLiteral("Od datuma:");
        polja[DatumDo].datum = Sat::Danas();
        polja[DatumDo].vidljivo = true;
        polja[PoDatumima].vidljivo = true;
        polja[PoDatumima].oznaka = true;
    }
}

void UređivačZaglavlja::SetEdit(bool edit)
{
    polja.OmogućiSve(edit);
    polja[GodinaKnj].omogućeno = false;
}

void UređivačZaglavlja::PopuniIzZapisa()
{
    if (!rsZapisi || rsZapisi->RecordCount() == 0)
        return;
    rsZapisi->MoveFirst();
    const Recordset &rs = *rsZapisi;
    polja.PostaviTekst(GodinaKnj, QString::number(DefVarijabli::GodinaKnj));
    const VrstaDokumenta *vrsta = VrstaDokumentaZaTip(TipDokumenta());
    m_izvorniKljuč = {qint32(rs.Polje(vrsta->stupacBroja).toLongLong()), qint32(rs.Polje(vrsta->stupacSkladišta).toLongLong())};
    const QVariant broj = rs.Polje(vrsta->stupacBroja);
    if (!broj.isNull() && broj.isValid())
        polja.PostaviTekst(Broj, QString::number(broj.toLongLong()));
    for (const Stupac &s : Stupci()) {
        const QVariant v = rs.Polje(s.stupac);
        if (!v.isValid() || v.isNull() || s.polje == Broj)
            continue;
        Polje &p = polja[s.polje];
        switch (p.vrsta) {
        case VrstaPolja::Šifra: p.tekst = QString::number(v.toLongLong()); break;
        case VrstaPolja::Datum: p.datum = DatumStupca(v); break;
        case VrstaPolja::Broj: polja.PostaviIznos(s.polje, Novac::Iz(v)); break;
        case VrstaPolja::Oznaka: p.oznaka = v.toBool(); break;
        case VrstaPolja::Tekst: p.tekst = v.toString(); break;
        }
    }
}

QString UređivačZaglavlja::PrvaAktivacija()
{
    for (const PartnerskoPolje &š : Šifre()) {
        Komitenti &k = *š.komponenta;
        k.ConnString = DefVarijabli::ConString;
        k.Operater = DefVarijabli::ImeOperatera;
        if (š.trgovina || š.maloprodaja) {
            k.SamoSkl = false;
            k.SamoMalop = true;
        }
        k.PostaviUnos(QString::number(DefVarijabli::CijeliBrojIzUnosa(polja.Tekst(š.ime)).value_or(0)));
        polja[š.ime].naziv = k.Naziv();
    }
    switch (m_tipRada) {
    case ::TipRada::Brisanje:
        return GumbSpremi;
    case ::TipRada::Filtriranje:
        polja[GodinaKnj].omogućeno = true;
        return GodinaKnj;
    case ::TipRada::Izmjena:
        // A transferred document is shown as it is: its save only opens the items.
        if (Prebačen()) {
            SetEdit(false);
            return GumbSpremi;
        }
        return {};
    default:
        return {};
    }
}

void UređivačZaglavlja::PostaviŠifru(const PartnerskoPolje &p)
{
    polja.PostaviTekst(p.ime, QString::number(p.komponenta->Šifra()));
    polja[p.ime].naziv = p.komponenta->Naziv();
}

bool UređivačZaglavlja::PrikažiBirač(const PartnerskoPolje &p) const
{
    // The document's shop is picked among the shops still in use; other partners all.
    return p.komponenta->Prikaži(vlasnik, false, p.trgovina);
}

QString UređivačZaglavlja::Izbor(const QString &ime)
{
    for (const PartnerskoPolje &p : Šifre())
        if (p.ime == ime) {
            if (!polja[ime].omogućeno)
                return {};
            p.komponenta->Izbor = true;
            // A cancelled picker leaves the partner as it was.
            if (PrikažiBirač(p))
                PostaviŠifru(p);
            return ime;
        }
    return {};
}

IshodProvjere UređivačZaglavlja::ProvjeriPolje(const QString &ime)
{
    for (const PartnerskoPolje &p : Šifre()) {
        if (p.ime != ime)
            continue;
        Komitenti &k = *p.komponenta;
        // An emptied box names no partner, whatever the box held before.
        if (Tekst::Trim(polja.Tekst(ime)).isEmpty() && k.Pronađen())
            k.PostaviŠifru(0);
        bool birač = false;
        const PoljeŠifre::Ishod ishod = PoljeŠifre::Provjeri(k, polja.Tekst(ime), m_tipRada == ::TipRada::Filtriranje, [&] {
            birač = true;
            return PrikažiBirač(p);
        });
        if (ishod == PoljeŠifre::Ishod::KakoJeUpisano) {
            // The box names no partner: none is held for the filter.
            if (k.Pronađen())
                k.PostaviŠifru(0);
            polja[ime].naziv = k.Naziv();
            return {};
        }
        if (ishod == PoljeŠifre::Ishod::Ostaje) {
            // After a cancelled picker the box shows that no partner is held ("0").
            if (birač)
                PostaviŠifru(p);
            return {false, ime};
        }
        if (const IshodProvjere vrste = PrihvatiŠifru(p); !vrste.prolazi)
            return {false, vrste.fokus.isEmpty() ? ime : vrste.fokus};
        PostaviŠifru(p);
        // A picked partner stays in the box for the operator to confirm (Enter then proposes
        // the number).
        if (ishod == PoljeŠifre::Ishod::Izabran)
            return {false, ime};
        // A known shop proposes the next number of its documents, never over one typed.
        if (p.trgovina && (m_tipRada == ::TipRada::Upis || m_tipRada == ::TipRada::Izmjena)
            && polja.Tekst(Broj).trimmed().isEmpty())
            polja.PostaviTekst(Broj, QString::number(ProcMal::ZadnjiBrojDokumenta(k.Šifra(), TipDokumenta()) + 1));
        return {};
    }
    return {};
}

IshodSpremanja UređivačZaglavlja::Spremi()
{
    switch (m_tipRada) {
    case ::TipRada::Filtriranje:
        return {true, {}};
    case ::TipRada::Brisanje:
        // Only the header: a receipt that still has items is refused by the database, and the
        // editor stays open on it after the message.
        return {ObrišiRed(*rsZapisi), {}};
    default:
        return SpremiZaglavlje();
    }
}

IshodSpremanja UređivačZaglavlja::SpremiZaglavlje()
{
    // A transferred document is never written: its save only opens the items.
    if (Prebačen() && m_izvorniKljuč)
        return OtvoriStavke(m_izvorniKljuč->first, m_izvorniKljuč->second);
    const QDate datum = polja.Datum(Datum);
    QList<Provjera> provjere{
        {[&] { return !BrojDokumenta(polja.Tekst(Broj).trimmed()); }, PorukaBroja, Broj},
        {[&] { return datum.isValid() && datum.year() != DefVarijabli::GodinaKnj; },
         QStringLiteral("Godina datuma dokumenta ne odgovara tekućoj radnoj godini :") + QString::number(DefVarijabli::GodinaKnj),
         Datum},
        {[&] { return !datum.isValid(); }, QStringLiteral("Nije valjan datum dokumenta :") + datum.toString(), Datum},
    };
    provjere += Provjere();
    if (const std::optional<QString> fokus = PrvaNeispravna(provjere))
        return {false, *fokus == Broj && !polja[Broj].omogućeno ? QString() : *fokus};
    const qint32 broj = *BrojDokumenta(polja.Tekst(Broj).trimmed());
    const VrstaDokumenta *vrsta = VrstaDokumentaZaTip(TipDokumenta());
    // Items name their header by its key: a header that has items keeps it.
    if (m_tipRada == ::TipRada::Izmjena && m_izvorniKljuč) {
        const qint32 skladište = Trgovina() ? Trgovina()->komponenta->Šifra() : m_izvorniKljuč->second;
        if ((broj != m_izvorniKljuč->first || skladište != m_izvorniKljuč->second)
            && StanjeDokumenta::ImaStavki(*vrsta, m_izvorniKljuč->first, m_izvorniKljuč->second)) {
            Poruke::Prikaži(StanjeDokumenta::PorukaUVezi(), Poruke::Ikona::Upozorenje);
            return {false, polja[Broj].omogućeno ? Broj : QString()};
        }
    }
    Upozorenja();
    const qint32 skladište = Trgovina() ? Trgovina()->komponenta->Šifra() : 0;
    // A header the save would leave as it is is not written: going on to its items waits for
    // no other workplace's write.
    if (!ZaglavljeNepromijenjeno(broj))
        if (const IshodSpremanja zapis = ZapišiZaglavlje(broj); !zapis.zatvori)
            return zapis;
    return OtvoriStavke(broj, skladište);
}

bool UređivačZaglavlja::ZaglavljeNepromijenjeno(qint32 broj) const
{
    if (m_tipRada != ::TipRada::Izmjena || !m_izvorniKljuč || broj != m_izvorniKljuč->first || !rsZapisi
        || rsZapisi->RecordCount() == 0 || rsZapisi->StanjeReda() != Recordset::Stanje::Nepromijenjen)
        return false;
    const Recordset &rs = *rsZapisi;
    for (const Stupac &s : Stupci()) {
        if (s.polje == Broj)
            continue;
        const Polje &p = polja[s.polje];
        const QVariant v = rs.Polje(s.stupac);
        // The editor shows an empty text for none.
        if (!v.isValid() || v.isNull()) {
            if (p.vrsta == VrstaPolja::Tekst && p.tekst.isEmpty())
                continue;
            return false;
        }
        bool isto = false;
        switch (p.vrsta) {
        case VrstaPolja::Šifra: isto = v.toLongLong() == Komponenta(s.polje)->Šifra(); break;
        case VrstaPolja::Datum: isto = DatumStupca(v) == p.datum; break;
        case VrstaPolja::Broj: isto = Novac::Iz(v) == p.iznos; break;
        case VrstaPolja::Oznaka: isto = v.toBool() == p.oznaka; break;
        case VrstaPolja::Tekst: isto = v.toString() == p.tekst; break;
        }
        if (!isto)
            return false;
    }
    return true;
}

IshodSpremanja UređivačZaglavlja::ZapišiZaglavlje(qint32 broj)
{
    const VrstaDokumenta *vrsta = VrstaDokumentaZaTip(TipDokumenta());
    Recordset &rs = *rsZapisi;
    if (m_tipRada == ::TipRada::Upis && !m_dodanRed) {
        rs.AddNew();
        m_dodanRed = true;
    }
    Greška postavljanje = rs.PostaviPolja({{QStringLiteral("BrojPoduzeca"), DefVarijabli::BrojPoduzeća},
                                           {vrsta->stupacBroja, broj},
                                           {QStringLiteral("GodinaKnj"), DefVarijabli::GodinaKnj}});
    for (const Stupac &s : Stupci()) {
        if (postavljanje.Postoji())
            break;
        const Polje &p = polja[s.polje];
        QVariant vrijednost;
        switch (p.vrsta) {
        case VrstaPolja::Šifra: vrijednost = Komponenta(s.polje)->Šifra(); break;
        case VrstaPolja::Datum: vrijednost = p.datum; break;
        case VrstaPolja::Broj: vrijednost = p.iznos.UVarijantu(); break;
        case VrstaPolja::Oznaka: vrijednost = p.oznaka; break;
        case VrstaPolja::Tekst: vrijednost = p.tekst; break;
        }
        if (!rs.PostaviPolje(s.stupac, vrijednost))
            postavljanje = Recordset::GreškaPolja(s.stupac);
    }
    if (postavljanje.Postoji()) {
        Poruke::Prikaži(QStringLiteral("Desila se greška !\n") + postavljanje.tekst, Poruke::Ikona::Upozorenje);
        return {false, QString()};
    }
    rs.Update();
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    if (!baza.SpremiRecordset(DefVarijabli::ConString, rs)) {
        const Greška &g = baza.TrenutnaGreška();
        if (g.vrsta == VrstaGreške::Duplikat)
            Poruke::Prikaži(PočetakPorukeDuplikata() + polja.Tekst(Broj) + u'/' + QString::number(DefVarijabli::GodinaKnj)
                            + QStringLiteral(" ili postoje podaci koji su u relaciji sa ovom šifrom !") + u'\n'
                            + QString::number(g.broj) + u' ' + g.tekst);
        else
            Poruke::Prikaži(QStringLiteral("Desila se greška !\n") + g.tekst, Poruke::Ikona::Upozorenje);
        return {false, polja[Broj].omogućeno ? Broj : QString()};
    }
    m_dodanRed = false;
    return {true, {}};
}

IshodSpremanja UređivačZaglavlja::OtvoriStavke(qint32 broj, qint32 skladište)
{
    clsMalSt stavke;
    {
        KursorČekanja čekanje;
        stavke.PostaviBrojDokumenta(broj);
        stavke.PostaviBrojPoduzeća(DefVarijabli::BrojPoduzeća);
        if (Trgovina())
            stavke.PostaviBrojSkladišta(skladište);
        stavke.PostaviConString(DefVarijabli::ConString);
        stavke.PostaviGodinaKnj(DefVarijabli::GodinaKnj);
        stavke.PostaviTipDokumenta(TipDokumenta());
        if (const qint32 partner = ŠifraPartneraZaStavke())
            stavke.PostaviŠifraKupca(partner);
    }
    stavke.Show();
    return {true, {}};
}

IshodProvjere UređivačZaglavlja::ProvjeriPrijeSpremanja(const QString &ime)
{
    // An empty code box opens no picker here: the save's checks name the partner missing.
    for (const PartnerskoPolje &p : Šifre())
        if (p.ime == ime && m_tipRada != ::TipRada::Filtriranje && Tekst::Trim(polja.Tekst(ime)).isEmpty()) {
            if (p.komponenta->Pronađen())
                p.komponenta->PostaviŠifru(0);
            polja[ime].naziv = p.komponenta->Naziv();
            return {};
        }
    return ProvjeriPolje(ime);
}

UlazFilteraZaglavlja UređivačZaglavlja::UlazFiltera() const
{
    UlazFilteraZaglavlja u;
    u.broj = polja.Tekst(Broj);
    u.godina = polja.Tekst(GodinaKnj);
    u.poDatumima = polja[PoDatumima].oznaka;
    u.odDatuma = polja.Datum(Datum);
    u.doDatuma = polja.Datum(DatumDo);
    bool prviPartner = true;
    for (const Polje &p : polja.Sva()) {
        if (p.vrsta == VrstaPolja::Šifra) {
            // The shop first, then the other partner.
            if (Trgovina() && Trgovina()->ime == p.ime) {
                u.skladište1 = p.tekst;
                u.skladište1Naziv = p.naziv;
            } else if (prviPartner) {
                u.skladište2 = p.tekst;
                u.skladište2Naziv = p.naziv;
                prviPartner = false;
            }
        }
    }
    for (const Stupac &s : Stupci())
        if (polja[s.polje].vrsta == VrstaPolja::Tekst && s.polje != Broj)
            u.tekstovi.insert(s.stupac, polja.Tekst(s.polje));
    return u;
}
