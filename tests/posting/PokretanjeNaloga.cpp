// One posting run in a process of its own, for the tests that kill a run half-way or start two
// at once. The database comes in ORVEDAL_TEST_NALOG_CONN (firm 1, book year 2024, the whole
// year); arguments: the order number, then --stani (after the third document it writes "stani"
// and stops for good, to be killed there) or --sporo (each document takes 20 ms). Every message
// is written to the standard output and answered Yes.
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/StrukturaJezgre.h"
#include "documents/editors/StrukturaIndeksaCijena.h"
#include "documents/lists/StrukturaDokumenata.h"
#include "posting/GeneratorNaloga.h"
#include "posting/StrukturaNaloga.h"

#include "Poruke.h"

#include <QCoreApplication>
#include <QThread>

#include <unistd.h>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2)
        return 2;
    RegistrirajStrukturuJezgre();
    RegistrirajStrukturuDokumenata();
    RegistrirajStrukturuIndeksaCijena();
    RegistrirajStrukturuNaloga();
    DefVarijabli::ConString = qEnvironmentVariable("ORVEDAL_TEST_NALOG_CONN");
    DefVarijabli::BrojPoduzeća = 1;
    DefVarijabli::GodinaKnj = 2024;
    Poruke::PostaviObrađivač([](const Poruke::Poruka &p) {
        std::printf("%s\n", p.tekst.toUtf8().constData());
        std::fflush(stdout);
        return Poruke::Odgovor::Da;
    });
    ZahtjevNaloga z;
    z.brojNaloga = a.at(1).toInt();
    z.šifraOpisa = 3;
    z.od = QDate(2024, 1, 1);
    z.doDatuma = QDate(2024, 12, 31);
    z.operater = QStringLiteral("dijete");
    const bool stani = a.contains(QStringLiteral("--stani"));
    const bool sporo = a.contains(QStringLiteral("--sporo"));
    NapredakNaloga n;
    n.dokumenti = [&](int, int vrijednost) {
        if (sporo)
            QThread::msleep(20);
        if (stani && vrijednost == 4) {
            static const char poruka[] = "stani\n";
            if (::write(STDOUT_FILENO, poruka, sizeof poruka - 1) < 0)
                ::_exit(3);
            for (;;)
                ::pause();
        }
    };
    const IshodNaloga ishod = GenerirajNalog(z, n);
    return ishod == IshodNaloga::Prebačeno || ishod == IshodNaloga::NištaZaPrebaciti ? 0 : 1;
}
