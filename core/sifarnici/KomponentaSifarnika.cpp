#include "core/sifarnici/KomponentaSifarnika.h"

#include "RadSaBazom.h"

#include <utility>

KomponentaŠifarnika::KomponentaŠifarnika(OpisŠifarnika opis) : m_lista(std::move(opis))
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
    m_lista.ConnString = ConnString;
    m_lista.BrojPoduzeća = BrojPoduzeća;
    m_lista.RadnaGodina = RadnaGodina;
    m_lista.PostaviUvjet(UvjetPretrage());
    cRadSaBazom baza;
    bool pronađen = false;
    m_greška = m_lista.Pronađi(baza, unos, pronađen);
    if (m_greška.Uspjeh() && pronađen) {
        m_pronađen = true;
        m_ključ = m_lista.Šifra();
        m_ime = m_lista.Naziv();
    }
    return m_greška;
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
    if (!PosebanRed(šifra, naziv))
        return;
    m_pronađen = true;
    m_posebanRed = true;
    m_ključ = šifra;
    m_ime = naziv;
}

bool KomponentaŠifarnika::PrikažiListu(QWidget *vlasnik)
{
    Q_UNUSED(vlasnik);
    m_prekid = true;
    return false;
}
