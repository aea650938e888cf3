/*
 * Runs the login and password dialogs and remembers who logged in. The dialogs get this object, so
 * they can use its database and report a login through PostaviPrijavljenog; the results are read
 * from its fields once the dialog closes. A false answer with no error recorded means wrong login
 * data, while a database failure leaves its description in m_greška.
 */
#include "core/prijava/cPrijava.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/Kodiranje.h"
#include "ModalniPrikaz.h"
#include "core/prijava/Operateri.h"
#include "RadSaBazom.h"
#include "Windows1250.h"
#include "core/prijava/frmIzmjenaLozinke.h"
#include "core/prijava/frmPrijava.h"
#include "core/prijava/frmPrviOperater.h"

#include <memory>

cRadSaBazom &cPrijava::Baza()
{
    return DefVarijabli::oRadSaBazom();
}

void cPrijava::PostaviPrijavljenog(const QString &ime, const QString &lozinka)
{
    m_imeOperatera = ime;
    const auto ključ = KljučeviKodiranja::KljučOperatera();
    // Without a key the name is still recorded, but the password is left empty rather than kept
    // readable.
    m_lozinka = ključ ? DefVarijabli::KodirajXOR(Windows1250::Kodiraj(lozinka), *ključ) : QByteArray();
}

bool cPrijava::PronađiOperatera(const QString &ime, Operateri::Zapis &zapis)
{
    // Clears the error of an earlier call, so whatever is found afterwards belongs to this one.
    m_greška = {};
    if (Operateri::Pronađi(Baza(), ConnString, ime, zapis))
        return true;
    m_greška = Baza().TrenutnaGreška();
    return false;
}

bool cPrijava::ProvjeriLozinku(const QString &ime, const QString &lozinka)
{
    Operateri::Zapis zapis;
    // Either refusal leaves the previously recorded operator and password in place.
    if (!PronađiOperatera(ime, zapis) || !Operateri::LozinkaOdgovara(zapis, lozinka))
        return false;
    PostaviPrijavljenog(zapis.ime, lozinka);
    return true;
}

bool cPrijava::Prijava(QString &zadanoIme, QWidget *vlasnik)
{
    // The old login is forgotten before the table is even read, so a failure or a cancelled dialog
    // leaves nobody logged in.
    m_greška = {};
    m_imeOperatera.clear();
    m_lozinka.clear();
    int broj = 0;
    if (!Operateri::Broj(Baza(), ConnString, broj)) {
        m_greška = Baza().TrenutnaGreška();
        return false;
    }
    if (broj == 0) {
        frmPrviOperater prozor(*this, vlasnik);
        ModalniPrikaz::Izvrši(prozor);
    } else {
        frmPrijava prozor(*this, zadanoIme, vlasnik);
        ModalniPrikaz::Izvrši(prozor);
    }
    if (!m_imeOperatera.isEmpty())
        zadanoIme = m_imeOperatera;
    // A cancelled dialog also gives true; callers must check ImeOperatera.
    return m_greška.Uspjeh();
}

bool cPrijava::IzmjenaLozinke(QString &ime, QWidget *vlasnik)
{
    Operateri::Zapis zapis;
    if (!PronađiOperatera(ime, zapis))
        return false;
    // A lookup without a match sets no error, so one is made here.
    if (!zapis.postoji) {
        m_greška = Greška::Ostalo(QStringLiteral("Operater \"%1\" ne postoji.").arg(ime));
        return false;
    }
    // The dialog gets the name as stored, not as typed, which the password update's plain
    // comparison relies on.
    frmIzmjenaLozinke prozor(*this, zapis.ime, vlasnik);
    ModalniPrikaz::Izvrši(prozor);
    return m_greška.Uspjeh();
}

namespace DefVarijabli {

cPrijava &oPrijava()
{
    static std::unique_ptr<cPrijava> prijava;
    if (!prijava)
        prijava = std::make_unique<cPrijava>();
    return *prijava;
}

} // namespace DefVarijabli
