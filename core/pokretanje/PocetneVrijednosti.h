#pragma once
// Every program-wide value back to the value it has when the program starts: the shared
// values of DefVarijabli and DefVarijabliMal, the database component (released; made again on
// first use) and the replaceable services (clock, messages, modal windows, launcher, system
// user, connection test, main-window load, window registry). Tests run it around each case so
// that none sees what another left behind.
//
// The end of the program (KrajPrograma) keeps its handler and clean-up steps: they are set once
// for the whole run.

namespace DefVarijabli {

void VratiPočetneVrijednosti();

} // namespace DefVarijabli
