#pragma once
// Works a real modal window from inside its exec(): call before the code that opens it; the
// action runs on the first modal window that appears (other than the one active now), within
// the same test function.
//
//   NaModalnomProzoru([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
//   auto odgovor = Poruke::Prikaži("...", ...);
#include <functional>

class QWidget;

// najduljeMs only ends the looking when no window comes: on a busy machine a window may take
// seconds to open.
void NaModalnomProzoru(std::function<void(QWidget *)> radnja, int najduljeMs = 60000);
