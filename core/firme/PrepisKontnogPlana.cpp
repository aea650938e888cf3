/*
 * Copies accounts from another firm's chart into the current firm for the same book year. It first
 * obtains a valid source number, then checks that the source has any accounts, asks two questions,
 * and does the whole copy in one INSERT ... SELECT that skips accounts already present. The
 * current firm and year come from the shared BrojPoduzeća and GodinaKnj, and the outcome of the
 * copy is shown in a message.
 */
#include "core/firme/PrepisKontnogPlana.h"
#include "core/pokretanje/CijeliBrojIzUnosa.h"
#include "core/pokretanje/DefVarijabli.h"
#include "Poruke.h"

namespace DefVarijabli {

namespace {

// The error number the program has always shown for a firm number too large for a firm.
constexpr long GreškaPrekoračenja = 6;

void OstalaGreška(long broj, const QString &opis)
{
    Poruke::Prikaži(QStringLiteral("Desila se greška u prebacivanju konta! \n%1\n%2").arg(broj).arg(opis));
}

// The source firm typed by the operator; 0 ends the command (empty answer, Cancel, no number).
// nullopt after an out-of-range number has been reported.
std::optional<qint16> IzvornaFirma()
{
    // Only choosing the current firm repeats the question; every other answer leaves the loop.
    // When the current firm is 1, accepting the offered "1" therefore shows the message and asks
    // again.
    for (;;) {
        const std::optional<qint64> broj =
            CijeliBrojIzUnosa(Poruke::Unos(QStringLiteral("Upišite broj firme iz koje želite kreirati kontni plan:"),
                                           QStringLiteral("Upis broja firme iz koje se prebacuje kontni plan"),
                                           QStringLiteral("1")));
        if (!broj)
            return qint16(0);
        // The range is tested on the 64-bit value before it is narrowed: 65537 cast to qint16
        // would become 1 and silently pick another firm.
        if (*broj < -32768 || *broj > 32767) {
            OstalaGreška(GreškaPrekoračenja, QStringLiteral("Broj firme %1 je izvan dopuštenog raspona.").arg(*broj));
            return std::nullopt;
        }
        if (*broj != BrojPoduzeća)
            return qint16(*broj);
        Poruke::Prikaži(QStringLiteral("Isti broj firme odakle se prebacuje i gdje se prebacuje kontni plan: %1. Ponovite!")
                            .arg(*broj),
                        Poruke::Ikona::Informacija, Poruke::Gumbi::URedu, QStringLiteral("Isti broj firme"));
    }
}

// Used only for the closing message, so a failed read or a missing row gives an empty name and no
// error of its own.
QString NazivFirmeIzBaze(qint16 firma)
{
    Recordset rs;
    if (!oRadSaBazom().OtvoriRecordset(ConString, QStringLiteral("SELECT NazivFirme FROM CONFIG WHERE BROJPODUZECA = ?"), rs,
                                       -1, 0, {firma})
        || rs.RecordCount() == 0)
        return QString();
    rs.MoveFirst();
    return rs.Polje(QStringLiteral("NazivFirme")).toString();
}

} // namespace

void PrepisKontnogPlana()
{
    const std::optional<qint16> izvor = IzvornaFirma();
    // nullopt has already been reported and 0 means that the operator gave up, so both end here
    // without another message.
    if (!izvor || *izvor == 0)
        return;
    cRadSaBazom &baza = oRadSaBazom();

    Recordset prvi;
    // Reads a single row just to learn whether the source has accounts in this year, before the
    // operator is asked anything. A failed read and an empty chart get different messages.
    if (!baza.OtvoriRecordset(ConString,
                              QStringLiteral("SELECT SIFKONTA, NAZIVKONTA, BILANS, ANALIT, AOP FROM KONTO "
                                             "WHERE GODINAKNJ = ? AND BROJPODUZECA = ? ORDER BY SIFKONTA")
                                  + Dijalekt::Prvih(1),
                              prvi, -1, 0, {GodinaKnj, *izvor})) {
        Poruke::Prikaži(QStringLiteral("Desila se greška u čitanju konta !"), Poruke::Ikona::Informacija);
        return;
    }
    if (prvi.RecordCount() == 0) {
        Poruke::Prikaži(QStringLiteral("Nije pronađen ni jedan zapis u kontnom planu za firmu :%1").arg(*izvor));
        return;
    }

    if (Poruke::Prikaži(QStringLiteral("Želite li zaista kreirati kontni plan za poduzeće: %1  na temelju kontnog plana iz "
                                       "poduzeca: %2 ?")
                            .arg(BrojPoduzeća)
                            .arg(*izvor),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QString(), Poruke::Odgovor::Da)
        != Poruke::Odgovor::Da)
        return;
    // Any answer but Da leaves the two extra columns out of the statement, so the copied accounts
    // get the column defaults there.
    const bool translacijska = Poruke::Prikaži(QStringLiteral("Želite li prepis i translacijskih konta?"), Poruke::Ikona::Pitanje,
                                               Poruke::Gumbi::DaNe, QStringLiteral("Prepisati i translacijska konta?"),
                                               Poruke::Odgovor::Da)
                               == Poruke::Odgovor::Da;

    // The two lists must name the same columns in the same order, because INSERT matches them to
    // the SELECT by position; the second carries the alias S since the subquery reads KONTO again
    // as T.
    const QString dodatni = translacijska ? QStringLiteral(", SifKonta1, SifKonta2") : QString();
    const QString dodatniIzvora = translacijska ? QStringLiteral(", S.SifKonta1, S.SifKonta2") : QString();
    // The target's firm and year are typed for PostgreSQL, which would otherwise take them as text.
    const QString sql = QStringLiteral("INSERT INTO KONTO (BROJPODUZECA, GODINAKNJ, SIFKONTA, NAZIVKONTA, BILANS, ANALIT, AOP%1) "
                                       "SELECT CAST(? AS SMALLINT), CAST(? AS SMALLINT), S.SIFKONTA, S.NAZIVKONTA, S.BILANS, "
                                       "S.ANALIT, S.AOP%2 FROM KONTO S WHERE S.GODINAKNJ = ? AND S.BROJPODUZECA = ? "
                                       "AND NOT EXISTS (SELECT 1 FROM KONTO T WHERE T.BROJPODUZECA = ? AND T.GODINAKNJ = ? "
                                       "AND T.SIFKONTA = S.SIFKONTA)")
                            .arg(dodatni, dodatniIzvora);
    long prebačeno = 0;
    // The six values are bound in the order of the question marks: target firm and year for the
    // new rows, year and firm of the source, then firm and year of the target for the NOT EXISTS
    // test. If the source has accounts 1000, 1200 and 2200 and the target already has 1200, two
    // rows are inserted and prebačeno, as the number of affected rows, is 2.
    if (!baza.IzvršiSQLBrojZapisa(ConString, sql, prebačeno,
                                  {BrojPoduzeća, GodinaKnj, GodinaKnj, *izvor, BrojPoduzeća, GodinaKnj})) {
        Poruke::Prikaži(QStringLiteral("Nije uspjelo prebacivanje konta. Možete pokušati kasnije !"), Poruke::Ikona::Informacija);
        return;
    }
    // The firm's name is joined as it is: a "%" in it must not be read as a place for a number.
    Poruke::Prikaži(QStringLiteral("Završeno prebacivanje kontnog plana za ") + QString::number(GodinaKnj)
                        + QStringLiteral(" godinu za poduzeće: ") + NazivFirmeIzBaze(BrojPoduzeća)
                        + QStringLiteral(" !\nPrebačeno ukupno ") + QString::number(prebačeno) + QStringLiteral(" zapisa."),
                    Poruke::Ikona::Informacija);
}

} // namespace DefVarijabli
