#pragma once
// The fields of an editor as its logic sees them, without widgets: each control by its name
// with its kind, label, limit and present value, enabled state and visibility. The editor's
// dialog builds its controls from these in their order and mirrors them both ways.
#include "Novac.h"

#include <QDate>
#include <QList>
#include <QString>

enum class VrstaPolja {
    Tekst,  // text box
    Šifra,  // code box with its picker button and the bold name label
    Datum,  // date picker
    Broj,   // number box (UnosBroja)
    Oznaka, // check box
};

struct Polje {
    Polje(QString ime_ = {}, QString natpis_ = {}, VrstaPolja vrsta_ = VrstaPolja::Tekst, int duljina_ = 0)
        : ime(std::move(ime_)), natpis(std::move(natpis_)), vrsta(vrsta_), duljina(duljina_)
    {
    }

    QString ime;          // the control's name ("txtBroj")
    QString natpis;       // its label ("Broj:")
    VrstaPolja vrsta = VrstaPolja::Tekst;
    int duljina = 0;      // most characters of a text (0: no limit)
    QString savjet;       // tooltip
    int decimala = 4;     // number box

    QString tekst;        // text and code boxes
    QString naziv;        // code box: the name beside it
    QDate datum;
    Novac iznos;
    bool oznaka = false;
    bool omogućeno = true;
    bool vidljivo = true;
    bool zaključano = false; // never enabled (boxes that only show)
};

class PoljaObrasca {
public:
    void Dodaj(Polje p) { m_polja.append(std::move(p)); }
    const QList<Polje> &Sva() const { return m_polja; }
    bool Ima(const QString &ime) const { return Indeks(ime) >= 0; }

    Polje &operator[](const QString &ime);
    const Polje &operator[](const QString &ime) const;

    QString Tekst(const QString &ime) const { return (*this)[ime].tekst; }
    void PostaviTekst(const QString &ime, const QString &t) { (*this)[ime].tekst = t; }
    Novac Iznos(const QString &ime) const { return (*this)[ime].iznos; }
    // Rounded to the box's decimals, half to even: the box holds what it shows.
    void PostaviIznos(const QString &ime, Novac v);
    void PostaviDecimale(const QString &ime, int decimala);
    QDate Datum(const QString &ime) const { return (*this)[ime].datum; }

    // Enables or disables every field (those that only show stay disabled).
    void OmogućiSve(bool omogućeno);

private:
    int Indeks(const QString &ime) const;
    QList<Polje> m_polja;
};
