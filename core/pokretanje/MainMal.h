#pragma once
// The program's entry: the current firm is 1, the splash window shows, the main window loads
// (its load runs the whole start-up road and closes the splash window).
#include <functional>

class frmSplashUl;

namespace MainMal {

// Loads and shows the main window; gets the splash window, which the load closes.
using UčitavanjeGlavnogProzora = std::function<void(frmSplashUl *splash)>;
void PostaviUčitavanjeGlavnogProzora(UčitavanjeGlavnogProzora učitavanje);

// The splash window while the start-up runs (nullptr before Main and after it is closed).
frmSplashUl *Splash();

void Main();

} // namespace MainMal
