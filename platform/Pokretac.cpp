#include "Pokretac.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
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

Ishod PokreniIPričekaj(const QString &program, const QStringList &argumenti, int najduljeMs,
                       std::function<void(int kôd)> kasnijiKraj)
{
    if (g_obrađivač) {
        const bool ok = g_obrađivač(program, argumenti);
        return {ok, ok, ok ? 0 : -1};
    }
    if (program.isEmpty())
        return {};
    // Parented to the application so that one still running after the wait lives on.
    auto *proces = new QProcess(QCoreApplication::instance());
    proces->setProcessChannelMode(QProcess::ForwardedChannels);
    proces->start(program, argumenti);
    if (!proces->waitForStarted()) {
        delete proces;
        return {};
    }
    if (!proces->waitForFinished(najduljeMs)) {
        QObject::connect(proces, &QProcess::finished, proces,
                         [proces, kasnijiKraj = std::move(kasnijiKraj)](int kôd, QProcess::ExitStatus status) {
                             proces->deleteLater();
                             // Killed as the program ends: nobody is left to tell.
                             if (kasnijiKraj && !QCoreApplication::closingDown())
                                 kasnijiKraj(status == QProcess::NormalExit ? kôd : -1);
                         });
        return {true, false, -1};
    }
    const Ishod ishod{true, true, proces->exitStatus() == QProcess::NormalExit ? proces->exitCode() : -1};
    delete proces;
    return ishod;
}

bool Otvori(const QString &datotekaIliAdresa, std::function<void()> kasnijiNeuspjeh)
{
    if (g_obrađivač)
        return g_obrađivač(QString(), {datotekaIliAdresa});
    if (datotekaIliAdresa.isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(datotekaIliAdresa, QDir::currentPath(), QUrl::AssumeLocalFile);
    // QDesktopServices hands the file to xdg-open without waiting, and reports success even where
    // xdg-open finds no program for it ("no method available"): its own exit code tells. It fails
    // at once on an idle machine; on a busy one it may say so only after the wait, while a
    // program it runs in the foreground has taken the file over and ends with 0.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return QDesktopServices::openUrl(url);
    std::function<void(int)> kasnijiKraj;
    if (kasnijiNeuspjeh)
        kasnijiKraj = [kasnijiNeuspjeh = std::move(kasnijiNeuspjeh)](int kôd) {
            if (kôd > 0)
                kasnijiNeuspjeh();
        };
    const Ishod ishod = PokreniIPričekaj(xdgOpen, {url.isLocalFile() ? url.toLocalFile() : url.toString()}, 3000,
                                         std::move(kasnijiKraj));
    return ishod.pokrenut && (!ishod.završio || ishod.kôd == 0);
}

void PostaviObrađivač(Obrađivač obrađivač) { g_obrađivač = std::move(obrađivač); }

} // namespace Pokretač
