#pragma once
// The logged-in operator.
#include <QString>

namespace modGetUserName {

// DefVarijabli::ImeOperatera unchanged ("" before the first login).
QString PrijavljeniOperater();

} // namespace modGetUserName
