#pragma once
// The program's clock: today, the current year and second come from here, so tests can fix them.
#include <QDate>
#include <QDateTime>

namespace Sat {

QDateTime Sada();
QDate Danas();
int TekućaGodina();

// Tests: a fixed moment (invalid = the real clock again).
void Postavi(const QDateTime &trenutak);

} // namespace Sat
