#include "TransakcijaSPonavljanjem.h"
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
