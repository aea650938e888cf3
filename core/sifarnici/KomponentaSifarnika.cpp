/*
 * Keeps at most one loaded entry, its key and name, and runs the look-ups and searches through one
 * Šifarnik and one connection. Both ways of loading clear the old entry first, so a failed or
 * empty look-up can't leave the previous name behind.
 */
#include "core/sifarnici/KomponentaSifarnika.h"

#include "core/sifarnici/frmSifarnik.h"

#include "ModalniPrikaz.h"
#include "RadSaBazom.h"

#include <utility>

KomponentaŠifarnika::KomponentaŠifarnika(OpisŠifarnika opis, OpisUpisa upis)
    : m_lista(std::move(opis)), m_upis(std::move(upis))
{
}

void KomponentaŠifarnika::Očisti()
{
    m_pronađen = false;
    m_posebanRed = false;
    m_ključ = QVariant();
    m_ime.clear();
    m_greška = {};
}

Greška KomponentaŠifarnika::Učitaj(const QString &unos)
{
    Očisti();
    // Finding nothing is no error: the result is a success and only Pronađen() stays false.
    PostaviKontekst(UvjetPretrage());
    bool pronađen = false;
    m_greška = m_lista.Pronađi(m_baza(), unos, pronađen);
    if (m_greška.Uspjeh() && pronađen) {
        m_pronađen = true;
        m_ključ = m_lista.Šifra();
        m_ime = m_lista.Naziv();
    }
    return m_greška;
}

void KomponentaŠifarnika::PostaviKontekst(const QString &uvjet)
{
    // Copied before each look-up and search, so a firm or year the caller changes takes effect on
    // the next call.
    m_lista.ConnString = ConnString;
    m_lista.BrojPoduzeća = BrojPoduzeća;
    m_lista.RadnaGodina = RadnaGodina;
    m_lista.PostaviUvjet(uvjet);
}

Greška KomponentaŠifarnika::Traži(const QString &dioNaziva, Recordset &rs)
{
    PostaviKontekst(UvjetListe());
    return m_lista.Traži(m_baza(), dioNaziva, rs);
}

Greška KomponentaŠifarnika::PostaviUnos(const QString &unos)
{
    return Učitaj(unos);
}

Greška KomponentaŠifarnika::UčitajŠifru(const QVariant &šifra)
{
    return Učitaj(šifra.toString());
}

bool KomponentaŠifarnika::PosebanRed(QVariant &, QString &) const
{
    return false;
}

void KomponentaŠifarnika::UčitajPosebanRed()
{
    Očisti();
    QVariant šifra;
    QString naziv;
    // When no extra row is offered, the component is left cleared.
    if (!PosebanRed(šifra, naziv))
        return;
    m_pronađen = true;
    m_posebanRed = true;
    m_ključ = šifra;
    m_ime = naziv;
}

bool KomponentaŠifarnika::PrikažiListu(QWidget *vlasnik)
{
    frmŠifarnik prozor(*this, vlasnik);
    // Upkeep picks nothing, so without Izbor this counts as an exit without a pick however the
    // window was closed.
    m_prekid = ModalniPrikaz::Izvrši(prozor) != QDialog::Accepted || !Izbor;
    return !m_prekid;
}
