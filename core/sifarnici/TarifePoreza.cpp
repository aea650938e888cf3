/*
 * Describes the two tariff lists, which share one layout and differ in their table, caption and
 * links, and formats a tariff's rate for display. The constructor takes the table's name and
 * builds from it both the look-up description and the upkeep description. PostaviTBroj loads a
 * tariff; Stopa, Konto and NazivSaStopom then read that loaded row.
 */
#include "core/sifarnici/TarifePoreza.h"

const QString PoreziPoTarifama::PorukaNeispravneŠifre = QStringLiteral("Tarifni broj može imati najviše 4 znaka!");

static OpisŠifarnika OpisTarifa(const QString &tablica)
{
    OpisŠifarnika o;
    o.tablica = tablica;
    o.stupacŠifre = QStringLiteral("TBROJ");
    o.vrstaŠifre = VrstaŠifre::Tekst;
    o.duljinaŠifre = 4;
    o.stupacNaziva = QStringLiteral("NAZIV");
    o.dodatniStupci = {QStringLiteral("STOPA"), QStringLiteral("KONTO")};
    // No firm or year column is set, so Šifarnik::Upit adds no condition for either.
    o.porukaNeispravneŠifre = PoreziPoTarifama::PorukaNeispravneŠifre;
    return o;
}

static OpisUpisa UpisTarifa(const QString &tablica)
{
    OpisUpisa u;
    u.naslov = tablica == QLatin1String("POREZI") ? QStringLiteral("Tarife poreza")
                                                  : QStringLiteral("Porezi na usluge (za stare podatke)");
    u.tablica = tablica;
    // The order matters: UpisŠifarnika takes the first field as the key and the second as the
    // compulsory name.
    u.polja = {PoljeUpisa::T("TBROJ", "Tarifni broj", 4), PoljeUpisa::T("NAZIV", "Naziv", 40),
               PoljeUpisa::Od("STOPA", "Stopa (%)", PoljeUpisa::Vrsta::Stopa), PoljeUpisa::T("KONTO", "Konto", 8)};
    // The items of every document kind, the price index and the tax records carry the tariff.
    if (tablica == QLatin1String("POREZI"))
        u.veze = VezaŠifarnika::UTablicama({"PINVENTS", "PPRIJEMS", "PNIVESTA", "PPRIMOPS", "PPOVRROBS", "PPOVDOBS",
                                            "PVISMANS", "PKALOS", "PINDEXCIJENA", "EVIDPOREZA"},
                                           "TBroj")
                 + VezaŠifarnika::UTablicama({"MOtpremMalopS"}, "T_broj");
    return u;
}

PoreziPoTarifama::PoreziPoTarifama(const QString &tablica) : KomponentaŠifarnika(OpisTarifa(tablica), UpisTarifa(tablica)) {}
TarifePoreza::TarifePoreza() : PoreziPoTarifama(QStringLiteral("POREZI")) {}
PoreziNaUsluge::PoreziNaUsluge() : PoreziPoTarifama(QStringLiteral("POREZIUSL")) {}

Greška PoreziPoTarifama::PostaviTBroj(const QString &tBroj)
{
    return Učitaj(tBroj);
}

Novac PoreziPoTarifama::Stopa() const
{
    // The column is a float: the rate is snapped to the money type's four decimals.
    return Novac::Iz(Polje(QStringLiteral("STOPA")));
}

QString PoreziPoTarifama::Konto() const
{
    return Polje(QStringLiteral("KONTO")).toString();
}

// Trims the zeros after the decimal sign: "12,5000" gives "12,5", and "25,0000" first becomes
// "25," and then "25".
QString PoreziPoTarifama::TekstStope(const Novac &stopa)
{
    const QLocale lokal;
    QString tekst = stopa.ULokalniTekst(4, lokal);
    const QString zarez = lokal.decimalPoint();
    // Without a decimal sign the zeros belong to the whole number, and trimming would turn "100"
    // into "1".
    if (tekst.contains(zarez)) {
        while (tekst.endsWith(QLatin1Char('0')))
            tekst.chop(1);
        if (tekst.endsWith(zarez))
            tekst.chop(zarez.size());
    }
    return tekst;
}

QString PoreziPoTarifama::NazivSaStopom() const
{
    if (!Pronađen())
        return {};
    return Naziv() + QLatin1Char(' ') + TekstStope(Stopa()) + QLatin1Char('%');
}

bool PoreziPoTarifama::Prikaži(qint16 brojPoduzeća, QWidget *vlasnik)
{
    // The firm is set on the list before it is shown; the tariff query itself doesn't filter by
    // it.
    BrojPoduzeća = brojPoduzeća;
    return PrikažiListu(vlasnik);
}
