// One creation of an embedded database in a process of its own, which the structure test kills
// half-way. Argument: the connection string. The creation stops for good once the new file has
// opened its write-ahead log, after writing "gradim" to standard output.
#include "core/pokretanje/StrukturaJezgre.h"
#include "StrukturaBaze.h"

#include "StaniNaOtvaranju.h"

#include <QCoreApplication>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2)
        return 2;
    StaniNaOtvaranju::Postavi(SQLITE_OPEN_WAL, "gradim");
    RegistrirajStrukturuJezgre();
    const Greška greška = StrukturaBaze::KreirajBazu(a.at(1));
    if (greška.Postoji())
        std::fprintf(stderr, "%s\n", qPrintable(greška.tekst));
    return greška.Uspjeh() ? 0 : 1;
}
