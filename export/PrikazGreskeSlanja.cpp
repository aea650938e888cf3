/*
 * Hands a failed send's text to the one callback held for the whole program, or to Poruke::Prikaži
 * while that is empty.
 */
#include "PrikazGreskeSlanja.h"

#include "Poruke.h"

namespace PrikazGreškeSlanja {

namespace {
// A static inside the function is built on first use, whatever the start order.
Prikaz &Trenutni()
{
    static Prikaz prikaz;
    return prikaz;
}
} // namespace

void Postavi(Prikaz prikaz)
{
    Trenutni() = std::move(prikaz);
}

void Prikaži(const QString &tekstGreške)
{
    const QString naslov = QStringLiteral("Opis greške");
    const QString tekst = QStringLiteral("Greška: ") + tekstGreške;
    if (Trenutni())
        Trenutni()(naslov, tekst);
    else
        Poruke::Prikaži(tekst, Poruke::Ikona::Upozorenje, Poruke::Gumbi::URedu, naslov);
}

} // namespace PrikazGreškeSlanja
