#pragma once
// Starting outside programs (calculator, mail client, viewers) and opening files with the
// desktop's default program. A test installs a handler and sees the command line.
#include <QString>
#include <QStringList>
#include <functional>

namespace Pokretač {

// Starts the program detached; false when it could not be started.
bool Pokreni(const QString &program, const QStringList &argumenti = {});
// Starts a command line: the program and its arguments, split as a shell would split words
// (double quotes keep blanks) but never run through one. False for an empty line or a program
// that could not be started.
bool PokreniNaredbu(const QString &naredba);
// Starts the program and waits up to najduljeMs for it to end. A program still running then
// is left to run (it has taken the work over, as a mail program's launcher may); kasnijiKraj,
// when given, runs from the event loop once it ends after all, with its exit code (-1: it did
// not end normally).
struct Ishod {
    bool pokrenut = false; // false: it could not be started
    bool završio = false;  // ended within the wait
    int kôd = 0;           // its exit code when it ended normally, else -1
};
Ishod PokreniIPričekaj(const QString &program, const QStringList &argumenti, int najduljeMs,
                       std::function<void(int kôd)> kasnijiKraj = {});
// Opens a file or address with the desktop's default program; false when none could be
// started for it. The desktop's opener may be slow to say that it found none: kasnijiNeuspjeh,
// when given, runs from the event loop if it says so only after Otvori has returned true.
bool Otvori(const QString &datotekaIliAdresa, std::function<void()> kasnijiNeuspjeh = {});

// Tests: receives the program ("" for Otvori) and arguments; returns the result to report
// (for PokreniIPričekaj: true = ended with 0, false = could not be started).
using Obrađivač = std::function<bool(const QString &program, const QStringList &argumenti)>;
void PostaviObrađivač(Obrađivač obrađivač);

} // namespace Pokretač
