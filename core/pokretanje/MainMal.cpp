#include "core/pokretanje/MainMal.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/frmSplashUl.h"

#include <QCoreApplication>
#include <QPointer>

namespace MainMal {

namespace {
UčitavanjeGlavnogProzora g_učitavanje;
QPointer<frmSplashUl> g_splash;
} // namespace

void PostaviUčitavanjeGlavnogProzora(UčitavanjeGlavnogProzora učitavanje)
{
    g_učitavanje = std::move(učitavanje);
}

frmSplashUl *Splash()
{
    return g_splash.data();
}

void Main()
{
    DefVarijabli::BrojPoduzeća = 1;

    // Shown without waiting and painted at once, so it is seen before the main window loads.
    auto *splash = new frmSplashUl;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    g_splash = splash;
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    // The main window's load runs the start-up road and closes the splash window.
    if (g_učitavanje)
        g_učitavanje(splash);
    else
        splash->close();
}

} // namespace MainMal
