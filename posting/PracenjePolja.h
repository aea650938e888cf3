#pragma once
// What the text boxes of the posting windows share: entering a box selects its whole text;
// leaving a code box for another control of its window runs the box's check once the focus has
// settled (not while the window closes, nor when the focus goes to the cancel button), and a
// refused check puts the focus back.
#include <functional>

class QEvent;
class QLineEdit;
class QWidget;

// izlaz: the box's check, false when the focus must stay; empty for a box without one.
void PratiPolje(QWidget &prozor, QLineEdit *okvir, const QEvent *događaj, const QWidget *prekid,
                const std::function<bool()> &izlaz = {});
