#pragma once
// Typing into a text field as a user does, one step at a time: a text typed as it stands, a key
// named in braces ("{Enter}", "{Shift+Tab}", "{Ctrl+V}", "{PgDown}", …, see the .cpp), or
// "{klik N}", a mouse click just before character N of the field's text (a line edit, or the one inside the field). Keys and texts go to
// the widget that has the focus (the field itself while nothing has it), a click to the field.
#include <QString>

class QLineEdit;
class QWidget;

// Clicks before character položaj of the field's text; false when no point of the field puts
// the cursor there.
bool KlikniNaZnak(QLineEdit *polje, int položaj);

// One step; false (with a failed check) for a step it does not know or a click it can't place.
bool Utipkaj(QWidget *polje, const QString &korak);
