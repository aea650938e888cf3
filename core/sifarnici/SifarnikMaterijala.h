#pragma once
// The wholesale articles of the firm: article code (up to 20 characters) → name and unit.
#include "core/sifarnici/KomponentaSifarnika.h"

class ŠifarnikMaterijala : public ŠifarnikSaŠifrom<QString> {
public:
    ŠifarnikMaterijala();
    QString JedMjere() const;

    static const QString PorukaNeispravneŠifre;
};
