#pragma once
// A small SMTP server on 127.0.0.1 for tests: it takes messages and keeps the commands it
// received and each message's data, on a thread of its own (the client blocks the test's).
//
//   SMTPPonor ponor;                        // or SMTPPonor ponor(SMTPPonor::Način::OdbijPrimatelja)
//   ...send to 127.0.0.1:ponor.Port()...
//   QVERIFY(ponor.Naredbe().contains("MAIL FROM:<a@test.local>"));
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>

class SMTPPonor {
public:
    enum class Način {
        Normalno,
        OdbijPrimatelja, // 550 to every RCPT
        BezPozdrava,     // accepts the connection and never greets
        OdbijPrijavu,    // 535 to every login (with sPrijavom)
    };

    // sPrijavom: offers AUTH PLAIN LOGIN and takes any login.
    explicit SMTPPonor(Način način = Način::Normalno, bool sPrijavom = false);
    ~SMTPPonor();
    SMTPPonor(const SMTPPonor &) = delete;
    SMTPPonor &operator=(const SMTPPonor &) = delete;

    quint16 Port() const { return m_port; }
    // The client's command lines, in order (the message data not included).
    QStringList Naredbe() const;
    // The data of each message taken, as sent (CRLF line ends, without the final ".").
    QList<QByteArray> Poruke() const;

private:
    void Radi();
    void Razgovaraj(int veza);

    Način m_način;
    bool m_sPrijavom;
    int m_slušač = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_kraj{false};
    mutable std::mutex m_zaključavanje;
    QStringList m_naredbe;
    QList<QByteArray> m_poruke;
    std::thread m_nit;
};
