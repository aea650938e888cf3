#pragma once
// The item editor as the items window drives it. Every kind's item editor implements it; the
// items window gets one from TvornicaUređivača for each command, hands it the document and the
// item row, shows it modally and reloads unless it was left with its cancel button or Esc. The
// order in which the members are set does not matter: an editor does its set-up when shown.
#include "Recordset.h"
#include "StanjeDokumenta.h"

#include <memory>

class PregledStavke {
public:
    virtual ~PregledStavke() = default;

    // Work mode (TipRada::Upis, Izmjena or Brisanje).
    virtual void PostaviTipRada(int tipRada) { m_tipRada = tipRada; }
    int TipRada() const { return m_tipRada; }
    // True: the fields may be edited; false: shown read-only (delete).
    virtual void SetEdit(bool edit) = 0;
    // Shows the editor; 1 = modal, returning once it has hidden itself.
    virtual void Prikaži(int vrstaPrikaza) = 0;

    int TekBrojDokumenta = 0;   // number of the document the item belongs to
    int BrojSkladišta = 0;      // the document's shop (a hand-over's giving shop)
    int ŠifraKupca = 0;         // receiving shop, customer or supplier (kinds 6, 7, 8)
    // The item row: empty for a new item (the editor adds it), else the one item. The editor
    // saves or deletes through it.
    std::shared_ptr<Recordset> rsTekStavka;
    // Receives every item of the document as the item's write read them in its transaction
    // (StanjeDokumenta::SpremiStavke), for the items window to show; left empty when nothing
    // was written.
    std::shared_ptr<Recordset> StavkeDokumenta;
    // True when the editor was left with its cancel button or Esc.
    bool IzišaoSaPrekidom = false;

protected:
    int m_tipRada = 0;
};
