#pragma once
// The per-user settings store: text values by application key, section and value name,
// compared without regard to case. One INI file per application key under the user's
// configuration folder (ORVEDAL_CONFIG_DIR overrides it, for tests).
#include <QString>
#include <QStringList>

namespace PostavkeKorisnika {

// The stored text; "" when it exists empty; zadano only when the value is missing.
QString Pročitaj(const QString &aplikacija, const QString &sekcija, const QString &ime,
                 const QString &zadano = QString());
bool Postoji(const QString &aplikacija, const QString &sekcija, const QString &ime);
// Writes with an existing spelling of the names where there is one. False when it can't be written.
bool Spremi(const QString &aplikacija, const QString &sekcija, const QString &ime, const QString &vrijednost);
// Removes one value; false when it did not exist.
bool Obriši(const QString &aplikacija, const QString &sekcija, const QString &ime);
// Value names of a section (as stored).
QStringList Imena(const QString &aplikacija, const QString &sekcija);

// "True"/"False" as the store keeps Booleans; reading ignores case, anything else gives zadano.
QString UTekst(bool vrijednost);
bool UBool(const QString &tekst, bool zadano);

// Folder of the INI files.
QString Mapa();
// Writes pending changes to disk (also done at program end).
void Spremi();

} // namespace PostavkeKorisnika
