#pragma once
// Handing a message to the desktop's mail program through xdg-email: its compose window opens
// filled in with the addresses, subject, text and files, for the user to send there.
#include <QString>
#include <QStringList>

namespace ProgramPošte {

// True when xdg-email is found (says nothing either way).
bool Postoji();
// The arguments given to xdg-email: each ";" list split into addresses, empty copy lists and
// empty attachment paths left out.
QStringList Argumenti(const QString &predmet, const QString &primatelji, const QString &tekst, const QString &cc,
                      const QString &bcc, const QStringList &prilozi);
// Opens the compose window; true when xdg-email reported success, otherwise a message with
// its reason.
bool Otvori(const QString &predmet, const QString &primatelji, const QString &tekst, const QString &cc,
            const QString &bcc, const QStringList &prilozi);

} // namespace ProgramPošte
