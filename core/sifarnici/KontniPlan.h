#pragma once
// The chart of accounts of the firm and book year: account code (up to 8 characters) → name.
#include "core/sifarnici/KomponentaSifarnika.h"

class KontniPlan : public ŠifarnikSaŠifrom<QString> {
public:
    KontniPlan();
    // Kept for the callers that set them (the posting-account configuration: true, false);
    // every account of the chart is looked up and listed either way.
    bool OpcijaA = false;
    bool OpcijaB = false;

    static const QString PorukaNeispravneŠifre;
};
