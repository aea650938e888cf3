#pragma once
// Changing the book year (DefVarijabli::GodinaKnj) and the text of the book-year panel of the
// main window's status bar (panel 6, key "RadnaGodina").
#include <QString>

class QLabel;
class QWidget;

namespace MainMal {

// "Radna godina: " followed by the book year.
QString TekstRadneGodine();

// Shows the year dialog and, when it has closed, sets the panel's text to TekstRadneGodine()
// (whatever the dialog did). The status-bar clicks call this directly.
void IzmjenaRadneGodine(QLabel *pločaRadneGodine, QWidget *vlasnik = nullptr);

// The menu command "Izmjena radne godine": while any window besides the main window is open
// (shown or hidden), a message lists the captions of all windows, the main window's included,
// and nothing else happens; otherwise IzmjenaRadneGodine. True when the dialog was shown.
bool NaredbaIzmjeneRadneGodine(QWidget *glavniProzor, QLabel *pločaRadneGodine);

} // namespace MainMal
