#include "PogonPostgreSQL.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A PostgreSQL client program (pg_dump, pg_restore) on the path, else the newest of Debian's
// versioned client folders.
QString PgAlat(const QString &alat)
{
    const QString naPutu = QStandardPaths::findExecutable(alat);
    if (!naPutu.isEmpty())
        return naPutu;
    QStringList verzije = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator brojčano;
    brojčano.setNumericMode(true);
    std::sort(verzije.begin(), verzije.end(), [&](const QString &a, const QString &b) { return brojčano.compare(a, b) > 0; });
    for (const QString &v : verzije) {
        const QString program = QStringLiteral("/usr/lib/postgresql/%1/bin/").arg(v) + alat;
        if (QFileInfo(program).isExecutable())
            return program;
    }
    return {};
}

// The password-file line in an anonymous memory file: it has no name on any file system and
// lives only while a descriptor to it is open, so nothing outlives the program however it ends.
class LozinkaUMemoriji {
public:
    explicit LozinkaUMemoriji(const QByteArray &redak)
    {
        m_fd = memfd_create("orvedal-pgpass", MFD_CLOEXEC);
        // Not among 0-2, which the child's standard channels take over (a program started with
        // one of them closed would hand out that number).
        if (m_fd >= 0 && m_fd < 3) {
            const int višiBroj = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 3);
            ::close(m_fd);
            m_fd = višiBroj;
        }
        if (m_fd < 0) {
            m_greška = QString::fromLocal8Bit(strerror(errno));
            return;
        }
        // libpq ignores a password file that others may read.
        qsizetype upisano = 0;
        while (upisano < redak.size()) {
            const ssize_t n = ::write(m_fd, redak.constData() + upisano, size_t(redak.size() - upisano));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            upisano += n;
        }
        if (upisano != redak.size() || fchmod(m_fd, S_IRUSR | S_IWUSR) != 0)
            m_greška = QString::fromLocal8Bit(strerror(errno));
    }
    ~LozinkaUMemoriji()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LozinkaUMemoriji(const LozinkaUMemoriji &) = delete;
    LozinkaUMemoriji &operator=(const LozinkaUMemoriji &) = delete;

    int Opisnik() const { return m_greška.isEmpty() ? m_fd : -1; }
    QString Greška() const { return m_greška; }

private:
    int m_fd = -1;
    QString m_greška;
};

// The connection of a client program, without its password.
QString VezaZaAlat(const ParametriVeze &p)
{
    return QStringLiteral("host=%1 port=%2 user=%3 dbname=%4 connect_timeout=15 application_name=orvedal")
        .arg(VrijednostVeze(p.host)).arg(p.port).arg(VrijednostVeze(p.korisnik), VrijednostVeze(p.baza));
}

} // namespace

QStringList PogonPostgreSQL::ArgumentiPgDump(const ParametriVeze &p, const QString &cilj)
{
    return {QStringLiteral("--format=custom"), QStringLiteral("--file=") + cilj, QStringLiteral("--no-password"),
            QStringLiteral("--dbname=") + VezaZaAlat(p)};
}

QStringList PogonPostgreSQL::ArgumentiPgRestore(const ParametriVeze &p, const QString &izvor)
{
    // Objects owned by the restoring login, the whole restore one transaction that stops at the
    // first error.
    return {QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"), QStringLiteral("--exit-on-error"),
            QStringLiteral("--single-transaction"), QStringLiteral("--no-password"), QStringLiteral("--dbname=") + VezaZaAlat(p),
            izvor};
}

QString PogonPostgreSQL::Kopiraj(const QString &connString, const QString &cilj, int najduljeSekundi) const
{
    const ParametriVeze p = ParametriVeze::Iz(connString);
    return PokreniAlat(QStringLiteral("pg_dump"), ArgumentiPgDump(p, cilj), p.lozinka, najduljeSekundi,
                       QStringLiteral("Backup je prekinut jer je trajao dulje od %1 sekundi.").arg(najduljeSekundi));
}

QString PogonPostgreSQL::PokreniAlat(const QString &alat, const QStringList &argumenti, const QString &lozinkaVeze,
                                     int najduljeSekundi, const QString &porukaPrekida)
{
    const QString program = PgAlat(alat);
    if (program.isEmpty())
        return QStringLiteral("Program %1 nije instaliran.").arg(alat);

    // The password reaches the program only through a memory file handed down by descriptor;
    // never on its command line, in its environment or in a file on disk.
    LozinkaUMemoriji lozinka(QStringLiteral("*:*:*:*:%1\n").arg(PoljeLozinke(lozinkaVeze)).toUtf8());
    const int opisnik = lozinka.Opisnik();
    if (opisnik < 0)
        return QStringLiteral("Nije moguće pripremiti lozinku za %1: ").arg(alat) + lozinka.Greška();

    QProcessEnvironment okolina = QProcessEnvironment::systemEnvironment();
    okolina.remove(QStringLiteral("PGPASSWORD")); // it would take precedence over the file
    // Resolved by the program itself: the descriptor keeps its number across exec.
    okolina.insert(QStringLiteral("PGPASSFILE"), QStringLiteral("/proc/self/fd/%1").arg(opisnik));

    QProcess pgAlat;
    pgAlat.setProcessEnvironment(okolina);
    pgAlat.setProcessChannelMode(QProcess::SeparateChannels);
    pgAlat.setStandardInputFile(QProcess::nullDevice());
    const pid_t roditelj = getpid();
    pgAlat.setChildProcessModifier([opisnik, roditelj] {
        // The program ends with this thread, even when the program is killed; the check closes the
        // window in which the program died before the request.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != roditelj)
            ::_exit(127);
        const int zastavice = ::fcntl(opisnik, F_GETFD);
        if (zastavice != -1)
            ::fcntl(opisnik, F_SETFD, zastavice & ~FD_CLOEXEC);
    });
    pgAlat.start(program, argumenti);
    if (!pgAlat.waitForStarted())
        return QStringLiteral("Program %1 se ne može pokrenuti: %2").arg(program, pgAlat.errorString());
    if (!pgAlat.waitForFinished(najduljeSekundi * 1000)) {
        pgAlat.kill();
        pgAlat.waitForFinished();
        return porukaPrekida;
    }
    if (pgAlat.exitStatus() != QProcess::NormalExit || pgAlat.exitCode() != 0) {
        const QString izlaz = QString::fromLocal8Bit(pgAlat.readAllStandardError()).trimmed();
        return izlaz.isEmpty() ? QStringLiteral("Program %1 je završio s greškom %2.").arg(alat).arg(pgAlat.exitCode()) : izlaz;
    }
    return {};
}
