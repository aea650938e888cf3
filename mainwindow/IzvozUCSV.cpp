#include "IzvozUCSV.h"

#include "KljuceviPostavki.h"
#include "PostavkeKorisnika.h"

#include <QAction>

namespace IzvozUCSV {

void Poveži(QAction *stavka)
{
    stavka->setCheckable(true);
    // triggered comes from a click only, so setting the mark at start stores nothing.
    QObject::connect(stavka, &QAction::triggered, stavka, [](bool uključeno) {
        KljučeviPostavki::PrebacujUCSV().Spremi(PostavkeKorisnika::UTekst(uključeno));
    });
}

void PostaviIzPostavke(QAction *stavka)
{
    stavka->setChecked(PostavkeKorisnika::UBool(KljučeviPostavki::PrebacujUCSV().Pročitaj(), false));
}

} // namespace IzvozUCSV
