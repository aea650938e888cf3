#pragma once
// The one error type of the program: what a failed call hands back to the window that reports
// it. The logic fills it and stays silent; the window shows it (Poruke::PrikažiGrešku).
#include <QString>

// The kinds the program tells apart; Nema is success. Zakljucano: the data were held by another
// connection longer than the component's wait time. Struktura: a database the program must not
// use (newer than the program, or half-made), its text the whole message.
enum class VrstaGreške { Nema, Duplikat, UVezi, RedPromijenjen, Veza, Zakljucano, Struktura, Ostalo };

struct Greška {
    long broj = 0;
    QString tekst;
    VrstaGreške vrsta = VrstaGreške::Nema;

    // A failure the program tells apart from no other.
    static Greška Ostalo(const QString &tekst, long broj = 0)
    {
        return Greška{broj, tekst, VrstaGreške::Ostalo};
    }

    bool Postoji() const { return vrsta != VrstaGreške::Nema; }
    bool Uspjeh() const { return !Postoji(); }
};
