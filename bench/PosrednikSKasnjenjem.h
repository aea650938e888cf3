#pragma once
// A TCP go-between on the loopback address that forwards every connection to a database
// server and holds each chunk the client sends for a set time before passing it on, so that
// every round trip costs that much more, as on a local network. The order of the bytes is
// kept; what the server sends goes back at once. It runs on a thread of its own, so a
// program that measures can keep its own thread busy.
#include <QString>

#include <atomic>
#include <thread>

class PosrednikSKašnjenjem {
public:
    PosrednikSKašnjenjem() = default;
    ~PosrednikSKašnjenjem();
    PosrednikSKašnjenjem(const PosrednikSKašnjenjem &) = delete;
    PosrednikSKašnjenjem &operator=(const PosrednikSKašnjenjem &) = delete;

    // Listens on 127.0.0.1, on vrata or (0) a free port, and forwards to host:port with the
    // delay in milliseconds (fractions allowed). False with the reason when it can't listen.
    bool Pokreni(const QString &host, int port, double kašnjenjeMs, QString &greška, int vrata = 0);
    // A new delay for the chunks read from now on.
    void PostaviKašnjenje(double kašnjenjeMs) { m_kašnjenjeNs = static_cast<long long>(kašnjenjeMs * 1e6); }
    // The port it listens on (0 before Pokreni).
    int Vrata() const { return m_vrata; }
    // Closes the listener and every forwarded connection.
    void Zaustavi();

private:
    void Radi();

    int m_slušač = -1;
    int m_budilica[2] = {-1, -1}; // wakes the thread to stop
    int m_vrata = 0;
    QString m_host;
    int m_port = 0;
    std::atomic<long long> m_kašnjenjeNs = 0;
    std::thread m_nit;
};
