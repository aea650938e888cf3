#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace Twips {

namespace {
constexpr double TwipsaPoInču = 1440.0;
}

double Dpi(const QWidget *prozor)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 96.0;
    const QScreen *zaslon = prozor ? prozor->screen() : QGuiApplication::primaryScreen();
    if (!zaslon)
        return 96.0;
    const double dpi = zaslon->logicalDotsPerInch();
    return dpi > 0 ? dpi : 96.0;
}

// Half away from zero, so a position left of the screen rounds like one right of it.
int UPiksele(int twips, const QWidget *prozor)
{
    return int(std::lround(twips * Dpi(prozor) / TwipsaPoInču));
}

int UTwipse(int piksela, const QWidget *prozor)
{
    return int(std::lround(piksela * TwipsaPoInču / Dpi(prozor)));
}

} // namespace Twips
