#include "StanjeDokumenta.h"
#include "SumeStavki.h"
#include "VrsteDokumenata.h"

#include "core/pokretanje/DefVarijabli.h"

#include "CuvarTransakcije.h"
#include "TransakcijaSPonavljanjem.h"

#include <functional>

namespace StanjeDokumenta {

namespace {

// One header-key query over a table: its first value, or an invalid one when it fails.
QVariant Vrijednost(const QString &upit, qint32 broj, qint32 skladište, bool *uspjeh)
{
    Recordset rs;
    *uspjeh = DefVarijabli::oRadSaBazom().OtvoriRecordset(DefVarijabli::ConString, upit, rs, -1, 0,
                                                           {DefVarijabli::GodinaKnj, broj, DefVarijabli::BrojPoduzeća, skladište});
    return rs.RecordCount() > 0 ? rs.Polje(0) : QVariant();
}

} // namespace

bool Prebačen(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište)
{
    bool uspjeh = false;
    return Vrijednost(QStringLiteral("SELECT Knjižen FROM %1 WHERE GodinaKnj = ? AND %2 = ? AND BrojPoduzeca = ? AND %3 = ?")
                          .arg(vrsta.tablicaZaglavlja, vrsta.stupacBroja, vrsta.stupacSkladišta),
                      broj, skladište, &uspjeh)
        .toBool();
}

bool ImaStavki(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište)
{
    bool uspjeh = false;
    const QVariant n = Vrijednost(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GodinaKnj = ? AND %2 = ? AND BrojPoduzeca = ? "
                                                 "AND BrojSklad = ?")
                                      .arg(vrsta.tablicaStavki, vrsta.stupacBroja),
                                  broj, skladište, &uspjeh);
    return !uspjeh || n.toLongLong() > 0;
}

namespace {

// The start of every write of items, on its open transaction: the header's row locked and its
// mark read again, then each existing item given for its posting mark. The refusal's text, or
// none; false when the database failed.
bool Zaključaj(cRadSaBazom &baza, const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište, const QList<qint64> &postojeće,
               QString &odbijeno)
{
    // SQLite's write transaction holds the whole database already; PostgreSQL locks the row.
    const QString zaključaj = baza.DijalektZa(QString()).ZaključajRedove();
    Recordset zaglavlje;
    if (!baza.OtvoriRecordset(QString(),
                              QStringLiteral("SELECT Knjižen FROM %1 WHERE GodinaKnj = ? AND %2 = ? AND BrojPoduzeca = ? AND %3 = ?")
                                      .arg(vrsta.tablicaZaglavlja, vrsta.stupacBroja, vrsta.stupacSkladišta)
                                  + zaključaj,
                              zaglavlje, -1, 0, {DefVarijabli::GodinaKnj, broj, DefVarijabli::BrojPoduzeća, skladište}))
        return false;
    if (zaglavlje.RecordCount() == 0)
        odbijeno = PorukaNepostojećeg();
    else if (zaglavlje.Polje(0).toBool())
        odbijeno = PorukaPrebačenog();
    for (qint64 redniBroj : postojeće) {
        if (!odbijeno.isEmpty())
            break;
        Recordset stavka;
        if (!baza.OtvoriRecordset(QString(), QStringLiteral("SELECT Proknjizen FROM %1 WHERE RedniBroj = ?").arg(vrsta.tablicaStavki) + zaključaj,
                                  stavka, -1, 0, {redniBroj}))
            return false;
        // An item gone meanwhile fails the write itself as changed by someone else.
        if (stavka.RecordCount() > 0 && stavka.Polje(0).toBool())
            odbijeno = PorukaProknjižene();
    }
    return true;
}

// The sums, rounded to 2 decimals, into the header's value columns and IznosPP.
bool SpremiIznose(cRadSaBazom &baza, const VrstaDokumenta &vrsta, qint64 broj, qint64 skladište, const SumeStavki &sume)
{
    const Novac poRedu[] = {sume.SumaIznos, sume.SumaIznos2, sume.SumaIznos3, sume.SumaIznos4};
    QStringList stupci;
    QVariantList vrijednosti;
    for (qsizetype i = 0; i < vrsta.stupciVrijednosti.size() && i < 4; ++i) {
        stupci.append(vrsta.stupciVrijednosti[i] + QStringLiteral(" = ?"));
        vrijednosti.append(poRedu[i].Zaokruži(2).UVarijantu());
    }
    stupci.append(QStringLiteral("IznosPP = ?"));
    vrijednosti.append(sume.SumaPP.Zaokruži(2).UVarijantu());
    vrijednosti << DefVarijabli::GodinaKnj << broj << DefVarijabli::BrojPoduzeća << skladište;
    // A transferred header keeps the totals it was booked with.
    return baza.IzvršiSQL(QString(),
                          QStringLiteral("UPDATE %1 SET %2 WHERE GodinaKnj = ? AND %3 = ? AND BrojPoduzeca = ? AND %4 = ? "
                                         "AND (Knjižen IS NULL OR Knjižen = FALSE)")
                              .arg(vrsta.tablicaZaglavlja, stupci.join(QStringLiteral(", ")), vrsta.stupacBroja, vrsta.stupacSkladišta),
                          vrijednosti);
}

// The header's totals, only ever under its lock (after Zaključaj, in the same transaction): every
// item the document holds there read (the kind's items query, into stavke), summed by the
// kind's rule and written into the header's value columns and IznosPP, rounded to 2 decimals
// half to even, unless the header is transferred. Sums out of range leave the header as it was
// and are no failure here: the items window says so when it shows them. False when the database
// failed (its error the component's current one).
bool ZbrojiStavkeUZaglavlje(cRadSaBazom &baza, const VrstaDokumenta &vrsta, qint64 broj, qint64 skladište, Recordset &stavke)
{
    const UpitStavki u = UpitStavkiDokumenta(vrsta, broj, skladište);
    if (!baza.OtvoriRecordset(QString(), u.izvor + u.uvjet + u.redoslijed, stavke, -1, 0, u.vrijednosti))
        return false;
    SumeStavki sume;
    sume.DodajSve(vrsta.zbrajanje, stavke);
    // Sums that left the range are no totals: the header keeps what it had.
    return sume.IzvanRaspona() || SpremiIznose(baza, vrsta, broj, skladište, sume);
}

// One run of a write under the header's lock, on a connection and transaction of its own: the
// header locked and its marks read again (Zaključaj), then pisanje, then the commit. A refusal or
// a failure rolls back whatever the run wrote.
PisanjeStavki PodKljučemZaglavlja(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište, const QList<qint64> &postojeće,
                                  const std::function<bool(cRadSaBazom &)> &pisanje)
{
    cRadSaBazom baza; // the run's own connection
    ČuvarTransakcije transakcija(baza, DefVarijabli::ConString);
    PisanjeStavki ishod;
    if (!transakcija.Započeta() || !Zaključaj(baza, vrsta, broj, skladište, postojeće, ishod.odbijeno)
        || (ishod.odbijeno.isEmpty() && !(pisanje(baza) && transakcija.Potvrdi())))
        ishod.greška = transakcija.Poništi();
    return ishod;
}

// A run under the header's lock, once more when a statement kept from before another
// workplace changed a table failed it (TransakcijaSPonavljanjem).
PisanjeStavki SPonavljanjem(const std::function<PisanjeStavki()> &pokušaj)
{
    PisanjeStavki ishod;
    TransakcijaSPonavljanjem([&] {
        ishod = pokušaj();
        return ishod.greška;
    });
    return ishod;
}

// One run of SpremiStavke. A failed run gives stavke back as it found them: a second run writes
// the same rows and gets their identities anew.
PisanjeStavki ZapišiJednom(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište, Recordset &stavke,
                           const QList<qint64> &postojeće, Recordset *stavkeDokumenta)
{
    // Inside the transaction the rows count as written once sent; a rollback gives them back pending.
    const Recordset prije = stavke;
    Recordset sve;
    const PisanjeStavki ishod = PodKljučemZaglavlja(vrsta, broj, skladište, postojeće, [&](cRadSaBazom &baza) {
        return baza.SpremiRecordset(QString(), stavke) && ZbrojiStavkeUZaglavlje(baza, vrsta, broj, skladište, sve);
    });
    if (!ishod.Uspjeh())
        stavke = prije;
    else if (stavkeDokumenta)
        *stavkeDokumenta = std::move(sve);
    return ishod;
}

// The document's items as they stand, read outside any transaction on the program's connection:
// neither engine makes a plain read wait for a writer (PostgreSQL reads what was committed,
// SQLite's WAL the last commit). Its failure, or none.
Greška PročitajStavke(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište, Recordset &stavke)
{
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    const UpitStavki u = UpitStavkiDokumenta(vrsta, broj, skladište);
    if (baza.OtvoriRecordset(DefVarijabli::ConString, u.izvor + u.uvjet + u.redoslijed, stavke, -1, 0, u.vrijednosti))
        return {};
    stavke = {};
    return baza.TrenutnaGreška().Postoji() ? baza.TrenutnaGreška() : Greška::Ostalo(QString());
}

} // namespace

PisanjeStavki SpremiStavke(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište, Recordset &stavke,
                           const QList<qint64> &postojeće, Recordset *stavkeDokumenta)
{
    return SPonavljanjem([&] { return ZapišiJednom(vrsta, broj, skladište, stavke, postojeće, stavkeDokumenta); });
}

PisanjeStavki UčitajStavke(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište, Recordset &stavkeDokumenta)
{
    PisanjeStavki ishod;
    stavkeDokumenta = {};
    // Read without the lock: a transferred document's items are never written, so its header's
    // lock, whoever holds it, is neither taken nor waited for.
    if (Prebačen(vrsta, broj, skladište)) {
        ishod.odbijeno = PorukaPrebačenog();
    } else {
        // The totals under the header's lock, as a write of items ends; a header transferred or
        // deleted meanwhile is refused by its guard.
        ishod = SPonavljanjem([&] {
            return PodKljučemZaglavlja(vrsta, broj, skladište, {}, [&](cRadSaBazom &baza) {
                return ZbrojiStavkeUZaglavlje(baza, vrsta, broj, skladište, stavkeDokumenta);
            });
        });
        if (ishod.Uspjeh())
            return ishod;
    }
    // Nothing written: the items as they stand, the failed write's error kept for the window.
    const Greška čitanje = PročitajStavke(vrsta, broj, skladište, stavkeDokumenta);
    if (čitanje.Postoji())
        ishod.greška = čitanje;
    return ishod;
}

QString PorukaProknjižene()
{
    return QStringLiteral("Stavka je proknjižena: ne može se mijenjati ni brisati.");
}

QString PorukaNepostojećeg()
{
    return QStringLiteral("Dokument više ne postoji. Stavke se ne mogu mijenjati!");
}

QString PorukaPrebačenog()
{
    return QStringLiteral("Dokument je prebačen u trg.knjigu na malo i evidenciju poreza. Stavke se ne mogu mijenjati!");
}

QString PorukaUVezi()
{
    return QStringLiteral("Nije moguće obrisati podatak,jer je u vezi sa drugim podacima!");
}

} // namespace StanjeDokumenta
