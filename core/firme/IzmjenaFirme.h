#pragma once
// The firm command: the menu item "Izmjena/upis firme za koju se vodi knjigovodstvo" (Ctrl+F),
// the start-up's firm check and the click on the firm panel of the status bar.
#include <functional>

class QWidget;
class cPodaciOFirmi;

// Hidden from moc, which stops at a namespace name with letters outside ASCII.
#ifndef Q_MOC_RUN
namespace OpćeProcedure {

// While any window besides the main window exists, shows the captions of all windows (the main
// window's first among them) and does nothing else: returns false. Otherwise opens the firm
// window modally (imaPravoPostPrava: whether the main window shows "Postavi prava za korištenje
// programa"); when it has closed or refused, reads the current firm into the main window's
// firm-data component, re-reads DefVarijabli's firm data and calls postaviNaslovIStatus, so
// that the main window refreshes its caption (MDIMal::PostaviNaslovIStatus). The main window
// passes itself, its podaciOFirmi and that refresh.
bool IzmjenaFirme(QWidget *glavniProzor, bool imaPravoPostPrava, cPodaciOFirmi &podaciOFirmi,
                  const std::function<void()> &postaviNaslovIStatus);

} // namespace OpćeProcedure
#endif
