#pragma once
// The regions: a whole-number code → name.
#include "core/sifarnici/KomponentaSifarnika.h"

class Regije : public ŠifarnikSaŠifrom<qint32> {
public:
    Regije();

    static const QString PorukaNeispravneŠifre;
};
