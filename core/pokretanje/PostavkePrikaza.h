#pragma once
// The per-user display settings for long lists ("Dorvel", section "PostavkePrikaza").
#include <QtGlobal>

namespace DefVarijabli {

// "OpcijaPrikazaZapisa" (default 3) and "KolikoZapisaTresh" (default 300). A stored text that
// is not a number fails the call (false) and leaves both arguments as they were.
bool PročitajPostavkePrikaza(qint16 &opcija, qint32 &prag);

} // namespace DefVarijabli
