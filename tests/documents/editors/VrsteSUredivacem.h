#pragma once
// The kinds whose editors the tests of the editor bases run over: every kind of the table of
// kinds that has its editors registered, on both engines.
#include "documents/counts/UredivaciPovrataIInventura.h"
#include "documents/incoming/UredivaciNivelacijeIPrimopredaje.h"
#include "documents/incoming/UredivaciPrijema.h"
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"

#include <QtTest>

namespace SveVrste {

inline void Registriraj()
{
    RegistrirajUređivačePrijema();
    RegistrirajUređivačeNivelacijeIPrimopredaje();
    RegistrirajUređivačePovrataIInventura();
}

// The kinds of the table whose header editor the factory makes (after Registriraj).
inline QList<int> Tipovi()
{
    QList<int> tipovi;
    for (const VrstaDokumenta &v : VrsteDokumenata())
        if (TvornicaUređivača::Zaglavlje(v.tip))
            tipovi << v.tip;
    return tipovi;
}

// A case's rows: each engine with each kind ("pogon", "tip").
inline void PogoniIVrste()
{
    Registriraj();
    QTest::addColumn<QString>("pogon");
    QTest::addColumn<int>("tip");
    for (const char *pogon : {"sqlite", "postgresql"})
        for (int tip : Tipovi())
            QTest::newRow(QByteArray(pogon) + ' ' + QByteArray::number(tip)) << QString::fromLatin1(pogon) << tip;
}

} // namespace SveVrste
