/*
 * Opens a prepared message in the user's mail program by running xdg-email. Otvori checks the
 * addresses and subject, looks up the program and runs it with the list from Argumenti; whatever
 * goes wrong ends as one text in opis, shown before it returns false.
 */
#include "ProgramPoste.h"

#include "export/PorukaEPoste.h"

#include "Pokretac.h"
#include "Poruke.h"
#include "Tekst.h"

#include <QStandardPaths>

namespace ProgramPošte {

namespace {

// Searched on the PATH at each call, so a program installed meanwhile is found; empty when there
// is none.
QString Program() { return QStandardPaths::findExecutable(QStringLiteral("xdg-email")); }

// What xdg-email's exit codes mean.
QString OpisIzlaza(int kôd)
{
    switch (kôd) {
    case 1: return QStringLiteral("program za e-poštu nije razumio poruku (xdg-email, izlaz 1)");
    case 2: return QStringLiteral("jedna od priloženih datoteka ne postoji (xdg-email, izlaz 2)");
    case 3: return QStringLiteral("nije pronađen program za e-poštu (xdg-email, izlaz 3)");
    case 4: return QStringLiteral("program za e-poštu nije otvorio poruku (xdg-email, izlaz 4)");
    case 5: return QStringLiteral("nema dozvole za čitanje priložene datoteke (xdg-email, izlaz 5)");
    default: return QStringLiteral("xdg-email je završio s greškom %1").arg(kôd);
    }
}

} // namespace

bool Postoji() { return !Program().isEmpty(); }

QStringList Argumenti(const QString &predmet, const QString &primatelji, const QString &tekst, const QString &cc,
                      const QString &bcc, const QStringList &prilozi)
{
    QStringList a = {QStringLiteral("--utf8"), QStringLiteral("--subject"), predmet, QStringLiteral("--body"), tekst};
    for (const QString &adresa : AdreseEPoste::Rastavi(cc))
        a << QStringLiteral("--cc") << adresa;
    for (const QString &adresa : AdreseEPoste::Rastavi(bcc))
        a << QStringLiteral("--bcc") << adresa;
    for (const QString &p : prilozi)
        if (!Tekst::Trim(p).isEmpty())
            a << QStringLiteral("--attach") << p;
    return a + AdreseEPoste::Rastavi(primatelji);
}

bool Otvori(const QString &predmet, const QString &primatelji, const QString &tekst, const QString &cc,
            const QString &bcc, const QStringList &prilozi)
{
    QString opis;
    // The body is left out of this check because it may have line breaks.
    if (AdreseEPoste::ImaKontrolnihZnakova(predmet + primatelji + cc + bcc)) {
        opis = QStringLiteral("adrese i predmet ne smiju sadržavati prijelome redova");
    } else if (const QString program = Program(); program.isEmpty()) {
        opis = QStringLiteral("nije pronađen xdg-email (paket xdg-utils)");
    } else {
        // xdg-email ends once the mail program has the message; one that waits longer has
        // taken it over all the same.
        const Pokretač::Ishod ishod
            = Pokretač::PokreniIPričekaj(program, Argumenti(predmet, primatelji, tekst, cc, bcc, prilozi), 15000);
        // The exit code counts only once the program has ended, so završio is tested before it. An
        // exit with 3 falls through to the text for a missing mail program.
        if (ishod.pokrenut && (!ishod.završio || ishod.kôd == 0))
            return true;
        opis = ishod.pokrenut ? OpisIzlaza(ishod.kôd) : QStringLiteral("xdg-email se nije mogao pokrenuti");
    }
    Poruke::PrikažiGrešku(opis, Poruke::Ikona::Upozorenje);
    return false;
}

} // namespace ProgramPošte
