/*
 * Gives callers the logged-in operator's name from the shared state.
 */
#include "modGetUserName.h"
#include "DefVarijabli.h"

namespace modGetUserName {

QString PrijavljeniOperater()
{
    return DefVarijabli::ImeOperatera;
}

} // namespace modGetUserName
