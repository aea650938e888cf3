/*
 * Each constructor here gives a general header or item dialog the logic object for one kind of
 * document, and the dialog takes ownership of it. Only the surplus-shortage header adds behaviour:
 * its kind and its mode may be set in either order, and captions and help number follow both.
 */
#include "documents/counts/DijaloziTrgovine.h"
#include "documents/lists/VrsteDokumenata.h"

frmMalInventurePregled::frmMalInventurePregled(QWidget *roditelj)
    : DijalogZaglavlja(std::make_unique<ZaglavljeTrgovine>(VrstaInventure()), roditelj)
{
}

frmMalOtpisPregled::frmMalOtpisPregled(QWidget *roditelj)
    : DijalogZaglavlja(std::make_unique<ZaglavljeTrgovine>(VrstaOtpisa()), roditelj)
{
}

frmMalVišakPregled::frmMalVišakPregled(QWidget *roditelj)
    : DijalogZaglavlja(std::make_unique<ViškaManjkaZaglavlje>(), roditelj)
{
}

void frmMalVišakPregled::PostaviITipDokumenta(int tip)
{
    // The kind must reach the logic before the mode is applied again below, or the captions would
    // be chosen for the old kind. Mode 0 counts as not yet set.
    DijalogZaglavlja::PostaviITipDokumenta(tip);
    Zaglavlje().iTipDokumenta = tip;
    // The mode's captions depend on the kind: a mode set before it takes the kind's words.
    if (TipRada() != 0)
        PostaviTipRada(TipRada());
}

void frmMalVišakPregled::PostaviTipRada(int tipRada)
{
    DijalogZaglavlja::PostaviTipRada(tipRada);
    // Read after the base has taken the mode. A later change of kind also passes through here, so
    // the help number is renewed with it.
    setWhatsThis(QString::number(Zaglavlje().Pomoć()));
}

frmMalInventureStPregled::frmMalInventureStPregled(QWidget *roditelj)
    : DijalogStavke(std::make_unique<StavkaMaloprodajneCijene>(
                        VrstaStavkeMaloprodajneCijene{TipDokumenta::Inventura, true}),
                    roditelj)
{
}

frmMalOtpisStPregled::frmMalOtpisStPregled(QWidget *roditelj)
    : DijalogStavke(std::make_unique<StavkaMaloprodajneCijene>(
                        VrstaStavkeMaloprodajneCijene{TipDokumenta::Otpis, false}),
                    roditelj)
{
}

frmMalVišakStPregled::frmMalVišakStPregled(QWidget *roditelj)
    : DijalogStavke(std::make_unique<ViškaManjkaStavka>(), roditelj)
{
}
