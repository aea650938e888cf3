#pragma once
// Records every outside program the code under test starts or every file it opens with the
// desktop's program, instead of starting it. Restores the real launcher when it goes out of scope.
//
//   ZapisnikPokretanja pokretanja;
//   ...code under test...
//   QCOMPARE(pokretanja.Naredbe(), QStringList{"galculator"});
#include "Pokretac.h"

#include <QList>
#include <QStringList>

class ZapisnikPokretanja {
public:
    struct Poziv {
        QString program; // "" for a file or address opened with the desktop's program
        QStringList argumenti;
    };

    // uspjeh: what the launcher reports back (false = the program could not be started).
    explicit ZapisnikPokretanja(bool uspjeh = true);
    ~ZapisnikPokretanja();
    ZapisnikPokretanja(const ZapisnikPokretanja &) = delete;
    ZapisnikPokretanja &operator=(const ZapisnikPokretanja &) = delete;

    void PostaviUspjeh(bool uspjeh) { m_uspjeh = uspjeh; }
    const QList<Poziv> &Pozivi() const { return m_pozivi; }
    // Each call as one line: the program and its arguments separated by blanks.
    QStringList Naredbe() const;

private:
    bool m_uspjeh;
    QList<Poziv> m_pozivi;
};
