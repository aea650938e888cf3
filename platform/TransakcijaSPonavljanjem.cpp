#include "TransakcijaSPonavljanjem.h"
#include "CuvarTransakcije.h"
#include "RadSaBazom.h"
#include "VezeBaze.h"

Greška TransakcijaSPonavljanjem(const std::function<Greška()> &tijelo)
{
    const Greška prva = tijelo();
    if (prva.vrsta != VrstaGreške::ZastarjelaNaredba)
        return prva;
    // Whatever failed it: no connection runs a statement prepared, and no write uses a table
    // described, before the change.
    VezeBaze::StrukturaPromijenjena();
    return tijelo();
}

Greška KoraciUTransakciji(const QString &connString, const std::function<bool(cRadSaBazom &)> &koraci)
{
    return TransakcijaSPonavljanjem([&] {
        cRadSaBazom baza;
        ČuvarTransakcije transakcija(baza, connString);
        if (transakcija.Započeta() && koraci(baza) && transakcija.Potvrdi())
            return Greška{};
        return transakcija.Poništi();
    });
}
