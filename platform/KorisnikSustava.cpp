#include "KorisnikSustava.h"

#include <pwd.h>
#include <unistd.h>

namespace KorisnikSustava {

namespace {
std::optional<QString> g_zaTest;
}

QString Ime()
{
    if (g_zaTest)
        return *g_zaTest;
    // The account the process runs as, not an environment variable anyone could set.
    if (const passwd *pw = getpwuid(geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return QString();
}

void PostaviZaTest(const std::optional<QString> &ime)
{
    g_zaTest = ime;
}

} // namespace KorisnikSustava
