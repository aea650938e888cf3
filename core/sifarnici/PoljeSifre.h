#pragma once
// The check of a code field as the focus is about to leave it (and again before a save), the
// same for every editor:
//
//   Komitenti &k = m_skladište;            // context and restriction set once
//   const PoljeŠifre::Ishod i = PoljeŠifre::Provjeri(k, txtSkladište->text(), m_filter,
//                                                   [&] { return k.Prikaži(this, false, true); });
//   if (i == PoljeŠifre::Ishod::Ostaje) { /* keep the focus */ }
//   else if (i != PoljeŠifre::Ishod::KakoJeUpisano) { txtSkladište->setText(QString::number(k.Šifra()));
//                                                    lblSkladište->setText(k.Naziv()); }
//
// A code the list holds is taken. A code it doesn't hold (or an empty field) opens the picker,
// unless the editor filters, where the typed text stands as it is; a text that can't be one of
// the list's codes gets the list's message first. When the picker closes without a pick the
// focus stays in the field.
#include <functional>

class KomponentaŠifarnika;
class QString;

#ifndef Q_MOC_RUN
namespace PoljeŠifre {

enum class Ishod {
    Pronađen,      // the typed code is the list's: write the key back and show the name
    Izabran,       // the picker gave an entry: the same
    KakoJeUpisano, // filter mode: the typed text stands
    Ostaje,        // nothing valid: the focus stays in the field
};

Ishod Provjeri(KomponentaŠifarnika &lista, const QString &unos, bool filter, const std::function<bool()> &prikažiBirač);

} // namespace PoljeŠifre
#endif
