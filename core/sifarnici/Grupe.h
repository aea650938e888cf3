#pragma once
// The groups: code (up to 10 characters) → name.
#include "core/sifarnici/KomponentaSifarnika.h"

class Grupe : public ŠifarnikSaŠifrom<QString> {
public:
    Grupe();

    static const QString PorukaNeispravneŠifre;
};
