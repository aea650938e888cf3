#pragma once
// The one routine through which the program ends. Production runs the registered clean-up
// steps (settings flushed, database component released) and leaves the process at once, so
// no caller's code runs past the end point. Tests replace it with a handler that records the
// reason and throws, for the same effect.
#include <QString>
#include <functional>

namespace KrajPrograma {

[[noreturn]] void Završi(const QString &razlog = QString());

// Clean-up run before the process ends (in the order registered).
void DodajČišćenje(std::function<void()> korak);

// Tests: the handler must not return (throw Iznimka or similar).
using Obrađivač = std::function<void(const QString &razlog)>;
void PostaviObrađivač(Obrađivač obrađivač);

// What the test handler throws by default.
struct Iznimka {
    QString razlog;
};
// Installs a handler that throws Iznimka{razlog}.
void BacajIznimku();

} // namespace KrajPrograma
