/*
 * Reads the shared operator name afresh at each call, caching nothing.
 */
#include "core/pokretanje/modGetUserName.h"
#include "core/pokretanje/DefVarijabli.h"

namespace modGetUserName {

QString PrijavljeniOperater()
{
    return DefVarijabli::ImeOperatera;
}

} // namespace modGetUserName
