#pragma once
// The posting menu "Prijenos u fin.knjigovodstvo": item 0 the posting-order generator, item 1
// the posting-account configuration, both modal. Nothing while the submenu is hidden or disabled.
class QAction;
class QWidget;

void NaredbaNaloga(int indeks, const QAction *podizbornik, QWidget *glavniProzor);
