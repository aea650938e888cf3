#pragma once
// A field name a recordset doesn't hold is a programming error: while a test program runs, the
// recordset's report of one fails the running test (a child process of the test aborts).
#include <QStringList>

namespace StrogaPolja {

// Installs the message handler over the test framework's (TestOkolina::Pripremi calls it).
void Uključi();

// While one lives, the reports of unknown fields are gathered instead of failing the test.
class Očekivana {
public:
    Očekivana();
    ~Očekivana();
    Očekivana(const Očekivana &) = delete;
    Očekivana &operator=(const Očekivana &) = delete;
    const QStringList &Poruke() const { return m_poruke; }
    void Zabilježi(const QString &poruka) { m_poruke.append(poruka); }

private:
    QStringList m_poruke;
    Očekivana *m_prethodna;
};

} // namespace StrogaPolja
