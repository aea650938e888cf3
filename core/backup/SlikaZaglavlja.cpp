/*
 * Saves the header picture of the current firm from its CONFIG row to a file on the local disk.
 * The command reads the row, reduces the stored picture path to a bare file name, creates the data
 * folder and hands the open recordset to the blob writer, which writes the bytes in pieces. The
 * helpers report failure through a negative number, and only the command itself shows messages.
 */
#include "core/backup/SlikaZaglavlja.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "KursorCekanja.h"
#include "ParametriVeze.h"
#include "Poruke.h"
#include "RadSaBazom.h"
#include "Recordset.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace OpćeProcedure {

namespace {

constexpr qint64 Blok = 32768;

// Error numbers of this routine (negated in its result); the file's own errors keep Qt's.
constexpr qint32 NemaStupca = 1000;
constexpr qint32 NijeBajtovi = 1001;

// The file name in CONFIG.Slika (a path of any system) made safe: only its last part, cleaned,
// never a name that leads elsewhere. "" when nothing usable is left.
QString ImeDatoteke(const QString &slika)
{
    // With no separator both searches give -1, so mid(0) keeps the whole text; "C:\slike\logo.bmp"
    // gives "logo.bmp".
    QString ime = slika.mid(qMax(slika.lastIndexOf(u'\\'), slika.lastIndexOf(u'/')) + 1);
    DefVarijabli::OčistiImeDatoteke(ime);
    return ime.trimmed().isEmpty() || ime == QLatin1String(".") || ime == QLatin1String("..") ? QString() : ime;
}

} // namespace

QList<qint64> DijeloviBloba(qint64 veličina)
{
    QList<qint64> dijelovi;
    if (veličina <= 0)
        return dijelovi;
    // For 70000 bytes the remainder is 70000 % 32768 = 4464, followed by two whole blocks, and the
    // pieces add up to 70000 again. An exact multiple of the block size gets no remainder piece,
    // so no piece is ever zero.
    if (const qint64 ostatak = veličina % Blok)
        dijelovi.append(ostatak);
    for (qint64 i = veličina / Blok; i > 0; --i)
        dijelovi.append(Blok);
    return dijelovi;
}

qint32 SpremiBlobUDatoteku(const Recordset &rs, const QString &stupac, const QString &putanja)
{
    if (!rs.ImaPolje(stupac) || rs.Eof() || rs.Bof())
        return -NemaStupca;
    const QVariant vrijednost = rs.Polje(stupac);
    // NULL passes this check on purpose: it becomes an empty array below and ends as 0, not as an
    // error.
    if (!vrijednost.isNull() && vrijednost.typeId() != QMetaType::QByteArray)
        return -NijeBajtovi;
    const QByteArray bajtovi = vrijednost.toByteArray();
    if (bajtovi.isEmpty())
        return 0;
    QFile datoteka(putanja);
    // The file is opened only after the column has proved to hold bytes, so an empty or wrong
    // column leaves an existing file as it was.
    if (!datoteka.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -qint32(datoteka.error());
    qint64 od = 0;
    for (const qint64 dio : DijeloviBloba(bajtovi.size())) {
        // A short write counts as a failure too, since the next piece would otherwise start at the
        // wrong offset.
        if (datoteka.write(bajtovi.constData() + od, dio) != dio)
            return -qint32(datoteka.error());
        od += dio;
    }
    // Closing flushes what is still buffered, so a full disk may show up only here; that is why
    // the error is checked once more afterwards.
    datoteka.close();
    if (datoteka.error() != QFileDevice::NoError)
        return -qint32(datoteka.error());
    return qint32(bajtovi.size());
}

void SpremiSlikuIzBazeNaDisk()
{
    // Held in an optional so that the wait cursor can be ended before each message box, not only
    // when the function returns.
    std::optional<KursorČekanja> čekanje(std::in_place);
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    Recordset rs;
    if (!baza.OtvoriRecordset(DefVarijabli::ConString,
                              QStringLiteral("SELECT Slika, SlikaZaglavlja FROM CONFIG WHERE BROJPODUZECA = ?"), rs, -1, 0,
                              {DefVarijabli::BrojPoduzeća})) {
        čekanje.reset();
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima o slici. Ponovite!\n") + baza.OpisGreške(),
                        Poruke::Ikona::Upozorenje, Poruke::Gumbi::URedu, QStringLiteral("Greška u pristupu podacima"));
        return;
    }
    const QString slika = rs.Eof() ? QString() : rs.Polje(QStringLiteral("Slika")).toString();
    if (slika.trimmed().isEmpty()) {
        čekanje.reset();
        Poruke::Prikaži(QStringLiteral("Firma nema upisanu sliku zaglavlja."), Poruke::Ikona::Informacija);
        return;
    }
    // The program's data folder: the program's own folder is not the user's to write.
    const QString ime = ImeDatoteke(slika);
    const QString mapa = MapaUgrađenihBaza();
    const QString cilj = mapa + u'/' + ime;
    // The order matters: the name is checked first, then the folder is made, and only then is the
    // file opened in it.
    const bool spremljena = !ime.isEmpty() && QDir().mkpath(mapa)
                            && SpremiBlobUDatoteku(rs, QStringLiteral("SlikaZaglavlja"), cilj) >= 0;
    čekanje.reset();
    if (!spremljena) {
        Poruke::Prikaži(QStringLiteral("Desila se greška u spremanju slike,te je moguće da se neće dobro prikazati!"),
                        Poruke::Ikona::Informacija);
        return;
    }
    Poruke::Prikaži(QStringLiteral("Slika uspješno spremljena na lokalni disk u datoteku ") + cilj);
}

} // namespace OpćeProcedure
