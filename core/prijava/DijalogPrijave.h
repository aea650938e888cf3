#pragma once
// What the login component's dialogs (login, first operator, password change) share: their
// frame and the check of a new password typed twice.
#include <QDialog>

#include <functional>

class QFormLayout;
class QLineEdit;
class QPushButton;

namespace DijalogPrijave {

// A fixed-size dialog with a title and no close box: it is left only through its buttons.
inline constexpr Qt::WindowFlags Vrsta =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// Lays the dialog out (the instruction, when there is one, above the fields; the two buttons
// under them at the right; a fixed size), lets prekid cancel and potvrda call potvrdi, and gives
// the dialog the program's look and keys; potvrda is the default button (Enter in the last field).
void Složi(QDialog &dijalog, QFormLayout *polja, QPushButton *potvrda, QPushButton *prekid,
           const std::function<void()> &potvrdi, QWidget *uputa = nullptr);

// The new password and its repetition: an empty one is refused with porukaPrazne, a repetition
// that differs with the program's message and is cleared; either way the focus goes back to
// the new password.
bool NovaLozinkaPotvrđena(QLineEdit *lozinka, QLineEdit *ponovljena, const QString &porukaPrazne);

} // namespace DijalogPrijave
