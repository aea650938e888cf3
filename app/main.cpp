#include "MDIMal.h"
#include "core/pokretanje/KljuceviInstalacije.h"
#include "core/pokretanje/MainMal.h"
#include "ImePrograma.h"
#include "LokalPrograma.h"
#include "QtPrijevodi.h"
#include "RegistracijaPrograma.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Before any window: every number and date the program shows or reads follows it.
    LokalPrograma::Postavi();
    ImePrograma::Postavi();
    QtPrijevodi::Učitaj();
    KljučeviInstalacije::JaviNedostajuće();
    RegistrirajSve();

    // The main window's load is the start-up road; it closes the splash and shows the window.
    MainMal::PostaviUčitavanjeGlavnogProzora([](frmSplashUl *splash) {
        auto *glavni = new MDIMal;
        glavni->Učitaj(splash);
    });
    MainMal::Main();
    return app.exec();
}
