#pragma once
// The program's open windows (main window, MDI children and dialogs) in the order they were
// opened; a window leaves the registry when it is destroyed.
#include <QList>
#include <QPointer>
#include <QStringList>

class QWidget;

namespace RegistarProzora {

void Dodaj(QWidget *prozor);
void Ukloni(QWidget *prozor);
// Forgets every window (they stay open): the registry as the program starts.
void Isprazni();
QList<QWidget *> Prozori();
// Window captions in registry order.
QStringList Naslovi();
int Broj();
// When a window besides the main window exists (shown or hidden): the captions of all windows in
// the order they were opened, the main window's included (first when it is not registered).
// Empty when the main window is alone.
QStringList NasloviAkoImaDrugih(QWidget *glavniProzor);

} // namespace RegistarProzora
