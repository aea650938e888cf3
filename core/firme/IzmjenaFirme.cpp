/*
 * Lets the user change the current firm and then brings the data kept in memory into line with the
 * choice. It refuses while other windows are open, otherwise runs the firm window and refreshes
 * the firm data and the caption.
 */
#include "core/firme/IzmjenaFirme.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/firme/PodaciOFirmi.h"
#include "Poruke.h"
#include "RegistarProzora.h"
#include "core/firme/cPodaciOFirmi.h"
#include "core/firme/frmUpisIzmjenaFirme.h"

#include <QWidget>

namespace OpćeProcedure {

bool IzmjenaFirme(QWidget *glavniProzor, bool imaPravoPostPrava, cPodaciOFirmi &podaciOFirmi,
                  const std::function<void()> &postaviNaslovIStatus)
{
    const QStringList naslovi = RegistarProzora::NasloviAkoImaDrugih(glavniProzor);
    if (!naslovi.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Izbor/Izmjena/upis firme za koju se vodi knjigovodstvo moguća kada se zatvore sve otvorene "
                                       "forme za upis podataka. Zatvorite ih ako želite izabrati drugu firmu! \n\n"
                                       "Otvoreni prozori su: \n")
                            + naslovi.join(QLatin1Char('\n')) + QLatin1Char('\n'),
                        Poruke::Ikona::Informacija);
        return false;
    }
    {
        // The inner block destroys the window before the refresh below begins.
        frmUpisIzmjenaFirme prozor(glavniProzor);
        prozor.Prikaži(1, imaPravoPostPrava);
    }
    // The number must be set before Učitaj, which selects the row by it; the caption callback
    // comes last so that it sees the new data.
    podaciOFirmi.BrojPoduzeća = DefVarijabli::BrojPoduzeća;
    podaciOFirmi.Učitaj();
    DefVarijabli::UčitajPodatkeOFirmi();
    if (postaviNaslovIStatus)
        postaviNaslovIStatus();
    return true;
}

} // namespace OpćeProcedure
