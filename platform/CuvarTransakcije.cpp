/*
 * Ties a transaction to a scope: the constructor begins it, Potvrdi commits it, and the destructor
 * calls Poništi for whatever was not committed.
 */
#include "CuvarTransakcije.h"

#include "RadSaBazom.h"

ČuvarTransakcije::ČuvarTransakcije(cRadSaBazom &baza, const QString &connString) : m_baza(baza)
{
    if (!m_baza.Veza().isValid()) {
        if (!m_baza.OtvoriVezu(connString))
            return;
        m_otvorioVezu = true;
    }
    m_započeta = m_baza.ZapočniTransakciju();
}

ČuvarTransakcije::~ČuvarTransakcije()
{
    Poništi();
}

bool ČuvarTransakcije::Potvrdi()
{
    if (m_gotovo || !m_započeta || !m_baza.PotvrdiTransakciju())
        return false;
    // Set only after a successful commit, so a refused one can still be rolled back.
    m_gotovo = m_potvrđena = true;
    if (m_otvorioVezu)
        m_baza.ZatvoriVezu();
    return true;
}

Greška ČuvarTransakcije::Poništi()
{
    if (m_potvrđena)
        return {};
    if (m_gotovo)
        return m_greška;
    // Makes a second call, such as the destructor's, return the saved error without another
    // rollback.
    m_gotovo = true;
    m_greška = m_baza.TrenutnaGreška().Postoji() ? m_baza.TrenutnaGreška() : Greška::Ostalo(QString());
    // Only its own transaction: one it found open belongs to someone else.
    if (m_započeta && m_baza.TransakcijaOtvorena())
        m_baza.PoništiTransakciju();
    if (m_otvorioVezu)
        m_baza.ZatvoriVezu();
    return m_greška;
}
