#pragma once
// The login name of the operating-system user running the program (the system has checked it).
#include <QString>
#include <optional>

namespace KorisnikSustava {

QString Ime();
// Tests: a user name in place of the real one (nullopt = the real one again).
void PostaviZaTest(const std::optional<QString> &ime);

} // namespace KorisnikSustava
