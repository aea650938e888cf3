#include "SMTPPonor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

SMTPPonor::SMTPPonor(Način način, bool sPrijavom)
    : m_način(način)
    , m_sPrijavom(sPrijavom)
{
    m_slušač = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t d = sizeof a;
    if (::bind(m_slušač, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 && ::listen(m_slušač, 4) == 0
        && ::getsockname(m_slušač, reinterpret_cast<sockaddr *>(&a), &d) == 0)
        m_port = ntohs(a.sin_port);
    m_nit = std::thread([this] { Radi(); });
}

SMTPPonor::~SMTPPonor()
{
    m_kraj = true;
    m_nit.join();
    ::close(m_slušač);
}

QStringList SMTPPonor::Naredbe() const
{
    std::lock_guard z(m_zaključavanje);
    return m_naredbe;
}

QList<QByteArray> SMTPPonor::Poruke() const
{
    std::lock_guard z(m_zaključavanje);
    return m_poruke;
}

void SMTPPonor::Radi()
{
    while (!m_kraj) {
        pollfd p{m_slušač, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int veza = ::accept(m_slušač, nullptr, nullptr);
        if (veza < 0)
            continue;
        Razgovaraj(veza);
        ::close(veza);
    }
}

void SMTPPonor::Razgovaraj(int veza)
{
    const auto piši = [veza](const QByteArray &s) { return ::send(veza, s.constData(), size_t(s.size()), MSG_NOSIGNAL) >= 0; };
    QByteArray primljeno;
    // The next line from the client (without CRLF); false when the client left or the test ends.
    const auto redak = [&](QByteArray &red) {
        for (;;) {
            const qsizetype kraj = primljeno.indexOf("\r\n");
            if (kraj >= 0) {
                red = primljeno.left(kraj);
                primljeno.remove(0, kraj + 2);
                return true;
            }
            pollfd p{veza, POLLIN, 0};
            if (m_kraj)
                return false;
            if (::poll(&p, 1, 50) <= 0)
                continue;
            char spremnik[4096];
            const ssize_t n = ::recv(veza, spremnik, sizeof spremnik, 0);
            if (n <= 0)
                return false;
            primljeno.append(spremnik, n);
        }
    };

    if (m_način == Način::BezPozdrava) {
        QByteArray red;
        while (redak(red)) {
        }
        return;
    }
    piši("220 ponor.test ESMTP\r\n");
    QByteArray red;
    while (redak(red)) {
        {
            std::lock_guard z(m_zaključavanje);
            m_naredbe << QString::fromUtf8(red);
        }
        const QByteArray n = red.left(4).toUpper();
        if (n == "EHLO")
            piši(m_sPrijavom ? "250-ponor.test\r\n250-AUTH PLAIN LOGIN\r\n250 OK\r\n" : "250-ponor.test\r\n250 OK\r\n");
        else if (n == "HELO" || n == "MAIL" || n == "RSET" || n == "NOOP")
            piši("250 OK\r\n");
        else if (n == "AUTH") {
            // Without an initial response the credentials follow as answers to challenges.
            const int izazova = red.split(' ').size() > 2 ? 0 : red.toUpper().contains("LOGIN") ? 2 : 1;
            QByteArray odgovor;
            for (int i = 0; i < izazova; ++i) {
                piši(i == 0 && izazova == 2 ? "334 VXNlcm5hbWU6\r\n" : izazova == 2 ? "334 UGFzc3dvcmQ6\r\n" : "334 \r\n");
                if (!redak(odgovor))
                    return;
                std::lock_guard z(m_zaključavanje);
                m_naredbe << QString::fromUtf8(odgovor);
            }
            piši(m_način == Način::OdbijPrijavu ? "535 5.7.8 Prijava odbijena\r\n" : "235 2.7.0 OK\r\n");
        }
        else if (n == "RCPT")
            piši(m_način == Način::OdbijPrimatelja ? "550 5.1.1 Nepoznat primatelj\r\n" : "250 OK\r\n");
        else if (n == "DATA") {
            piši("354 Kraj s <CRLF>.<CRLF>\r\n");
            QByteArray podaci;
            QByteArray r;
            while (redak(r) && r != ".")
                podaci += (r.startsWith("..") ? r.mid(1) : r) + "\r\n";
            {
                std::lock_guard z(m_zaključavanje);
                m_poruke << podaci;
            }
            piši("250 OK primljeno\r\n");
        } else if (n == "QUIT") {
            piši("221 Bye\r\n");
            return;
        } else
            piši("502 Nepoznato\r\n");
    }
}
