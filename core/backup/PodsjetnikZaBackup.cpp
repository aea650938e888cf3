#include "core/backup/BackupBaze.h"
#include "core/pokretanje/DefVarijabli.h"
#include "Dijalekt.h"
#include "LokalPrograma.h"
#include "Poruke.h"
#include "Sat.h"

#include <QDate>
#include <QDateTime>

namespace OpćeProcedure {

namespace {

// SQLite hands a date column back as its ISO text, PostgreSQL as a date.
QDate KaoDatum(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace

bool PodsjetnikZaBackup(bool stavkaBackupaVidljiva)
{
    return PodsjetnikZaBackup(stavkaBackupaVidljiva, DefVarijabli::ConString);
}

bool PodsjetnikZaBackup(bool stavkaBackupaVidljiva, const QString &connString)
{
    if (!stavkaBackupaVidljiva)
        return false;
    // The row the backup writes its date on: the firm with the lowest number.
    Recordset rs;
    if (!DefVarijabli::oRadSaBazom().OtvoriRecordset(
            connString, QStringLiteral("SELECT datumbackupa FROM CONFIG ORDER BY BROJPODUZECA") + Dijalekt::Prvih(1), rs)
        || rs.Eof())
        return false;
    // A value that is no date counts as no backup at all.
    const QDate zadnji = KaoDatum(rs.Polje(0));
    if (zadnji.isValid() && zadnji >= Sat::Danas())
        return false;
    const QString tekst = QStringLiteral("Zadnji put ste arhivirali bazu podataka ")
        + LokalPrograma::Datum(zadnji)
        + QStringLiteral(". Strogo se preporučuje često kopiranje (Backup) podataka !\n\nŽelite li sada napraviti BACKUP podataka ?");
    return Poruke::Prikaži(tekst, Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QString(), Poruke::Odgovor::Da)
        == Poruke::Odgovor::Da;
}

} // namespace OpćeProcedure
