#pragma once
// Items of the open document taken at once from another document: all items of a document of
// the same kind (any year or shop of the firm), or, into a goods receipt, the items of a
// dispatch note of the wholesale side. The source is asked for in the document-number dialog;
// the new rows get new ordinals and the open document's number, year, shop and operator, and
// are written in one batch: all of them or none. The source is never changed.
//
//   RegistrirajKopiranjeStavki();   // once at start: the items window's "Stavke iz" runs these
class frmMalDokumentiST;

// Hidden from moc, which stops at letters outside ASCII in names.
#ifndef Q_MOC_RUN
namespace KopiranjeStavki {

// Both return true when a batch save was attempted (the items window then reloads), false when
// nothing was tried (cancelled, nothing found, a read refused; each after its message).
bool IzDrugogDokumenta(const frmMalDokumentiST &stavke);
bool IzOtpremnice(const frmMalDokumentiST &stavke);

} // namespace KopiranjeStavki
#endif

void RegistrirajKopiranjeStavki();
