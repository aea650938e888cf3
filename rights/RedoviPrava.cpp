/*
 * Runs the statements on PRAVA for the rights classes. A class hands its list of Zastavica to
 * UpišiSvaPrava, which inserts the missing rows, and to PročitajZastavice, which clears the flags
 * and fills them through Pročitaj; Spremi changes one right at a time. The conditions built at the
 * top take their values in the order operator, area, right, and each parameter list has to follow
 * it.
 */
#include "RedoviPrava.h"

#include "core/pokretanje/DefVarijabli.h"
#include "Dijalekt.h"
#include "Poruke.h"
#include "core/pokretanje/modGetUserName.h"

namespace RedoviPrava {

namespace {

const QString UvjetReda = Dijalekt::JednakBezVelikihSlova(QStringLiteral("OPERATER")) + QStringLiteral(" AND ")
                          + Dijalekt::JednakBezVelikihSlova(QStringLiteral("PROGRAM"));
const QString UvjetPrava = UvjetReda + QStringLiteral(" AND ") + Dijalekt::JednakBezVelikihSlova(QStringLiteral("PRAVO"));

void GreškaUPristupuPravima()
{
    Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima o pravima !"), Poruke::Ikona::Upozorenje);
}

} // namespace

// Only the exact marker is replaced; an empty name is returned as it is.
QString OperaterZaČitanje(const QString &imeOperatera)
{
    return imeOperatera == NijeDefiniran ? modGetUserName::PrijavljeniOperater() : imeOperatera;
}

bool ImaConnString()
{
    if (!DefVarijabli::ConString.isEmpty())
        return true;
    Poruke::Prikaži(QStringLiteral("Nije definiran ConnString!"));
    return false;
}

bool Pročitaj(const QString &operater, const QString &program, QList<RedPrava> &redovi)
{
    redovi.clear();
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    Recordset rs;
    if (!baza.OtvoriRecordset(DefVarijabli::ConString, QStringLiteral("SELECT PRAVO, DOZVOLJENO FROM PRAVA WHERE ") + UvjetReda,
                              rs, -1, 0, {operater, program})) {
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima o operaterima!"), Poruke::Ikona::Upozorenje);
        return false;
    }
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QVariant pravo = rs.Polje(0);
        const QVariant dozvoljeno = rs.Polje(1);
        // A value that cannot be read grants nothing.
        bool broj = false;
        // NULL and text that is not a number leave broj false and give 0, while a number other
        // than zero gives 1: both 5 and -1 become 1.
        const int vrijednost = dozvoljeno.isNull() ? 0 : dozvoljeno.toInt(&broj);
        redovi.append({pravo.toString().toUpper(), quint8(broj && vrijednost != 0 ? 1 : 0)});
    }
    return true;
}

void UpišiPravoAkoNePostoji(const QString &operater, const QString &program, const QString &pravo)
{
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    // The look-up and the insert use the same three values, so the row tested for is the row
    // written.
    const QVariantList ključ{operater, program, pravo};
    Recordset rs;
    if (!baza.OtvoriRecordset(DefVarijabli::ConString, QStringLiteral("SELECT PRAVO FROM PRAVA WHERE ") + UvjetPrava, rs, -1, 0,
                              ključ)) {
        GreškaUPristupuPravima();
        return;
    }
    // An existing row keeps its DOZVOLJENO, so repeated calls do not take back a right already
    // granted.
    if (rs.RecordCount() > 0)
        return;
    if (baza.IzvršiSQL(DefVarijabli::ConString, QStringLiteral("INSERT INTO PRAVA (OPERATER, PROGRAM, PRAVO) VALUES (?, ?, ?)"),
                       ključ))
        return;
    // Another workplace created the row between the look-up and the insert: it exists now.
    if (baza.Vrsta() == cRadSaBazom::VrstaGreške::Duplikat)
        return;
    Poruke::Prikaži(QStringLiteral("Desila se greška u upisu podataka u datoteku prava!"), Poruke::Ikona::Upozorenje);
}

void UpišiSvaPrava(const QString &operater, const QString &program, const QList<Zastavica> &zastavice)
{
    for (const Zastavica &z : zastavice)
        UpišiPravoAkoNePostoji(operater, program, z.pravo);
}

qsizetype PročitajZastavice(const QString &operater, const QString &program, const QList<Zastavica> &zastavice)
{
    // Cleared before the read, so that a right without a row, or a failed read, does not keep the
    // value of an earlier reading.
    for (const Zastavica &z : zastavice)
        *z.vrijednost = 0;
    QList<RedPrava> redovi;
    if (!Pročitaj(operater, program, redovi))
        return -1;
    // Both sides are upper-cased: a row "upisnovog" and the name "UpisNovog" meet as "UPISNOVOG".
    // Rows that match no listed right are passed over.
    for (const RedPrava &red : std::as_const(redovi))
        for (const Zastavica &z : zastavice)
            if (red.pravo == z.pravo.toUpper())
                *z.vrijednost = red.dozvoljeno;
    // Rows without a matching flag count too, so 0 means the operator has no row at all in the
    // area.
    return redovi.size();
}

bool Spremi(const QString &operater, const QString &program, const QString &pravo, bool dozvoljeno)
{
    // The new value is bound first because its placeholder stands before the three of UvjetPrava.
    if (DefVarijabli::oRadSaBazom().IzvršiSQL(DefVarijabli::ConString,
                                              QStringLiteral("UPDATE PRAVA SET DOZVOLJENO = ? WHERE ") + UvjetPrava,
                                              {dozvoljeno ? 1 : 0, operater, program, pravo}))
        return true;
    GreškaUPristupuPravima();
    return false;
}

bool ObrišiSvaPravaOperatera(const QString &operater)
{
    // A null QString would be bound as NULL, and an SQL comparison with NULL matches no row, so
    // the DELETE would remove nothing.
    return DefVarijabli::oRadSaBazom().IzvršiSQL(DefVarijabli::ConString,
                                                 QStringLiteral("DELETE FROM PRAVA WHERE ")
                                                     + Dijalekt::JednakBezVelikihSlova(QStringLiteral("OPERATER")),
                                                 {operater.isNull() ? QStringLiteral("") : operater});
}

} // namespace RedoviPrava
