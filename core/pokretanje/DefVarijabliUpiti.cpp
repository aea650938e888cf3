/*
 * Finds the last ordinal of the trade book and fills the operator list. The ordinal look-up is a
 * chain: the version with a message calls the silent one on the shared component, which calls the
 * one that runs the query on a given component. The firm is not a parameter anywhere in it; it is
 * taken from BrojPoduzeća at the time of the query.
 */
#include "core/pokretanje/DefVarijabliUpiti.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "Poruke.h"
#include "RadSaBazom.h"

#include <QListWidget>

namespace DefVarijabli {

bool PročitajZadnjiRedniBrojKnjige(qint32 prodavaonica, qint16 godina, const QString &connString, qint32 &broj)
{
    return PročitajZadnjiRedniBrojKnjige(oRadSaBazom(), prodavaonica, godina, connString, broj);
}

bool PročitajZadnjiRedniBrojKnjige(cRadSaBazom &baza, qint32 prodavaonica, qint16 godina, const QString &connString,
                                   qint32 &broj)
{
    // MAX over no rows is NULL; COALESCE turns it into 0, so an empty book still yields one row
    // with a usable number. The year expression comes from the dialect of this connection.
    const QString sql = QStringLiteral("SELECT COALESCE(MAX(RedniBroj), 0) AS Broj FROM TRGKNJIGANAMALO "
                                       "WHERE BrojPoduzeca = ? AND BrojProd = ? AND ")
                        + baza.DijalektZa(connString).Godina(QStringLiteral("DatumKnjiž")) + QStringLiteral(" = ?");
    Recordset rs;
    // The values follow the order of the question marks: firm, shop, year. On failure broj keeps
    // the caller's value.
    if (!baza.OtvoriRecordset(connString, sql, rs, -1, 0, {BrojPoduzeća, prodavaonica, godina}))
        return false;
    broj = rs.Polje(QStringLiteral("Broj")).toInt();
    return true;
}

qint32 ZadnjiRedniBrojKnjige(qint32 prodavaonica, qint16 godina, const QString &connString)
{
    qint32 broj = 0;
    if (!PročitajZadnjiRedniBrojKnjige(prodavaonica, godina, connString, broj)) {
        Poruke::PrikažiGrešku(QStringLiteral("u čitanju zadnjeg rednog broja. Ponovite!"), Poruke::Ikona::Upozorenje);
        // This 0 looks the same as that of an empty book; a caller that must tell them apart needs
        // the bool version.
        return 0;
    }
    return broj;
}

void NapuniListuOperatera(QListWidget *lista)
{
    if (!lista)
        return;
    // Cleared before the query, so after a failed read the list is empty instead of showing old
    // operators.
    lista->clear();
    Recordset rs;
    if (!oRadSaBazom().OtvoriRecordset(ConString, QStringLiteral("SELECT Ime, ImeIPrezime, Funkcija FROM OPERATERI"), rs)) {
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima o operaterima!"), Poruke::Ikona::Upozorenje);
    } else if (rs.RecordCount() == 0) {
        Poruke::Prikaži(QStringLiteral("Još nema upisanih operatera! Prijavite novog operatera!"));
    } else {
        // A NULL full name or job reads as empty text.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            lista->addItem(PoravnajTekst(rs.Polje(QStringLiteral("Ime")).toString(), 10) + QStringLiteral(" (")
                           + rs.Polje(QStringLiteral("ImeIPrezime")).toString() + QLatin1Char(',')
                           + rs.Polje(QStringLiteral("Funkcija")).toString() + QLatin1Char(')'));
    }
    if (lista->count() > 0)
        lista->setCurrentRow(0);
}

} // namespace DefVarijabli
