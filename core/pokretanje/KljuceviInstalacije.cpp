/*
 * Checks four installation settings and reports the ones that are missing or unusable. Both public
 * functions walk the same table from Ključevi(): Nedostaju returns the names without a message,
 * JaviNedostajuće puts names and consequences into a single warning.
 */
#include "core/pokretanje/KljuceviInstalacije.h"

#include "core/pokretanje/Kodiranje.h"
#include "core/prijava/PrijavaIzKomandneLinije.h"
#include "Poruke.h"
#include "KljuceviPostavki.h"
#include "SistemskePostavke.h"

namespace KljučeviInstalacije {

namespace {

// One setting, whether it is usable, and what stops working without it. bezNjega points to a
// string literal, so nothing has to free it.
struct Ključ {
    SistemskaPostavka postavka;
    bool postoji;
    const char *bezNjega;
};

// The table is built anew on each call. The two keys count as present when their reader returns a
// value, the two divisors only when above 0.
QList<Ključ> Ključevi()
{
    return {{KljučeviPostavki::KljučOperatera(), KljučeviKodiranja::KljučOperatera().has_value(),
             "dnevnik prijava se ne piše, a svaka promjena servera traži novu prijavu"},
            {KljučeviPostavki::KljučLozinkeBaze(), KljučeviKodiranja::KljučLozinkeBaze().has_value(),
             "lozinka baze ne može se spremiti"},
            {KljučeviPostavki::DjeliteljLozinke(), DefVarijabli::DjeliteljLozinke() > 0,
             "prijava iz komandne linije nije moguća"},
            {KljučeviPostavki::DjeliteljOperatera(), DefVarijabli::DjeliteljOperatera() > 0,
             "prijava iz komandne linije nije moguća"}};
}

} // namespace

QStringList Nedostaju()
{
    QStringList imena;
    for (const Ključ &k : Ključevi())
        if (!k.postoji)
            imena.append(k.postavka.Oznaka());
    return imena;
}

void JaviNedostajuće()
{
    QStringList redovi;
    for (const Ključ &k : Ključevi())
        if (!k.postoji)
            redovi.append(QStringLiteral("%1 (%2)").arg(k.postavka.Oznaka(), QString::fromUtf8(k.bezNjega)));
    // With nothing missing no message appears.
    if (redovi.isEmpty())
        return;
    Poruke::Prikaži(QStringLiteral("U datoteci postavki instalacije %1 nedostaje ili nije ispravno:\n%2\n\n"
                                   "Ključeve upisuje administrator; naredba scripts/run.sh stvara datoteku "
                                   "sa novim ključevima kada ona ne postoji.")
                        .arg(SistemskePostavke::Putanja(), redovi.join(QLatin1Char('\n'))),
                    Poruke::Ikona::Upozorenje);
}

} // namespace KljučeviInstalacije
