#pragma once
// Start-up logged in from a command line made by another program of the package: server,
// database, operator name, password and two three-digit check values. The check values show
// that the line was made by a program that knows the installation's two divisors (settings of
// the installation: group "KomandnaLinija", values "DjeliteljLozinke" and
// "DjeliteljOperatera"); they prove nothing by themselves, the password is always checked.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace DefVarijabli {

// The command-line text split into at most n parts: blanks and tabs outside double quotes
// separate; a double quote switches quoting and stays in the part.
QStringList RastaviKomandnuLiniju(const QString &tekst, int n = 10);
// The program's arguments as parts, at most n (the system hands them over already split).
QStringList RastaviKomandnuLiniju(int n = 10);

// The check value of the text: the sum of its Windows-1250 codes (blanks around it removed)
// modulo the divisor, as exactly `znamenki` digits. A divisor of 0 is told and gives "".
QString IzračunajChk(const QString &tekst, qint16 djelitelj, qint16 znamenki);
// The check values of a password and of an operator name with the installation's divisors;
// "" when the divisor is not configured.
QString KontrolniBrojLozinke(const QString &lozinka);
QString KontrolniBrojOperatera(const QString &ime);
// The installation's two divisors (1..32767); 0 when not configured.
qint16 DjeliteljLozinke();
qint16 DjeliteljOperatera();

// True when the program is connected and logged in from its command line. A password given
// as "-" is read as one line from standard input, so it need not stand on the command line.
bool PrijavaIzKomandneLinije();
bool PrijavaIzKomandneLinije(const QStringList &dijelovi);

} // namespace DefVarijabli
