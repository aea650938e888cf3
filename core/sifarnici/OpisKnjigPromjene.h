#pragma once
// The booking descriptions the ledger lines carry: a 16-bit code → its text (Opis). Code 0
// stands for none.
#include "core/sifarnici/KomponentaSifarnika.h"

class OpisKnjigPromjene : public ŠifarnikSaŠifrom<qint16> {
public:
    OpisKnjigPromjene();
    QString Opis() const { return Naziv(); }

    static const QString PorukaNeispravneŠifre;
};
