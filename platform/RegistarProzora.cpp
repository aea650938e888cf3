/*
 * Keeps guarded pointers to windows in one shared list. Dodaj enters a window once and ties Očisti
 * to its destroyed signal, so no call to Ukloni is needed when it goes; the readers all take their
 * windows from Prozori, which skips cleared guards.
 */
#include "RegistarProzora.h"

#include <algorithm>

#include <QWidget>

namespace RegistarProzora {

namespace {

QList<QPointer<QWidget>> g_prozori;

// The guard may already be cleared when destroyed() arrives, so empty guards go as well.
void Očisti(const QObject *nestaje)
{
    g_prozori.removeIf([nestaje](const QPointer<QWidget> &p) { return p.isNull() || p.data() == nestaje; });
}

} // namespace

void Dodaj(QWidget *prozor)
{
    if (!prozor || g_prozori.contains(prozor))
        return;
    g_prozori.append(prozor);
    // The connection outlives Ukloni and Isprazni; a later signal then finds no entry of that
    // window to remove.
    QObject::connect(prozor, &QObject::destroyed, [](QObject *o) { Očisti(o); });
}

void Ukloni(QWidget *prozor)
{
    if (prozor)
        Očisti(prozor);
}

void Isprazni() { g_prozori.clear(); }

QList<QWidget *> Prozori()
{
    QList<QWidget *> rez;
    for (const auto &p : std::as_const(g_prozori))
        if (p)
            rez.append(p.data());
    return rez;
}

QStringList Naslovi()
{
    QStringList rez;
    for (QWidget *w : Prozori())
        rez.append(w->windowTitle());
    return rez;
}

int Broj() { return int(Prozori().size()); }

QStringList NasloviAkoImaDrugih(QWidget *glavniProzor)
{
    const QList<QWidget *> prozori = Prozori();
    // Also true for an empty registry. With a null glavniProzor every registered window counts as
    // another.
    if (std::none_of(prozori.begin(), prozori.end(), [glavniProzor](QWidget *w) { return w != glavniProzor; }))
        return {};
    QStringList naslovi;
    if (glavniProzor && !prozori.contains(glavniProzor))
        naslovi.append(glavniProzor->windowTitle());
    for (QWidget *w : prozori)
        naslovi.append(w->windowTitle());
    return naslovi;
}

} // namespace RegistarProzora
