#pragma once
// The places by postal code (up to 10 characters) → place name; the partners' addresses name
// them by their postal code.
#include "core/sifarnici/KomponentaSifarnika.h"

class Mjesta : public ŠifarnikSaŠifrom<QString> {
public:
    Mjesta();

    static const QString PorukaNeispravneŠifre;
};
