#pragma once
// The frame every dialog of the program shares: its contents over a row of buttons at the
// right, the confirm and cancel buttons wired the same way, the program's look and keys, and
// a window position kept in twips in the user's settings.
#include "KljuceviPostavki.h"

#include <QList>

#include <functional>

class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QLayout;
class QPushButton;
class QWidget;

namespace OkvirDijaloga {

// The buttons in a row at the right, in the order given.
QHBoxLayout *RedGumba(const QList<QPushButton *> &gumbi);
// A row with the buttons lijevo at the left and desno at the right.
QHBoxLayout *RedGumba(const QList<QPushButton *> &lijevo, const QList<QPushButton *> &desno);

// Lays the dialog out: sadržaj over the row of buttons (fiksnaVeličina: the size the contents
// need, no more), and gives the dialog the program's look and keys.
void Složi(QDialog &dijalog, QLayout *sadržaj, QLayout *redGumba, bool fiksnaVeličina);

// Lays the dialog out: sadržaj over the row of potvrda and prekid (fiksnaVeličina: the size the
// contents need, no more), lets potvrda call potvrdi and prekid cancel, and gives the dialog
// the program's look and keys (DefVarijabli::PostaviIzgledForme). Which button Enter presses
// stays as each dialog sets it.
void Složi(QDialog &dijalog, QLayout *sadržaj, QPushButton *potvrda, QPushButton *prekid, const std::function<void()> &potvrdi,
           bool fiksnaVeličina);

// A code box (named ime, at most duljina characters) with its picker button "..." and the
// entry's name in bold beside it, children of roditelj; the caller places and wires them.
struct PoljeSNazivom {
    QLineEdit *okvir = nullptr;
    QPushButton *izbor = nullptr;
    QLabel *naziv = nullptr;
};
PoljeSNazivom NovoPoljeSNazivom(QWidget &roditelj, const QString &ime, int duljina);

// Centres the window (its frame) on the available part of its screen.
void Centriraj(QWidget &prozor);

// The position and size the user left the window at: values "MainLeft", "MainTop", "MainWidth"
// and "MainHeight" in twips, section "Settings", under the window's caption as the application.
// Width and height default to the given twips; position to the top left corner. Each returns
// whether a size was stored (false: the window stands at its defaults).
bool UčitajPoložaj(QWidget &prozor, int širinaTw, int visinaTw);
// Stores them (not while the window is minimised).
void SpremiPoložaj(const QWidget &prozor);
// The same under another application key than the caption (a window whose caption carries more
// than its kind, or an MDI sub-window's frame placed under its content's key).
bool UčitajPoložaj(QWidget &prozor, const QString &ključ, int širinaTw, int visinaTw);
void SpremiPoložaj(const QWidget &prozor, const QString &ključ);
#ifndef Q_MOC_RUN
// The same under keys of the window's own, each missing value taken from its key's default.
bool UčitajPoložaj(QWidget &prozor, const KljučeviPostavki::PoložajProzora &položaj);
void SpremiPoložaj(const QWidget &prozor, const KljučeviPostavki::PoložajProzora &položaj);
#endif

} // namespace OkvirDijaloga
