/*
 * Turns a menu index into a document kind and shows its list, handing over connection, book year
 * and document type before the list appears.
 */
#include "MDIMalNaredbeDokumenti.h"

#include "core/pokretanje/DefVarijabli.h"
#include "documents/lists/clsMal.h"
#include "documents/lists/VrsteDokumenata.h"
#include "KursorCekanja.h"

bool OtvoriListuDokumenata(int indeks, QWidget *glavniProzor)
{
    const VrstaDokumenta *vrsta = VrstaDokumentaZaIzbornik(indeks);
    // No kind has this index, so nothing opens.
    if (!vrsta)
        return false;
    clsMal mal;
    {
        KursorČekanja kursor;
        mal.PostaviConString(DefVarijabli::ConString);
        mal.PostaviGodinaKnj(DefVarijabli::GodinaKnj);
        mal.PostaviTipDokumenta(vrsta->tip);
    }
    mal.Show(glavniProzor);
    return true;
}
