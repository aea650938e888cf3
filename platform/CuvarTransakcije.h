#pragma once
// One write transaction of a long writer on its own component: begins it (opening the
// component's connection when it holds none) and, unless Potvrdi went through, rolls it back on
// every way out, closing the connection it opened. The failure that ended the work stays the
// component's current error until Poništi, which hands it back: roll back before a message, so
// that no lock is held while the user reads it.
//
//   cRadSaBazom baza;
//   ČuvarTransakcije t(baza, DefVarijabli::ConString);
//   if (!t.Započeta() || !baza.IzvršiSQL(QString(), sql) || !t.Potvrdi())
//       return PrikažiGrešku(t.Poništi());
#include "Greska.h"

#include <QString>

class cRadSaBazom;

class ČuvarTransakcije {
public:
    ČuvarTransakcije(cRadSaBazom &baza, const QString &connString);
    ~ČuvarTransakcije();
    ČuvarTransakcije(const ČuvarTransakcije &) = delete;
    ČuvarTransakcije &operator=(const ČuvarTransakcije &) = delete;

    // False when the connection or the transaction could not be opened (the component's error).
    bool Započeta() const { return m_započeta; }
    // Commits, then closes the connection it opened; a refused commit has left nothing behind
    // and keeps its error for Poništi.
    bool Potvrdi();
    // Rolls back what is still open and closes the connection it opened; returns the error that
    // was current before (a step that failed without one gives an Ostalo error without text;
    // after the commit, none).
    Greška Poništi();

private:
    cRadSaBazom &m_baza;
    bool m_otvorioVezu = false;
    bool m_započeta = false;
    bool m_gotovo = false;
    bool m_potvrđena = false;
    Greška m_greška;
};
