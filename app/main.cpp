#include "MDIMal.h"
#include "core/pokretanje/KljuceviInstalacije.h"
#include "core/pokretanje/MainMal.h"
#include "LokalPrograma.h"
#include "Poruke.h"
#include "QtPrijevodi.h"
#include "StrukturaDokumenata.h"
#include "core/pokretanje/StrukturaJezgre.h"
#include "documents/editors/StrukturaIndeksaCijena.h"
#include "documents/counts/UredivaciPovrataIInventura.h"
#include "documents/incoming/UredivaciNivelacijeIPrimopredaje.h"
#include "documents/incoming/UredivaciPrijema.h"
#include "documents/procedures/KopiranjeStavki.h"
#include "posting/StrukturaNaloga.h"
#include "documents/procedures/IspisDokumenta.h"
#include "documents/procedures/StrukturaKnjiga.h"
#include "reports/frmPrikazTekstaRTF.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Before any window: every number and date the program shows or reads follows it.
    LokalPrograma::Postavi();
    QApplication::setApplicationName(QStringLiteral("orvedal"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvedal 27"));
    Poruke::PostaviZadaniNaslov(QStringLiteral("Orvedal 27"));
    QtPrijevodi::Učitaj();
    KljučeviInstalacije::JaviNedostajuće();
    RegistrirajStrukturuJezgre();
    RegistrirajStrukturuDokumenata();
    RegistrirajStrukturuIndeksaCijena();
    RegistrirajStrukturuNaloga();
    RegistrirajStrukturuKnjiga();
    RegistrirajUređivačePrijema();
    ProcMal::RegistrirajIspisDokumenata();
    RegistrirajUređivačePovrataIInventura();
    RegistrirajKopiranjeStavki();
    RegistrirajUređivačeNivelacijeIPrimopredaje();
    RegistrirajPrikazGreškeSlanja();

    // The main window's load is the start-up road; it closes the splash and shows the window.
    MainMal::PostaviUčitavanjeGlavnogProzora([](frmSplashUl *splash) {
        auto *glavni = new MDIMal;
        glavni->Učitaj(splash);
    });
    MainMal::Main();
    return app.exec();
}
