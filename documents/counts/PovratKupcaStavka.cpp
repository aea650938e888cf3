#include "documents/counts/PovratKupcaStavka.h"
#include "documents/lists/VrsteDokumenata.h"

PovratKupcaStavka::PovratKupcaStavka()
    : StavkaMaloprodajneCijene({TipDokumenta::PovratKupca, false,
                                QStringLiteral("Broj povrata od kupca:"), QStringLiteral(" u izračunavanju ukupnog iznosa. ")})
{
}
