/*
 * Reads the operators table, adds an operator and changes one, all on DefVarijabli::ConString, and
 * reports refusals and failures in message boxes. Dodaj and Izmijeni check the typed input first
 * and then run their statements as one lambda under KoraciUTransakciji; the lambda can answer only
 * true or false, so details needed for the message are captured in variables outside it.
 */
#include "SifarnikOperatera.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/prijava/Operateri.h"
#include "Poruke.h"
#include "Tekst.h"
#include "TransakcijaSPonavljanjem.h"

namespace ŠifarnikOperatera {

namespace {

void Upozori(const QString &tekst)
{
    Poruke::Prikaži(tekst, Poruke::Ikona::Upozorenje);
}

// A password is needed for a new operator; for a change only when one was typed.
bool LozinkaIspravna(const QString &lozinka, const QString &ponovljenaLozinka, bool obavezna)
{
    // Both fields empty means that a change keeps the old password. One filled field goes on to
    // the checks: "" with "abc" is refused as missing, "abc" with "" as not equal.
    if (!obavezna && lozinka.isEmpty() && ponovljenaLozinka.isEmpty())
        return true;
    // Trimming serves this test only: a password of nothing but blanks is refused, while " abc" is
    // compared and stored with its blank.
    if (Tekst::Trim(lozinka).isEmpty()) {
        Upozori(QStringLiteral("Upisati lozinku!"));
        return false;
    }
    if (lozinka != ponovljenaLozinka) {
        Upozori(QStringLiteral("Unesene lozinke nisu iste. Ponovite unos!"));
        return false;
    }
    return true;
}

} // namespace

bool Pročitaj(QList<PodaciOperatera> &operateri)
{
    // Cleared before the query, so a failed reading leaves an empty list and not the previous
    // operators.
    operateri.clear();
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    const QString sql = QStringLiteral("SELECT Ime, ImeIPrezime, Funkcija FROM OPERATERI ORDER BY ")
                        + baza.DijalektZa(DefVarijabli::ConString).HrvatskiRedoslijed(QStringLiteral("Ime"));
    Recordset rs;
    if (!baza.OtvoriRecordset(DefVarijabli::ConString, sql, rs)) {
        Upozori(QStringLiteral("Desila se greška u pristupu podacima o operaterima!"));
        return false;
    }
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        operateri.append({rs.Polje(QStringLiteral("Ime")).toString(), rs.Polje(QStringLiteral("ImeIPrezime")).toString(),
                          rs.Polje(QStringLiteral("Funkcija")).toString()});
    return true;
}

bool Dodaj(const PodaciOperatera &operater, const QString &lozinka, const QString &ponovljenaLozinka)
{
    // The trimmed name goes into both statements below; with the untrimmed one the UPDATE could
    // miss the row just added.
    const QString ime = Tekst::Trim(operater.ime);
    if (ime.isEmpty()) {
        Upozori(QStringLiteral("Upisati ime operatera!"));
        return false;
    }
    if (!LozinkaIspravna(lozinka, ponovljenaLozinka, true))
        return false;

    // Keeps the kind of failure, by which a duplicate gets its own message after the transaction.
    Greška dodavanje;
    const Greška greška = KoraciUTransakciji(DefVarijabli::ConString, [&](cRadSaBazom &baza) {
        dodavanje = Operateri::Dodaj(baza, QString(), ime, Tekst::Trim(operater.imeIPrezime), lozinka);
        // Operateri::Dodaj takes no job, so a second statement sets it; && skips that one when the
        // adding failed.
        return dodavanje.Uspjeh()
               && baza.IzvršiSQL(QString(), QStringLiteral("UPDATE OPERATERI SET Funkcija = ? WHERE Ime = ?"),
                                 {Tekst::Trim(operater.funkcija), ime});
    });
    if (greška.Uspjeh())
        return true;
    if (dodavanje.vrsta == VrstaGreške::Duplikat)
        // The two would share every right: rights rows know an operator by these 10 characters.
        Upozori(QStringLiteral("Već postoji operater čijih je prvih 10 znakova imena jednako: ") + ime.left(10));
    else
        Poruke::PrikažiGrešku(greška, Poruke::Ikona::Upozorenje);
    return false;
}

bool Izmijeni(const PodaciOperatera &operater, const QString &lozinka, const QString &ponovljenaLozinka)
{
    if (!LozinkaIspravna(lozinka, ponovljenaLozinka, false))
        return false;

    long promijenjeno = 0;
    const Greška greška = KoraciUTransakciji(DefVarijabli::ConString, [&](cRadSaBazom &baza) {
            // Set back at the start of the lambda, so a repeated run does not see the count of the
            // run before.
            promijenjeno = 0;
            if (!baza.IzvršiSQLBrojZapisa(QString(),
                                          QStringLiteral("UPDATE OPERATERI SET ImeIPrezime = ?, Funkcija = ? WHERE Ime = ?"),
                                          promijenjeno,
                                          {Tekst::Trim(operater.imeIPrezime), Tekst::Trim(operater.funkcija), operater.ime}))
                return false;
            // Deleted by another workplace in the meantime: nothing to change.
            if (promijenjeno != 1)
                return false;
            // Reached only when exactly one row was changed. An empty password counts as success
            // and leaves the stored one alone.
            return lozinka.isEmpty() || Operateri::PromijeniLozinku(baza, QString(), operater.ime, lozinka);
    });
    if (greška.Uspjeh())
        return true;
    // The count alone proves nothing, as it can also be 0 after a database error; only without an
    // error text does it mean that the operator is gone.
    if (greška.tekst.isEmpty() && promijenjeno != 1)
        Upozori(QStringLiteral("Operater ") + operater.ime + QStringLiteral(" ne postoji!"));
    else
        Poruke::PrikažiGrešku(greška, Poruke::Ikona::Upozorenje);
    return false;
}

} // namespace ŠifarnikOperatera
