#pragma once
// An operator on a test database, added as the program adds one (a salted hash of the
// password). For the tests of the application core and above: it needs the core library.
#include "core/prijava/Operateri.h"
#include "RadSaBazom.h"

#include <QtTest>

namespace TestBaza {

// A failure fails the running test; true when the operator was added.
inline bool DodajOperatera(const QString &conn, const QString &ime, const QString &lozinka,
                           const QString &imeIPrezime = QString())
{
    cRadSaBazom b;
    if (Operateri::Dodaj(b, conn, ime, imeIPrezime, lozinka) .Uspjeh())
        return true;
    QTest::qFail(qPrintable(QStringLiteral("Operater \"%1\" nije dodan: %2").arg(ime, b.OpisGreške())), __FILE__, __LINE__);
    return false;
}

} // namespace TestBaza
