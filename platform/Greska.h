#pragma once
// The one error type of the program: what a failed call hands back to the window that reports
// it. The rule every layer keeps:
//  - A building block (the database component, a recordset, a plain function of a subsystem that
//    reads, writes or computes) shows nothing: it returns Greška (or false and leaves its Greška
//    for the caller to read) and leaves the words to its caller. The few shared steps whose
//    message is part of their job (the tax recapitulation, the proposal of a document's number)
//    say so in their header, and their callers then show nothing more.
//  - A procedure the user starts (a menu command, a window's button or key) reports a failure
//    once, through the message service (Poruke::PrikažiGrešku or its own words), and returns an
//    outcome that says so: false, an empty result, an editor left open. Whoever calls such a
//    procedure shows nothing more.
//  - Nothing that failed answers as if it had succeeded: a refused deletion or save returns
//    false, never "done" or "close".
#include <QString>

// The kinds the program tells apart; Nema is success. Zakljucano: the data were held by another
// connection longer than the component's wait time. Struktura: a database the program must not
// use (newer than the program, or half-made), its text the whole message. ZastarjelaNaredba: a
// statement kept from before another workplace changed a table whose rows it gives back, refused
// (PostgreSQL) where it could not simply be prepared anew, inside a transaction: the transaction
// run again from its start works (TransakcijaSPonavljanjem).
enum class VrstaGreške { Nema, Duplikat, UVezi, RedPromijenjen, Veza, Zakljucano, Struktura, Ostalo, ZastarjelaNaredba };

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
