/*
 * Tests the whole text for forbidden characters first, then each part between semicolons.
 */
#include "DefVarijabliEMail.h"

#include <QStringList>

namespace DefVarijabli {

bool IspravniEMailovi(const QString &adrese)
{
    for (const QChar z : adrese)
        if (z == QLatin1Char(' ') || z.category() == QChar::Other_Control || z == QChar::LineSeparator
            || z == QChar::ParagraphSeparator)
            return false;
    if (adrese.isEmpty())
        return true;
    // split keeps empty parts, so two semicolons in a row fail for want of an "@".
    for (const QString &dio : adrese.split(QLatin1Char(';')))
        if (dio.count(QLatin1Char('@')) != 1 || !dio.contains(QLatin1Char('.')))
            return false;
    return true;
}

} // namespace DefVarijabli
