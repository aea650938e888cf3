#include "documents/editors/UredivacStavke.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/sifarnici/PoljeSifre.h"
#include "documents/lists/PregledZaglavlja.h"
#include "documents/lists/StanjeDokumenta.h"
#include "documents/lists/VrsteDokumenata.h"

#include "KljuceviPostavki.h"
#include "Poruke.h"

const QString UređivačStavke::PorukaProknjižene = StanjeDokumenta::PorukaProknjižene();

UređivačStavke::UređivačStavke() = default;

Polje UređivačStavke::PoljeIznosa(const QString &ime, const QString &natpis)
{
    return {ime, natpis, VrstaPolja::Broj};
}

Polje UređivačStavke::PoljeRezultata(const QString &ime, const QString &natpis)
{
    Polje p{ime, natpis, VrstaPolja::Broj};
    p.decimala = 2;
    p.zaključano = true;
    p.omogućeno = false;
    return p;
}

UređivačStavke::NulaNaIzlasku UređivačStavke::NulaKoličine()
{
    return {Količina, QStringLiteral("Nije upisana količina!"), Poruke::Ikona::Upozorenje, false};
}

UređivačStavke::NulaNaIzlasku UređivačStavke::NulaCijene(const QString &polje)
{
    return {polje, QStringLiteral("Cijena ne može biti nula!"), Poruke::Ikona::Informacija, true};
}

QList<UređivačStavke::Provjera> UređivačStavke::ProvjereArtikla(const QString &poljeCijene)
{
    return {{[this] { return polja.Tekst(Naziv).trimmed().isEmpty(); }, QStringLiteral("Mora se upisati naziv artikla-robe!"), Naziv},
            {[this] { return polja.Iznos(Količina).JeNula(); }, QStringLiteral("Mora se upisati količina!"), Količina},
            {[this, poljeCijene] { return polja.Iznos(poljeCijene).JeNula(); }, QStringLiteral("Jedinična cijena nije upisana!"),
             poljeCijene}};
}

bool UređivačStavke::IzračunajIznos()
{
    for (const KorakIzračuna &k : Izračun()) {
        const std::optional<Novac> v = k.vrijednost();
        if (!v) {
            Poruke::Prikaži(QStringLiteral("Desila se greška: ") + DioPorukeIzračuna()
                            + QStringLiteral("Rezultat je izvan dopuštenog raspona."));
            return false;
        }
        polja.PostaviIznos(k.polje, *v);
    }
    return true;
}

void UređivačStavke::DodajPolja(const QString &natpisBroja, const QList<Polje> &vlastitaPrije, const QList<Polje> &vlastitaPoslije)
{
    polja.Dodaj({Naziv, QStringLiteral("Naziv robe:"), VrstaPolja::Tekst, 35});
    polja.Dodaj({JedMjere, QStringLiteral("Jed.mjere:"), VrstaPolja::Tekst, 5});
    polja.Dodaj(PoljeIznosa(Količina, QStringLiteral("Količina:")));
    for (const Polje &p : vlastitaPrije)
        polja.Dodaj(p);
    polja.Dodaj({Tarifa, QStringLiteral("Tarifni broj poreza:"), VrstaPolja::Šifra, 4});
    for (const Polje &p : vlastitaPoslije)
        polja.Dodaj(p);
    for (const auto &[ime, natpis] : {std::pair{BrojDokumenta, natpisBroja},
                                      std::pair{GodinaKnj, QStringLiteral("Godina:")},
                                      std::pair{BrojSkladištaPolje, QStringLiteral("Maloprodaja:")}}) {
        Polje p{ime, natpis, VrstaPolja::Tekst};
        p.zaključano = true;
        p.omogućeno = false;
        polja.Dodaj(p);
    }
}

void UređivačStavke::PostaviTipRada(int tipRada)
{
    m_tipRada = tipRada;
    polja.PostaviTekst(GodinaKnj, QString::number(DefVarijabli::GodinaKnj));
    const QStringList naslovi = Naslovi();
    m_naslov = tipRada == ::TipRada::Upis ? naslovi.value(0) : tipRada == ::TipRada::Izmjena ? naslovi.value(1) : naslovi.value(2);
    m_natpisSpremi = tipRada == ::TipRada::Brisanje ? QStringLiteral("Obriši") : QStringLiteral("Spremi");
}

void UređivačStavke::SetEdit(bool edit)
{
    polja.OmogućiSve(edit);
}

void UređivačStavke::PrikažiTarifu()
{
    polja.PostaviTekst(Tarifa, m_tarifa.TBroj());
    polja[Tarifa].naziv = m_tarifa.NazivSaStopom();
}

QString UređivačStavke::PrvaAktivacija()
{
    polja.PostaviTekst(BrojDokumenta, QString::number(TekBrojDokumenta));
    polja.PostaviTekst(BrojSkladištaPolje, QString::number(BrojSkladišta));
    polja.PostaviTekst(GodinaKnj, QString::number(DefVarijabli::GodinaKnj));

    m_trgovina.ConnString = DefVarijabli::ConString;
    m_trgovina.Operater = DefVarijabli::ImeOperatera;
    m_trgovina.PostaviŠifru(BrojSkladišta);
    DefVarijabliMal::BrojDecKoličina = m_trgovina.BrojDecKoličina();
    DefVarijabliMal::BrojDecCijena = m_trgovina.BrojDecCijena();
    polja.PostaviDecimale(Količina, DefVarijabliMal::BrojDecKoličina);
    for (const QString &p : PoljaCijene())
        polja.PostaviDecimale(p, DefVarijabliMal::BrojDecCijena);

    m_tarifa.ConnString = DefVarijabli::ConString;
    m_tarifa.Operater = DefVarijabli::ImeOperatera;
    m_tarifa.BrojPoduzeća = DefVarijabli::BrojPoduzeća;

    m_dokumentPrebačen = StanjeDokumenta::Prebačen(*VrstaDokumentaZaTip(TipDokumenta()), TekBrojDokumenta, BrojSkladišta);
    QString fokus;
    if (m_tipRada == ::TipRada::Upis && m_dokumentPrebačen) {
        SetEdit(false);
    } else if (m_tipRada == ::TipRada::Upis) {
        // A new item starts with the tariff of the last saved one, or with the tariff picker.
        polja.PostaviTekst(Tarifa, KljučeviPostavki::MalPorSif().Pročitaj());
        // After the picker the focus is in the tariff box.
        if (m_tarifa.PostaviUnos(polja.Tekst(Tarifa)).Postoji() || !m_tarifa.Pronađen())
            fokus = Tarifa;
        ProvjeriTarifu();
        polja.PostaviIznos(Količina, Novac::IzCijelog(1));
        polja.PostaviTekst(JedMjere, QStringLiteral("kom"));
    } else if (rsTekStavka && rsTekStavka->RecordCount() > 0) {
        rsTekStavka->MoveFirst();
        const Recordset &rs = *rsTekStavka;
        const QVariant proknjižen = rs.Polje(QStringLiteral("Proknjizen"));
        // A posted item (or one whose mark can't be read) is only shown.
        m_proknjižena = !proknjižen.isValid() || proknjižen.isNull() || proknjižen.toBool();
        auto tekst = [&](const QString &polje, const QString &stupac) {
            const QVariant v = rs.Polje(stupac);
            if (v.isValid() && !v.isNull())
                polja.PostaviTekst(polje, v.toString());
        };
        tekst(Naziv, QStringLiteral("Naziv"));
        tekst(JedMjere, QStringLiteral("JedMjere"));
        for (const Stupac &s : Stupci()) {
            const QVariant v = rs.Polje(s.stupac);
            if (v.isValid() && !v.isNull())
                polja.PostaviIznos(s.polje, Novac::Iz(v));
        }
        tekst(Tarifa, QStringLiteral("TBroj"));
        m_tarifa.PostaviTBroj(polja.Tekst(Tarifa).trimmed());
        polja[Tarifa].naziv = m_tarifa.NazivSaStopom();
        if (SamoPrikaz())
            SetEdit(false);
        else
            NakonPopunjavanja();
    }
    if (m_tipRada == ::TipRada::Brisanje || SamoPrikaz())
        return GumbSpremi;
    return fokus;
}

IshodProvjere UređivačStavke::ProvjeriTarifu()
{
    const PoljeŠifre::Ishod i = PoljeŠifre::Provjeri(m_tarifa, polja.Tekst(Tarifa), false,
                                                     [&] { return m_tarifa.Prikaži(DefVarijabli::BrojPoduzeća, vlasnik); });
    // The label and the costing follow the tariff held, whatever the outcome; a code that
    // names no tariff stays typed.
    if (i == PoljeŠifre::Ishod::Ostaje)
        polja[Tarifa].naziv = m_tarifa.NazivSaStopom();
    else
        PrikažiTarifu();
    NakonTarife();
    return i == PoljeŠifre::Ishod::Ostaje ? IshodProvjere{false, Tarifa} : IshodProvjere{};
}

IshodProvjere UređivačStavke::ProvjeriPolje(const QString &ime)
{
    if (SamoPrikaz())
        return {};
    if (ime == Naziv)
        return {!polja.Tekst(Naziv).trimmed().isEmpty(), {}};
    if (ime == Tarifa)
        return ProvjeriTarifu();
    for (const NulaNaIzlasku &n : NuleNaIzlasku())
        if (n.polje == ime && polja.Iznos(ime).JeNula()) {
            Poruke::Prikaži(n.poruka, n.ikona);
            if (n.izračunaj)
                IzračunajIznos();
            return {false, ime};
        }
    const IshodProvjere ishod = ProvjeriPoljeVrste(ime);
    if (ishod.prolazi && polja.Ima(ime) && polja[ime].vrsta == VrstaPolja::Broj)
        IzračunajIznos();
    return ishod;
}

void UređivačStavke::PromjenaTeksta(const QString &ime)
{
    // From the fourth character on; a shorter text leaves the list as it is.
    if (ime != Naziv || polja.Tekst(Naziv).size() < 4)
        return;
    m_artikli = ProcMal::TražiArtiklePoNazivu(polja.Tekst(Naziv), true);
    ++m_verzijaArtikala;
}

QString UređivačStavke::UzmiArtikal(int red)
{
    if (red < 0 || red >= m_artikli.size() || SamoPrikaz())
        return {};
    const RedArtikla a = m_artikli[red];
    if (a.poruka || a.cijena.isEmpty())
        return {};
    polja.PostaviTekst(Naziv, a.naziv);
    polja.PostaviTekst(JedMjere, a.jedMjere);
    polja.PostaviTekst(Tarifa, a.tBroj);
    polja.PostaviIznos(PoljeCijeneArtikla(), Novac::IzLokalnogTeksta(a.cijena, 2).value_or(Novac{}));
    return ProvjeriTarifu().prolazi ? Količina : Tarifa;
}

QString UređivačStavke::Izbor(const QString &ime)
{
    if (SamoPrikaz() || !polja[ime].omogućeno)
        return {};
    if (ime == Naziv) {
        m_indeks.IzaberiNaziv(polja.Tekst(Naziv));
        if (m_indeks.Naziv.isEmpty())
            return Naziv;
        polja.PostaviTekst(Naziv, m_indeks.Naziv);
        polja.PostaviTekst(JedMjere, m_indeks.JedMjere);
        polja.PostaviIznos(PoljeCijeneArtikla(), m_indeks.Cijena);
        polja.PostaviTekst(Tarifa, m_indeks.TBroj);
        return ProvjeriTarifu().prolazi ? Količina : Tarifa;
    }
    if (ime == Tarifa) {
        m_tarifa.Izbor = true;
        if (m_tarifa.Prikaži(DefVarijabli::BrojPoduzeća, vlasnik)) {
            PrikažiTarifu();
            NakonTarife();
        }
        return Tarifa;
    }
    return {};
}

bool UređivačStavke::Zapiši(const QList<qint64> &postojeće)
{
    const StanjeDokumenta::PisanjeStavki p =
        StanjeDokumenta::SpremiStavke(*VrstaDokumentaZaTip(TipDokumenta()), TekBrojDokumenta, BrojSkladišta, *rsTekStavka, postojeće,
                                      StavkeDokumenta.get());
    if (p.Uspjeh())
        return true;
    const Greška &g = p.greška;
    if (!p.odbijeno.isEmpty()) {
        // Marked or gone since the editor opened.
        Poruke::Prikaži(p.odbijeno, Poruke::Ikona::Upozorenje);
    } else if (g.vrsta == VrstaGreške::Duplikat) {
        Poruke::Prikaži(QStringLiteral("Greška! Neki podaci nisu ispravni !\n") + QString::number(g.broj) + u' ' + g.tekst);
    } else if (g.vrsta == VrstaGreške::UVezi) {
        Poruke::Prikaži(StanjeDokumenta::PorukaUVezi(), Poruke::Ikona::Upozorenje);
    } else {
        Poruke::Prikaži(QStringLiteral("Desila se greška !\n") + g.tekst, Poruke::Ikona::Upozorenje);
    }
    return false;
}

IshodSpremanja UređivačStavke::Spremi()
{
    if (SamoPrikaz()) {
        Poruke::Prikaži(m_dokumentPrebačen ? StanjeDokumenta::PorukaPrebačenog() : PorukaProknjižene, Poruke::Ikona::Upozorenje);
        return {false, {}};
    }
    if (m_tipRada == ::TipRada::Brisanje) {
        if (rsTekStavka->RecordCount() > 0) {
            rsTekStavka->MoveFirst();
            m_obrisaniRedniBroj = rsTekStavka->Polje(QStringLiteral("RedniBroj")).toLongLong();
            rsTekStavka->Delete();
        }
        // A refused deletion stays pending and the editor open: a second press tries again.
        return {!rsTekStavka->ImaPromjena() || Zapiši({m_obrisaniRedniBroj}), {}};
    }
    PrijeSpremanja();
    if (const std::optional<QString> fokus = PrvaNeispravna(Provjere()))
        return {false, *fokus};
    // A line result out of range (said by the computation) would make the document's sums so.
    if (!IzračunajIznos())
        return {false, Količina};

    Recordset &rs = *rsTekStavka;
    if (m_tipRada == ::TipRada::Upis && !m_dodanRed) {
        rs.AddNew();
        m_dodanRed = true;
    }
    const VrstaDokumenta *vrsta = VrstaDokumentaZaTip(TipDokumenta());
    Greška postavljanje = rs.PostaviPolja({{QStringLiteral("BrojPoduzeca"), DefVarijabli::BrojPoduzeća},
                                           {vrsta->stupacBroja, TekBrojDokumenta},
                                           {QStringLiteral("GodinaKnj"), DefVarijabli::GodinaKnj},
                                           {QStringLiteral("BrojSklad"), BrojSkladišta},
                                           {QStringLiteral("Naziv"), polja.Tekst(Naziv)},
                                           {QStringLiteral("JedMjere"), polja.Tekst(JedMjere)},
                                           {QStringLiteral("TBroj"), m_tarifa.TBroj()},
                                           {QStringLiteral("Operater"), DefVarijabli::KljučOperatera(DefVarijabli::ImeOperatera)}});
    for (const Stupac &s : Stupci())
        if (postavljanje.Uspjeh() && !rs.PostaviPolje(s.stupac, polja.Iznos(s.polje).UVarijantu()))
            postavljanje = Recordset::GreškaPolja(s.stupac);
    if (postavljanje.Postoji()) {
        Poruke::Prikaži(QStringLiteral("Desila se greška !\n") + postavljanje.tekst, Poruke::Ikona::Upozorenje);
        return {false, {}};
    }
    rs.Update();
    const QList<qint64> postojeća = m_tipRada == ::TipRada::Upis
                                        ? QList<qint64>()
                                        : QList<qint64>{rs.Polje(QStringLiteral("RedniBroj")).toLongLong()};
    // The editor stays open with what was typed; nothing else is written.
    if (!Zapiši(postojeća))
        return {false, {}};
    m_dodanRed = false;
    KljučeviPostavki::MalPorSif().Spremi(m_tarifa.TBroj());
    if (const std::optional<Novac> cijena = CijenaZaIndeks()) {
        // The item is saved; a failed index entry only leaves the index as it was.
        const Greška g = m_indeks.AžurirajNovi(polja.Tekst(Naziv), polja.Tekst(JedMjere), m_tarifa.TBroj(), *cijena);
        if (g.Postoji())
            qWarning("Price index not updated: %s", qPrintable(g.tekst));
    }
    return {true, {}};
}
