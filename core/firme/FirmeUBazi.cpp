/*
 * Lists, adds and deletes firms as rows of CONFIG, each function running one parameterised
 * statement. A failure comes back as nullopt or false, without any message.
 */
#include "core/firme/FirmeUBazi.h"
#include "core/pokretanje/DefVarijabli.h"
#include "Dijalekt.h"

namespace FirmeUBazi {

std::optional<QList<Firma>> Pročitaj(const QString &traženo)
{
    // COALESCE turns a NULL name into an empty text; a comparison with NULL is never true, so such
    // a firm would otherwise be missing even from an unfiltered list.
    const QString sql = QStringLiteral("SELECT BROJPODUZECA, NazivFirme FROM CONFIG WHERE ")
                        + Dijalekt::SadržiBezVelikihSlova(QStringLiteral("COALESCE(NazivFirme, '')"))
                        + QStringLiteral(" ORDER BY BROJPODUZECA");
    Recordset rs;
    if (!DefVarijabli::oRadSaBazom().OtvoriRecordset(DefVarijabli::ConString, sql, rs, -1, 0, {Dijalekt::UzorakSadrži(traženo)}))
        return std::nullopt;
    // An empty list means that nothing matched, while nullopt above means that the query failed.
    QList<Firma> firme;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        firme.append({qint16(rs.Polje(QStringLiteral("BROJPODUZECA")).toInt()), rs.Polje(QStringLiteral("NazivFirme")).toString()});
    return firme;
}

bool Dodaj(qint16 broj, const QString &naziv)
{
    return DefVarijabli::oRadSaBazom().IzvršiSQL(DefVarijabli::ConString,
                                                 QStringLiteral("INSERT INTO CONFIG (BROJPODUZECA, NazivFirme) VALUES (?, ?)"),
                                                 {broj, naziv});
}

bool Obriši(qint16 broj)
{
    return DefVarijabli::oRadSaBazom().IzvršiSQL(DefVarijabli::ConString, QStringLiteral("DELETE FROM CONFIG WHERE BROJPODUZECA = ?"),
                                                 {broj});
}

} // namespace FirmeUBazi
