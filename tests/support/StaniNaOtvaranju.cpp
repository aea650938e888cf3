#include "StaniNaOtvaranju.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace StaniNaOtvaranju {

namespace {

sqlite3_vfs *g_sustavni = nullptr;
sqlite3_vfs g_zaustavni;
int g_zastavice = 0;
std::string g_oznaka;

int OtvoriIStani(sqlite3_vfs *, const char *ime, sqlite3_file *datoteka, int zastavice, int *izlazne)
{
    const int rc = g_sustavni->xOpen(g_sustavni, ime, datoteka, zastavice, izlazne);
    if (rc == SQLITE_OK && (zastavice & g_zastavice)) {
        const std::string redak = g_oznaka + '\n';
        if (::write(STDOUT_FILENO, redak.data(), redak.size()) < 0)
            ::_exit(3);
        for (;;)
            ::pause();
    }
    return rc;
}

} // namespace

void Postavi(int zastavice, const char *oznaka)
{
    g_zastavice = zastavice;
    g_oznaka = oznaka;
    g_sustavni = sqlite3_vfs_find(nullptr);
    g_zaustavni = *g_sustavni;
    g_zaustavni.zName = "orvedal-stani-na-otvaranju";
    g_zaustavni.xOpen = OtvoriIStani;
    sqlite3_vfs_register(&g_zaustavni, 1);
}

} // namespace StaniNaOtvaranju
