/*
 * Books one document's tax recapitulation into the tax records and the trade book, after the
 * operator has agreed. Each attempt is a fresh Knjiženje object handed to
 * TransakcijaSPonavljanjem. Izvrši locks the trade book, marks the header, has the recapitulation
 * read on the same connection, inserts the rows and commits, and this order must stay: the lock
 * protects the ordinals, the mark protects the items. A failed step rolls back and leaves its
 * message in the object; the caller shows the last attempt's message once no transaction is open.
 */
#include "PrijenosUKnjige.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliUpiti.h"
#include "documents/lists/VrsteDokumenata.h"
#include "CuvarTransakcije.h"
#include "Poruke.h"
#include "RadSaBazom.h"
#include "Tekst.h"
#include "TransakcijaSPonavljanjem.h"

namespace ProcMal {

namespace {

// The width of EVIDPOREZA.Opis. The trade book's text is cut to the same length in RedKnjige.
constexpr int DužinaTeksta = 80;

QString PorukaIzvanRaspona()
{
    return QStringLiteral("iznos za knjiženje je izvan dopuštenog raspona. Ništa nije knjiženo.");
}

// One booking run on a connection of its own; every failure keeps its reason and the message
// that tells it, shown once the last run is over: a run another workplace's change of a table
// failed is run again, and only what the last one says is said.
class Knjiženje {
public:
    // Keeps references to the kind and the document, so both must outlive the run. Whether the
    // transaction has begun is asked in Izvrši, since a constructor can't return an outcome.
    Knjiženje(const VrstaDokumenta &v, const DokumentZaKnjige &d) : m_v(v), m_d(d), m_transakcija(m_baza, DefVarijabli::ConString) {}

    IshodPrijenosa Izvrši(const ČitanjeRekapitulacije &pročitaj)
    {
        if (!m_transakcija.Započeta())
            return Neuspjeh(m_baza.OpisGreške());
        // Taken before RedKnjige reads the last ordinal: without the lock two transfers could read
        // the same number and both write the next one. An empty statement means there is nothing
        // to run for this database.
        const QString zaključaj = m_baza.DijalektZa(QString()).ZaključajZaPisanje(QStringLiteral("TRGKNJIGANAMALO"));
        if (!zaključaj.isEmpty() && !m_baza.IzvršiSQL(QString(), zaključaj))
            return Neuspjeh(m_baza.OpisGreške());
        long označeno = 0;
        // The condition and the mark are one statement, so two workplaces can't both find the
        // header unmarked. A count of 1 says that this run made the mark. NULL counts as not
        // marked.
        if (!m_baza.IzvršiSQLBrojZapisa(
                QString(),
                QStringLiteral("UPDATE %1 SET Knjižen = TRUE WHERE %2 = ? AND BrojPoduzeca = ? AND GodinaKnj = ? AND %3 = ? "
                               "AND (Knjižen IS NULL OR Knjižen = FALSE)")
                    .arg(m_v.tablicaZaglavlja, m_v.stupacSkladišta, m_v.stupacBroja),
                označeno, {m_d.skladište, DefVarijabli::BrojPoduzeća, m_d.godina, m_d.broj}))
            return Neuspjeh(m_baza.OpisGreške());
        // Doesn't go through Neuspjeh: the outcome is VećKnjižen, and the text is a plain notice,
        // not an error message.
        if (označeno != 1) {
            Zatvori();
            m_poruka.tekst = QStringLiteral("Dokument: ") + OznakaDokumenta(m_d)
                             + QStringLiteral(" je već prebačen u evidenciju poreza i trg.knjigu na malo. Ništa nije knjiženo.");
            return IshodPrijenosa::VećKnjižen;
        }

        // The header is marked and locked: no item of it changes until the end.
        const std::optional<Rekapitulacija> pročitana = pročitaj(m_baza, m_poruka);
        // The reader has already filled m_poruka; Neuspjeh would overwrite it, so the transaction
        // is closed directly.
        if (!pročitana) {
            Zatvori();
            return IshodPrijenosa::Neuspio;
        }
        const Rekapitulacija &r = *pročitana;
        const QString opis = TekstKnjiženja(m_d, true).left(DužinaTeksta);
        const bool primopredaja = m_v.knjiženje == KnjiženjeVrste::Primopredaja;
        // A hand-over takes the amounts from the giving shop and adds them to the receiving one.
        // With base 100.00 and tax 25.00 the giving shop is booked -100.00 and -25.00, the
        // receiving shop 100.00 and 25.00.
        const bool negativno = m_v.knjiženje == KnjiženjeVrste::Negativno || primopredaja;
        Novac osnovice, porezi;
        for (const TarifaRekapitulacije &t : r.tarife) {
            if (!t.ImaIznos())
                continue;
            // Rounded per tariff before summing, so that the trade book's totals equal the sum of
            // the tax rows. Two bases of 10.004 give 10.00 + 10.00 = 20.00; rounding their sum
            // 20.008 would give 20.01.
            const Novac osnovica = t.Osnovica.Zaokruži(2), porez = t.IznosPoreza.Zaokruži(2);
            osnovice += osnovica;
            porezi += porez;
            // The sum is what goes into Promet; it can leave the range although base and tax each
            // fit.
            if ((osnovica + porez).IzvanRaspona())
                return Neuspjeh(PorukaIzvanRaspona());
            // A customer's return writes no tax rows, but its amounts are already in the sums,
            // which the trade-book row below needs.
            if (m_v.knjiženje == KnjiženjeVrste::PovratKupca)
                continue;
            if (!PorezniRed(m_d.skladište, opis, t.TBroj, negativno ? -osnovica : osnovica, negativno ? -porez : porez))
                return Neuspjeh(m_baza.OpisGreške());
            if (primopredaja && !PorezniRed(m_d.skladištePrima, opis, t.TBroj, osnovica, porez))
                return Neuspjeh(m_baza.OpisGreške());
        }

        QString tekstKnjige = primopredaja ? opis : TekstKnjiženja(m_d, false);
        // The additions may push the text past the limit; RedKnjige cuts it, so the end of a long
        // supplier name is lost first.
        if (!m_v.poljeOtpremniceIspisa.isEmpty())
            tekstKnjige += QStringLiteral(" Rn.:") + Tekst::Trim(m_d.otpremnica);
        if (!m_v.poljaDobavljačaIspisa.isEmpty())
            tekstKnjige += QStringLiteral(" Dob: ") + Tekst::Trim(m_d.dobavljač);
        Novac prodajna;
        // A customer's return goes into the book as one negative selling value with the tax in it:
        // base 100.00 and tax 25.00 give ProdVrijSaPor -125.00, with the purchase value and tax 0.
        if (m_v.knjiženje == KnjiženjeVrste::PovratKupca) {
            prodajna = -(osnovice + porezi);
            osnovice = porezi = Novac();
        }
        // Checked again on the totals: tariffs that fit one by one can still add up to too much.
        if (osnovice.IzvanRaspona() || porezi.IzvanRaspona() || prodajna.IzvanRaspona())
            return Neuspjeh(PorukaIzvanRaspona());
        if (!RedKnjige(m_d.skladište, tekstKnjige, negativno ? -osnovice : osnovice, negativno ? -porezi : porezi, prodajna))
            return Neuspjeh(m_razlog);
        // The receiving shop's text leaves out its own number: for a hand-over from shop 12 to 15
        // the giving shop's text ends in "12-45/2024-15", this one in "12-45/2024".
        if (primopredaja && !RedKnjige(m_d.skladištePrima, TekstKnjiženja(m_d, false), osnovice, porezi, Novac()))
            return Neuspjeh(m_razlog);
        if (!m_transakcija.Potvrdi())
            return Neuspjeh(m_baza.OpisGreške());
        return IshodPrijenosa::Prebačen;
    }

    // The failure of the database that ended the run (none once it committed).
    const Greška &GreškaBaze() const { return m_greška; }
    // What the operator is told of the run (no text: nothing).
    const Poruke::Poruka &Poruka() const { return m_poruka; }

private:
    // The caller has already applied the sign; Promet is base plus tax, so it follows the same
    // sign.
    bool PorezniRed(qint32 prodavaonica, const QString &opis, const QString &tBroj, Novac osnovica, Novac porez)
    {
        return m_baza.IzvršiSQL(QString(),
                                QStringLiteral("INSERT INTO EVIDPOREZA (BrojPoduzeca, BrojProd, Datum, Opis, TBroj, Promet, "
                                               "Osnovica, IznosPoreza, Uplaćeno) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                                {DefVarijabli::BrojPoduzeća, prodavaonica, m_d.datum, opis, tBroj,
                                 (osnovica + porez).UVarijantu(), osnovica.UVarijantu(), porez.UVarijantu()});
    }

    // Appends one row to a shop's book. The year of numbering comes from the document's date, not
    // from its book year. If the last ordinal read is 57, the row gets 58. On false the reason is
    // in m_razlog, for the caller to pass to Neuspjeh.
    bool RedKnjige(qint32 prodavaonica, const QString &opis, Novac nabavna, Novac porez, Novac prodajna)
    {
        qint32 zadnji = 0;
        if (!DefVarijabli::PročitajZadnjiRedniBrojKnjige(m_baza, prodavaonica, qint16(m_d.datum.year()), QString(), zadnji)) {
            m_razlog = QStringLiteral("u čitanju zadnjeg rednog broja. Ponovite!\n") + m_baza.OpisGreške();
            return false;
        }
        if (m_baza.IzvršiSQL(QString(),
                             QStringLiteral("INSERT INTO TRGKNJIGANAMALO (BrojPoduzeca, BrojProd, RedniBroj, DatumKnjiž, "
                                            "OpisKnjiženja, NabVrijBezPP, PorezNaPromet, PorezNaUsl, ProdVrijSaPor) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                             {DefVarijabli::BrojPoduzeća, prodavaonica, zadnji + 1, m_d.datum, opis.left(DužinaTeksta),
                              nabavna.UVarijantu(), porez.UVarijantu(), prodajna.UVarijantu()}))
            return true;
        m_razlog = m_baza.OpisGreške();
        return false;
    }

    // Keeps what the rollback returns, because the repeating caller gets it through GreškaBaze.
    void Zatvori() { m_greška = m_transakcija.Poništi(); }

    // Stores the message without showing it: a message box here would appear for attempts that are
    // about to be repeated.
    IshodPrijenosa Neuspjeh(const QString &razlog)
    {
        Zatvori();
        m_poruka = Poruke::PorukaGreške(razlog);
        return IshodPrijenosa::Neuspio;
    }

    const VrstaDokumenta &m_v;
    const DokumentZaKnjige &m_d;
    // Must stay declared before m_transakcija: members are built in this order and destroyed in
    // reverse, and the transaction guard is built on this component.
    cRadSaBazom m_baza;
    ČuvarTransakcije m_transakcija;
    QString m_razlog;
    Greška m_greška;
    Poruke::Poruka m_poruka;
};

} // namespace

QString OznakaDokumenta(const DokumentZaKnjige &d)
{
    const VrstaDokumenta *v = VrstaDokumentaZaTip(d.tip);
    return (v ? v->riječKnjiženja : QString()) + QStringLiteral(" br. ") + QString::number(d.skladište) + u'-'
           + QString::number(d.broj) + u'/' + QString::number(d.godina);
}

QString TekstKnjiženja(const DokumentZaKnjige &d, bool sPrimateljem)
{
    const VrstaDokumenta *v = VrstaDokumentaZaTip(d.tip);
    QString tekst = (v ? v->riječKnjiženja : QString()) + u' ' + QString::number(d.skladište) + u'-'
                    + QString::number(d.broj) + u'/' + QString::number(d.godina);
    // The flag has an effect for a hand-over alone; for other kinds both texts are the same.
    if (sPrimateljem && v && v->knjiženje == KnjiženjeVrste::Primopredaja)
        tekst += u'-' + QString::number(d.skladištePrima);
    return tekst;
}

IshodPrijenosa PrebaciUEvidPorezaITrgKnjigu(const DokumentZaKnjige &d, const ČitanjeRekapitulacije &pročitaj)
{
    // Ends early on the mark the caller read, without a question. That mark may be out of date, so
    // Izvrši tests it again in the database.
    if (d.knjižen)
        return IshodPrijenosa::VećKnjižen;
    const VrstaDokumenta *v = VrstaDokumentaZaTip(d.tip);
    if (!v)
        return IshodPrijenosa::Neuspio;
    const Poruke::Odgovor odgovor = Poruke::Prikaži(
        QStringLiteral("Za dokument: ") + OznakaDokumenta(d)
            + QStringLiteral(" nije izvršeno prebacivanje podataka u evidenciju poreza i trg.knjigu na malo!\r\n"
                             "Želite li sada izvršiti prebacivanje podataka u evidenciju poreza i trg.knjigu na malo?"),
        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe);
    if (odgovor != Poruke::Odgovor::Da)
        return IshodPrijenosa::Odustao;
    IshodPrijenosa ishod = IshodPrijenosa::Neuspio;
    Poruke::Poruka poruka;
    // Outcome and message are overwritten by every attempt, so a failure followed by a successful
    // repeat leaves no message behind.
    TransakcijaSPonavljanjem([&] {
        Knjiženje knjiženje(*v, d); // everything afresh: the ordinals are read again, nothing is kept
        ishod = knjiženje.Izvrši(pročitaj);
        poruka = knjiženje.Poruka();
        return knjiženje.GreškaBaze();
    });
    if (!poruka.tekst.isEmpty())
        Poruke::Prikaži(poruka);
    return ishod;
}

// Wraps a ready recapitulation as a reader that ignores the connection and can't fail; a repeated
// attempt books the same amounts again from the start.
IshodPrijenosa PrebaciUEvidPorezaITrgKnjigu(const DokumentZaKnjige &d, const Rekapitulacija &rekapitulacija)
{
    return PrebaciUEvidPorezaITrgKnjigu(d, [&](cRadSaBazom &, Poruke::Poruka &) { return std::optional(rekapitulacija); });
}

} // namespace ProcMal
