/*
 * Keeps the opening values of a list and hands the year and kind to a new window on each Show.
 */
#include "clsMal.h"

#include "core/pokretanje/DefVarijabli.h"
#include "frmMalDokumenti.h"

void clsMal::PostaviGodinaKnj(qint16 v)
{
    m_godinaKnj = v;
    DefVarijabli::GodinaKnj = v;
}

void clsMal::PostaviConString(const QString &v)
{
    m_conString = v;
    DefVarijabli::ConString = v;
}

frmMalDokumenti *clsMal::Show(QWidget *OwnForm)
{
    auto *f = new frmMalDokumenti;
    f->mRadnaGodina = m_godinaKnj;
    f->PostaviTipDokumenta(m_tipDokumenta);
    // A refused window has already scheduled its own deletion.
    return f->Prikaži(0, OwnForm) ? f : nullptr;
}
