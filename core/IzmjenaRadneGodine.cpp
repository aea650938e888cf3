/*
 * Changes the working year in a modal dialog and then rewrites the year label from
 * DefVarijabli::GodinaKnj. The menu command first looks for registered windows other than the main
 * one; if it finds one, it lists the captions and returns false. IzmjenaRadneGodine makes no such
 * check, so a direct caller must do it.
 */
#include "IzmjenaRadneGodine.h"
#include "DefVarijabli.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "RegistarProzora.h"
#include "frmUnosRadneGodine.h"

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
    // Runs however the dialog was closed; with an unchanged year the same text is set again. A
    // null label is skipped.
    if (pločaRadneGodine)
        pločaRadneGodine->setText(TekstRadneGodine());
}

bool NaredbaIzmjeneRadneGodine(QWidget *glavniProzor, QLabel *pločaRadneGodine)
{
    const QList<QWidget *> prozori = RegistarProzora::Prozori();
    const bool imaDrugih = std::any_of(prozori.begin(), prozori.end(), [glavniProzor](QWidget *w) { return w != glavniProzor; });
    if (imaDrugih) {
        QString tekst = QStringLiteral("Izmjena radne godine moguća kada se zatvore sve otvorene forme za upis podataka. "
                                       "Zatvorite ih ako želite mijenjati radnu godinu! \n\nOtvoreni prozori su: \n");
        for (QWidget *w : prozori)
            tekst += w->windowTitle() + u'\n';
        Poruke::Prikaži(tekst, Poruke::Ikona::Informacija);
        return false;
    }
    IzmjenaRadneGodine(pločaRadneGodine, glavniProzor);
    return true;
}

} // namespace MainMal
