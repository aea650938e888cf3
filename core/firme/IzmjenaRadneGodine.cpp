/*
 * Changes the book year through a dialog and shows the result in the status-bar panel. The menu
 * command first checks that no other windows are open and then takes the same path as a direct
 * call, so the panel text is set in one place.
 */
#include "core/firme/IzmjenaRadneGodine.h"
#include "core/pokretanje/DefVarijabli.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "RegistarProzora.h"
#include "core/firme/frmUnosRadneGodine.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace MainMal {

QString TekstRadneGodine()
{
    return QStringLiteral("Radna godina: ") + QString::number(DefVarijabli::GodinaKnj);
}

void IzmjenaRadneGodine(QLabel *pločaRadneGodine, QWidget *vlasnik)
{
    {
        // Made anew on each call, so every opening shows the current year.
        frmUnosRadneGodine dijalog(vlasnik);
        ModalniPrikaz::Izvrši(dijalog);
    }
    // The label may be null; the year can then still be changed, only without a panel to update.
    // The text is read from GodinaKnj after the dialog is gone, so a cancelled dialog just writes
    // the current year again.
    if (pločaRadneGodine)
        pločaRadneGodine->setText(TekstRadneGodine());
}

bool NaredbaIzmjeneRadneGodine(QWidget *glavniProzor, QLabel *pločaRadneGodine)
{
    const QStringList naslovi = RegistarProzora::NasloviAkoImaDrugih(glavniProzor);
    if (!naslovi.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Izmjena radne godine moguća kada se zatvore sve otvorene forme za upis podataka. "
                                       "Zatvorite ih ako želite mijenjati radnu godinu! \n\nOtvoreni prozori su: \n")
                            + naslovi.join(QLatin1Char('\n')) + QLatin1Char('\n'),
                        Poruke::Ikona::Informacija);
        return false;
    }
    IzmjenaRadneGodine(pločaRadneGodine, glavniProzor);
    return true;
}

} // namespace MainMal
