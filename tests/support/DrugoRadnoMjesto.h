#pragma once
// Another workplace holding a lock, on a thread of its own (a thread has connections of its
// own): it begins a transaction, does its work and holds what that locked until a connection of
// the database waits for it, then commits. The wait is seen where each engine shows it:
// PostgreSQL among the server's sessions, SQLite as a sleep of its busy wait in this process.
// The mark set just before the commit is sent states the order of events, whatever the machine's
// load: an action of the test that returned before the mark did not wait for the lock.
//
//   DrugoRadnoMjesto drugo(conn, [](cRadSaBazom &b) { return b.IzvršiSQL(QString(), "UPDATE …"); });
//   QVERIFY(drugo.Drži());
//   radnja();                          // must wait for the other's lock
//   QVERIFY(drugo.PotvrdaPoslana());   // it returned only once the other had begun to commit
//   QVERIFY(drugo.Završi());           // and the other's commit went through
//
// Given DržiDoZavršetka it holds until Završi, whoever waits: an action that returned while
// PotvrdaPoslana() was still false ran with the lock held throughout.
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

class cRadSaBazom;

class DrugoRadnoMjesto {
public:
    // When the other lets go: once a connection waits for it, or only at Završi.
    enum Pušta { KadNetkoČeka, DržiDoZavršetka };

    DrugoRadnoMjesto(const QString &conn, std::function<bool(cRadSaBazom &)> posao, Pušta pušta = KadNetkoČeka);
    ~DrugoRadnoMjesto();
    DrugoRadnoMjesto(const DrugoRadnoMjesto &) = delete;
    DrugoRadnoMjesto &operator=(const DrugoRadnoMjesto &) = delete;

    // Waits until the work ran inside the open transaction; false when it could not.
    bool Drži() const;
    // The commit was about to be sent: a connection had waited for the lock (or Završi came).
    bool PotvrdaPoslana() const { return m_potvrđuje.load(); }
    // Stops holding (commits now if no one waited) and ends the thread; true when the commit
    // went through.
    bool Završi();

private:
    enum Stanje { Radi, Drži_, Neuspjeh };
    void Radi_(const QString &conn, const std::function<bool(cRadSaBazom &)> &posao, Pušta pušta);

    std::atomic<int> m_stanje{Radi};
    std::atomic<bool> m_pusti{false};
    std::atomic<bool> m_potvrđuje{false};
    std::atomic<bool> m_potvrđeno{false};
    std::thread m_nit;
};
