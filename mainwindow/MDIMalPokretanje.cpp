// The start-up road of the main window, the server change, the login and the password change.
#include "core/pokretanje/DefVarijabli.h"
#include "core/veza/DefVarijabliVeza.h"
#include "KrajPrograma.h"
#include "core/pokretanje/Kodiranje.h"
#include "IzvozUCSV.h"
#include "MDIMal.h"
#include "ModalniPrikaz.h"
#include "core/pokretanje/OpceProcedure.h"
#include "core/firme/PodaciOFirmi.h"
#include "Poruke.h"
#include "KljuceviPostavki.h"
#include "PostavkeKorisnika.h"
#include "core/pokretanje/PostavkePrikaza.h"
#include "core/prijava/PrijavaIzKomandneLinije.h"
#include "core/prijava/PrijavaOperatera.h"
#include "RegistarProzora.h"
#include "Sat.h"
#include "Windows1250.h"
#include "core/firme/cPravaPoduzeca.h"
#include "core/prijava/cPrijava.h"
#include "core/pokretanje/frmSplashUl.h"
#include "core/veza/frmUnosServeraIBaze.h"

#include <QAction>
#include <QLabel>
#include <QScreen>

namespace {
void Napredak(frmSplashUl *splash, const QString &tekst)
{
    if (splash)
        splash->PostaviTekst(tekst);
}

// Whether the logged-in operator exists on the current database with the password kept at the
// login. Without a configured operator key no password was kept: not known, so false.
bool OperaterValjanNaBazi()
{
    cPrijava &prijava = DefVarijabli::oPrijava();
    const auto ključ = KljučeviKodiranja::KljučOperatera();
    if (DefVarijabli::ImeOperatera.isEmpty() || !ključ)
        return false;
    const QString lozinka = Windows1250::Dekodiraj(DefVarijabli::KodirajXOR(prijava.Lozinka(), *ključ));
    prijava.ConnString = DefVarijabli::ConString;
    return prijava.ProvjeriLozinku(DefVarijabli::ImeOperatera, lozinka);
}
} // namespace

void MDIMal::Učitaj(frmSplashUl *splash)
{
    // Each step's failure is reported by the routine it calls; the next step runs regardless.
    Napredak(splash, QStringLiteral("Uspostavljanje veze sa SQL serverom i bazom podataka u toku ..."));
    const bool prijavljen = DefVarijabli::PrijavaIzKomandneLinije();
    if (!prijavljen) {
        for (;;) {
            if (!OpćeProcedure::UspostaviVezuSaServerom()) {
                Poruke::Prikaži(QStringLiteral("Nije moguće upostaviti vezu sa serverom. Morate upisati ime SQL servera i baze "
                                               "podataka. Koristite opciju u meniju 'Servis'"),
                                Poruke::Ikona::Informacija);
                PromjenaServera();
                continue;
            }
            // The structure right after the connection: a database the program must not use is
            // left for another one.
            if (const Greška greška = DefVarijabli::UskladiSpojenuBazu(); greška.Postoji()) {
                OpćeProcedure::PrikažiGreškuStrukture(greška);
                DefVarijabli::ConString.clear();
                PromjenaServera();
                continue;
            }
            break;
        }
    }
    UzmiBazu(prijavljen ? PrijavaNaBazu::Obavljena : PrijavaNaBazu::Uvijek, splash);
    Napredak(splash, QStringLiteral("Učitavanje slike - pozadine ..."));
    UčitajPozadinu();
    DefVarijabli::GodinaKnj = qint16(Sat::TekućaGodina());
    Ploča(6)->setText(QStringLiteral("Radna godina: %1 ").arg(DefVarijabli::GodinaKnj));
    DefVarijabliMal::BrojDecCijena = 2;
    DefVarijabliMal::BrojDecKoličina = 3;
    UčitajPostavkeTrake();
    DefVarijabli::PročitajPostavkePrikaza(DefVarijabli::OpcijaPrikazaZapisa, DefVarijabli::KolikoZapisaTresh);
    IzvozUCSV::PostaviIzPostavke(Stavka(QStringLiteral("mnuExportUCSV")));
    Napredak(splash, QStringLiteral("Učitavanje završeno."));
    if (splash) {
        splash->close();
        RegistarProzora::Ukloni(splash); // gone for the firm check, even before it is deleted
    }

    cPravaPoduzeća pravaPoduzeća;
    pravaPoduzeća.ConnString = DefVarijabli::ConString;
    if (!pravaPoduzeća.MožeRaditiSaPoduzećem(DefVarijabli::ImeOperatera, DefVarijabli::BrojPoduzeća)) {
        Poruke::Prikaži(QStringLiteral("Operater: ") + DefVarijabli::ImeOperatera
                            + QStringLiteral(" nema pravo raditi sa poduzećem br. 1. Mora se izabrati poduzeće!"),
                        Poruke::Ikona::Upozorenje);
        DefVarijabli::BrojPoduzeća = 0;
        NaredbaIzmjeneFirme();
    }
    // Maximised; the screen's working area also where no window manager maximises.
    if (const QScreen *zaslon = screen())
        setGeometry(zaslon->availableGeometry());
    showMaximized();
}

void MDIMal::UčitajFirmu()
{
    // The current firm's data on the current connection; a firm without a name asks for it.
    podaciOFirmi.ConnString = DefVarijabli::ConString;
    podaciOFirmi.BrojPoduzeća = DefVarijabli::BrojPoduzeća;
    podaciOFirmi.Učitaj();
    DefVarijabli::UčitajPodatkeOFirmi();
    DefVarijabli::NazivFirme = podaciOFirmi.NazivFirme;
    if (DefVarijabli::NazivFirme.isEmpty())
        NaredbaPodaciOFirmi();
}

void MDIMal::UzmiBazu(PrijavaNaBazu prijava, frmSplashUl *splash)
{
    // The operator first: in an empty database the first one is created here, and the refresh
    // below then shows the rights and firm-data items while nobody holds those rights.
    if (prijava == PrijavaNaBazu::Uvijek || (prijava == PrijavaNaBazu::AkoNijeValjana && !OperaterValjanNaBazi())) {
        QString ime;
        OpćeProcedure::PrijavaOperatera(ime);
        if (DefVarijabli::ImeOperatera.isEmpty())
            KrajPrograma::Završi(QStringLiteral("nema operatera"));
    }
    Napredak(splash, QStringLiteral("Čitanje podataka o vlasniku programa ..."));
    UčitajFirmu();
    OsvjeziStanje();
}

void MDIMal::PromjenaServera()
{
    {
        // Confirmed (the structure brought up to date there), closed through its frame or ended
        // (the program ends inside): go on either way.
        frmUnosServeraIBaze dijalog(this);
        ModalniPrikaz::Izvrši(dijalog);
    }
    DefVarijabli::BrojPoduzeća = 1;
    UzmiBazu(PrijavaNaBazu::AkoNijeValjana);
}

void MDIMal::NaredbaPrijave()
{
    QString ime;
    OpćeProcedure::PrijavaOperatera(ime);
    PostaviIzbornikePoPravima();
    PostaviNaslovIStatus();
}

void MDIMal::NaredbaIzmjeneLozinke()
{
    OpćeProcedure::IzmjenaLozinke();
    PostaviIzbornikePoPravima();
    PostaviNaslovIStatus();
}
