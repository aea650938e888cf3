/*
 * Opens one of two posting dialogs by index, provided the submenu exists and is usable.
 */
#include "MDIMalNaredbeNalozi.h"

#include "posting/frmMalGenNalogUFin.h"
#include "posting/frmMalKonfiguracijaKonta.h"

#include <QAction>

void NaredbaNaloga(int indeks, const QAction *podizbornik, QWidget *glavniProzor)
{
    if (!podizbornik || !podizbornik->isVisible() || !podizbornik->isEnabled())
        return;
    if (indeks == 0) {
        frmMalGenNalogUFin generator(glavniProzor);
        generator.Prikaži(1);
    } else {
        // Every index except 0 lands here, not just 1.
        frmMalKonfiguracijaKonta konfiguracija(glavniProzor);
        konfiguracija.Prikaži(1);
    }
}
