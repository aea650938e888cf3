/*
 * Shows the dialog and runs PrvaAktivacija once, after or before the window appears.
 */
#include "core/pokretanje/DijalogSAktivacijom.h"

#include "ModalniPrikaz.h"

void DijalogSAktivacijom::PrikažiSAktivacijom(qint32 vrstaPrikaza, Aktivacija kada)
{
    const bool modalno = vrstaPrikaza == 1;
    if (kada == Aktivacija::NakonPrikaza) {
        if (modalno)
            setWindowModality(Qt::ApplicationModal);
        show();
        activateWindow();
    }
    // The flag is set before the call, so a showing from within PrvaAktivacija can't start it
    // again.
    if (!std::exchange(m_aktiviran, true))
        PrvaAktivacija();
    if (kada == Aktivacija::PrijePrikaza) {
        if (modalno)
            ModalniPrikaz::Izvrši(*this);
        else
            show();
    } else if (modalno && isVisible()) {
        ModalniPrikaz::Izvrši(*this);
    }
}
