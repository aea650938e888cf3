#pragma once
// Qt's own texts (file dialog, standard buttons, column headers of its views) in Croatian, from
// the system's Qt translations (Debian: qt6-translations-l10n).
namespace QtPrijevodi {

// Installs the Croatian translator of Qt's base module on the application; false when the
// translations are not installed (Qt's texts then stay English).
bool Učitaj();

} // namespace QtPrijevodi
