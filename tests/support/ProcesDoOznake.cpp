#include "ProcesDoOznake.h"

#include <QDeadlineTimer>

bool PokreniDoOznake(QProcess &proces, const QString &program, const QStringList &argumenti, const QByteArray &oznaka, int ms)
{
    proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proces.start(program, argumenti);
    if (!proces.waitForStarted())
        return false;
    const QDeadlineTimer rok(ms);
    QByteArray izlaz;
    while (!izlaz.contains(oznaka)) {
        if (rok.hasExpired() || proces.state() == QProcess::NotRunning)
            return false;
        proces.waitForReadyRead(100);
        izlaz += proces.readAllStandardOutput();
    }
    return true;
}
