// Commands of the main window that open the firm windows and set the background picture.
#include "core/pokretanje/DefVarijabli.h"
#include "core/firme/IzmjenaFirme.h"
#include "MDIMal.h"
#include "ModalniPrikaz.h"
#include "core/firme/PodaciOFirmi.h"
#include "Poruke.h"
#include "KljuceviPostavki.h"
#include "frmMalPostavljanjePravaPrograma.h"

#include <QAction>
#include <QLabel>
#include <QPixmap>

namespace {
} // namespace

void MDIMal::NaredbaPodaciOFirmi()
{
    podaciOFirmi.Prikaži(this);
    DefVarijabli::NazivFirme = podaciOFirmi.NazivFirme;
    OsvjeziStanje();
    DefVarijabli::UčitajPodatkeOFirmi();
}

void MDIMal::NaredbaIzmjeneFirme()
{
    OpćeProcedure::IzmjenaFirme(this, Stavka(QStringLiteral("mnuPostPrava"))->isVisible(), podaciOFirmi,
                                [this] { PostaviNaslovIStatus(); });
}

void MDIMal::NaredbaPravaPrograma()
{
    {
        frmMalPostavljanjePravaPrograma hub(this);
        ModalniPrikaz::Izvrši(hub);
    }
    OsvjeziStanje(); // the menus follow the rights just set
}

void MDIMal::UčitajPozadinu()
{
    const QString datoteka = KljučeviPostavki::SlikaPozadine().Pročitaj();
    if (datoteka.isEmpty())
        return;
    QPixmap slika;
    if (slika.load(datoteka)) // a picture that can't be loaded is skipped
        picDorvel->setPixmap(slika);
}

void MDIMal::NaredbaPozadine(bool pitaj)
{
    if (pitaj
        && Poruke::Prikaži(QStringLiteral("Želite li postaviti pozadinu (prikazanu sliku) ?"), Poruke::Ikona::Pitanje,
                           Poruke::Gumbi::DaNe) != Poruke::Odgovor::Da)
        return;
    const QString datoteka = ModalniPrikaz::OtvoriDatoteku(QStringLiteral("Izaberite sliku koju želite na pozadini"), QString(),
                                                           QStringLiteral("Pictures (*.bmp *.ico *.jpg *.gif)"), this);
    QPixmap slika;
    if (!datoteka.isEmpty() && !slika.load(datoteka)) {
        // Not a picture: say so and keep the picture shown.
        Poruke::Prikaži(QStringLiteral("Datoteka ") + datoteka + QStringLiteral(" nije slika."), Poruke::Ikona::Upozorenje);
        return;
    }
    // A cancel clears the picture until the program ends, and "" is stored.
    picDorvel->setPixmap(slika);
    KljučeviPostavki::SlikaPozadine().Spremi(datoteka);
}
