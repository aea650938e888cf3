#pragma once
// The "Dokumenti" menu's document lists: each click on an item or its tool-bar button opens a
// new list of its kind in the main window.
class QWidget;

// Opens the list of the item "mnuDok(indeks)"; false for an item that is no document list
// (the books, separators).
bool OtvoriListuDokumenata(int indeks, QWidget *glavniProzor);
