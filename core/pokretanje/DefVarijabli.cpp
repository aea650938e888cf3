#include "core/pokretanje/DefVarijabli.h"
#include "KrajPrograma.h"

#include <QCoreApplication>

#include <memory>

namespace DefVarijabli {

namespace {
std::unique_ptr<cRadSaBazom> g_radSaBazom;
}

cRadSaBazom &oRadSaBazom()
{
    if (!g_radSaBazom) {
        g_radSaBazom = std::make_unique<cRadSaBazom>();
        // Released while Qt's database registry still exists, whichever way the program ends;
        // registered once, though the component is made again after each release.
        static const bool prijavljeno = [] {
            qAddPostRoutine(OslobodiRadSaBazom);
            KrajPrograma::DodajČišćenje(OslobodiRadSaBazom);
            return true;
        }();
        Q_UNUSED(prijavljeno);
    }
    return *g_radSaBazom;
}

void OslobodiRadSaBazom()
{
    g_radSaBazom.reset();
}

} // namespace DefVarijabli
