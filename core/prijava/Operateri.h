#pragma once
// The operators table OPERATERI: the program's operators with a salted hash of each password
// (never the password). An operator is known to the rights by the first 10 characters of the
// name, so two names whose first 10 characters are equal without regard to case can't both
// exist. Every call works on the connection string given and leaves a failure in the component.
#include "Greska.h"

#include <QString>

class cRadSaBazom;

namespace Operateri {

// Longest name the table holds.
constexpr int NajduljeIme = 30;

struct Zapis {
    bool postoji = false;
    QString ime;    // as stored
    QString hash;   // "" when the operator has no password yet
};

// The number of operators; false when the table can't be read.
bool Broj(cRadSaBazom &baza, const QString &connString, int &broj);
// The operator of that name, found without regard to case.
bool Pronađi(cRadSaBazom &baza, const QString &connString, const QString &ime, Zapis &zapis);
// True when the operator exists and the password matches its stored hash; takes as long for
// an unknown operator.
bool LozinkaOdgovara(const Zapis &zapis, const QString &lozinka);

// Adds an operator with the hash of the password. A Duplikat error: an operator whose first 10
// characters equal the new name's (without regard to case) exists already.
Greška Dodaj(cRadSaBazom &baza, const QString &connString, const QString &ime, const QString &imeIPrezime,
             const QString &lozinka);
// Replaces the stored hash by one of the new password; false also when no such operator exists.
bool PromijeniLozinku(cRadSaBazom &baza, const QString &connString, const QString &ime, const QString &lozinka);

} // namespace Operateri
