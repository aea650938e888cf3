/*
 * Gives the real time unless Postavi holds a valid moment; Danas and TekućaGodina derive from
 * Sada.
 */
#include "Sat.h"

namespace Sat {

namespace {
QDateTime g_trenutak;
}

QDateTime Sada()
{
    return g_trenutak.isValid() ? g_trenutak : QDateTime::currentDateTime();
}

QDate Danas() { return Sada().date(); }

int TekućaGodina() { return Danas().year(); }

void Postavi(const QDateTime &trenutak) { g_trenutak = trenutak; }

} // namespace Sat
