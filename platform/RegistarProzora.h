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
QList<QWidget *> Prozori();
// Window captions in registry order.
QStringList Naslovi();
int Broj();

} // namespace RegistarProzora
