/*
 * Locates Thunderbird, builds the text for its -compose argument and starts it. TB_SendEmail looks
 * the program up, checks the short fields, has TekstPoruke join them and then launches; each of
 * its failures is shown to the user here, so a caller needs only the bool. True means that the
 * program started, not that a message was sent.
 */
#include "modThunderBirdEMail.h"

#include "export/PorukaEPoste.h"

#include "KljuceviPostavkiEPoste.h"
#include "Pokretac.h"
#include "Poruke.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace modThunderBirdEMail {

namespace {

void NijePronađen()
{
    Poruke::Prikaži(QStringLiteral("Nije moguće odrediti Thunderbird.exe lokaciju.\n\n"
                                   "Provjerite da li je Thunderbird instaliran i pokušajte ponovno.\n"
                                   "Inače, kontaktirajte dorvel za daljnju pomoć."),
                    Poruke::Ikona::Greška, Poruke::Gumbi::URedu, QStringLiteral("Operacija prekinuta!"));
}

void Greška(int broj, const QString &opis)
{
    Poruke::Prikaži(QStringLiteral("Nastala je slijedeća greška:\n\nError Number: %1\nError Source: TB_SendEmail\n"
                                   "Error Description: %2")
                        .arg(broj)
                        .arg(opis),
                    Poruke::Ikona::Greška, Poruke::Gumbi::URedu, QStringLiteral("Nastala je greška!"));
}

} // namespace

QString ProgramThunderbird()
{
    const QString zadan = KljučeviPostavki::ProgramThunderbird().Pročitaj().trimmed();
    if (!zadan.isEmpty()) {
        const QFileInfo f(zadan);
        // A stored path that is no executable file gives "" and not the one from the PATH, so a
        // wrong setting shows up as Thunderbird not found.
        return f.isFile() && f.isExecutable() ? f.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(QStringLiteral("thunderbird"));
}

bool ThunderbirdInstaliran()
{
    if (!ProgramThunderbird().isEmpty())
        return true;
    NijePronađen();
    return false;
}

QString TekstPoruke(const QString &primatelji, const QString &predmet, const QString &tekst, const QString &cc,
                    const QString &bcc, const QStringList &prilozi, const QString &pošiljatelj)
{
    // Gives one pair such as subject='Ponuda', with its closing comma. Nothing is escaped, so an
    // apostrophe in a value would end it early; TB_SendEmail therefore checks the addresses,
    // subject and sender first.
    const auto par = [](const char *ključ, const QString &vrijednost) {
        return QString::fromLatin1(ključ) + QStringLiteral("='") + vrijednost + QStringLiteral("',");
    };
    QString t = par("to", primatelji) + par("subject", predmet) + par("body", tekst) + par("cc", cc) + par("bcc", bcc);
    // File URLs: a comma or an apostrophe in a path is percent-encoded and can't split the list.
    QStringList adrese;
    for (const QString &p : prilozi)
        if (!p.isEmpty())
            adrese << QStringLiteral("file://")
                          + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(p).absoluteFilePath(), "/"));
    if (!adrese.isEmpty())
        t += par("attachment", adrese.join(QLatin1Char(',')));
    return t + par("from", pošiljatelj) + QStringLiteral("format=1,");
}

bool TB_SendEmail(const QString &primatelji, const QString &predmet, const QString &tekst, const QString &cc,
                  const QString &bcc, const QStringList &prilozi, const QString &pošiljatelj, bool automatskoSlanje)
{
    Q_UNUSED(automatskoSlanje);
    // The program is looked up for each message, so a changed setting or a removed installation is
    // noticed at once.
    const QString program = ProgramThunderbird();
    if (program.isEmpty()) {
        NijePronađen();
        return false;
    }
    // One bad field refuses the whole message before anything is started.
    for (const QString &v : {primatelji, predmet, cc, bcc, pošiljatelj})
        if (v.contains(QLatin1Char('\'')) || AdreseEPoste::ImaKontrolnihZnakova(v)) {
            Poruke::Prikaži(QStringLiteral("Adrese, predmet i pošiljatelj poruke za Thunderbird ne smiju sadržavati "
                                           "apostrof (') ni prijelom reda."),
                            Poruke::Ikona::Upozorenje);
            return false;
        }
    if (!Pokretač::Pokreni(program, {QStringLiteral("-compose"),
                                     TekstPoruke(primatelji, predmet, tekst, cc, bcc, prilozi, pošiljatelj)})) {
        Greška(1, QStringLiteral("Thunderbird (%1) se nije mogao pokrenuti.").arg(program));
        return false;
    }
    return true;
}

} // namespace modThunderBirdEMail
