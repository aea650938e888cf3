#pragma once
// Sizes measured from what a window shows: boxes as wide as the texts their columns take,
// columns as wide as their headers and contents, and a window's first size large enough for
// its contents within the room it has (the main window's MDI area or the screen).
#include <QSize>

class QLineEdit;
class QTableView;
class QWidget;

// Hidden from moc, which stops at a namespace name outside ASCII.
#ifndef Q_MOC_RUN
namespace VeličinaProzora {

// Beyond this many characters a box keeps its width and its text scrolls.
constexpr int NajvišeZnakova = 60;

// The width of a line edit that shows znakova characters of ordinary text, frame included.
int ŠirinaZaZnakove(const QLineEdit &okvir, int znakova);
// Gives the box the width of its maximum length (at most NajvišeZnakova characters); a box
// without a maximum length keeps its width.
void ŠirinaPoDuljini(QLineEdit &okvir);

// Every column as wide as its header's text and its cells' contents, whichever is wider.
void PrilagodiStupce(QTableView &tablica);
// The width the view needs to show all its columns side by side (frame, row header and
// vertical scroll bar included).
int ŠirinaSvihStupaca(const QTableView &tablica);

// The width a window needs so that its caption stands whole in its title bar: the caption in
// the title font (bold, as most title bars draw it) and the frame with the icon and the three
// buttons beside it.
int ŠirinaZaNaslov(const QWidget &prozor);
// Keeps the window at least that wide, also when its caption, font or style changes later: a
// spacer of that width in its top layout. A window whose layout is made only when it is first
// shown (Qt's input box) gets it then.
void DržiŠirinuZaNaslov(QWidget &prozor);

// The room the window may take: its MDI area's visible part when it is a sub-window (or the
// content of one), else the available part of its screen.
QSize Prostor(const QWidget &prozor);
// A first size: at least zadano and the layout's wish, wide enough for every table's columns,
// never larger than the room it has.
QSize PrvaVeličina(const QWidget &prozor, QSize zadano);
// Fills the available screen and asks to be maximized, so that the window is screen-sized even
// where no window manager honours the maximized state.
void Maksimiziraj(QWidget &prozor);

} // namespace VeličinaProzora
#endif
