#pragma once
// Upkeep of the operators table behind the operator code list: reading the operators, adding
// one (its password typed twice, kept only as a salted hash) and changing one's full name, job
// and, when typed, password. The name is the operator's key in every rights row and in the
// login log, so it is given once and never changed here. Every call works on
// DefVarijabli::ConString and shows its own messages; false when nothing was stored.
#include <QList>
#include <QString>

// Hidden from moc, which stops at a namespace name outside ASCII.
#ifndef Q_MOC_RUN
namespace ŠifarnikOperatera {

struct PodaciOperatera {
    QString ime;
    QString imeIPrezime;
    QString funkcija;
};

// All operators in Croatian order of their names.
bool Pročitaj(QList<PodaciOperatera> &operateri);
// A new operator; refused when another operator's name agrees in the first 10 characters.
bool Dodaj(const PodaciOperatera &operater, const QString &lozinka, const QString &ponovljenaLozinka);
// The full name and job of an existing operator; the password too when one is typed.
bool Izmijeni(const PodaciOperatera &operater, const QString &lozinka, const QString &ponovljenaLozinka);

} // namespace ŠifarnikOperatera
#endif
