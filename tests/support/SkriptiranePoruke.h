#pragma once
// Answers the program's message and input boxes in place of the user, from queues the test
// fills beforehand, and keeps every message shown in order. A message or input box with no
// queued answer fails the running test. Restores the real boxes when it goes out of scope.
//
//   SkriptiranePoruke poruke;
//   poruke.Očekuj("Želite li spremiti promjene?", Poruke::Odgovor::Da);
//   ...code under test...
//   QCOMPARE(poruke.Tekstovi(), QStringList{"Želite li spremiti promjene?"});
#include "Poruke.h"

#include <QList>
#include <QStringList>
#include <optional>

class SkriptiranePoruke {
public:
    SkriptiranePoruke();
    ~SkriptiranePoruke();
    SkriptiranePoruke(const SkriptiranePoruke &) = delete;
    SkriptiranePoruke &operator=(const SkriptiranePoruke &) = delete;

    // The next message is answered with odgovor, whatever its text.
    void Odgovori(Poruke::Odgovor odgovor = Poruke::Odgovor::URedu);
    // The next message must have exactly this text (else the test fails); answered with odgovor.
    void Očekuj(const QString &tekst, Poruke::Odgovor odgovor = Poruke::Odgovor::URedu);
    // The next input box returns tekst ("" = the user cancelled).
    void Unesi(const QString &tekst);
    // From now on a message runs the program's waiting events before it is answered, as a real
    // box's own loop does: what a window left for later (a zero timer) runs under the message.
    void PokrećiDogađaje() { m_pokrećiDogađaje = true; }

    // Everything shown so far, in order (the title as the user sees it).
    const QList<Poruke::Poruka> &Prikazane() const { return m_prikazane; }
    QStringList Tekstovi() const;
    // Prompts of the input boxes shown so far.
    const QStringList &Upiti() const { return m_upiti; }
    // Answers still waiting in the queues (a test checks 0 when all were meant to be used).
    int Preostalo() const { return int(m_odgovori.size() + m_unosi.size()); }
    // True once a message or input box came with nothing queued for it.
    bool Neočekivana() const { return m_neočekivana; }
    void Očisti();

private:
    struct Odgovor {
        std::optional<QString> tekst;
        Poruke::Odgovor odgovor;
    };
    Poruke::Odgovor Primi(const Poruke::Poruka &p);
    QString PrimiUnos(const QString &upit);

    QList<Odgovor> m_odgovori;
    QStringList m_unosi;
    QList<Poruke::Poruka> m_prikazane;
    QStringList m_upiti;
    bool m_neočekivana = false;
    bool m_pokrećiDogađaje = false;
};

namespace Poruke {
// QCOMPARE prints answers by name.
char *toString(Odgovor o);
}
