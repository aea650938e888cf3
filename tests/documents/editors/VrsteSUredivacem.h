#pragma once
// The kinds whose editors the tests of the editor bases run over: every kind of the table of
// kinds, on both engines.
#include "documents/lists/TvornicaUredivaca.h"
#include "documents/lists/VrsteDokumenata.h"

#include <QtTest>

namespace SveVrste {

// The kinds of the table whose header editor the factory makes (every kind: the test fixture
// registers them all).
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
    QTest::addColumn<QString>("pogon");
    QTest::addColumn<int>("tip");
    for (const char *pogon : {"sqlite", "postgresql"})
        for (int tip : Tipovi())
            QTest::newRow(QByteArray(pogon) + ' ' + QByteArray::number(tip)) << QString::fromLatin1(pogon) << tip;
}

} // namespace SveVrste
