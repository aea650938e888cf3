/*
 * Makes one shared cRadSaBazom on first request; releasing it invalidates references, and the next
 * request makes another.
 */
#include "DefVarijabli.h"

#include <memory>

namespace DefVarijabli {

namespace {
std::unique_ptr<cRadSaBazom> g_radSaBazom;
}

cRadSaBazom &oRadSaBazom()
{
    if (!g_radSaBazom)
        g_radSaBazom = std::make_unique<cRadSaBazom>();
    return *g_radSaBazom;
}

void OslobodiRadSaBazom()
{
    g_radSaBazom.reset();
}

} // namespace DefVarijabli
