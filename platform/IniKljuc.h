#pragma once
// Case-insensitive look-up of groups and values in a QSettings INI file, and the one rule for
// turning a stored value into text. Shared by the per-user and the machine-wide store.
#include <QSettings>
#include <QString>
#include <QVariant>

namespace IniKljuč {

struct Ključ {
    // Full key ("grupa/ime"), with the stored spelling of every level that exists.
    QString putanja;
    bool postoji = false;
};

bool JednakaImena(const QString &a, const QString &b);

// The group path with the stored spelling of each existing level ("/" and "\" separate
// levels); postoji tells whether the whole path exists.
Ključ NađiGrupu(QSettings &s, const QString &grupa);
// The value grupa/ime, found ignoring case; what is missing keeps the caller's spelling.
Ključ Nađi(QSettings &s, const QString &grupa, const QString &ime);

// A stored value as text. A hand-written value with unquoted commas comes back from QSettings
// as a list; it is joined again with ", ".
QString UTekst(const QVariant &v);

} // namespace IniKljuč
