#pragma once
// The item of a return from a customer: the returned article with its unit, quantity, retail
// price and tariff, and the line total (quantity × price), which is only shown.
#include "documents/counts/StavkaMaloprodajneCijene.h"

class PovratKupcaStavka : public StavkaMaloprodajneCijene {
public:
    PovratKupcaStavka();
};
