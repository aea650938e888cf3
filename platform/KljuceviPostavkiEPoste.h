#pragma once
// The settings keys of e-mail: the compose window, its roads, the SMTP settings and the
// partner e-mail picker (application "Dorvel", section "Settings"). The SMTP password is
// no settings value: it lives in the keyring (TajneKorisnika) under LozinkaSMTP.
#include "KljuceviPostavki.h"

#ifndef Q_MOC_RUN
namespace KljučeviPostavki {

// SMTP
PostavkaKorisnika SMTPOd();            // "SMTPFrom", ""
PostavkaKorisnika SMTPPoslužitelj();   // "SMTPHostName", ""
PostavkaKorisnika SMTPKorisnik();      // "SMTPUserName", ""
PostavkaKorisnika SMTPSSL();           // "SMTPSSL", "False"
PostavkaKorisnika SMTPStartTLS();      // "SMTPStartTLS", "False"
PostavkaKorisnika SMTPPort();          // "SMTPPort", "25"
PostavkaKorisnika SMTPVrijemeČekanja(); // "SMTPTimeout", "5" (seconds)
PostavkaKorisnika SMTPTestniPrimatelj(); // "SMTPTestMail", "@gmail.com"
// Name of the SMTP password in the keyring.
QString LozinkaSMTP();                 // "SMTPPassword"

// The compose window
PostavkaKorisnika NačinSlanjaEMaila();  // "mnuEmailPrekoOutlookaThunderSMTP", "0"
PostavkaKorisnika ProgramPošteŠalje();  // "mnuEmailOutlookZatvori", "True"
PostavkaKorisnika ThunderbirdŠaljeEnterom(); // "mnuEmailThunderbirdŠaljiiEnter", "True"
PostavkaKorisnika PošiljateljEMaila();  // "mnuEmailPošiljatelj", ""
PostavkaKorisnika ZatvoriNakonSlanja(); // "chkZatvoriFrmSlEmaila", "1"
PostavkaKorisnika PotpisEMaila();       // "PotpisNaKrajuEmaila", ""
PostavkaKorisnika ProvjerenProgramPošte(); // "ProvPostOutlook", "0"
PostavkaKorisnika ProvjerenThunderbird();  // "ProvPostThunder", "0"
PostavkaKorisnika ProvjerenSMTP();         // "ProvPostSMTP", "0"
// Thunderbird's program; "" = looked for on the PATH at every send.
PostavkaKorisnika ProgramThunderbird();    // "ThunderbirdProgram", ""

// The partner e-mail picker: "1" = match from the start, "0" = anywhere.
PostavkaKorisnika EMailKomitentaOdPočetka(); // "chkPrikazKomEmailPretrPoPoč", "0"

} // namespace KljučeviPostavki
#endif
