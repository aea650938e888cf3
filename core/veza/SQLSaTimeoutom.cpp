/*
 * Runs one statement on a private connection, shows the error if it fails, and closes the
 * connection either way.
 */
#include "core/veza/SQLSaTimeoutom.h"
#include "PogonBaze.h"
#include "Poruke.h"
#include "RadSaBazom.h"

namespace OpćeProcedure {

namespace {

bool Izvrši(cRadSaBazom &veza, const QString &connString, const QString &naredba, qint16 sekundi)
{
    if (!veza.OtvoriVezu(connString))
        return false;
    // Zero or a negative number runs the statement without a deadline; otherwise the engine behind
    // the open connection applies it.
    if (sekundi <= 0)
        return veza.IzvršiSQL(QString(), naredba);
    return veza.PogonZa(QString()).IzvršiSRokom(veza, naredba, sekundi);
}

} // namespace

bool IzvršiSQLSaTimeoutom(const QString &connString, const QString &naredba, qint16 sekundi)
{
    cRadSaBazom veza;
    const bool uspjeh = Izvrši(veza, connString, naredba, sekundi);
    // The error is read from the component before its connection is closed.
    if (!uspjeh)
        Poruke::PrikažiGrešku(veza.TrenutnaGreška());
    veza.ZatvoriVezu();
    return uspjeh;
}

} // namespace OpćeProcedure
