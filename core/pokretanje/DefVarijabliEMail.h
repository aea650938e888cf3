#pragma once
// The rule an e-mail address list must follow in the program's boxes.
#include <QString>

namespace DefVarijabli {

// True for an empty text, or for addresses separated by ";" each holding exactly one "@" and
// at least one "."; a blank, a line break or another control character anywhere makes the
// list invalid, and so does an empty part (a ";" at the end).
bool IspravniEMailovi(const QString &adrese);

} // namespace DefVarijabli
