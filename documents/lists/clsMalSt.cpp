/*
 * Passes one document's key and kind to a modal items window, or to a replacement set by
 * ZamijeniOtvaranje.
 */
#include "clsMalSt.h"

#include "core/pokretanje/DefVarijabli.h"
#include "frmMalDokumentiST.h"

namespace {
clsMalSt::Otvaranje g_otvaranje;
} // namespace

void clsMalSt::PostaviGodinaKnj(qint16 v)
{
    m_godinaKnj = v;
    DefVarijabli::GodinaKnj = v;
}

void clsMalSt::PostaviConString(const QString &v)
{
    m_conString = v;
    DefVarijabli::ConString = v;
}

void clsMalSt::ZamijeniOtvaranje(Otvaranje otvaranje)
{
    g_otvaranje = std::move(otvaranje);
}

void clsMalSt::Show()
{
    // Empty at the start and after nullptr, so the real window opens.
    if (g_otvaranje) {
        g_otvaranje(*this);
        return;
    }
    // Lives only for this call; its fields must be set before Prikaži blocks.
    frmMalDokumentiST prozor;
    prozor.PostaviTipSifarnika(m_tipDokumenta);
    prozor.ŠifraKupca = m_šifraKupca;
    prozor.TekBrojDokumenta = m_brojDokumenta;
    prozor.BrojSkladišta = m_brojSkladišta;
    prozor.Prikaži(1);
}
