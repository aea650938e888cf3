#pragma once
// Printing one retail document through its kind's report template, with the tax recapitulation
// by tariff, offering first the transfer into the tax records and the trade book of a document
// not yet transferred.
#include <QtGlobal>

#ifndef Q_MOC_RUN
namespace ProcMal {

// Prints a document of the current firm: its kind, number, shop (a hand-over: the giving shop),
// the layout (goods receipts: 0 the POS receipt, 2 the full receipt, any other the POS variant;
// other kinds have one) and its book year (0: the current one). Shows the viewer modally; every
// failure is shown. False when nothing was shown. The transfer books the items as it reads them
// once it holds the header, not as read for the print.
bool IspišiDokument(int tip, qint32 broj, qint32 skladište, int izgled = 0, qint16 godina = 0);

// Wires the prints of the document list (frmMalDokumenti::IspišiOdabrani) and of the items
// window to it.
void RegistrirajIspisDokumenata();

} // namespace ProcMal
#endif
