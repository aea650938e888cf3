#pragma once
// Small text helpers shared by every subsystem.
#include <QString>
#include <QStringView>

namespace Tekst {

// Removes leading and trailing blanks (spaces) only; tabs and line breaks stay.
QString Trim(const QString &s);
// The same without a copy: the part of s between its leading and trailing blanks.
QStringView Trim(QStringView s);
QString LTrim(const QString &s);
QString RTrim(const QString &s);

} // namespace Tekst
