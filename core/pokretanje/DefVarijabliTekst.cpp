/*
 * Formats text, selects text in boxes and tests the owner's name. OčistiImeDatoteke and
 * BrojSaNulama may also change the variable passed to them, so callers can't hand them a constant.
 */
#include "core/pokretanje/DefVarijabliTekst.h"
#include "core/pokretanje/DefVarijabli.h"

#include <QLineEdit>
#include <QTextEdit>
#include <cmath>

namespace DefVarijabli {

QString PoravnajTekst(const QString &tekst, int širina)
{
    širina = qMax(širina, 0);
    // Padding by the full width before cutting covers short and long text alike: "abc" at width 5
    // becomes "abc" plus five blanks, cut to "abc" plus two.
    return (tekst + QString(širina, QLatin1Char(' '))).left(širina);
}

QString SQLTekst(const QString &tekst)
{
    QString s = tekst;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return s;
}

QString BrojSaNulama(double broj, qint16 &duljina)
{
    if (duljina < 0)
        duljina = 0;
    // + 0.0 turns a negative zero into zero, which would otherwise be written "-0".
    const double cijeli = std::floor(broj) + 0.0;
    // 7.9 at length 4 gives "0007". A number longer than the length keeps only its last digits.
    const QString znamenke = QString(20, QLatin1Char('0')) + QString::number(cijeli, 'f', 0);
    return znamenke.right(duljina);
}

QString OčistiImeDatoteke(QString &tekst)
{
    // The 34 characters a file name must not hold, in the order they are replaced.
    static const QString nedopušteni = QStringLiteral("':;,|?<÷×¤ß@{}§[]łŁ€>/\\&*+¸!#$%") + QLatin1Char('"')
                                       + QLatin1Char('\r') + QLatin1Char('\n');
    for (const QChar znak : nedopušteni)
        tekst.replace(znak, QLatin1Char('_'));
    return tekst;
}

void OznačiSveUTextBoxu(QLineEdit *okvir)
{
    if (okvir)
        okvir->setSelection(0, int(okvir->text().size()));
}

void OznačiSveURichTextu(QTextEdit *okvir)
{
    if (okvir)
        okvir->selectAll();
}

bool VlasnikJeAutor()
{
    // False as long as NazivVlasnika is empty, so the owner's name has to be loaded first.
    return NazivVlasnika.contains(QLatin1String("DORVEL"), Qt::CaseSensitive);
}

} // namespace DefVarijabli
