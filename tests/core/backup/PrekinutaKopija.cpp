// One backup in a process of its own, for the tests that kill a backup half-way.
// Arguments: connection string, target file, and optionally --stani-na-dnevniku: the embedded
// copy then stops for good once it has opened its journal, after writing "dnevnik" to its
// standard output, so that the test kills it at that very point.
#include "core/backup/KopijaBaze.h"
#include "core/pokretanje/StrukturaJezgre.h"
#include "StrukturaDokumenata.h"

#include "StaniNaOtvaranju.h"

#include <QCoreApplication>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    if (a.contains(QStringLiteral("--stani-na-dnevniku")))
        StaniNaOtvaranju::Postavi(SQLITE_OPEN_MAIN_JOURNAL, "dnevnik");
    RegistrirajStrukturuJezgre();
    RegistrirajStrukturuDokumenata();
    const Greška greška = KopijaBaze::Napravi(a.at(1), a.at(2), false);
    if (greška.Postoji())
        std::fprintf(stderr, "%s\n", qPrintable(greška.tekst));
    return greška.Uspjeh() ? 0 : 1;
}
