#pragma once
// The server/database pairs the server window remembers in the user's settings (application
// "Dorvel", section "Settings"): up to 201 tested pairs with a description, the pair in use and
// the widths of the list's first two columns in twips.
#include <QList>
#include <QString>

#include <optional>

// moc stops at a namespace name with letters outside ASCII.
#ifndef Q_MOC_RUN
namespace ZapamćeniServeri {

inline constexpr int NajvišeParova = 201;   // positions 0 to 200

struct Par {
    QString opis, server, baza;
};

// The remembered pairs in their stored order, up to the first empty position.
QList<Par> Pročitaj();
// The position a new pair takes; none when the pair is known already (letters ignored) or the
// list is full.
std::optional<int> SlobodnoMjesto(const QString &server, const QString &baza);
// The description stored at a position.
QString Opis(int mjesto);
void Upiši(int mjesto, const Par &par);
// Replaces the whole list: every position is emptied, then the pairs are written from 0.
void Zamijeni(const QList<Par> &parovi);

// The pair in use ("(local)" and "dorvel" proposed on the first use); the server lower-cased,
// "local" and "(localhost)" read as "(local)" and "localhost".
struct Odabrani {
    QString server, baza;
};
Odabrani PročitajOdabrani();
// Stores the pair in use; false when the settings can't be written.
bool SpremiOdabrani(const QString &server, const QString &baza);

// The widths of the list's first two columns (2000 and 1440 when none is stored).
int ŠirinaStupca(int stupac);
void SpremiŠirinuStupca(int stupac, int twipsa);

} // namespace ZapamćeniServeri
#endif
