#pragma once
// The program's own pictures, drawn where no picture file is given: one painter for the plate
// behind the password clock, the splash picture and the strip along the top of the main window.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace SlikaLoga {

struct Izgled {
    QColor od;            // the plate from this colour at the top left …
    QColor do_;           // … to this one at the bottom right
    bool police = false;  // the shelves of a shop in soft light
    QString tekst;        // written in white, when given
    QFont slova;
    Qt::Alignment poravnanje = Qt::AlignCenter;
    int lijeviRub = 0;    // pixels kept free left of the text
};

QPixmap Nacrtaj(const QSize &veličina, const Izgled &izgled);

// The plate behind the password window's clock: the program's name on a plain plate.
QPixmap ZaLozinku(const QSize &veličina);
// The splash picture (an empty size gives the picture's own size).
QPixmap ZaUvod(const QSize &veličina);
// The strip along the top of the main window, the text at the left.
QPixmap ZaTraku(const QSize &veličina, const QString &tekst);

} // namespace SlikaLoga
