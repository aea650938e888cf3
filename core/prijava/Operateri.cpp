/*
 * Keeps the operators' rows through the database component it is given, hashing a password before
 * any statement carries it. A login takes two steps: Pronađi fills a Zapis and LozinkaOdgovara
 * judges it, so a failed read and a wrong password stay apart. Names are looked up whole, while
 * Dodaj compares only their first ten characters.
 */
#include "core/prijava/Operateri.h"

#include "Dijalekt.h"
#include "core/prijava/HashLozinke.h"
#include "RadSaBazom.h"
#include "Recordset.h"

namespace Operateri {

namespace {
// "Aleksandra1" and "ALEKSANDRA2" both become "aleksandra" and so collide. The parameter must
// already be cut to ten characters, as Dodaj does.
const QString IstaPrvaSlova = QStringLiteral("lower(substr(Ime, 1, 10)) = lower(?)");
}

bool Broj(cRadSaBazom &baza, const QString &connString, int &broj)
{
    Recordset rs;
    if (!baza.OtvoriRecordset(connString, QStringLiteral("SELECT COUNT(*) AS Broj FROM OPERATERI"), rs))
        return false;
    // Reached only after a successful read; on failure broj keeps the caller's value.
    broj = rs.Polje(QStringLiteral("Broj")).toInt();
    return true;
}

bool Pronađi(cRadSaBazom &baza, const QString &connString, const QString &ime, Zapis &zapis)
{
    // Clearing first means a failed read can't leave an earlier operator in zapis.
    zapis = Zapis();
    Recordset rs;
    if (!baza.OtvoriRecordset(connString,
                              QStringLiteral("SELECT Ime, LozinkaHash FROM OPERATERI WHERE ")
                                  + Dijalekt::JednakBezVelikihSlova(QStringLiteral("Ime")),
                              rs, -1, 0, {ime}))
        return false;
    // No row still counts as success: true says the table was read, and the caller must look at
    // postoji.
    if (rs.Eof())
        return true;
    zapis.postoji = true;
    zapis.ime = rs.Polje(QStringLiteral("Ime")).toString();
    zapis.hash = rs.Polje(QStringLiteral("LozinkaHash")).toString();
    return true;
}

bool LozinkaOdgovara(const Zapis &zapis, const QString &lozinka)
{
    // An unknown name costs the same check as a known one: the time tells nobody which it was.
    return HashLozinke::Provjeri(zapis.postoji ? zapis.hash : QString(), lozinka);
}

Greška Dodaj(cRadSaBazom &baza, const QString &connString, const QString &ime, const QString &imeIPrezime,
             const QString &lozinka)
{
    const QString hash = HashLozinke::Napravi(lozinka);
    if (hash.isEmpty())
        return Greška::Ostalo(QString());
    // One statement, so two workplaces can't add the same key at once.
    long dodano = 0;
    // The parameters follow the question marks: three column values, then the shortened name for
    // the condition.
    if (!baza.IzvršiSQLBrojZapisa(connString,
                                  QStringLiteral("INSERT INTO OPERATERI (Ime, ImeIPrezime, LozinkaHash) SELECT ?, ?, ? "
                                                 "WHERE NOT EXISTS (SELECT 1 FROM OPERATERI WHERE ")
                                      + IstaPrvaSlova + QLatin1Char(')'),
                                  dodano, {ime, imeIPrezime, hash, ime.left(10)}))
        // Another workplace may have added the same key in the meantime: the unique index
        // refused it as a duplicate.
        return baza.TrenutnaGreška();
    // Success with no row added means the condition found a matching name, so it is reported as
    // the same kind of error as a refused duplicate.
    if (dodano != 1)
        return {cRadSaBazom::GreškaDuplikat, QString(), VrstaGreške::Duplikat};
    return {};
}

bool PromijeniLozinku(cRadSaBazom &baza, const QString &connString, const QString &ime, const QString &lozinka)
{
    const QString hash = HashLozinke::Napravi(lozinka);
    if (hash.isEmpty())
        return false;
    // The name is compared here without the lookup's case handling, so pass it as stored. The row
    // count turns an operator who no longer exists into false.
    long promijenjeno = 0;
    return baza.IzvršiSQLBrojZapisa(connString, QStringLiteral("UPDATE OPERATERI SET LozinkaHash = ? WHERE Ime = ?"),
                                    promijenjeno, {hash, ime})
           && promijenjeno == 1;
}

} // namespace Operateri
