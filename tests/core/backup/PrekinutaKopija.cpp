// One backup in a process of its own, for the tests that kill a backup half-way.
// Arguments: connection string, target file, and optionally --stani-na-dnevniku: the embedded
// copy then stops for good once it has opened its journal, after writing "dnevnik" to its
// standard output, so that the test kills it at that very point.
#include "core/backup/KopijaBaze.h"
#include "core/pokretanje/StrukturaJezgre.h"
#include "StrukturaDokumenata.h"

#include <QCoreApplication>
#include <QStringList>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>

namespace {

sqlite3_vfs *g_sustavni = nullptr;
sqlite3_vfs g_zaustavni;

int OtvoriIStani(sqlite3_vfs *, const char *ime, sqlite3_file *datoteka, int zastavice, int *izlazne)
{
    const int rc = g_sustavni->xOpen(g_sustavni, ime, datoteka, zastavice, izlazne);
    if (rc == SQLITE_OK && (zastavice & SQLITE_OPEN_MAIN_JOURNAL)) {
        static const char poruka[] = "dnevnik\n";
        if (::write(STDOUT_FILENO, poruka, sizeof poruka - 1) < 0)
            ::_exit(3);
        for (;;)
            ::pause();
    }
    return rc;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    if (a.contains(QStringLiteral("--stani-na-dnevniku"))) {
        g_sustavni = sqlite3_vfs_find(nullptr);
        g_zaustavni = *g_sustavni;
        g_zaustavni.zName = "orvedal-stani-na-dnevniku";
        g_zaustavni.xOpen = OtvoriIStani;
        sqlite3_vfs_register(&g_zaustavni, 1);
    }
    RegistrirajStrukturuJezgre();
    RegistrirajStrukturuDokumenata();
    const Greška greška = KopijaBaze::Napravi(a.at(1), a.at(2), false);
    if (greška.Postoji())
        std::fprintf(stderr, "%s\n", qPrintable(greška.tekst));
    return greška.Uspjeh() ? 0 : 1;
}
