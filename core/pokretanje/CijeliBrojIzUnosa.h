#pragma once
// A number typed into an input box, rounded to a whole number.
#include <QString>
#include <QtGlobal>
#include <optional>

class QLineEdit;

namespace DefVarijabli {

// The typed text read as a number (the system's decimal comma or a point, blanks around it
// ignored) and rounded half to even (2.5 -> 2, 3.5 -> 4); nullopt for an empty text or one that
// is no number. Values beyond ±10^15 come back as ±10^15, still out of every range the callers
// accept.
std::optional<qint64> CijeliBrojIzUnosa(const QString &tekst);
// The text as a whole number in plain digits (an optional sign, blanks around ignored);
// nullopt for anything else ("", "12a", "1,5").
std::optional<qint64> CijeliBrojUZnamenkama(const QString &tekst);
// A text box for a whole number, empty or plain digits: true; otherwise it says so (the number
// box's message), keeps the focus with its text selected and returns false.
bool ProvjeriCijeliBroj(QLineEdit *okvir);
// The whole number the text starts with (blanks before it and a sign allowed): "12ab" is 12;
// 0 when the text starts with no digit. Values beyond the 32-bit range come back as its limit.
qint32 CijeliBrojNaPočetku(const QString &tekst);

} // namespace DefVarijabli
