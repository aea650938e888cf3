#pragma once
// A recordset as a CSV file: UTF-16 little-endian with its byte-order mark, every line ended by
// CR LF, a header line of field names, one line per record joined by the separator, numbers
// with the chosen decimal sign, texts in double quotes when asked for (and always when they hold
// the separator, a quote or a line break, so that a row stays a row; any other value holding the
// separator, a number's decimal sign or a date's dot, is quoted too). The file appears under
// its name only when complete: a stop or a failure leaves an existing file as it was.
#include "Greska.h"
#include "Recordset.h"

#include <QHash>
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
    QLocale lokal = QLocale(); // times in the program's locale (dates are in its one form)
};

// A separator that could not tell the fields apart: a quote, a digit, a sign of a number or a
// line break (the decimal sign is the dialog's own check).
bool SeparatorLomiRetke(QStringView separator);

// The text of the lines, without their line ends.
class Redak {
public:
    explicit Redak(const Postavke &postavke);
    QString Zaglavlje(const QStringList &imena) const;
    // Appends one record's values (a row of the recordset, fields in order); tekstDatumi:
    // fields whose texts are stored dates, zastavice: fields of flags. Returns the field of an
    // amount out of range, which no line may hold (the line is then incomplete), or -1.
    [[nodiscard]] int DodajZapis(QString &izlaz, const QList<QVariant> &red, const std::vector<bool> &tekstDatumi,
                                 const std::vector<bool> &zastavice);
    QString Vrijednost(const QVariant &v, bool tekstJeDatum = false, bool zastavica = false);

private:
    void DodajVrijednost(QString &izlaz, const QVariant &v, bool tekstJeDatum, bool zastavica);
    void DodajTekst(QString &izlaz, QStringView tekst, bool obrezati) const;
    void UNavodnikeAkoTreba(QString &izlaz, qsizetype od) const;
    bool MoraUNavodnike(QStringView t) const;
    static void DodajUNavodnicima(QString &izlaz, QStringView t);
    void DodajBroj(QString &izlaz, const QVariant &v) const;
    const QString &TekstDatuma(QDate d);
    Postavke m_p;
    bool m_decimalnaTočka;
    QHash<qint64, QString> m_datumi; // a day's text, made once: exports repeat their dates
};

// After each batch: the records written so far; false stops the writing.
using PoSeriji = std::function<bool(qsizetype zapisano)>;

enum class Ishod { Zapisano, Prekinuto };

// Writes every record of rs (the cursor stays) into datoteka, in batches of veličinaSerije
// lines. A stop leaves no new file, and an old one untouched; so does an amount out of range,
// which refuses the export.
Greška Zapiši(const Recordset &rs, const QString &datoteka, const Postavke &postavke, int veličinaSerije,
              const PoSeriji &poSeriji, Ishod &ishod);

} // namespace ZapisCSV
