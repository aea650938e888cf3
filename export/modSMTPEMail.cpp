/*
 * Loads the SMTP settings into one state shared by the module, checks them and sends messages with
 * them. PošaljiSMTP runs the check first, builds the message from its texts and lists, and leaves
 * composing and delivery to Pošalji. Pošalji works only with the settings it is given and shows
 * nothing, while PošaljiSMTP shows the error itself. Postavke() hands out a reference to the
 * shared state, so its content changes with the next load.
 */
#include "modSMTPEMail.h"

#include "export/PrikazGreskeSlanja.h"

#include "KljuceviPostavkiEPoste.h"
#include "Poruke.h"
#include "PostavkeKorisnika.h"
#include "Sat.h"
#include "TajneKorisnika.h"

#include <QFile>

namespace modSMTPEMail {

namespace {

PostavkeSMTP g_stanje;

// Text that isn't a whole number, an empty one included, gives the setting's default: " 465 "
// gives 465, while "abc" falls back.
int Broj(const PostavkaKorisnika &p)
{
    bool ok = false;
    const int n = p.Pročitaj().trimmed().toInt(&ok);
    return ok ? n : p.zadano.toInt();
}

} // namespace

void UčitajSMTPPostavke()
{
    using namespace KljučeviPostavki;
    g_stanje.od = SMTPOd().Pročitaj();
    g_stanje.poslužitelj = SMTPPoslužitelj().Pročitaj();
    g_stanje.korisnik = SMTPKorisnik().Pročitaj();
    g_stanje.lozinka = TajneKorisnika::Pročitaj(LozinkaSMTP());
    g_stanje.ssl = PostavkeKorisnika::UBool(SMTPSSL().Pročitaj(), false);
    g_stanje.startTLS = PostavkeKorisnika::UBool(SMTPStartTLS().Pročitaj(), false);
    g_stanje.port = Broj(SMTPPort());
    g_stanje.vrijemeČekanja = Broj(SMTPVrijemeČekanja());
}

const PostavkeSMTP &Postavke() { return g_stanje; }

bool ProvjeriSMTPPostavke()
{
    // Reloading on each check makes changed settings count from the next send, without a restart.
    UčitajSMTPPostavke();
    // A server without a login (no user name) needs no password.
    const bool sPrijavom = !g_stanje.korisnik.isEmpty();
    // The prompt is skipped when no server is set, since the check below fails then anyway.
    // Cancelling it leaves the password empty, and it is listed as missing.
    if (sPrijavom && g_stanje.lozinka.isEmpty() && !TajneKorisnika::KeyringDostupan() && !g_stanje.poslužitelj.isEmpty()) {
        // No keyring: the password lasts only for this run, so it is asked for once in each.
        const QString lozinka = Poruke::UnosLozinke(
            QStringLiteral("SMTP Password (lozinka) za %1:\n(bez keyringa radne površine pamti se samo do izlaska iz programa)")
                .arg(g_stanje.korisnik),
            QStringLiteral("SMTP postavke"));
        if (!lozinka.isEmpty()) {
            TajneKorisnika::Spremi(KljučeviPostavki::LozinkaSMTP(), lozinka);
            // The state was loaded before the prompt, so saving alone wouldn't bring the password
            // into this send.
            g_stanje.lozinka = lozinka;
        }
    }
    QString nedostaje;
    const auto dodaj = [&](const QString &vrijednost, const char *stavka) {
        if (vrijednost.isEmpty())
            nedostaje += QString::fromUtf8(stavka) + QLatin1Char('\n');
    };
    dodaj(g_stanje.od, "SMTP From!");
    dodaj(g_stanje.poslužitelj, "SMTP Host Name!");
    if (sPrijavom)
        dodaj(g_stanje.lozinka, "SMTP Password (lozinka)!");
    if (nedostaje.isEmpty())
        return true;
    Poruke::Prikaži(QStringLiteral("Nisu uneseni podaci o konfiguraciji za slanje putem SMTP-a:\n\n") + nedostaje
                        + QStringLiteral("\n\nUnesite podatke u konfiguraciji"),
                    Poruke::Ikona::Upozorenje, Poruke::Gumbi::URedu, QStringLiteral("Postavite konfiguraciju SMTP-a"));
    return false;
}

bool SMTPPostavljen() { return ProvjeriSMTPPostavke(); }

bool Pošalji(const PostavkeSMTP &postavke, const PorukaEPoste &poruka, QString &greška)
{
    QByteArray tijelo;
    // A message that can't be composed ends here, before any contact with the server; greška
    // carries the reason.
    if (!MIMEPoruka::Složi(poruka, Sat::Sada(), tijelo, greška))
        return false;
    // An SMTP server delivers to the recipients named in the envelope, not to those in the message
    // headers, so all three lists must be joined here or copies would not arrive.
    const QStringList primatelji = poruka.za + poruka.cc + poruka.bcc;
    return SMTPVeza::Pošalji(postavke, AdreseEPoste::SamoAdresa(poruka.od), primatelji, tijelo, greška);
}

bool PošaljiSMTP(const QString &predmet, const QString &primatelji, const QString &tekst, const QString &prilog1,
                 const QString &cc, const QString &bcc, bool brišiPriloge, const QString &prilog2,
                 const QString &prilog3)
{
    if (!ProvjeriSMTPPostavke())
        return false;
    PorukaEPoste poruka;
    poruka.od = g_stanje.od;
    poruka.za = AdreseEPoste::Rastavi(primatelji);
    poruka.cc = AdreseEPoste::Rastavi(cc);
    poruka.bcc = AdreseEPoste::Rastavi(bcc);
    poruka.predmet = predmet;
    poruka.tekst = tekst;
    const QStringList prilozi = {prilog1, prilog2, prilog3};
    for (const QString &p : prilozi)
        if (!p.trimmed().isEmpty())
            poruka.prilozi << p;

    QString greška;
    if (!Pošalji(g_stanje, poruka, greška)) {
        PrikazGreškeSlanja::Prikaži(greška);
        return false;
    }
    // Deletion waits for a successful send, so after a failure the files are still there for
    // another try. A file that can't be deleted doesn't change the result: the message has already
    // gone.
    if (brišiPriloge)
        for (const QString &p : std::as_const(poruka.prilozi))
            QFile::remove(p.trimmed());
    return true;
}

} // namespace modSMTPEMail
