#pragma once
// Small text routines every subsystem uses: fixed-width text, apostrophes for SQL literals,
// zero-padded numbers, safe file names, selecting a box's whole text, and whether the
// installation belongs to the maker's own firm.
#include <QString>
#include <QtGlobal>

class QLineEdit;
class QTextEdit;

namespace DefVarijabli {

// The text cut or padded with blanks to exactly the width (a negative width counts as 0).
QString PoravnajTekst(const QString &tekst, int širina);
// Every apostrophe doubled. Values still reach SQL as bound parameters; this serves the places
// that build a literal for another reader.
QString SQLTekst(const QString &tekst);
// The whole part of the number (rounded down, minus kept) left-padded with zeros to the length;
// a negative length becomes 0 in the caller's variable too.
QString BrojSaNulama(double broj, qint16 &duljina);
// Replaces every character not allowed in a file name by "_", in the argument and the result.
QString OčistiImeDatoteke(QString &tekst);
// Selects the whole text of the box.
void OznačiSveUTextBoxu(QLineEdit *okvir);
void OznačiSveURichTextu(QTextEdit *okvir);
// True when the name of firm 1 contains "DORVEL" (letter case significant).
bool VlasnikJeAutor();

} // namespace DefVarijabli
