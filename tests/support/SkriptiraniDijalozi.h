#pragma once
// Stands in for the user at every modal display of the program: each dialog given to
// ModalniPrikaz::Izvrši goes to the next queued step (which fills it through its public
// members, presses its buttons and returns the result), each file or folder dialog takes the
// next queued path, each printer set-up the next queued yes/no. Anything shown with nothing
// queued fails the running test and is cancelled. Restores the real displays when it goes
// out of scope.
//
//   SkriptiraniDijalozi dijalozi;
//   dijalozi.Dodaj([](QDialog &d) { auto &g = dynamic_cast<frmGodina &>(d); g.Postavi(2024); return g.Potvrdi(); });
//   dijalozi.DodajDatoteku("/tmp/izvoz.csv");
#include "ModalniPrikaz.h"

#include <QList>
#include <QStringList>

class SkriptiraniDijalozi {
public:
    SkriptiraniDijalozi();
    ~SkriptiraniDijalozi();
    SkriptiraniDijalozi(const SkriptiraniDijalozi &) = delete;
    SkriptiraniDijalozi &operator=(const SkriptiraniDijalozi &) = delete;

    void Dodaj(ModalniPrikaz::ObrađivačDijaloga korak);
    // The next file or folder dialog returns putanja ("" = cancelled).
    void DodajDatoteku(const QString &putanja);
    void DodajPisač(bool potvrđen);

    // Window titles of the dialogs shown so far, in order.
    const QStringList &Naslovi() const { return m_naslovi; }
    const QList<ModalniPrikaz::DatotečniUpit> &DatotečniUpiti() const { return m_upiti; }
    int Preostalo() const { return int(m_koraci.size() + m_datoteke.size() + m_pisači.size()); }
    bool Neočekivan() const { return m_neočekivan; }

private:
    QList<ModalniPrikaz::ObrađivačDijaloga> m_koraci;
    QStringList m_datoteke;
    QList<bool> m_pisači;
    QStringList m_naslovi;
    QList<ModalniPrikaz::DatotečniUpit> m_upiti;
    bool m_neočekivan = false;
};
