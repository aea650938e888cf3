#pragma once
// Sending a message straight to the SMTP server of the user's settings: loading and checking
// the settings, the message with up to three attached files, and the error window when the
// server or a file fails.
#include "export/PorukaEPoste.h"
#include "export/SMTPVeza.h"

#include <QString>

namespace modSMTPEMail {

// Loads the settings (and the password from the keyring) into the module's state.
void UčitajSMTPPostavke();
// The state last loaded.
const PostavkeSMTP &Postavke();
// Loads the settings and checks that sender, server, user name and password are filled;
// otherwise lists the missing ones in a message and answers false. Without a keyring the
// password is asked for once per run of the program.
bool ProvjeriSMTPPostavke();
// The same check (the compose window's first-use probe).
bool SMTPPostavljen();
// Sends; true when the server accepted the message. The address lists are separated by ";"
// (empty parts skipped). brišiPriloge deletes the attached files after a successful send.
bool PošaljiSMTP(const QString &predmet, const QString &primatelji, const QString &tekst, const QString &prilog1,
                 const QString &cc, const QString &bcc, bool brišiPriloge, const QString &prilog2,
                 const QString &prilog3);
// One message with the given settings (the settings dialog's test uses its own fields);
// false with the text for the error window.
bool Pošalji(const PostavkeSMTP &postavke, const PorukaEPoste &poruka, QString &greška);

} // namespace modSMTPEMail
