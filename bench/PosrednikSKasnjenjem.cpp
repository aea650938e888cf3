#include "PosrednikSKasnjenjem.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <list>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using Sat = std::chrono::steady_clock;

// Bytes read from one side and not yet delivered beyond this stop further reading from it.
constexpr size_t NajvišeNaČekanju = 8u << 20;

void BezČekanja(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    const int da = 1;
    // Small messages go out at once, as the database client sends them.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &da, sizeof da);
}

int SpojiSe(const std::string &host, int port)
{
    addrinfo upit{};
    upit.ai_family = AF_UNSPEC;
    upit.ai_socktype = SOCK_STREAM;
    addrinfo *adrese = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &upit, &adrese) != 0)
        return -1;
    int fd = -1;
    for (addrinfo *a = adrese; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd >= 0 && connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(adrese);
    return fd;
}

// One direction of a forwarded connection.
struct Smjer {
    int od = -1;
    int prema = -1;
    bool odgađa = false;                               // held for the delay before it goes on
    std::deque<std::pair<Sat::time_point, std::string>> čeka; // read, its time not yet come
    std::string izlaz;                                 // due, not yet written
    size_t naČekanju = 0;
    bool kraj = false;      // the sender closed its side
    bool zatvoren = false;  // the receiver was told so

    bool MožeČitati() const { return !kraj && naČekanju < NajvišeNaČekanju; }
    void Dospjelo(Sat::time_point sada)
    {
        while (!čeka.empty() && čeka.front().first <= sada) {
            izlaz += čeka.front().second;
            čeka.pop_front();
        }
    }
    // False when the connection broke.
    bool Čitaj(Sat::time_point sada, long long kašnjenjeNs)
    {
        char međuspremnik[65536];
        const ssize_t n = recv(od, međuspremnik, sizeof međuspremnik, 0);
        if (n == 0) {
            kraj = true;
            return true;
        }
        if (n < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        naČekanju += size_t(n);
        if (odgađa)
            čeka.emplace_back(sada + std::chrono::nanoseconds(kašnjenjeNs), std::string(međuspremnik, size_t(n)));
        else
            izlaz.append(međuspremnik, size_t(n));
        return true;
    }
    bool Piši()
    {
        const ssize_t n = send(prema, izlaz.data(), izlaz.size(), MSG_NOSIGNAL);
        if (n < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        izlaz.erase(0, size_t(n));
        naČekanju -= size_t(n);
        return true;
    }
    // Passes the sender's close on once everything it sent has gone.
    void ZatvoriAkoJeGotovo()
    {
        if (kraj && !zatvoren && čeka.empty() && izlaz.empty()) {
            shutdown(prema, SHUT_WR);
            zatvoren = true;
        }
    }
};

struct Par {
    int klijent = -1;
    int server = -1;
    Smjer kaServeru;
    Smjer kaKlijentu;
    bool prekinut = false;
};

} // namespace

PosrednikSKašnjenjem::~PosrednikSKašnjenjem()
{
    Zaustavi();
}

bool PosrednikSKašnjenjem::Pokreni(const QString &host, int port, double kašnjenjeMs, QString &greška, int vrata)
{
    m_host = host;
    m_port = port;
    PostaviKašnjenje(kašnjenjeMs);
    m_slušač = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int da = 1;
    setsockopt(m_slušač, SOL_SOCKET, SO_REUSEADDR, &da, sizeof da);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_port = htons(uint16_t(vrata));
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // this machine only
    socklen_t duljina = sizeof adresa;
    if (m_slušač < 0 || bind(m_slušač, reinterpret_cast<sockaddr *>(&adresa), sizeof adresa) != 0 || listen(m_slušač, 64) != 0
        || getsockname(m_slušač, reinterpret_cast<sockaddr *>(&adresa), &duljina) != 0 || pipe2(m_budilica, O_CLOEXEC) != 0) {
        greška = QString::fromLocal8Bit(std::strerror(errno));
        Zaustavi();
        return false;
    }
    fcntl(m_slušač, F_SETFL, fcntl(m_slušač, F_GETFL) | O_NONBLOCK);
    m_vrata = ntohs(adresa.sin_port);
    m_nit = std::thread([this] { Radi(); });
    return true;
}

void PosrednikSKašnjenjem::Zaustavi()
{
    if (m_nit.joinable()) {
        const char z = 0;
        (void)!write(m_budilica[1], &z, 1);
        m_nit.join();
    }
    for (int *fd : {&m_slušač, &m_budilica[0], &m_budilica[1]})
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
    m_vrata = 0;
}

void PosrednikSKašnjenjem::Radi()
{
    // Wake as close to a chunk's time as the system allows.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    const std::string host = m_host.toStdString();
    std::list<Par> parovi;
    std::vector<pollfd> fds;
    for (;;) {
        Sat::time_point sada = Sat::now();
        Sat::time_point prvo = Sat::time_point::max();
        for (Par &p : parovi) {
            p.kaServeru.Dospjelo(sada);
            if (!p.kaServeru.čeka.empty())
                prvo = std::min(prvo, p.kaServeru.čeka.front().first);
        }
        fds.clear();
        fds.push_back({m_budilica[0], POLLIN, 0});
        fds.push_back({m_slušač, POLLIN, 0});
        for (Par &p : parovi) {
            const auto zanima = [](const Smjer &čita, const Smjer &piše) {
                return short((čita.MožeČitati() ? POLLIN : 0) | (piše.izlaz.empty() ? 0 : POLLOUT));
            };
            fds.push_back({p.klijent, zanima(p.kaServeru, p.kaKlijentu), 0});
            fds.push_back({p.server, zanima(p.kaKlijentu, p.kaServeru), 0});
        }
        timespec čekanje{};
        timespec *doKada = nullptr;
        if (prvo != Sat::time_point::max()) {
            const long long ns = std::max<long long>(0, std::chrono::duration_cast<std::chrono::nanoseconds>(prvo - sada).count());
            čekanje.tv_sec = time_t(ns / 1000000000);
            čekanje.tv_nsec = long(ns % 1000000000);
            doKada = &čekanje;
        }
        if (ppoll(fds.data(), fds.size(), doKada, nullptr) < 0 && errno != EINTR)
            break;
        if (fds[0].revents)
            break;
        sada = Sat::now();
        size_t i = 2;
        for (Par &p : parovi) {
            const short k = fds[i++].revents;
            const short s = fds[i++].revents;
            bool dobro = true;
            if (k & (POLLIN | POLLHUP | POLLERR))
                dobro = dobro && p.kaServeru.Čitaj(sada, m_kašnjenjeNs.load(std::memory_order_relaxed));
            if (s & (POLLIN | POLLHUP | POLLERR))
                dobro = dobro && p.kaKlijentu.Čitaj(sada, 0);
            p.kaServeru.Dospjelo(sada);
            if (dobro && !p.kaServeru.izlaz.empty())
                dobro = p.kaServeru.Piši();
            if (dobro && !p.kaKlijentu.izlaz.empty())
                dobro = p.kaKlijentu.Piši();
            p.kaServeru.ZatvoriAkoJeGotovo();
            p.kaKlijentu.ZatvoriAkoJeGotovo();
            p.prekinut = !dobro || (p.kaServeru.zatvoren && p.kaKlijentu.zatvoren);
        }
        parovi.remove_if([](const Par &p) {
            if (p.prekinut) {
                close(p.klijent);
                close(p.server);
            }
            return p.prekinut;
        });
        if (fds[1].revents & POLLIN) {
            const int klijent = accept4(m_slušač, nullptr, nullptr, SOCK_CLOEXEC);
            if (klijent >= 0) {
                const int server = SpojiSe(host, m_port);
                if (server < 0) {
                    close(klijent); // the client sees the refusal as the server's
                } else {
                    BezČekanja(klijent);
                    BezČekanja(server);
                    Par &p = parovi.emplace_back();
                    p.klijent = klijent;
                    p.server = server;
                    p.kaServeru.od = p.kaKlijentu.prema = klijent;
                    p.kaServeru.prema = p.kaKlijentu.od = server;
                    p.kaServeru.odgađa = true;
                }
            }
        }
    }
    for (const Par &p : parovi) {
        close(p.klijent);
        close(p.server);
    }
}
