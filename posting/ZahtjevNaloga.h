#pragma once
// What the operator chose for one posting run, and how the run reports its progress.
#include <QDate>
#include <QString>

#include <array>
#include <functional>

struct ZahtjevNaloga {
    // True: post the documents into the order; false: only mark the posted ones as not posted.
    bool knjiženje = true;
    qint32 brojNaloga = 0;     // 1 … 2147483647 (posting only)
    qint16 šifraOpisa = 0;     // booking description of every line (posting only)
    qint32 skladište = 0;      // 0 = every shop
    QDate od;
    QDate doDatuma;            // also the date of a new order
    // The kinds in posting order: receipts, price changes, hand-overs, customer and supplier returns.
    std::array<bool, 5> vrste{true, true, true, true, true};
    // The input-tax line under the shop's partner code rather than the supplier's.
    bool ulazniPorezNaSkladište = false;
    QString operater;          // cut to 10 characters on the lines
};

// The run calls these as it goes (each may be empty); the window repaints its bars, nothing more.
struct NapredakNaloga {
    std::function<void(int)> vrsta;           // 1 … 5: the kind about to be looked at
    std::function<void(int, int)> dokumenti;  // maximum (documents + 1), value
    std::function<void(bool)> zauzet;         // busy pointer on or off
};
