/*
 * Turns a connection string into the settings for opening a database, and those settings back into
 * a string for another database. The text is split into pairs, the pairs fill the fields, and the
 * source value then decides whether a file path or a host and port is worked out. A refused string
 * comes back with ispravni false and the reason in greška, so ispravni has to be checked before
 * the other fields are used.
 */
#include "ParametriVeze.h"
#include "Tekst.h"

#include <QDir>
#include <QList>
#include <QStandardPaths>

namespace {

// Splits "a=b;c=d" into pairs; a value may be enclosed in double or single quotes (doubled
// inside), so a password may hold a ';'.
QList<QPair<QString, QString>> Rastavi(const QString &s, QString *greška)
{
    // An empty string gives no pairs and no error here; Pročitaj then refuses it for the missing
    // server name.
    QList<QPair<QString, QString>> parovi;
    int i = 0;
    const int n = s.size();
    while (i < n) {
        while (i < n && (s[i] == ' ' || s[i] == ';'))
            ++i;
        if (i >= n)
            break;
        const int jednako = s.indexOf('=', i);
        if (jednako < 0) {
            *greška = QStringLiteral("Neispravan niz za vezu s bazom.");
            return {};
        }
        const QString ključ = Tekst::Trim(s.mid(i, jednako - i)).toCaseFolded();
        i = jednako + 1;
        while (i < n && s[i] == ' ')
            ++i;
        QString vrijednost;
        if (i < n && (s[i] == '"' || s[i] == '\'')) {
            const QChar navodnik = s[i++];
            bool zatvoren = false;
            while (i < n) {
                // A doubled quote stands for one quote, and a ';' before the closing quote is
                // plain text: "a"";b" is read as a";b.
                if (s[i] == navodnik) {
                    if (i + 1 < n && s[i + 1] == navodnik) {
                        vrijednost += navodnik;
                        i += 2;
                        continue;
                    }
                    ++i;
                    zatvoren = true;
                    break;
                }
                vrijednost += s[i++];
            }
            if (!zatvoren) {
                *greška = QStringLiteral("Neispravan niz za vezu s bazom.");
                return {};
            }
            // Text between the closing quote and the next ';' is dropped.
            while (i < n && s[i] != ';')
                ++i;
        } else {
            const int kraj = s.indexOf(';', i);
            // With no ';' left, the length -1 makes mid() take the whole rest of the string.
            vrijednost = Tekst::Trim(s.mid(i, kraj < 0 ? -1 : kraj - i));
            i = kraj < 0 ? n : kraj;
        }
        parovi.append({ključ, vrijednost});
    }
    return parovi;
}

} // namespace

QString MapaUgrađenihBaza()
{
    const QByteArray env = qgetenv("ORVEDAL_DATA_DIR");
    // A variable that is set but empty counts as unset.
    if (!env.isEmpty())
        return QFile::decodeName(env);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/orvedal");
}

bool IspravnoImeBaze(const QString &baza)
{
    // Refusing a leading dot also rules out "." and "..", which would lead out of the folder.
    // Pročitaj holds the subfolder name of "(local)\NAME" to the same rules.
    if (baza.isEmpty() || baza.startsWith('.') || baza.size() > 128)
        return false;
    for (const QChar c : baza)
        if (c == '/' || c == '\\' || c == ':' || c.unicode() < 32)
            return false;
    return true;
}

QString DatotekaUgrađeneBaze(const QString &mapa, const QString &baza)
{
    // Checks nothing itself; Pročitaj passes the name through IspravnoImeBaze first.
    return mapa + '/' + baza + QStringLiteral(".db");
}

QString ParametriVeze::NizZaBazu(const QString &drugaBaza) const
{
    // Every value quoted, so that nothing in it can start another attribute.
    const auto q = [](QString v) { return QLatin1Char('"') + v.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); };
    // One arg() call with four values fills the places in a single pass, so a password containing
    // "%1" stays as it is. Chained calls would replace inside values already put in.
    return QStringLiteral("Provider=SQLOLEDB.1;Data Source=%1;Initial Catalog=%2;User ID=%3;Password=%4")
        .arg(q(izvor), q(drugaBaza), q(korisnik), q(lozinka));
}

Pogon ParametriVeze::PogonIzvora(const QString &izvor)
{
    const QString s = izvor.toCaseFolded();
    return s == u"(local)" || s.startsWith(u"(local)\\") ? Pogon::SQLite : Pogon::PostgreSQL;
}

ParametriVeze ParametriVeze::Iz(const QString &connString)
{
    return Pročitaj(connString, true);
}

ParametriVeze ParametriVeze::ZaServer(const QString &connString)
{
    ParametriVeze p = Pročitaj(connString, false);
    p.baza.clear();
    p.datoteka.clear();
    return p;
}

ParametriVeze ParametriVeze::Pročitaj(const QString &connString, bool trebaBazu)
{
    ParametriVeze p;
    const auto parovi = Rastavi(connString, &p.greška);
    if (!p.greška.isEmpty())
        return p;
    // Keys arrive case-folded, hence the lower-case literals. Unknown keys such as Provider are
    // ignored, and a repeated key keeps its last value.
    for (const auto &[ključ, vrijednost] : parovi) {
        if (ključ == u"data source" || ključ == u"server")
            p.izvor = vrijednost;
        else if (ključ == u"initial catalog" || ključ == u"database")
            p.baza = vrijednost;
        else if (ključ == u"user id" || ključ == u"uid")
            p.korisnik = vrijednost;
        else if (ključ == u"password" || ključ == u"pwd")
            p.lozinka = vrijednost;
    }
    if (p.izvor.isEmpty()) {
        p.greška = QStringLiteral("Nije upisano ime servera.");
        return p;
    }
    if (p.baza.isEmpty() && trebaBazu) {
        p.greška = QStringLiteral("Nije upisano ime baze podataka.");
        return p;
    }
    // Reached without a name only through ZaServer; the embedded branch would refuse an empty one.
    if (p.baza.isEmpty())
        p.baza = QStringLiteral("postgres"); // stands for no database; cleared by ZaServer

    const QString izvorMalo = p.izvor.toCaseFolded();
    p.pogon = PogonIzvora(p.izvor);
    if (p.pogon == Pogon::SQLite) {
        if (!IspravnoImeBaze(p.baza)) {
            p.greška = QStringLiteral("Neispravno ime baze podataka: ") + p.baza;
            return p;
        }
        p.mapa = MapaUgrađenihBaza();
        // "(local)" has 7 characters, so a longer source carries a backslash and a folder name
        // from position 8: "(local)\URED" gives URED, in the letter case typed. "(local)\" alone
        // gives an empty name and is refused.
        if (izvorMalo.size() > 7) {
            const QString podmapa = p.izvor.mid(8);
            if (!IspravnoImeBaze(podmapa)) {
                p.greška = QStringLiteral("Neispravno ime servera: ") + p.izvor;
                return p;
            }
            p.mapa += '/' + podmapa;
        }
        p.datoteka = DatotekaUgrađeneBaze(p.mapa, p.baza);
    } else {
        QString host = p.izvor;
        QString port;
        // The port is cut off before the instance, so "srv\A,5433" gives port 5433 and host srv.
        // In "::1" the first and last colon differ, so it stays whole.
        const int zarez = host.lastIndexOf(',');
        const int dvotočka = host.lastIndexOf(':');
        // "host,port", or "host:port" (a bare IPv6 address has several colons and no port)
        if (zarez >= 0) {
            port = host.mid(zarez + 1);
            host = host.left(zarez);
        } else if (dvotočka >= 0 && host.indexOf(':') == dvotočka) {
            port = host.mid(dvotočka + 1);
            host = host.left(dvotočka);
        }
        host = Tekst::Trim(host);
        // "host\instance" names a server instance; the instance has no meaning here.
        const int kosa = host.indexOf('\\');
        if (kosa >= 0)
            host = host.left(kosa);
        if (host.isEmpty()) {
            p.greška = QStringLiteral("Nije upisano ime servera.");
            return p;
        }
        // An empty port, as in "srv,", keeps the default 5432.
        if (!port.isEmpty()) {
            bool ok = false;
            const int broj = Tekst::Trim(port).toInt(&ok);
            if (!ok || broj <= 0 || broj > 65535) {
                p.greška = QStringLiteral("Neispravan broj porta: ") + port;
                return p;
            }
            p.port = broj;
        }
        p.host = host;
    }
    p.ispravni = true;
    return p;
}
