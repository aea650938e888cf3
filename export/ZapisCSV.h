#pragma once
// A recordset as a CSV file: UTF-16 little-endian with its byte-order mark, every line ended by
// CR LF, a header line of field names, one line per record joined by the separator, numbers
// with the chosen decimal sign, texts in double quotes when asked for (and always when they hold
// the separator, a quote or a line break, so that a row stays a row). The file appears under
// its name only when complete: a stop or a failure leaves an existing file as it was.
#include "Greska.h"
#include "Recordset.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ZapisCSV {

struct Postavke {
    QString separator = QStringLiteral(";");
    QString decimalniZnak = QStringLiteral(",");
    bool navodnici = true;
    QLocale lokal = QLocale::system(); // dates and times in the user's form
};

// The text of the lines, without their line ends.
class Redak {
public:
    explicit Redak(const Postavke &postavke);
    QString Zaglavlje(const QStringList &imena) const;
    // The current record of rs; tekstDatumi: fields whose texts are stored dates.
    QString Zapis(const Recordset &rs, const std::vector<bool> &tekstDatumi) const;
    QString Vrijednost(const QVariant &v, bool tekstJeDatum = false) const;

private:
    QString Tekst(const QString &tekst, bool obrezati) const;
    Postavke m_p;
};

// After each batch: the records written so far; false stops the writing.
using PoSeriji = std::function<bool(qsizetype zapisano)>;

enum class Ishod { Zapisano, Prekinuto };

// Writes every record of rs from its first (the cursor ends past the last) into datoteka, in
// batches of veličinaSerije lines. A stop leaves no new file, and an old one untouched.
Greška Zapiši(Recordset &rs, const QString &datoteka, const Postavke &postavke, int veličinaSerije,
              const PoSeriji &poSeriji, Ishod &ishod);

} // namespace ZapisCSV
