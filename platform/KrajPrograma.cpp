#include "KrajPrograma.h"

#include <QList>
#include <QtGlobal>
#include <cstdlib>

namespace KrajPrograma {

namespace {
Obrađivač g_obrađivač;
QList<std::function<void()>> g_čišćenje;
}

void Završi(const QString &razlog)
{
    if (g_obrađivač) {
        g_obrađivač(razlog);
        // A handler that returns would let the caller run on past the end point.
        qCritical("KrajPrograma: obrađivač se vratio (%s)", qPrintable(razlog));
        std::abort();
    }
    // Taken out first, so a step that ends the program again does not run the list twice.
    const QList<std::function<void()>> koraci = std::exchange(g_čišćenje, {});
    for (const auto &korak : koraci) {
        try {
            korak();
        } catch (...) {
            // One failed step must not keep the rest (settings, database) from being released.
        }
    }
    // Not QCoreApplication::exit(): every nested exec() would return and its caller carry on.
    std::exit(0);
}

void DodajČišćenje(std::function<void()> korak)
{
    if (korak)
        g_čišćenje.append(std::move(korak));
}

void PostaviObrađivač(Obrađivač obrađivač) { g_obrađivač = std::move(obrađivač); }

void BacajIznimku()
{
    PostaviObrađivač([](const QString &razlog) { throw Iznimka{razlog}; });
}

} // namespace KrajPrograma
