/*
 * Builds the descriptors of the e-mail settings by value: the setting functions go through one
 * helper, which fixes the application and section and takes the key and the default text. Nothing
 * is read or stored here, so a changed key or default takes effect only where a caller uses the
 * returned descriptor. The password function stands apart and hands out a bare name.
 */
#include "KljuceviPostavkiEPoste.h"

namespace KljučeviPostavki {

namespace {
PostavkaKorisnika Pošta(const QString &ime, const QString &zadano = QString())
{
    // The values are matched by position, so their order must follow PostavkaKorisnika; two
    // swapped strings would still compile.
    return {QStringLiteral("Dorvel"), QStringLiteral("Settings"), ime, zadano};
}
} // namespace

PostavkaKorisnika SMTPOd() { return Pošta(QStringLiteral("SMTPFrom")); }
PostavkaKorisnika SMTPPoslužitelj() { return Pošta(QStringLiteral("SMTPHostName")); }
PostavkaKorisnika SMTPKorisnik() { return Pošta(QStringLiteral("SMTPUserName")); }
// Defaults are text, and flags come in two spellings: "False"/"True" here, "0"/"1" for some keys
// below. As strings they are not interchangeable.
PostavkaKorisnika SMTPSSL() { return Pošta(QStringLiteral("SMTPSSL"), QStringLiteral("False")); }
PostavkaKorisnika SMTPStartTLS() { return Pošta(QStringLiteral("SMTPStartTLS"), QStringLiteral("False")); }
PostavkaKorisnika SMTPPort() { return Pošta(QStringLiteral("SMTPPort"), QStringLiteral("25")); }
PostavkaKorisnika SMTPVrijemeČekanja() { return Pošta(QStringLiteral("SMTPTimeout"), QStringLiteral("5")); }
PostavkaKorisnika SMTPTestniPrimatelj() { return Pošta(QStringLiteral("SMTPTestMail"), QStringLiteral("@gmail.com")); }
// A plain QString, so it cannot be passed by mistake where a PostavkaKorisnika is expected.
QString LozinkaSMTP() { return QStringLiteral("SMTPPassword"); }

PostavkaKorisnika NačinSlanjaEMaila() { return Pošta(QStringLiteral("mnuEmailPrekoOutlookaThunderSMTP"), QStringLiteral("0")); }
PostavkaKorisnika ProgramPošteŠalje() { return Pošta(QStringLiteral("mnuEmailOutlookZatvori"), QStringLiteral("True")); }
PostavkaKorisnika ThunderbirdŠaljeEnterom() { return Pošta(QStringLiteral("mnuEmailThunderbirdŠaljiiEnter"), QStringLiteral("True")); }
PostavkaKorisnika PošiljateljEMaila() { return Pošta(QStringLiteral("mnuEmailPošiljatelj")); }
PostavkaKorisnika ZatvoriNakonSlanja() { return Pošta(QStringLiteral("chkZatvoriFrmSlEmaila"), QStringLiteral("1")); }
PostavkaKorisnika PotpisEMaila() { return Pošta(QStringLiteral("PotpisNaKrajuEmaila")); }
PostavkaKorisnika ProvjerenProgramPošte() { return Pošta(QStringLiteral("ProvPostOutlook"), QStringLiteral("0")); }
PostavkaKorisnika ProvjerenThunderbird() { return Pošta(QStringLiteral("ProvPostThunder"), QStringLiteral("0")); }
PostavkaKorisnika ProvjerenSMTP() { return Pošta(QStringLiteral("ProvPostSMTP"), QStringLiteral("0")); }
PostavkaKorisnika ProgramThunderbird() { return Pošta(QStringLiteral("ThunderbirdProgram")); }

PostavkaKorisnika EMailKomitentaOdPočetka() { return Pošta(QStringLiteral("chkPrikazKomEmailPretrPoPoč"), QStringLiteral("0")); }

} // namespace KljučeviPostavki
