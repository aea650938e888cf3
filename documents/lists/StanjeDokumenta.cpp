#include "StanjeDokumenta.h"
#include "VrsteDokumenata.h"

#include "core/pokretanje/DefVarijabli.h"

namespace StanjeDokumenta {

namespace {

// One header-key query over a table: its first value, or an invalid one when it fails.
QVariant Vrijednost(const QString &upit, qint32 broj, qint32 skladište, bool *uspjeh)
{
    Recordset rs;
    *uspjeh = DefVarijabli::oRadSaBazom().OtvoriRecordset(DefVarijabli::ConString, upit, rs, -1, 0,
                                                           {DefVarijabli::GodinaKnj, broj, DefVarijabli::BrojPoduzeća, skladište});
    return rs.RecordCount() > 0 ? rs.Polje(0) : QVariant();
}

} // namespace

bool Prebačen(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište)
{
    bool uspjeh = false;
    return Vrijednost(QStringLiteral("SELECT Knjižen FROM %1 WHERE GodinaKnj = ? AND %2 = ? AND BrojPoduzeca = ? AND %3 = ?")
                          .arg(vrsta.tablicaZaglavlja, vrsta.stupacBroja, vrsta.stupacSkladišta),
                      broj, skladište, &uspjeh)
        .toBool();
}

bool ImaStavki(const VrstaDokumenta &vrsta, qint32 broj, qint32 skladište)
{
    bool uspjeh = false;
    const QVariant n = Vrijednost(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GodinaKnj = ? AND %2 = ? AND BrojPoduzeca = ? "
                                                 "AND BrojSklad = ?")
                                      .arg(vrsta.tablicaStavki, vrsta.stupacBroja),
                                  broj, skladište, &uspjeh);
    return !uspjeh || n.toLongLong() > 0;
}

QString PorukaPrebačenog()
{
    return QStringLiteral("Dokument je prebačen u trg.knjigu na malo i evidenciju poreza. Stavke se ne mogu mijenjati!");
}

QString PorukaUVezi()
{
    return QStringLiteral("Nije moguće obrisati podatak,jer je u vezi sa drugim podacima!");
}

} // namespace StanjeDokumenta
