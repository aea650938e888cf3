#include "PogonPostgreSQL.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>

namespace {

// A value of a libpq connection string, quoted.
QString VrijednostVeze(const QString &v)
{
    QString s = v;
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + s + u'\'';
}

// A field of a password file line.
QString PoljeLozinke(const QString &v)
{
    QString s = v;
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(u':', QStringLiteral("\\:"));
    return s;
}

// pg_dump on the path, else the newest of Debian's versioned client folders.
QString PgDump()
{
    const QString naPutu = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
    if (!naPutu.isEmpty())
        return naPutu;
    QStringList verzije = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator brojčano;
    brojčano.setNumericMode(true);
    std::sort(verzije.begin(), verzije.end(), [&](const QString &a, const QString &b) { return brojčano.compare(a, b) > 0; });
    for (const QString &v : verzije) {
        const QString program = QStringLiteral("/usr/lib/postgresql/%1/bin/pg_dump").arg(v);
        if (QFileInfo(program).isExecutable())
            return program;
    }
    return {};
}

} // namespace

QStringList PogonPostgreSQL::ArgumentiPgDump(const ParametriVeze &p, const QString &cilj)
{
    const QString veza = QStringLiteral("host=%1 port=%2 user=%3 dbname=%4 connect_timeout=15 application_name=orvedal")
                             .arg(VrijednostVeze(p.host)).arg(p.port).arg(VrijednostVeze(p.korisnik), VrijednostVeze(p.baza));
    return {QStringLiteral("--format=custom"), QStringLiteral("--file=") + cilj, QStringLiteral("--no-password"),
            QStringLiteral("--dbname=") + veza};
}

QString PogonPostgreSQL::Kopiraj(const QString &connString, const QString &cilj, int najduljeSekundi) const
{
    const ParametriVeze p = ParametriVeze::Iz(connString);
    const QString program = PgDump();
    if (program.isEmpty())
        return QStringLiteral("Program pg_dump nije instaliran.");

    // The password reaches pg_dump only through this file, readable by the user alone and
    // removed when the copy ends; never on its command line or in its environment.
    QTemporaryFile lozinke(QDir::tempPath() + QStringLiteral("/orvedal-pgpass-XXXXXX"));
    if (!lozinke.open())
        return QStringLiteral("Nije moguće napraviti privremenu datoteku: ") + lozinke.errorString();
    lozinke.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    lozinke.write(QStringLiteral("*:*:*:*:%1\n").arg(PoljeLozinke(p.lozinka)).toUtf8());
    if (!lozinke.flush())
        return QStringLiteral("Nije moguće napraviti privremenu datoteku: ") + lozinke.errorString();
    lozinke.close();

    QProcessEnvironment okolina = QProcessEnvironment::systemEnvironment();
    okolina.remove(QStringLiteral("PGPASSWORD")); // it would take precedence over the file
    okolina.insert(QStringLiteral("PGPASSFILE"), lozinke.fileName());

    QProcess pgDump;
    pgDump.setProcessEnvironment(okolina);
    pgDump.setProcessChannelMode(QProcess::SeparateChannels);
    pgDump.setStandardInputFile(QProcess::nullDevice());
    pgDump.start(program, ArgumentiPgDump(p, cilj));
    if (!pgDump.waitForStarted())
        return QStringLiteral("Program %1 se ne može pokrenuti: %2").arg(program, pgDump.errorString());
    if (!pgDump.waitForFinished(najduljeSekundi * 1000)) {
        pgDump.kill();
        pgDump.waitForFinished();
        return QStringLiteral("Backup je prekinut jer je trajao dulje od %1 sekundi.").arg(najduljeSekundi);
    }
    if (pgDump.exitStatus() != QProcess::NormalExit || pgDump.exitCode() != 0) {
        const QString izlaz = QString::fromLocal8Bit(pgDump.readAllStandardError()).trimmed();
        return izlaz.isEmpty() ? QStringLiteral("Program pg_dump je završio s greškom %1.").arg(pgDump.exitCode()) : izlaz;
    }
    return {};
}
