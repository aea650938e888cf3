#pragma once
// The rows of the rights table PRAVA that the program and document rights share: reading an
// operator's rows of one area, creating a missing row and saving one right. Keys are matched
// without regard to case (rows are created as "UpisNovog" and saved as "UPISNOVOG"). Every
// statement runs on DefVarijabli::ConString; failures are reported here with the program's
// messages, so the callers just go on with the next step.
#include <QList>
#include <QString>
#include <QtGlobal>

namespace RedoviPrava {

// The operator argument that stands for "the logged-in operator".
inline const QString NijeDefiniran = QStringLiteral("NijeDefiniran***");

struct RedPrava {
    QString pravo;        // PRAVO upper-cased
    quint8 dozvoljeno;    // 1 only when DOZVOLJENO holds a true value
};

// The operator a Pročitaj works for: the logged-in operator for the marker, else the argument.
QString OperaterZaČitanje(const QString &imeOperatera);

// True when DefVarijabli::ConString is set; otherwise says "Nije definiran ConnString!".
bool ImaConnString();

// All rows of the operator in the area, in no particular order. False when they could not be
// read (the warning has been shown).
bool Pročitaj(const QString &operater, const QString &program, QList<RedPrava> &redovi);

// Inserts the row (operator, area, key) with these three columns only, so DOZVOLJENO takes
// the column default, unless such a row exists. Failures are reported.
void UpišiPravoAkoNePostoji(const QString &operater, const QString &program, const QString &pravo);

// One right of a rights class: the key its row is created with and the class's flag it is
// read into. A class lists its rights once and hands the list to the two calls below.
struct Zastavica {
    QString pravo;
    quint8 *vrijednost;
};

// UpišiPravoAkoNePostoji for each right in the order listed.
void UpišiSvaPrava(const QString &operater, const QString &program, const QList<Zastavica> &zastavice);

// Sets every flag to 0, then reads the operator's rows of the area into them: a flag takes
// the value of the row with its key; when two rows name the same right, the one read later
// decides. The number of rows read; -1 when they could not be read (the warning has been
// shown, the flags stay 0).
qsizetype PročitajZastavice(const QString &operater, const QString &program, const QList<Zastavica> &zastavice);

// Sets DOZVOLJENO of the row (operator, area, key) to 0 or 1; a missing row changes nothing.
// False when the statement failed (the warning has been shown).
bool Spremi(const QString &operater, const QString &program, const QString &pravo, bool dozvoljeno);

// Deletes every row of the operator, in every area (the other programs' of the package too).
// An empty key goes as text, not as NULL: it removes the rows that name no operator. False
// when the statement failed (nothing is reported: the caller words it).
bool ObrišiSvaPravaOperatera(const QString &operater);

} // namespace RedoviPrava
