#include "KrajPrograma.h"
#include "ParametriVeze.h"
#include "Poruke.h"
#include "RadSaBazom.h"
#include "StrukturaBaze.h"
#include "StrukturaDokumenata.h"
#include "StrukturaJezgre.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvedal"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvedal 27"));
    Poruke::PostaviZadaniNaslov(QStringLiteral("Orvedal 27"));
    RegistrirajStrukturuJezgre();
    RegistrirajStrukturuDokumenata();

    // The embedded default database; it is created only after the user's Yes.
    const QString conn = QStringLiteral("Provider=SQLOLEDB.1;Data Source=(local);Initial Catalog=dorvel;User ID=sa;Password=");
    if (!StrukturaBaze::PostojiUgrađenaBaza(conn)) {
        if (Poruke::Prikaži(QStringLiteral("Baza podataka \"dorvel\" ne postoji. Želite li je stvoriti?"), Poruke::Ikona::Pitanje,
                            Poruke::Gumbi::DaNe) != Poruke::Odgovor::Da)
            KrajPrograma::Završi(QStringLiteral("bez baze"));
        const auto ishod = StrukturaBaze::KreirajUgrađenuBazu(conn);
        if (!ishod.uspjeh) {
            Poruke::Prikaži(ishod.poruka, Poruke::Ikona::Greška);
            KrajPrograma::Završi(QStringLiteral("baza nije stvorena"));
        }
    } else {
        cRadSaBazom baza;
        const auto ishod = StrukturaBaze::Uskladi(baza, conn);
        if (!ishod.uspjeh) {
            Poruke::Prikaži(ishod.poruka, Poruke::Ikona::Greška);
            KrajPrograma::Završi(QStringLiteral("struktura"));
        }
    }

    QMainWindow prozor;
    prozor.setWindowTitle(QStringLiteral("Orvedal 27"));
    prozor.setCentralWidget(new QLabel(QStringLiteral("Baza: ") + ParametriVeze::Iz(conn).datoteka));
    prozor.resize(800, 600);
    prozor.show();
    return app.exec();
}
