#include "KrajPrograma.h"
#include "TestPlatforme.h"

#include <QTest>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Ishod {
    int status = 0;
    QByteArray zapisano; // what the child wrote to the pipe
};

// Runs tijelo in a child process, for the real end (which leaves the process) and aborts.
Ishod UDjetetu(const std::function<void(int pisanje)> &tijelo)
{
    int cijev[2];
    if (pipe(cijev) != 0)
        qFatal("pipe");
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(cijev[0]);
        const rlimit bezJezgre{0, 0};
        setrlimit(RLIMIT_CORE, &bezJezgre);
        const int nula = open("/dev/null", O_WRONLY);
        dup2(nula, STDOUT_FILENO); // the test log is the parent's
        dup2(nula, STDERR_FILENO);
        tijelo(cijev[1]);
        _exit(99); // not reached when the end works
    }
    close(cijev[1]);
    Ishod ishod;
    char buf[64];
    ssize_t n;
    while ((n = read(cijev[0], buf, sizeof buf)) > 0)
        ishod.zapisano.append(buf, n);
    close(cijev[0]);
    waitpid(pid, &ishod.status, 0);
    return ishod;
}

} // namespace

class tst_KrajPrograma : public TestPlatforme {
    Q_OBJECT
private slots:
    void uTestuBacaIznimkuBezCiscenja()
    {
        bool očišćeno = false;
        KrajPrograma::DodajČišćenje([&] { očišćeno = true; });
        bool nastavljeno = false;
        try {
            KrajPrograma::Završi(QStringLiteral("Odustao od prijave"));
            nastavljeno = true;
        } catch (const KrajPrograma::Iznimka &i) {
            QCOMPARE(i.razlog, QStringLiteral("Odustao od prijave"));
        }
        QVERIFY(!nastavljeno);
        QVERIFY(!očišćeno);
    }

    // The real end: clean-up steps in order (one failing step does not stop the others),
    // exit code 0, and nothing after the call runs.
    void pravoZavrsavanje()
    {
        const Ishod ishod = UDjetetu([](int fd) {
            KrajPrograma::PostaviObrađivač(nullptr);
            KrajPrograma::DodajČišćenje([fd] { (void)!write(fd, "1", 1); });
            KrajPrograma::DodajČišćenje([] { throw 5; });
            KrajPrograma::DodajČišćenje([fd] {
                (void)!write(fd, "2", 1);
                // A step that ends again must not run the list a second time.
                KrajPrograma::Završi();
            });
            KrajPrograma::DodajČišćenje([fd] { (void)!write(fd, "3", 1); });
            KrajPrograma::Završi(QStringLiteral("kraj"));
            (void)!write(fd, "X", 1);
        });
        QVERIFY(WIFEXITED(ishod.status));
        QCOMPARE(WEXITSTATUS(ishod.status), 0);
        QCOMPARE(ishod.zapisano, QByteArray("12"));
    }

    void obradivacKojiSeVratiPrekidaProgram()
    {
        const Ishod ishod = UDjetetu([](int fd) {
            KrajPrograma::PostaviObrađivač([fd](const QString &) { (void)!write(fd, "h", 1); });
            KrajPrograma::Završi(QStringLiteral("kraj"));
            (void)!write(fd, "X", 1);
        });
        QVERIFY(WIFSIGNALED(ishod.status));
        QCOMPARE(WTERMSIG(ishod.status), SIGABRT);
        QCOMPARE(ishod.zapisano, QByteArray("h"));
    }
};

QTEST_GUILESS_MAIN(tst_KrajPrograma)
#include "tst_krajprograma.moc"
