#pragma once
// Handing a message to Thunderbird: its compose window opens filled in, for the user to send.
#include <QString>
#include <QStringList>

namespace modThunderBirdEMail {

// Thunderbird's program: the stored path, else the one found on the PATH; "" when none.
QString ProgramThunderbird();
// True when Thunderbird is found; otherwise says so in a message.
bool ThunderbirdInstaliran();
// The compose text: to, subject, body, cc, bcc, the attachments (file URLs, empty paths
// skipped; the pair left out without any), from, and format=1.
QString TekstPoruke(const QString &primatelji, const QString &predmet, const QString &tekst, const QString &cc,
                    const QString &bcc, const QStringList &prilozi, const QString &pošiljatelj);
// Starts Thunderbird with -compose and the compose text as one argument (no shell); true
// when it started. Addresses, subject or sender holding an apostrophe or a control character
// are refused with a message, since they could add or change compose fields. automatskoSlanje
// is kept for callers: no keys are ever pressed for the user.
bool TB_SendEmail(const QString &primatelji, const QString &predmet, const QString &tekst, const QString &cc,
                  const QString &bcc, const QStringList &prilozi, const QString &pošiljatelj, bool automatskoSlanje);

} // namespace modThunderBirdEMail
