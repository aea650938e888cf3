/*
 * Lets the operator change the firm only while no window besides the main one is registered. If
 * there are others, it lists the captions and returns false with nothing changed. Otherwise it
 * shows the firm form, reloads the firm data in the caller's object and in DefVarijabli, and then
 * runs the caller's callback.
 */
#include "IzmjenaFirme.h"
#include "DefVarijabli.h"
#include "PodaciOFirmi.h"
#include "Poruke.h"
#include "RegistarProzora.h"
#include "cPodaciOFirmi.h"
#include "frmUpisIzmjenaFirme.h"

#include <QWidget>

namespace OpćeProcedure {

namespace {

// True when a window besides the main window exists (shown or hidden); then every caption in
// the order the windows were opened, the main window's included.
bool DrugiProzori(QWidget *glavniProzor, QStringList &naslovi)
{
    const QList<QWidget *> prozori = RegistarProzora::Prozori();
    bool drugi = false;
    // A main window missing from the registry is listed first; a registered one keeps its place in
    // the opening order.
    if (glavniProzor && !prozori.contains(glavniProzor))
        naslovi.append(glavniProzor->windowTitle());
    for (QWidget *w : prozori) {
        naslovi.append(w->windowTitle());
        drugi = drugi || w != glavniProzor;
    }
    return drugi;
}

} // namespace

// True means the form was shown, not that another firm was chosen.
bool IzmjenaFirme(QWidget *glavniProzor, bool imaPravoPostPrava, cPodaciOFirmi &podaciOFirmi,
                  const std::function<void()> &postaviNaslovIStatus)
{
    QStringList naslovi;
    if (DrugiProzori(glavniProzor, naslovi)) {
        QString tekst = QStringLiteral("Izbor/Izmjena/upis firme za koju se vodi knjigovodstvo moguća kada se zatvore sve otvorene "
                                       "forme za upis podataka. Zatvorite ih ako želite izabrati drugu firmu! \n\n"
                                       "Otvoreni prozori su: \n");
        for (const QString &naslov : std::as_const(naslovi))
            tekst += naslov + QLatin1Char('\n');
        Poruke::Prikaži(tekst, Poruke::Ikona::Informacija);
        return false;
    }
    {
        frmUpisIzmjenaFirme prozor(glavniProzor);
        prozor.Prikaži(1, imaPravoPostPrava);
    }
    // The number is copied before Učitaj, and the callback comes last so it runs after both
    // reloads.
    podaciOFirmi.BrojPoduzeća = DefVarijabli::BrojPoduzeća;
    podaciOFirmi.Učitaj();
    DefVarijabli::UčitajPodatkeOFirmi();
    if (postaviNaslovIStatus)
        postaviNaslovIStatus();
    return true;
}

} // namespace OpćeProcedure
