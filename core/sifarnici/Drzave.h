#pragma once
// The countries: code (up to 3 characters) → name.
#include "core/sifarnici/KomponentaSifarnika.h"

class Države : public ŠifarnikSaŠifrom<QString> {
public:
    Države();

    static const QString PorukaNeispravneŠifre;
};
