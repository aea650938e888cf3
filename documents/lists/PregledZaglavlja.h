#pragma once
// The header editor as the document list drives it. Every kind's header editor (receipt, price
// change, hand-over, the returns, stocktake, surplus-shortage and write-off) implements it; the
// list gets one from TvornicaUređivača for each command, sets it up, shows it modally and reads
// whether it was left with "Pre&kid". The order in which the members are set does not matter:
// an editor does its set-up when it is shown.
//
//   auto ur = TvornicaUređivača::Zaglavlje(tip);
//   ur->PostaviITipDokumenta(tip);
//   ur->rsZapisi = rsTekZapis;          // the very recordset the list read, not a copy
//   ur->PostaviTipRada(TipRada::Upis);
//   ur->Prikaži(1);
//   if (!ur->IzišaoSaPrekidom) OsvjeziZapise();
#include "Recordset.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <memory>

// Work modes of the header and item editors.
namespace TipRada {
enum : int { Upis = 1, Izmjena = 2, Filtriranje = 3, Brisanje = 4 };
} // namespace TipRada

// What a header editor in filter mode hands back to the list's filter: the boxes as typed and
// the names of the partners found for them.
struct UlazFilteraZaglavlja {
    QString broj;               // txtBroj
    QString godina;             // txtGodinaKnj
    QString skladište1;         // first shop box as typed (txtSkladište / txtSkladište(0))
    QString skladište1Naziv;    // its partner's name ("" when none)
    QString skladište2;         // supplier, customer or receiving shop box as typed
    QString skladište2Naziv;
    bool poDatumima = true;     // chkPoDatumima
    QDate odDatuma;             // dpDatum
    QDate doDatuma;             // dpDatum1
    QMap<QString, QString> tekstovi; // further text boxes by column: "Opis", "OpisRobe", "Otpremnica", …
};

class PregledZaglavlja {
public:
    virtual ~PregledZaglavlja() = default;

    // Work mode (TipRada): setting it gives the editor its captions and defaults.
    virtual void PostaviTipRada(int tipRada) { m_tipRada = tipRada; }
    int TipRada() const { return m_tipRada; }
    // Enables (true) or disables (false) the input fields.
    virtual void SetEdit(bool edit) = 0;
    // Shows the editor; 1 = modal, returning once the editor has hidden itself. In change and
    // delete mode it first fills its fields from rsZapisi.
    virtual void Prikaži(int vrstaPrikaza) = 0;
    // The kind, on the editors that serve several (hand-over, returns, surplus-shortage as the
    // filter of stocktakes and write-offs); the others ignore it.
    virtual void PostaviITipDokumenta(int tip) { m_iTipDokumenta = tip; }
    int ITipDokumenta() const { return m_iTipDokumenta; }
    // Filter mode: what was typed, once the editor was left through its save button.
    virtual UlazFilteraZaglavlja UlazFiltera() const { return {}; }

    // The header row: the list's current-record recordset, shared with the list. New: an empty
    // recordset of the kind's header table, which the editor adds the row to; change and
    // delete: the one header row. The editor writes it back itself.
    std::shared_ptr<Recordset> rsZapisi;
    // True when the editor was left with "Pre&kid" or Esc; false from its creation on.
    bool IzišaoSaPrekidom = false;

protected:
    int m_tipRada = 0;
    int m_iTipDokumenta = 0;
};
