/*
 * Keeps two tables from kind code to creating function, one for header editors and one for item
 * editors, and answers a request by calling the function found. Filter goes through Zaglavlje, so
 * a replacement set by Zamijeni covers it too.
 */
#include "TvornicaUredivaca.h"
#include "VrsteDokumenata.h"

#include <QHash>

namespace TvornicaUređivača {

namespace {

// Built on first use, so a registration run while another file's statics are initialized still
// finds the table ready.
QHash<int, StvoriZaglavlje> &Zaglavlja()
{
    static QHash<int, StvoriZaglavlje> z;
    return z;
}

QHash<int, StvoriStavku> &Stavke()
{
    static QHash<int, StvoriStavku> s;
    return s;
}

ZamjenaZaglavlja g_zamjenaZaglavlja;
ZamjenaStavke g_zamjenaStavke;

} // namespace

void RegistrirajZaglavlje(int tipDokumenta, StvoriZaglavlje stvori)
{
    Zaglavlja().insert(tipDokumenta, std::move(stvori));
}

void RegistrirajStavku(int tipDokumenta, StvoriStavku stvori)
{
    Stavke().insert(tipDokumenta, std::move(stvori));
}

std::unique_ptr<PregledZaglavlja> Zaglavlje(int tipDokumenta)
{
    if (g_zamjenaZaglavlja)
        return g_zamjenaZaglavlja(tipDokumenta);
    const auto it = Zaglavlja().constFind(tipDokumenta);
    return it == Zaglavlja().constEnd() || !*it ? nullptr : (*it)();
}

std::unique_ptr<PregledZaglavlja> Filter(int tipDokumenta)
{
    const VrstaDokumenta *v = VrstaDokumentaZaTip(tipDokumenta);
    return Zaglavlje(v ? v->tipFiltera : tipDokumenta);
}

std::unique_ptr<PregledStavke> Stavka(int tipDokumenta)
{
    if (g_zamjenaStavke)
        return g_zamjenaStavke(tipDokumenta);
    const auto it = Stavke().constFind(tipDokumenta);
    // An empty function counts as not registered, since calling it would throw
    // std::bad_function_call.
    return it == Stavke().constEnd() || !*it ? nullptr : (*it)();
}

void Zamijeni(ZamjenaZaglavlja zaglavlja, ZamjenaStavke stavke)
{
    g_zamjenaZaglavlja = std::move(zaglavlja);
    g_zamjenaStavke = std::move(stavke);
}

} // namespace TvornicaUređivača
