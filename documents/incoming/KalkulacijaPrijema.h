#pragma once
// The costing of a receipt item: from the supplier's unit price through discount, two
// dependent costs, the retail margin and the tax rate to the retail price, and back from a
// typed retail price to the margin. Each step is a double-precision operation in the order
// below (the results the shops have always got depend on it); only the result is taken back
// into money, to the nearest ten-thousandth, ties to even.
#include "Novac.h"

#include <QLocale>
#include <QString>

struct UlazKalkulacije {
    Novac jedCijena; // purchase price per unit, before the discount
    Novac rabat;     // discount, percent
    Novac zavisni1;  // dependent costs 1, percent of the discounted price
    Novac zavisni2;  // dependent costs 2, percent of the price after costs 1
    Novac marža;     // retail margin, percent
    Novac stopa;     // tax rate of the tariff, percent
    Novac cijena;    // retail price including tax
};

struct IshodKalkulacije {
    enum class Vrsta {
        URedu,
        NabavnaCijenaNula, // margin from price: the purchase price is 0, the margin becomes 0
        NegativnaMarža,    // margin from price: the margin is below 0 (it stands, with a warning)
        Greška,            // division by zero or a result outside the money range: nothing changes
    };
    Vrsta vrsta = Vrsta::URedu;
    Novac vrijednost; // the retail price or the margin computed (not for Greška)
    QString poruka;   // the message to show; empty for URedu
};

namespace KalkulacijaPrijema {

// Retail price from the margin: C = (S/100+1)·(M/100+1)·(Z2/100+1)·(Z1/100+1)·(1−R/100)·P.
IshodKalkulacije CijenaIzMarže(const UlazKalkulacije &u);
// Margin from the retail price: M = (C / ((S/100+1)·(Z2/100+1)·(Z1/100+1)·(1−R/100)·P) − 1)·100.
// lokal: the number format of the negative-margin message.
IshodKalkulacije MaržaIzCijene(const UlazKalkulacije &u, const QLocale &lokal = QLocale());

} // namespace KalkulacijaPrijema
