#include "MDIMalNaredbeDokumenti.h"

#include "core/pokretanje/DefVarijabli.h"
#include "documents/lists/clsMal.h"
#include "documents/lists/VrsteDokumenata.h"
#include "KursorCekanja.h"

#include <QHash>

bool OtvoriListuDokumenata(int indeks, QWidget *glavniProzor)
{
    // Items of the "Dokumenti" menu by their place in it.
    static const QHash<int, int> vrste = {
        {0, TipDokumenta::Prijemnica},  {2, TipDokumenta::Nivelacija},       {3, TipDokumenta::Primopredajnica},
        {5, TipDokumenta::PovratKupca}, {6, TipDokumenta::PovratDobavljaču}, {8, TipDokumenta::Inventura},
        {9, TipDokumenta::VišakManjak}, {10, TipDokumenta::Otpis}};
    if (!vrste.contains(indeks))
        return false;
    clsMal mal;
    {
        KursorČekanja kursor;
        mal.PostaviConString(DefVarijabli::ConString);
        mal.PostaviGodinaKnj(DefVarijabli::GodinaKnj);
        mal.PostaviTipDokumenta(vrste.value(indeks));
    }
    mal.Show(glavniProzor);
    return true;
}
