#pragma once
// The firms of the database (the CONFIG rows) as the firm window lists, adds and deletes them.
// Every statement runs on DefVarijabli::ConString through DefVarijabli::oRadSaBazom(); after a
// failure that component holds the error, which the caller words.
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace FirmeUBazi {

struct Firma {
    qint16 broj;
    QString naziv;
};

// The firms whose name contains traženo, case ignored, by number; every firm (one whose name
// is still to be entered too) when traženo is empty. Nothing when they could not be read.
std::optional<QList<Firma>> Pročitaj(const QString &traženo);
// Adds the firm with only its number and name.
bool Dodaj(qint16 broj, const QString &naziv);
// Deletes the firm; the database keeps a firm that other rows still refer to.
bool Obriši(qint16 broj);

} // namespace FirmeUBazi
