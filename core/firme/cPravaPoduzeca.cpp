/*
 * Decides what an operator may do with the firm list and with which firms he may work, and stores
 * those grants. Both kinds are rows of PRAVA, kept apart by the PROGRAM value: one area holds four
 * named rights, the other holds firm numbers as text. The checks treat an area in which nobody has
 * a granted row as open to everyone, while the functions that fill the dialogs return only the
 * operator's own rows. Saving replaces all the operator's rows of one area in a single
 * transaction.
 */
#include "core/firme/cPravaPoduzeca.h"
#include "core/pokretanje/DefVarijabli.h"
#include "ModalniPrikaz.h"
#include "TransakcijaSPonavljanjem.h"
#include "Poruke.h"
#include "Tekst.h"
#include "core/firme/frmDodjelaPoduzeca.h"
#include "core/firme/frmPravaPoduzeca.h"

#include <QLabel>
#include <algorithm>

// These two values are stored in PRAVA.PROGRAM, so changing one would cut the program off from the
// grants already saved under it.
const QString cPravaPoduzeća::PodručjePopisa = QStringLiteral("Sif.Poduzeca");
const QString cPravaPoduzeća::PodručjePoduzeća = QStringLiteral("PODUZECA");

namespace {

// The four keys are written into the PRAVO column and compared with it when read, so they have to
// match the rows already stored.
const QString KljučPristup = QStringLiteral("Pristup");
const QString KljučUpisNovog = QStringLiteral("UpisNovog");
const QString KljučIzmjena = QStringLiteral("Izmjena");
const QString KljučBrisanje = QStringLiteral("Brisanje");

void GreškaČitanja()
{
    Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima o pravima !"), Poruke::Ikona::Upozorenje);
}

// An empty key would store rights that belong to nobody.
bool ImaOperatera(const QString &operater)
{
    if (!Tekst::Trim(operater).isEmpty())
        return true;
    Poruke::Prikaži(QStringLiteral("Nije izabran operater!"), Poruke::Ikona::Upozorenje);
    return false;
}

bool Jednako(const QVariant &pravo, const QString &ključ)
{
    // Blanks around the value and differences in case are ignored, so " pristup " still counts as
    // Pristup.
    return pravo.toString().trimmed().compare(ključ, Qt::CaseInsensitive) == 0;
}

// Adds the right a PRAVO value names (one of the four, or none) to the rights on the firm list.
void DodajPravo(cPravaPoduzeća::PravaPopisa &prava, const QVariant &pravo)
{
    // Flags are only ever switched on, so the order of the rows and repeated rows make no
    // difference, and an unknown value changes nothing.
    prava.pristup = prava.pristup || Jednako(pravo, KljučPristup);
    prava.upisNovog = prava.upisNovog || Jednako(pravo, KljučUpisNovog);
    prava.izmjena = prava.izmjena || Jednako(pravo, KljučIzmjena);
    prava.brisanje = prava.brisanje || Jednako(pravo, KljučBrisanje);
}

// The operator's own granted rows of the area; a failure is shown.
bool DodijeljeniRedovi(const QString &conn, const QString &operater, const QString &područje, Recordset &rs)
{
    // Only rows with DOZVOLJENO = 1 are read; a right saved with 0 counts the same as one with no
    // row.
    const QString sql = QStringLiteral("SELECT PRAVO FROM PRAVA WHERE ") + Dijalekt::JednakBezVelikihSlova(QStringLiteral("OPERATER"))
                        + QStringLiteral(" AND ") + Dijalekt::JednakBezVelikihSlova(QStringLiteral("PROGRAM"))
                        + QStringLiteral(" AND DOZVOLJENO = 1");
    if (DefVarijabli::oRadSaBazom().OtvoriRecordset(conn, sql, rs, -1, 0, {DefVarijabli::KljučOperatera(operater), područje}))
        return true;
    GreškaČitanja();
    return false;
}

} // namespace

// Three outcomes: true or false when the area could be read, nullopt when it could not. One row is
// enough for the answer, hence the limit.
std::optional<bool> cPravaPoduzeća::NetkoImaPravo(const QString &područje)
{
    Recordset rs;
    const QString sql = QStringLiteral("SELECT PRAVO FROM PRAVA WHERE ") + Dijalekt::JednakBezVelikihSlova(QStringLiteral("PROGRAM"))
                        + QStringLiteral(" AND DOZVOLJENO = 1") + Dijalekt::Prvih(1);
    if (!DefVarijabli::oRadSaBazom().OtvoriRecordset(ConnString, sql, rs, -1, 0, {područje}))
        return std::nullopt;
    return rs.RecordCount() > 0;
}

bool cPravaPoduzeća::Pročitaj(const QString &operater)
{
    // Cleared before the query, so a failed read leaves the operator without any right instead of
    // with those of an earlier call.
    Pristup = UpisNovog = Izmjena = Brisanje = false;
    // Every granted right of the area, each marked whether it is this operator's: no row at all
    // means nobody holds the area yet.
    const QString sql = QStringLiteral("SELECT PRAVO, CASE WHEN ") + Dijalekt::JednakBezVelikihSlova(QStringLiteral("OPERATER"))
                        + QStringLiteral(" THEN 1 ELSE 0 END AS MOJE FROM PRAVA WHERE ")
                        + Dijalekt::JednakBezVelikihSlova(QStringLiteral("PROGRAM")) + QStringLiteral(" AND DOZVOLJENO = 1");
    Recordset rs;
    if (!DefVarijabli::oRadSaBazom().OtvoriRecordset(ConnString, sql, rs, -1, 0,
                                                     {DefVarijabli::KljučOperatera(operater), PodručjePopisa})) {
        GreškaČitanja();
        return false;
    }
    // Nobody holds a right on the list, so all four are given. As soon as one operator has a
    // single granted row, the others drop to what their own rows say: with only Pristup granted to
    // one, another without rows gets nothing.
    if (rs.RecordCount() == 0) {
        Pristup = UpisNovog = Izmjena = Brisanje = true;
        return true;
    }
    PravaPopisa moja;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (rs.Polje(QStringLiteral("MOJE")).toInt() == 1)
            DodajPravo(moja, rs.Polje(QStringLiteral("PRAVO")));
    Pristup = moja.pristup;
    UpisNovog = moja.upisNovog;
    Izmjena = moja.izmjena;
    Brisanje = moja.brisanje;
    return true;
}

bool cPravaPoduzeća::MožeRaditiSaPoduzećem(const QString &operater, qint16 brojPoduzeća)
{
    // One query gives both numbers: SVI counts the granted rows of the area for all operators,
    // MOJE those of this operator for this firm. COALESCE is needed because SUM over no rows is
    // NULL.
    const QString sql = QStringLiteral("SELECT COUNT(*) AS SVI, COALESCE(SUM(CASE WHEN ")
                        + Dijalekt::JednakBezVelikihSlova(QStringLiteral("OPERATER"))
                        + QStringLiteral(" AND PRAVO = ? THEN 1 ELSE 0 END), 0) AS MOJE FROM PRAVA WHERE ")
                        + Dijalekt::JednakBezVelikihSlova(QStringLiteral("PROGRAM")) + QStringLiteral(" AND DOZVOLJENO = 1");
    Recordset rs;
    // The values follow the question marks in the text, so the operator and the firm number from
    // the CASE come before the area from the WHERE. The number is passed as text because PRAVO
    // holds text.
    if (!DefVarijabli::oRadSaBazom().OtvoriRecordset(
            ConnString, sql, rs, -1, 0,
            {DefVarijabli::KljučOperatera(operater), QString::number(brojPoduzeća), PodručjePoduzeća})) {
        GreškaČitanja();
        return false;
    }
    rs.MoveFirst();
    // With SVI = 0 every firm is open to everyone. With SVI = 3 and MOJE = 0 others have grants
    // but this operator has none for this firm, so the answer is no; a failed read above also
    // refuses.
    return rs.Polje(QStringLiteral("SVI")).toLongLong() == 0 || rs.Polje(QStringLiteral("MOJE")).toLongLong() > 0;
}

bool cPravaPoduzeća::PročitajDodijeljenaPrava(const QString &operater, PravaPopisa &prava)
{
    // Unlike Pročitaj, an area without grants gives no rights here: the dialog has to show what is
    // really assigned, not what follows from the open state.
    prava = {};
    Recordset rs;
    if (!DodijeljeniRedovi(ConnString, operater, PodručjePopisa, rs))
        return false;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        DodajPravo(prava, rs.Polje(QStringLiteral("PRAVO")));
    return true;
}

bool cPravaPoduzeća::PročitajDodijeljenaPoduzeća(const QString &operater, QList<qint16> &poduzeća)
{
    poduzeća.clear();
    Recordset rs;
    if (!DodijeljeniRedovi(ConnString, operater, PodručjePoduzeća, rs))
        return false;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        bool broj = false;
        // PRAVO is text, so each value is checked before use: " 12 " gives 12, while "abc", "0"
        // and "40000" are skipped, and a firm stored twice is listed once. The upper limit keeps
        // the cast to qint16 exact.
        const int n = rs.Polje(QStringLiteral("PRAVO")).toString().trimmed().toInt(&broj);
        if (broj && n >= 1 && n <= 32767 && !poduzeća.contains(qint16(n)))
            poduzeća.append(qint16(n));
    }
    std::sort(poduzeća.begin(), poduzeća.end());
    return true;
}

bool cPravaPoduzeća::SpremiPrava(const QString &operater, const PravaPopisa &prava)
{
    // All four rights are written each time, the refused ones with 0, which the reading queries
    // filter out.
    return ZamijeniRedove(operater, PodručjePopisa,
                          {{KljučPristup, prava.pristup ? 1 : 0},
                           {KljučUpisNovog, prava.upisNovog ? 1 : 0},
                           {KljučIzmjena, prava.izmjena ? 1 : 0},
                           {KljučBrisanje, prava.brisanje ? 1 : 0}});
}

bool cPravaPoduzeća::SpremiPoduzeća(const QString &operater, const QList<qint16> &poduzeća)
{
    // Only the chosen firms get a row. An empty list leaves just the deletion, so the operator
    // ends up with no firm rows at all.
    QList<Red> redovi;
    for (qint16 broj : poduzeća)
        redovi.append({QString::number(broj), 1});
    return ZamijeniRedove(operater, PodručjePoduzeća, redovi);
}

bool cPravaPoduzeća::ZamijeniRedove(const QString &operater, const QString &područje, const QList<Red> &redovi)
{
    const QString ključ = DefVarijabli::KljučOperatera(operater);
    // Deleting and inserting belong to one transaction, since a failure between them would
    // otherwise leave the operator with part of his rights or none. A step reports failure by
    // returning false, which also skips the remaining inserts. Both statements run on the baza
    // passed in, not on the shared component.
    const Greška greška = KoraciUTransakciji(ConnString, [&](cRadSaBazom &baza) {
        if (!baza.IzvršiSQL(QString(),
                            QStringLiteral("DELETE FROM PRAVA WHERE ") + Dijalekt::JednakBezVelikihSlova(QStringLiteral("OPERATER"))
                                + QStringLiteral(" AND ") + Dijalekt::JednakBezVelikihSlova(QStringLiteral("PROGRAM")),
                            {ključ, područje}))
            return false;
        for (const Red &red : redovi)
            if (!baza.IzvršiSQL(QString(), QStringLiteral("INSERT INTO PRAVA (OPERATER, PROGRAM, PRAVO, DOZVOLJENO) VALUES (?, ?, ?, ?)"),
                                {ključ, područje, red.pravo, red.dozvoljeno}))
                return false;
        return true;
    });
    if (greška.Postoji())
        Poruke::Prikaži(QStringLiteral("Desila se greška pri spremanju podataka o pravima!\n") + greška.tekst,
                        Poruke::Ikona::Upozorenje);
    return greška.Uspjeh();
}

void cPravaPoduzeća::Dodijeli(const QString &operater, QWidget *vlasnik)
{
    if (!ImaOperatera(operater))
        return;
    PravaPopisa prava;
    // The window opens only over rights that were read: saving replaces the whole set, so starting
    // from an empty one after a failed read could wipe the stored grants.
    if (!PročitajDodijeljenaPrava(operater, prava))
        return;
    frmPravaPoduzeca prozor(*this, DefVarijabli::KljučOperatera(operater), prava, vlasnik);
    ModalniPrikaz::Izvrši(prozor);
}

void cPravaPoduzeća::DodijeliPoduzeća(const QString &operater, QWidget *vlasnik)
{
    if (!ImaOperatera(operater))
        return;
    Recordset firme;
    // The list of firms comes from CONFIG and not from the grants, so firms not yet assigned can
    // be offered too.
    if (!DefVarijabli::oRadSaBazom().OtvoriRecordset(
            ConnString, QStringLiteral("SELECT BROJPODUZECA, NazivFirme FROM CONFIG ORDER BY BROJPODUZECA"), firme)) {
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima o konfiguraciji!"), Poruke::Ikona::Informacija);
        return;
    }
    QList<qint16> dodijeljena;
    if (!PročitajDodijeljenaPoduzeća(operater, dodijeljena))
        return;
    // Asked for all operators, not just this one, because the note depends on whether the area is
    // still open to everybody.
    const std::optional<bool> netko = NetkoImaPravo(PodručjePoduzeća);

    frmDodjelaPoduzeca prozor(*this, DefVarijabli::KljučOperatera(operater), vlasnik);
    // Each firm is added together with its current state, marked when its number is among those
    // already assigned to the operator.
    for (firme.MoveFirst(); !firme.Eof(); firme.MoveNext()) {
        const qint16 broj = qint16(firme.Polje(QStringLiteral("BROJPODUZECA")).toInt());
        prozor.DodajPoduzeće(broj, firme.Polje(QStringLiteral("NazivFirme")).toString(), dodijeljena.contains(broj));
    }
    // The note appears only when it is known that nobody has a firm assigned; if that could not be
    // read, it stays hidden and the window still opens.
    prozor.lblNapomena->setVisible(netko.has_value() && !*netko);
    ModalniPrikaz::Izvrši(prozor);
}
