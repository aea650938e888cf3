#pragma once
// Hands one finished message to an SMTP server (libcurl): implicit TLS ("SSL"), or STARTTLS
// that fails rather than go on unencrypted, certificates always checked; the connect time-out
// covers reaching the server and its greeting, and a stalled conversation is given up.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct PostavkeSMTP {
    QString od;
    QString poslužitelj;
    QString korisnik;
    QString lozinka;
    bool ssl = false;
    bool startTLS = false;
    int port = 25;           // 0 or less: the default port of the connection kind
    int vrijemeČekanja = 5;  // seconds
};

namespace SMTPVeza {

// True when the server took the message for every recipient. Otherwise greška gets a readable
// text: what failed in the user's words (server not found or not reachable, login, recipient or
// sender refused, no encryption offered, no answer in time), the server's refusal, libcurl's own
// text and the last lines of the conversation, the login lines hidden. The
// password is never sent unencrypted, except to a server on this machine.
bool Pošalji(const PostavkeSMTP &postavke, const QString &omotnicaOd, const QStringList &primatelji,
             const QByteArray &poruka, QString &greška);

// True for "localhost" and the loopback addresses.
bool NaOvomRačunalu(const QString &poslužitelj);

} // namespace SMTPVeza
