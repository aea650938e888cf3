/*
 * Changes the login password on the server, then stores it on this machine, and uses the same open
 * connection to restore the old one when storing fails.
 */
#include "core/veza/PromjenaSaLozinke.h"
#include "core/veza/DefVarijabliVeza.h"
#include "core/veza/LozinkaUlogeBaze.h"
#include "core/veza/modTBRegistry.h"
#include "RadSaBazom.h"

namespace PromjenaSaLozinke {

Ishod Promijeni(const QString &server, const QString &baza, const QString &nova, const QString &zaSpremiti, QString &greška)
{
    // Read before SpremiSaLozinku can overwrite it, as the way back needs it.
    const QString stara = modTBRegistry::PročitajSaLozinku();
    cRadSaBazom veza;
    const QString conn = DefVarijabli::SastaviConnString(server, baza);
    // The connection is opened with the old password; the empty string then makes Postavi use that
    // open connection.
    if (conn.isEmpty() || !veza.OtvoriVezu(conn) || !LozinkaUlogeBaze::Postavi(veza, QString(), nova)) {
        greška = veza.OpisGreške();
        return Ishod::NeuspjehNaServeru;
    }
    const bool zadana = zaSpremiti.isEmpty();
    bool spremljena = modTBRegistry::SpremiSaLozinku(zaSpremiti);
    if (zadana && !spremljena)
        spremljena = modTBRegistry::PročitajSaLozinku() == nova; // nothing was stored: the default is in force already
    if (!spremljena) {
        LozinkaUlogeBaze::Postavi(veza, QString(), stara);
        return Ishod::NijeSpremljena;
    }
    return Ishod::Promijenjena;
}

} // namespace PromjenaSaLozinke
