/*
 * Turns a server name, a database name and the stored password into a connection string and tests
 * it, leaving the outcome in the shared ConString and the reason for a failure in g_razlog. At
 * start-up UspostaviVezuSaServerom loads the names from the settings into ImeServera and ImeBaze,
 * opens the server dialog when they are not entered or do not connect, and tests again.
 * SpojiSeNaBazu gets its string from SastaviConnString, which also refreshes SaLozinka, and hands
 * it to Provjeri, where a substituted test can answer in place of the database. UskladiSpojenuBazu
 * then works on the ConString that a successful test left.
 */
#include "core/veza/DefVarijabliVeza.h"
#include "core/pokretanje/DefVarijabli.h"
#include "ModalniPrikaz.h"
#include "core/pokretanje/OpceProcedure.h"
#include "PogonBaze.h"
#include "KljuceviPostavki.h"
#include "Poruke.h"
#include "SistemskePostavke.h"
#include "Tekst.h"
#include "core/veza/frmUnosServeraIBaze.h"
#include "core/veza/modTBRegistry.h"

namespace DefVarijabli {

namespace {

// While this is empty the shared database component makes the attempt; once set, it also silences
// g_razlog and skips the structure update.
ProvjeraVeze g_provjera;
QString g_razlog;

bool Provjeri(const QString &connString)
{
    return g_provjera ? g_provjera(connString) : oRadSaBazom().ProvjeriVezu(connString);
}

// A name that would change the meaning of the connection string: a ';' starts another
// attribute, a leading quote makes the reader take the value as quoted.
bool MijenjaZnačenje(const QString &ime)
{
    // Blanks before a quote do not hide it: the check looks at the first character after them.
    const QString s = Tekst::LTrim(ime);
    return ime.contains(QLatin1Char(';')) || s.startsWith(QLatin1Char('"')) || s.startsWith(QLatin1Char('\''));
}

// The password as the connection string's reader takes it back unchanged: quoted, with the
// quotes inside doubled, when it holds what the plain form would lose.
QString VrijednostLozinke(const QString &lozinka)
{
    // Blanks at either end count too, since the plain form would lose them. So a;b becomes "a;b",
    // and ab"c becomes "ab""c".
    const bool navodnici = lozinka.contains(QLatin1Char(';')) || lozinka.contains(QLatin1Char('"'))
                           || lozinka.startsWith(QLatin1Char('\'')) || lozinka != Tekst::Trim(lozinka);
    if (!navodnici)
        return lozinka;
    QString s = lozinka;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// A numeric address without an instance name (four or more parts split at ".", no "\").
bool NumeričkaAdresa(const QString &server)
{
    return server.split(QLatin1Char('.')).size() >= 4 && !server.contains(QLatin1Char('\\'));
}

} // namespace

QString PrepišiLokalniServer(const QString &server)
{
    // The match is case-sensitive, so callers pass lower case. The 11 characters of "(localhost)"
    // are replaced and the rest is kept: "(localhost)\x" becomes "localhost\x".
    if (server.startsWith(QLatin1String("(localhost)")))
        return QStringLiteral("localhost") + server.mid(11);
    // The 5 characters of "local" are replaced: "local\x" becomes "(local)\x". Without the second
    // test "localhost" would turn into "(local)host".
    if (server.startsWith(QLatin1String("local")) && !server.startsWith(QLatin1String("localhost")))
        return QStringLiteral("(local)") + server.mid(5);
    return server;
}

QString SastaviConnString(const QString &server, const QString &baza)
{
    // Read before the names are checked, so SaLozinka is current even when the result is empty.
    SaLozinka = modTBRegistry::PročitajSaLozinku();
    if (MijenjaZnačenje(server) || MijenjaZnačenje(baza))
        return QString();
    QString s = QStringLiteral("Provider=SQLOLEDB.1;Data Source=") + server;
    if (!baza.isEmpty())
        s += QStringLiteral(";Initial Catalog=") + baza;
    s += QStringLiteral(";User ID=sa;Password=") + VrijednostLozinke(SaLozinka);
    // DBMSSOCN selects TCP/IP as the network library.
    if (NumeričkaAdresa(server))
        s += QStringLiteral(";Network Library=DBMSSOCN");
    return s;
}

QString PorukaNedopuštenogImena()
{
    return QStringLiteral("Ime servera ili baze podataka sadrži znak koji u njemu nije dopušten (; ili navodnik na početku).");
}

bool SpojiSeNaBazu(const QString &server, const QString &baza)
{
    if (Tekst::Trim(server).isEmpty() || Tekst::Trim(baza).isEmpty())
        return false;
    cRadSaBazom &komponenta = oRadSaBazom();
    // The component is shared with the rest of the program, so its own waiting time is kept here
    // and put back right after the test.
    const int spremljeno = komponenta.VrijemeČekanjaVeze();
    const QString conn = SastaviConnString(server, baza);
    bool uspjeh = false;
    if (!conn.isEmpty()) {
        // A start is where a creation that was killed half-way is noticed.
        if (const ParametriVeze p = ParametriVeze::Iz(conn); p.ispravni)
            PogonBaze::Za(p).UkloniNapuštenoStvaranje(p);
        komponenta.PostaviVrijemeČekanjaVeze(5);
        uspjeh = Provjeri(conn);
        komponenta.PostaviVrijemeČekanjaVeze(spremljeno);
    }
    // A failed test also drops the string of an earlier successful one.
    ConString = uspjeh ? conn : QString();
    // With a substituted test the component made no attempt, so its error text would not belong to
    // this result.
    if (uspjeh || g_provjera)
        g_razlog.clear();
    else if (conn.isEmpty())
        g_razlog = PorukaNedopuštenogImena();
    else
        g_razlog = komponenta.OpisGreške();
    // An empty password is worth a hint only where a string was built and the engine's login uses
    // a password; a refused name has its own message. If the password cannot be stored here, that
    // reason replaces the advice to save it.
    if (!uspjeh && !conn.isEmpty() && SaLozinka.isEmpty() && PogonBaze::Za(conn).ImaLozinkuZaPrijavu()) {
        const QString razlog = modTBRegistry::ZaštoSeNeSprema();
        Poruke::Prikaži(QStringLiteral("Lozinka za prijavu na SQL server nije postavljena na ovom računalu.\n")
                            + (razlog.isEmpty() ? QStringLiteral("Spremite je u prozoru \"Unos imena servera i baze podataka\" "
                                                                 "naredbom \"Unos sa lozinke\".")
                                                : razlog),
                        Poruke::Ikona::Upozorenje);
    }
    return uspjeh;
}

QString RazlogNeuspjeleVeze()
{
    return g_razlog;
}

Greška UskladiSpojenuBazu()
{
    if (g_provjera)
        return {};
    qint16 način = -1;
    return OpćeProcedure::UskladiBazu(način);
}

void PostaviProvjeruVeze(ProvjeraVeze provjera)
{
    g_provjera = std::move(provjera);
}

} // namespace DefVarijabli

namespace OpćeProcedure {

namespace {

const QString NijeUpisan = QStringLiteral("Nije upisan");

QString SpremljeniServer()
{
    return KljučeviPostavki::SQLServer(OznakaPrograma()).Pročitaj();
}

QString SpremljenaBaza()
{
    return KljučeviPostavki::SQLBaza(OznakaPrograma()).Pročitaj();
}

// The server dialog; whatever way it closes (a cancel ends the program there), the stored
// settings are read again as they are.
void ServerskiDijalog()
{
    {
        frmUnosServeraIBaze dijalog;
        ModalniPrikaz::Izvrši(dijalog);
    }
    DefVarijabli::ImeServera = SpremljeniServer();
    DefVarijabli::ImeBaze = SpremljenaBaza();
}

} // namespace

QString OznakaPrograma()
{
    return QStringLiteral("MP");
}

bool UspostaviVezuSaServerom()
{
    // Trimming and lower case come first because the rewrite compares from the first character in
    // lower case: " LOCAL\X " ends as "(local)\x".
    DefVarijabli::ImeServera = DefVarijabli::PrepišiLokalniServer(Tekst::Trim(SpremljeniServer()).toLower());
    DefVarijabli::ImeBaze = Tekst::Trim(SpremljenaBaza());

    // The server was lowered above, so the marker "Nije upisan" is matched without regard to case;
    // the database name kept its case and is compared exactly.
    if (DefVarijabli::ImeServera.compare(NijeUpisan, Qt::CaseInsensitive) == 0 || DefVarijabli::ImeBaze == NijeUpisan)
        ServerskiDijalog();
    if (!DefVarijabli::SpojiSeNaBazu(DefVarijabli::ImeServera, DefVarijabli::ImeBaze))
        ServerskiDijalog();
    // Tests whatever names are in force now, whether the first attempt succeeded or the dialog
    // changed them, and this result is the one that counts. The dialog is not opened again after a
    // failure here.
    return DefVarijabli::SpojiSeNaBazu(DefVarijabli::ImeServera, DefVarijabli::ImeBaze);
}

} // namespace OpćeProcedure
