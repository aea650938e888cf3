// The delaying go-between on its own: listens on 127.0.0.1 and forwards to a database server,
// holding every chunk a client sends for the given milliseconds, until Ctrl+C.
//   bench_kasnjenje HOST PORT [MS=1] [LISTEN_PORT=0 (a free one)]
// Point the program or a bench at 127.0.0.1 and the printed port. The benches start one of
// their own when ORVEDAL_BENCH_KASNJENJE_MS is set (bench/README.md).
#include "PosrednikSKasnjenjem.h"

#include <QString>
#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s HOST PORT [MS=1] [LISTEN_PORT=0]\n", argv[0]);
        return 2;
    }
    const int port = QString::fromLocal8Bit(argv[2]).toInt();
    const double ms = argc > 3 ? QString::fromLocal8Bit(argv[3]).toDouble() : 1.0;
    const int vrata = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 0;
    if (port <= 0 || ms < 0 || vrata < 0) {
        std::fprintf(stderr, "PORT, MS and LISTEN_PORT are numbers\n");
        return 2;
    }
    sigset_t signali;
    sigemptyset(&signali);
    sigaddset(&signali, SIGINT);
    sigaddset(&signali, SIGTERM);
    // Only this thread takes the signals; the forwarding thread inherits the mask.
    pthread_sigmask(SIG_BLOCK, &signali, nullptr);
    PosrednikSKašnjenjem posrednik;
    QString greška;
    if (!posrednik.Pokreni(QString::fromLocal8Bit(argv[1]), port, ms, greška, vrata)) {
        std::fprintf(stderr, "can't listen: %s\n", qPrintable(greška));
        return 1;
    }
    std::printf("127.0.0.1:%d -> %s:%d, +%g ms per message to the server\n", posrednik.Vrata(), argv[1], port, ms);
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signali, &signal);
    posrednik.Zaustavi();
    return 0;
}
