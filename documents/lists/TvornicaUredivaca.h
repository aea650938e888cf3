#pragma once
// Where the document list and the items window get their editors: one header editor and one
// item editor per kind, registered by the subsystem that builds them. Each command asks for a
// fresh instance and drops it when done. A test replaces the whole factory with fakes that
// record the calls and act on the recordset.
//
//   TvornicaUređivača::RegistrirajZaglavlje(TipDokumenta::Prijemnica,
//                                           [] { return std::make_unique<frmMalPrijemnicePregled>(); });
#include "PregledStavke.h"
#include "PregledZaglavlja.h"

#include <functional>
#include <memory>

// Hidden from moc, which stops at a namespace name outside ASCII.
#ifndef Q_MOC_RUN
namespace TvornicaUređivača {

using StvoriZaglavlje = std::function<std::unique_ptr<PregledZaglavlja>()>;
using StvoriStavku = std::function<std::unique_ptr<PregledStavke>()>;

void RegistrirajZaglavlje(int tipDokumenta, StvoriZaglavlje stvori);
void RegistrirajStavku(int tipDokumenta, StvoriStavku stvori);

// A new header editor of the kind; nullptr while none is registered.
std::unique_ptr<PregledZaglavlja> Zaglavlje(int tipDokumenta);
// The filter dialog of the kind: its own header editor, except stocktakes and write-offs,
// which filter in the surplus-shortage editor (told the kind through PostaviITipDokumenta).
std::unique_ptr<PregledZaglavlja> Filter(int tipDokumenta);
// A new item editor of the kind; nullptr while none is registered.
std::unique_ptr<PregledStavke> Stavka(int tipDokumenta);

// Tests: every request goes to these (by kind) instead of the registrations until both are
// replaced by nullptr.
using ZamjenaZaglavlja = std::function<std::unique_ptr<PregledZaglavlja>(int tipDokumenta)>;
using ZamjenaStavke = std::function<std::unique_ptr<PregledStavke>(int tipDokumenta)>;
void Zamijeni(ZamjenaZaglavlja zaglavlja, ZamjenaStavke stavke);

} // namespace TvornicaUređivača
#endif
