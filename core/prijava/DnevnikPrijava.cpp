#include "core/prijava/DnevnikPrijava.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/Kodiranje.h"
#include "KljuceviPostavki.h"
#include "RadSaBazom.h"
#include "Recordset.h"
#include "Sat.h"
#include "Tekst.h"
#include "Windows1250.h"

#include <QLocale>

namespace DefVarijabli {

namespace {

// A setting that is missing, no whole number or negative counts as its default.
int NenegativniBroj(const PostavkaKorisnika &postavka, int zadano)
{
    bool ok = false;
    const int broj = Tekst::Trim(postavka.Pročitaj()).toInt(&ok);
    return ok && broj >= 0 ? broj : zadano;
}

} // namespace

void UpišiULInfo(const QString &tekst, const QString &vrsta, cRadSaBazom &baza)
{
    const auto ključ = KljučeviKodiranja::KljučOperatera();
    if (!ključ)
        return; // without the key nothing may be written in the clear
    const auto kodirano = [&](const QString &polje) { return KodirajXOR(Windows1250::Kodiraj(polje), *ključ); };

    bool otvorio = false;
    if (!baza.Veza().isValid()) {
        if (!baza.OtvoriVezu(ConString))
            return;
        otvorio = true;
    }
    Recordset rs;
    if (baza.OtvoriRecordsetNaVezi(QStringLiteral("SELECT * FROM LINFO WHERE B=0"), rs, 3, -1)) {
        rs.AddNew();
        // A row without all its fields is not written (the log is best effort).
        if (rs.PostaviPolja({{QStringLiteral("v"), kodirano(QLocale::system().toString(Sat::Sada(), QLocale::ShortFormat))},
                             {QStringLiteral("o"), kodirano(ImeOperatera.left(10))},
                             {QStringLiteral("p"), kodirano(tekst.left(100))},
                             {QStringLiteral("t"), kodirano(vrsta.left(1))}})
                .Uspjeh())
            rs.Update();
    }
    if (otvorio)
        baza.ZatvoriVezu();
}

void OčistiDnevnike()
{
    if (ConString.isEmpty())
        return; // no connection made yet: nothing to purge
    const int dana = NenegativniBroj(KljučeviPostavki::DanaDnevnikaPrijava(), 30);
    const int zapisa = NenegativniBroj(KljučeviPostavki::ZapisaDnevnikaPrijava(), 5000);
    cRadSaBazom &baza = oRadSaBazom();
    baza.IzvršiSQL(ConString, QStringLiteral("DELETE FROM ROperL WHERE VRIJEME < ?"), {Sat::Sada().addDays(-dana)});
    baza.IzvršiSQL(ConString, QStringLiteral("DELETE FROM LINFO WHERE B < (SELECT MAX(B) FROM LINFO) - ?"), {zapisa});
}

} // namespace DefVarijabli
