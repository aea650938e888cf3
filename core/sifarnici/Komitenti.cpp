/*
 * Describes the partner list twice, once for reading and once for upkeep, and turns the
 * component's options into SQL conditions. The base class asks UvjetPretrage when a key is looked
 * up and UvjetListe when the window searches, so a restriction placed in the first holds for both
 * and one placed in the second only for the shown rows. The getters read further columns of the
 * loaded row and fall back to a default when there is none.
 */
#include "core/sifarnici/Komitenti.h"

// Copied into the description while a Komitenti is constructed, so a Komitenti shouldn't be a
// global of another source file, whose initialisation may run before this one.
const QString Komitenti::PorukaNeispravneŠifre = QStringLiteral("Šifra komitenta mora biti cijeli broj!");
const QString Komitenti::SviObjekti = QStringLiteral("Svi objekti");

static OpisŠifarnika OpisKomitenata()
{
    OpisŠifarnika o;
    // The place comes with the partner; a partner whose postal code has no place still counts.
    o.tablica = QStringLiteral("KOMITENT LEFT JOIN PTTMJESTA ON PTTMJESTA.PTTBROJKOM = KOMITENT.PTTBROJKOM");
    o.stupacŠifre = QStringLiteral("SifKomit");
    o.vrstaŠifre = VrstaŠifre::Cijeli32;
    o.stupacNaziva = QStringLiteral("ImeKomit1");
    // These names carry no table, so each may exist in only one of the joined tables; PTTBROJKOM
    // is in both and is therefore qualified in the join. The getters below ask Polje for the same
    // names.
    o.dodatniStupci = {QStringLiteral("AdresaKom"),     QStringLiteral("MJESTOKOM"),     QStringLiteral("BrojDecCijena"),
                       QStringLiteral("BrojDecKoličina"), QStringLiteral("Upozorenje"), QStringLiteral("Maloprodaja")};
    o.porukaNeispravneŠifre = Komitenti::PorukaNeispravneŠifre;
    return o;
}

static OpisUpisa UpisKomitenata()
{
    using V = PoljeUpisa::Vrsta;
    OpisUpisa u;
    u.naslov = QStringLiteral("Komitenti");
    // Upkeep writes to KOMITENT alone, without the join, so the postal code is a field here and
    // the place name is not.
    u.tablica = QStringLiteral("KOMITENT");
    u.polja = {PoljeUpisa::Od("SifKomit", "Šifra", V::Cijeli32),
               PoljeUpisa::T("ImeKomit1", "Naziv", 50),
               PoljeUpisa::T("ImeKomit2", "Naziv (nastavak)", 50),
               PoljeUpisa::T("AdresaKom", "Adresa", 30),
               PoljeUpisa::T("PTTBROJKOM", "Poštanski broj", 10),
               PoljeUpisa::T("MATBROJ", "Matični broj", 15),
               PoljeUpisa::T("PORBROJ", "Porezni broj", 15),
               PoljeUpisa::T("eMail", "E-mail", 100),
               PoljeUpisa::Od("Maloprodaja", "Maloprodajni objekt", V::DaNe),
               PoljeUpisa::Od("Skladište", "Skladište", V::DaNe),
               PoljeUpisa::Od("OrgJed", "Organizacijska jedinica", V::DaNe),
               PoljeUpisa::Od("Neaktivan", "Neaktivan (1 = da)", V::Cijeli16),
               PoljeUpisa::Od("BrojDecCijena", "Broj decimala cijena", V::Cijeli16),
               PoljeUpisa::Od("BrojDecKoličina", "Broj decimala količina", V::Cijeli16),
               PoljeUpisa::T("Upozorenje", "Upozorenje", 200)};
    // The documents name a partner as their shop, supplier or customer; the books and the
    // wholesale dispatch notes as their shop or warehouse.
    u.veze = VezaŠifarnika::UTablicama({"PINVENTU", "PPRIJEM", "PNIVELAC", "PPOVROBE", "PPOVDOB", "PVISMAN", "PKALO"},
                                       "BrojSklad")
             + VezaŠifarnika::UTablicama({"PPRIJEM"}, "SifDobavlj")
             + VezaŠifarnika::UTablicama({"PPRIMOP"}, "SifSklad1") + VezaŠifarnika::UTablicama({"PPRIMOP"}, "SifSklad2")
             + VezaŠifarnika::UTablicama({"PPOVROBE", "PPOVDOB"}, "ŠifraKom")
             + VezaŠifarnika::UTablicama({"TRGKNJIGANAMALO", "EVIDPOREZA"}, "BrojProd")
             + VezaŠifarnika::UTablicama({"MOTPREMMALOP"}, "BROJSKLAD");
    return u;
}

Komitenti::Komitenti() : ŠifarnikSaŠifrom(OpisKomitenata(), UpisKomitenata()) {}

QString Komitenti::Adresa() const { return Polje(QStringLiteral("AdresaKom")).toString(); }
QString Komitenti::Mjesto() const { return Polje(QStringLiteral("MJESTOKOM")).toString(); }
QString Komitenti::Upozorenje() const { return Polje(QStringLiteral("Upozorenje")).toString(); }

qint16 Komitenti::BrojDecCijena() const
{
    // Null covers three cases: nothing loaded, the "Svi objekti" row picked, or an empty column. A
    // stored 0 isn't null and stays 0 decimals.
    const QVariant v = Polje(QStringLiteral("BrojDecCijena"));
    return v.isNull() ? 2 : qint16(v.toInt());
}

qint16 Komitenti::BrojDecKoličina() const
{
    const QVariant v = Polje(QStringLiteral("BrojDecKoličina"));
    return v.isNull() ? 3 : qint16(v.toInt());
}

QString Komitenti::UvjetPretrage() const
{
    // The options add up: with SamoSkl and SamoMalop both set, a partner must be a warehouse and a
    // shop. With none set the text is empty, which means no restriction.
    QStringList uvjeti;
    if (SamoOrgJ)
        uvjeti << QStringLiteral("OrgJed = 'D'");
    if (SamoSkl)
        uvjeti << QStringLiteral("Skladište = 'D'");
    if (SamoMalop)
        uvjeti << QStringLiteral("Maloprodaja = 'D'");
    return uvjeti.join(QStringLiteral(" AND "));
}

QString Komitenti::UvjetListe() const
{
    // The inactive mark filters only the shown rows; an inactive partner's code still loads
    // through PostaviŠifru. The brackets keep the OR together when a shop condition precedes it:
    // Maloprodaja = 'D' AND (Neaktivan = 0 OR Neaktivan IS NULL).
    QString uvjet = UvjetPretrage();
    if (m_samoAktivne)
        uvjet += (uvjet.isEmpty() ? QString() : QStringLiteral(" AND ")) + QStringLiteral("(Neaktivan = 0 OR Neaktivan IS NULL)");
    return uvjet;
}

bool Komitenti::PosebanRed(QVariant &šifra, QString &naziv) const
{
    // The upkeep list never gets this row, even when sviObjekti is true, as it stands for no
    // partner. On false both outputs stay untouched.
    if (!m_sviObjekti || !Izbor)
        return false;
    // Šifra() also reads 0 when nothing is loaded; Pronađen() tells the two apart.
    šifra = 0;
    naziv = SviObjekti;
    return true;
}

bool Komitenti::Prikaži(QWidget *vlasnik, bool sviObjekti, bool samoAktivne)
{
    // Both options must be set before the window opens, because UvjetListe and PosebanRed read
    // them from the members. Each call overwrites them, so a choice from an earlier call doesn't
    // carry over.
    m_sviObjekti = sviObjekti;
    m_samoAktivne = samoAktivne;
    return PrikažiListu(vlasnik);
}
