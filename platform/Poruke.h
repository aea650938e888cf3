#pragma once
// The one road for every message box and input box of the program. Production shows
// a QMessageBox / QInputDialog with Croatian button texts; a test installs its own
// handler and sees each message's exact text, icon, buttons and title.
#include "Greska.h"

#include <QString>
#include <functional>

namespace Poruke {

// Hidden from moc: it stops at letters outside ASCII in enumerators (Greška), and a test or
// window that includes this header would not build.
#ifndef Q_MOC_RUN
enum class Ikona { Nema, Informacija, Upozorenje, Greška, Pitanje };
enum class Gumbi { URedu, UReduOdustani, DaNe, DaNeOdustani, PonoviOdustani };
enum class Odgovor { URedu, Odustani, Da, Ne, Ponovi };
#endif

struct Poruka {
    QString tekst;
    Ikona ikona = Ikona::Nema;
    Gumbi gumbi = Gumbi::URedu;
    QString naslov;
    Odgovor zadani = Odgovor::URedu; // the button that Enter presses
};

// The program's title line, used where a message names no title of its own.
QString ZadaniNaslov();
void PostaviZadaniNaslov(const QString &naslov);

Odgovor Prikaži(const QString &tekst, Ikona ikona = Ikona::Nema, Gumbi gumbi = Gumbi::URedu,
                const QString &naslov = QString(), Odgovor zadani = Odgovor::URedu);
Odgovor Prikaži(const Poruka &poruka);

// A failure in the program's usual words: "Desila se greška: " and the text (the message, or shown).
Poruka PorukaGreške(const QString &tekst, Ikona ikona = Ikona::Nema, const QString &naslov = QString());
Odgovor PrikažiGrešku(const QString &tekst, Ikona ikona = Ikona::Nema, const QString &naslov = QString());
Odgovor PrikažiGrešku(const Greška &greška, Ikona ikona = Ikona::Nema, const QString &naslov = QString());
// The same with the error's number: "Desila se greška: ", a new line, the number, a blank, the text.
Odgovor PrikažiGreškuSBrojem(const Greška &greška, Ikona ikona = Ikona::Nema);

// Input box: the text typed, or "" when cancelled (the two are alike to every caller).
QString Unos(const QString &upit, const QString &naslov = QString(), const QString &prijedlog = QString());
// The same with the typed characters hidden (a password); tests answer it as an input box.
QString UnosLozinke(const QString &upit, const QString &naslov = QString());

// Tests: a handler that answers in place of the user. Restored by passing nullptr. It sees
// the title the user would see (ZadaniNaslov() where none was given).
using Obrađivač = std::function<Odgovor(const Poruka &)>;
using ObrađivačUnosa = std::function<QString(const QString &upit, const QString &naslov, const QString &prijedlog)>;
void PostaviObrađivač(Obrađivač obrađivač);
void PostaviObrađivačUnosa(ObrađivačUnosa obrađivač);

} // namespace Poruke
