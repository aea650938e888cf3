#pragma once
// Small text helpers shared by every subsystem.
#include <QString>

namespace Tekst {

// Removes leading and trailing blanks (spaces) only; tabs and line breaks stay.
QString Trim(const QString &s);
QString LTrim(const QString &s);
QString RTrim(const QString &s);

} // namespace Tekst
