#include "PrivremeneProcesa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

namespace PrivremeneProcesa {

namespace {

// A process that still runs, or one we may not signal (then someone else's live program).
bool ProcesRadi(qint64 pid)
{
    return pid == QCoreApplication::applicationPid() || ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

QString PrefiksStroja(const QString &početak)
{
    return početak + QSysInfo::machineHostName() + u'@';
}

} // namespace

QString Prefiks(const QString &početak, qint64 pid)
{
    return PrefiksStroja(početak) + QString::number(pid) + u'-';
}

void ObrišiNapuštene(const QString &mapa, const QString &početak)
{
    const QRegularExpression naša(u'^' + QRegularExpression::escape(PrefiksStroja(početak)) + QStringLiteral("(\\d+)-"));
    const QDir dir(mapa);
    for (const QString &ime : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = naša.match(ime);
        bool broj = false;
        const qint64 pid = m.hasMatch() ? m.captured(1).toLongLong(&broj) : 0;
        if (broj && pid > 0 && !ProcesRadi(pid))
            QFile::remove(dir.filePath(ime));
    }
}

} // namespace PrivremeneProcesa
