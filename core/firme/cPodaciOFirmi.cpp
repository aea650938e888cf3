/*
 * Loads one firm's CONFIG row into the object's fields, lets the user edit them in a modal window
 * and writes them back. Reading and saving both use the caller's ConnString and BrojPoduzeća, and
 * return the error for the caller to report. The editor works directly on this object, so a copy
 * taken beforehand is what makes cancelling possible.
 */
#include "core/firme/cPodaciOFirmi.h"
#include "core/pokretanje/DefVarijabli.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "Tekst.h"
#include "core/firme/frmPodaciOFirmi.h"

namespace {

// Empty text is stored as NULL, as the columns of a new row are.
QVariant IliNull(const QString &tekst)
{
    // Text of blanks only counts as empty too; the NULL keeps the string type, so the parameter is
    // still bound as text.
    const QString t = Tekst::Trim(tekst);
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

} // namespace

void cPodaciOFirmi::Isprazni()
{
    NazivFirme.clear();
    Adresa1.clear();
    Adresa2.clear();
    PTTBroj.clear();
    MjestoRada.clear();
    MATBROJ.clear();
    PORBROJ.clear();
    Telefon.clear();
    m_postojiRed = false;
}

Greška cPodaciOFirmi::Učitaj()
{
    // Clearing first ensures that a failed read or a missing row never leaves the previous firm's
    // data in the fields.
    Isprazni();
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    Recordset rs;
    if (!baza.OtvoriRecordset(ConnString,
                              QStringLiteral("SELECT NazivFirme, Adresa1, Adresa2, PTTBroj, MjestoRada, MATBROJ, PORBROJ, Telefon "
                                             "FROM CONFIG WHERE BROJPODUZECA = ?"),
                              rs, -1, 0, {BrojPoduzeća}))
        return baza.TrenutnaGreška();
    // A firm without a row is no error: the result is success with empty fields, and only
    // m_postojiRed, still false, tells it from a row whose columns are empty.
    if (rs.RecordCount() == 0)
        return {};
    rs.MoveFirst();
    m_postojiRed = true;
    NazivFirme = rs.Polje(QStringLiteral("NazivFirme")).toString();
    Adresa1 = rs.Polje(QStringLiteral("Adresa1")).toString();
    Adresa2 = rs.Polje(QStringLiteral("Adresa2")).toString();
    PTTBroj = rs.Polje(QStringLiteral("PTTBroj")).toString();
    MjestoRada = rs.Polje(QStringLiteral("MjestoRada")).toString();
    MATBROJ = rs.Polje(QStringLiteral("MATBROJ")).toString();
    PORBROJ = rs.Polje(QStringLiteral("PORBROJ")).toString();
    Telefon = rs.Polje(QStringLiteral("Telefon")).toString();
    return {};
}

Greška cPodaciOFirmi::Spremi()
{
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    // The order of this list is that of the columns in both statements below, and both take
    // BROJPODUZECA last, so one list serves the UPDATE and the INSERT. A new field has to be added
    // at the same place in all three.
    const QVariantList podaci{IliNull(NazivFirme), IliNull(Adresa1), IliNull(Adresa2), IliNull(PTTBroj),
                              IliNull(MjestoRada), IliNull(MATBROJ),  IliNull(PORBROJ), IliNull(Telefon)};
    long promijenjeno = 0;
    bool uspjeh = baza.IzvršiSQLBrojZapisa(ConnString,
                                           QStringLiteral("UPDATE CONFIG SET NazivFirme = ?, Adresa1 = ?, Adresa2 = ?, "
                                                          "PTTBroj = ?, MjestoRada = ?, MATBROJ = ?, PORBROJ = ?, "
                                                          "Telefon = ? WHERE BROJPODUZECA = ?"),
                                           promijenjeno, podaci + QVariantList{BrojPoduzeća});
    // A firm without a row (the owner at the first start, or a row deleted meanwhile) gets one.
    if (uspjeh && promijenjeno == 0)
        uspjeh = baza.IzvršiSQL(ConnString,
                                QStringLiteral("INSERT INTO CONFIG (NazivFirme, Adresa1, Adresa2, PTTBroj, MjestoRada, MATBROJ, "
                                               "PORBROJ, Telefon, BROJPODUZECA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                podaci + QVariantList{BrojPoduzeća});
    // Covers whichever statement ran last: after a failed UPDATE the INSERT is not tried, so the
    // error is still that of the UPDATE.
    if (!uspjeh)
        return baza.TrenutnaGreška();
    m_postojiRed = true;
    return {};
}

bool cPodaciOFirmi::Prikaži(QWidget *vlasnik)
{
    // Firm numbers start at 1; 0 is the initial value and means that no firm has been chosen.
    if (BrojPoduzeća < 1) {
        Poruke::Prikaži(QStringLiteral("Nije izabrano poduzeće! Prvo izaberite poduzeće."), Poruke::Ikona::Upozorenje);
        return false;
    }
    // The editor never opens over data that could not be read: saving them would blank the firm.
    if (const Greška greška = Učitaj(); greška.Postoji()) {
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima o firmi. Ponovite!\n") + greška.tekst,
                        Poruke::Ikona::Upozorenje);
        return false;
    }
    // Taken after Učitaj and before the window gets the object by reference, so cancelling returns
    // to the freshly read row, m_postojiRed included, and not to what the fields held before the
    // call.
    const cPodaciOFirmi prije = *this;
    frmPodaciOFirmi prozor(*this, vlasnik);
    if (ModalniPrikaz::Izvrši(prozor) == QDialog::Accepted)
        return true;
    // Cancelled: the data stay as they were read.
    *this = prije;
    return false;
}
