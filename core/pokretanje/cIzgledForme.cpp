/*
 * Lists the open windows by title and class name in one message, once the given code equals the
 * configured one.
 */
#include "core/pokretanje/cIzgledForme.h"
#include "KljuceviPostavki.h"
#include "Poruke.h"
#include "RegistarProzora.h"

#include <QWidget>

QString cIzgledForme::KodIzPostavki()
{
    return KljučeviPostavki::KodAlataZaAutora().Pročitaj().value_or(QString()).trimmed();
}

void cIzgledForme::AlatZaAutora(int način, const QString &vlasnik, const QString &kod)
{
    Q_UNUSED(način);
    const QString očekivani = KodIzPostavki();
    // The empty test comes first, because an unset code would otherwise equal an empty kod. Only
    // the configured code is trimmed; kod must match it exactly, including case.
    if (očekivani.isEmpty() || kod != očekivani)
        return;
    QStringList redovi;
    for (QWidget *w : RegistarProzora::Prozori())
        redovi.append(w->windowTitle() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')'));
    Poruke::Prikaži(QStringLiteral("Alat za autora programa - ") + vlasnik + QStringLiteral("\nOvo su otvoreni prozori \n")
                        + redovi.join(QLatin1Char('\n')),
                    Poruke::Ikona::Informacija);
}
