#pragma once
// The article look-up by name: the current firm's price-index entries whose name begins with a
// typed text, for the type-ahead list of the item editors and the price-index picker. The text
// is matched without regard to case (Croatian letters too) and "%", "_" and apostrophes in it
// are plain characters.
#include <QList>
#include <QString>
#include <QVariantList>

class Dijalekt;
class QLineEdit;
class QTreeWidget;

// One row of the look-up's list: an entry (name, unit, tariff, price shown with two decimals)
// or a message, which has the text only.
struct RedArtikla {
    QString naziv;
    QString jedMjere;
    QString tBroj;
    QString cijena;
    bool poruka = false;
};

namespace ProcMal {

// The most entries an item editor's type-ahead list shows; past it only a message.
inline constexpr int NajvišeArtikalaUPopisu = 30;

// The look-up's statement and its values: with ograničenje it reads one entry past
// NajvišeArtikalaUPopisu at most, enough to know there are more.
QString UpitArtikalaPoNazivu(const Dijalekt &dijalekt, const QString &tekst, bool ograničenje, QVariantList &parametri);
// The rows for the typed text; ograničenje: more than NajvišeArtikalaUPopisu entries give the
// one message row "Ima više od 30 art. sa" + text.
QList<RedArtikla> TražiArtiklePoNazivu(const QString &tekst, bool ograničenje);
// Reads the text from the name box and replaces the whole list with the rows.
void TražiArtiklePoNazivu(const QLineEdit &okvirNaziva, QTreeWidget &lista, bool ograničenje);
// Fills a list of four columns (name, unit, tariff, price) with rows; a message row has only its text.
void PopuniListuArtikala(QTreeWidget &lista, const QList<RedArtikla> &redovi);

} // namespace ProcMal
