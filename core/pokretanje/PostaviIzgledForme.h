#pragma once
// The common look of the program's windows and the one keyboard filter with the program's
// keys. A window calls PostaviIzgledForme while it loads; it is then registered in the window
// registry, and its keys follow these conventions:
//   data entry: Enter and Down next field, Up previous field, Esc cancel, Page Up or Page Down
//               save, F2 or F3 the picker of the code field that has the focus; Enter on a
//               command button presses it; in an editor that saves from its last field Enter
//               there saves, and in another dialog that set a default button before it was
//               shown, Enter on a check box or in the last field presses that button;
//               Tab and Shift+Tab leave a date box for the next or previous field (within it
//               Left and Right, or a typed separator, move between day, month and year);
//   lists:      F9 or Insert new, Enter change, Delete delete, F3 filter, F10 transfer, Esc close.
// A window tells the filter what save, cancel, picker, new, change, delete and filter mean for
// it by also deriving from NaredbeTipkovnice; a window that does not keeps the field moves, and
// Esc closes a dialog as usual.
#include <QtGlobal>

class QWidget;

// Each Tipka… returns true when the window handled the key (the key then goes no further).
class NaredbeTipkovnice {
public:
    virtual ~NaredbeTipkovnice() = default;

    // True for a list of records (the list keys apply instead of the data-entry keys).
    virtual bool JeLista() const { return false; }

    // Data entry
    virtual bool TipkaSpremi() { return false; }                 // Page Up, Page Down
    // True: Enter in the last field saves as Page Down does (a check box elsewhere is a field
    // like any other); false: the dialog's default button rule below applies.
    virtual bool ZadnjePoljeSprema() const { return false; }
    virtual bool TipkaOdustani() { return false; }               // Esc (lists too: close)
    virtual bool TipkaIzbor(QWidget *polje) { Q_UNUSED(polje); return false; } // F2, F3
    // Down in a field: the window's own step from it (into a list of matches under it); false
    // moves on to the next field.
    virtual bool TipkaDolje(QWidget *polje) { Q_UNUSED(polje); return false; }

    // Lists
    virtual bool TipkaNovi() { return false; }                   // F9, Insert
    virtual bool TipkaIzmjena() { return false; }                // Enter
    virtual bool TipkaBrisanje() { return false; }               // Delete
    virtual bool TipkaFilter() { return false; }                 // F3
    virtual bool TipkaPrijenos() { return false; }               // F10
};

namespace DefVarijabli {

// Applies the common look (glavniProzor: the main window's, whose keys are left to its child
// windows; posebanIzgled: the special one, used by no window), installs the keyboard filter
// and registers the window. Never fails.
void PostaviIzgledForme(QWidget *prozor, bool glavniProzor = false, bool posebanIzgled = false);

} // namespace DefVarijabli
