#include "Pokretac.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace Pokretač {

namespace {
Obrađivač g_obrađivač;
}

bool Pokreni(const QString &program, const QStringList &argumenti)
{
    if (g_obrađivač)
        return g_obrađivač(program, argumenti);
    if (program.isEmpty())
        return false;
    // Never through a shell: the arguments reach the program as they are.
    return QProcess::startDetached(program, argumenti);
}

bool PokreniNaredbu(const QString &naredba)
{
    const QStringList dijelovi = QProcess::splitCommand(naredba);
    if (dijelovi.isEmpty())
        return false;
    return Pokreni(dijelovi.first(), dijelovi.mid(1));
}

bool Otvori(const QString &datotekaIliAdresa)
{
    if (g_obrađivač)
        return g_obrađivač(QString(), {datotekaIliAdresa});
    if (datotekaIliAdresa.isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(datotekaIliAdresa, QDir::currentPath(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
}

void PostaviObrađivač(Obrađivač obrađivač) { g_obrađivač = std::move(obrađivač); }

} // namespace Pokretač
