/*
 * Brings a database's tables up to the migrations registered in the program, or creates a new
 * database and builds it by the same path. Registrations collect in one process-wide list; Uskladi
 * compares it with the rows of DBVERZIJA, refuses a newer or half-made database, and runs what is
 * missing. KreirajBazu hands Uskladi to the engine as the build step of a new database. Owners
 * must be registered before Uskladi runs: one that is not counts as version 0 in the program, so
 * its rows make the database look newer.
 */
#include "StrukturaBaze.h"
#include "PogonBaze.h"
#include "RadSaBazom.h"
#include "Sat.h"
#include "VezeBaze.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>

namespace {

QList<Migracija> &Registar()
{
    // Built on first use, so a migration can be registered even while other files' statics are
    // still being initialised.
    static QList<Migracija> registar;
    return registar;
}

const QString NovijaBaza = QStringLiteral(
    "Struktura baze podataka novija je od ovog programa. Za rad s ovom bazom potrebna je novija verzija programa.");
const QString NedovršenaBaza = QStringLiteral(
    "Stvaranje baze podataka \"%1\" nije dovršeno: baza nije potpuna i program je ne koristi. "
    "Obrišite je i stvorite ponovno.");

// The row of DBVERZIJA written by the last step of a creation; no subsystem has this name.
const QString OznakaDovršetka = QStringLiteral("*Stvorena*");

} // namespace

namespace StrukturaBaze {

void Registriraj(const Migracija &m)
{
    // The first registration wins: a later one with the same owner and version is dropped even if
    // its statements differ.
    for (const Migracija &postojeća : Registar())
        if (postojeća.podsustav == m.podsustav && postojeća.verzija == m.verzija)
            return;
    Registar().append(m);
}

QList<Migracija> Sve()
{
    return Registar();
}

void Ukloni(const QString &podsustav)
{
    Registar().removeIf([&](const Migracija &m) { return m.podsustav == podsustav; });
}

std::function<QStringList(const Dijalekt &)> Skripta(const QString &tekst)
{
    return [tekst](const Dijalekt &d) {
        QString s = tekst;
        s.replace(QLatin1String("{IDENTITET}"), d.IdentitetKolona());
        s.replace(QLatin1String("{BAJTOVI}"), d.Bajtovi());
        s.replace(QLatin1String("{NOCASE}"), d.KljučBezVelikihSlova());
        // A ';' inside a line does not split: "a; b" on one line stays a single statement.
        static const QRegularExpression kraj(QStringLiteral(";[ \\t]*(\\n|$)"));
        static const QRegularExpression komentar(QStringLiteral("--[^\\n]*"));
        // Comments go before the split, so "a; -- note" still ends its statement and a ';' closing
        // a comment line starts none. The pattern knows nothing of quotes, so a script must keep
        // "--" out of its string literals.
        s.remove(komentar);
        QStringList naredbe;
        for (QString n : s.split(kraj, Qt::SkipEmptyParts)) {
            n = n.trimmed();
            if (n.isEmpty())
                continue;
            // "@engine statement": only for the engine of that mark.
            if (n.startsWith(QLatin1Char('@'))) {
                // The mark is everything up to the first whitespace, '@' included, and must equal
                // the engine's own mark exactly.
                const QString oznaka = n.section(QRegularExpression(QStringLiteral("\\s")), 0, 0);
                if (oznaka != d.OznakaUSkripti())
                    continue;
                n = n.mid(oznaka.size()).trimmed();
            }
            naredbe.append(n);
        }
        return naredbe;
    };
}

Greška Uskladi(cRadSaBazom &baza, const QString &connString, int *primijenjeno)
{
    int brojPrimijenjenih = 0;
    if (!primijenjeno)
        primijenjeno = &brojPrimijenjenih;
    *primijenjeno = 0;
    // Takes the number and text from baza at the moment of the call, so it has to run before
    // another call on baza can replace them.
    auto greška = [&](const QString &što) {
        return Greška::Ostalo(što + QStringLiteral("\n") + QString::number(baza.BrojGreške()) + QLatin1Char(' ') + baza.OpisGreške(),
                              baza.BrojGreške());
    };
    if (!baza.OtvoriVezu(connString))
        return greška(QStringLiteral("Nije moguće otvoriti bazu podataka."));
    // Closes the connection on every return below. It is declared after the successful open, so a
    // failed open closes nothing, and before rs, so the recordset is destroyed while the
    // connection is still open.
    struct Zatvori {
        cRadSaBazom &b;
        ~Zatvori() { b.ZatvoriVezu(); }
    } zatvori{baza};

    const Dijalekt &d = baza.DijalektZa(QString());
    if (!baza.IzvršiSQL(QString(), QStringLiteral("CREATE TABLE IF NOT EXISTS DBVERZIJA (Podsustav VARCHAR(30) NOT NULL, "
                                                  "Verzija INTEGER NOT NULL, Opis VARCHAR(100), Primijenjeno TIMESTAMP, "
                                                  "PRIMARY KEY (Podsustav, Verzija))")))
        return greška(QStringLiteral("Nije moguće pročitati verziju strukture baze."));

    Recordset rs;
    if (!baza.OtvoriRecordset(QString(), QStringLiteral("SELECT Podsustav, MAX(Verzija) AS Verzija FROM DBVERZIJA GROUP BY Podsustav"), rs))
        return greška(QStringLiteral("Nije moguće pročitati verziju strukture baze."));
    QHash<QString, int> uBazi;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        uBazi.insert(rs.Polje(0).toString(), rs.Polje(1).toInt());
    const bool prazna = uBazi.isEmpty();
    // The mark is taken out before the version check: no registered owner has its name, so its
    // version 1 against 0 would read as a newer database. Emptiness is judged before that, with
    // the mark still counted.
    const bool dovršena = uBazi.remove(OznakaDovršetka) > 0;

    QHash<QString, int> uProgramu;
    for (const Migracija &m : Registar())
        uProgramu[m.podsustav] = qMax(uProgramu.value(m.podsustav), m.verzija);
    // Version 5 in the database against 4 in the program is refused, and so is an owner the
    // program does not know, as 1 > 0.
    for (auto it = uBazi.cbegin(); it != uBazi.cend(); ++it)
        if (it.value() > uProgramu.value(it.key(), 0))
            return Greška{Novija, NovijaBaza, VrstaGreške::Struktura};
    // Without the mark, a database where every owner has its rows was made by a version before
    // the mark existed: the update below completes it and marks it. One where an owner is missing
    // is a creation cut short, and is refused.
    bool sviVlasnici = true;
    for (auto it = uProgramu.cbegin(); it != uProgramu.cend(); ++it)
        sviVlasnici = sviVlasnici && uBazi.contains(it.key());
    if (!prazna && !dovršena && !sviVlasnici)
        return Greška{Nedovrsena, NedovršenaBaza.arg(ParametriVeze::Iz(connString).baza), VrstaGreške::Struktura};

    // Owners in the order they registered, versions ascending within each.
    QList<Migracija> redoslijed = Registar();
    QStringList vlasnici;
    for (const Migracija &m : redoslijed)
        if (!vlasnici.contains(m.podsustav))
            vlasnici.append(m.podsustav);
    // Registered as A1, B1, A2, the migrations run as A1, A2, B1, so an owner registered later can
    // build on the finished tables of an earlier one.
    std::stable_sort(redoslijed.begin(), redoslijed.end(), [&](const Migracija &a, const Migracija &b) {
        const auto ia = vlasnici.indexOf(a.podsustav), ib = vlasnici.indexOf(b.podsustav);
        return ia != ib ? ia < ib : a.verzija < b.verzija;
    });

    for (const Migracija &m : redoslijed) {
        // Only the highest recorded version is compared: with 3 in the database, 1 to 3 are
        // skipped. A new migration therefore needs a number above its owner's last one, or
        // existing databases never get it.
        if (m.verzija <= uBazi.value(m.podsustav, 0))
            continue;
        if (!baza.ZapočniTransakciju())
            return greška(QStringLiteral("Nije moguće uskladiti strukturu baze."));
        bool ok = true;
        for (const QString &naredba : m.naredbe(d)) {
            if (!baza.IzvršiSQL(QString(), naredba)) {
                ok = false;
                break;
            }
        }
        // Recorded in the same transaction as the statements, so the migration and its row are
        // committed together or not at all.
        ok = ok && baza.IzvršiSQL(QString(), QStringLiteral("INSERT INTO DBVERZIJA (Podsustav, Verzija, Opis, Primijenjeno) VALUES (?, ?, ?, ?)"),
                                  {m.podsustav, m.verzija, m.opis, Sat::Sada().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
        if (!ok) {
            // Read before the rollback, which is itself a call on baza and could replace them.
            const long broj = baza.BrojGreške();
            const QString opis = baza.OpisGreške();
            baza.PoništiTransakciju();
            return Greška::Ostalo(QStringLiteral("Usklađivanje strukture baze nije uspjelo (%1, verzija %2).\n%3 %4")
                                      .arg(m.podsustav).arg(m.verzija).arg(broj).arg(opis),
                                  broj);
        }
        if (!baza.PotvrdiTransakciju())
            return greška(QStringLiteral("Usklađivanje strukture baze nije uspjelo."));
        uBazi[m.podsustav] = m.verzija;
        // Counted after the commit: when a later migration fails, the earlier ones stay applied
        // and counted.
        ++*primijenjeno;
    }
    // Statements prepared and tables described before the update are made anew.
    if (*primijenjeno > 0)
        VezeBaze::StrukturaPromijenjena();
    // The last step of a creation (or of completing an older database): from now on it is whole.
    if (!dovršena && !baza.IzvršiSQL(QString(), QStringLiteral("INSERT INTO DBVERZIJA (Podsustav, Verzija, Opis, Primijenjeno) VALUES (?, 1, ?, ?)"),
                                  {OznakaDovršetka, QStringLiteral("stvaranje dovršeno"), Sat::Sada().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}))
        return greška(QStringLiteral("Usklađivanje strukture baze nije uspjelo."));
    return {};
}

bool PostojiBaza(const QString &connString)
{
    const ParametriVeze p = ParametriVeze::Iz(connString);
    // A connection string that cannot be parsed counts as existing, since nothing is known about
    // its database.
    return !p.ispravni || PogonBaze::Za(p).PostojiBaza(p);
}

Greška KreirajBazu(const QString &connString, int *primijenjeno)
{
    if (primijenjeno)
        *primijenjeno = 0;
    const ParametriVeze p = ParametriVeze::Iz(connString);
    if (!p.ispravni)
        return Greška::Ostalo(p.greška);
    // Kept apart from the caller's counter, which stays 0 if the creation fails after some
    // migrations were applied.
    int izgrađeno = 0;
    const QString nijeStvorena = PogonBaze::Za(p).StvoriBazu(p, [&izgrađeno](const QString &nova) {
        Greška izgradnja;
        {
            // The inner block ends the life of baza before the idle connections are closed.
            cRadSaBazom baza;
            izgradnja = Uskladi(baza, nova, &izgrađeno);
        }
        // The new database is renamed into place or dropped next: no connection may stay on it.
        VezeBaze::ZatvoriNeaktivne(nova);
        // An empty text means success to StvoriBazu. Only the message passes through, so the
        // caller gets it by Greška::Ostalo without Uskladi's own error kind.
        return izgradnja.Uspjeh() ? QString() : izgradnja.tekst;
    });
    if (!nijeStvorena.isEmpty())
        return Greška::Ostalo(nijeStvorena);
    if (primijenjeno)
        *primijenjeno = izgrađeno;
    return {};
}

} // namespace StrukturaBaze
