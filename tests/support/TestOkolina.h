#pragma once
// Every test program starts on fresh temporary folders for the data, the per-user settings and
// the machine-wide settings file, with the program end replaced by an exception and an unknown
// field name of a recordset failing the test (StrogaPolja).
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace TestOkolina {

// Call first in initTestCase(): makes the folders and points the program at them.
void Pripremi();
QString MapaPodataka();
QString MapaPostavki();
QString SistemskaDatoteka();

} // namespace TestOkolina
