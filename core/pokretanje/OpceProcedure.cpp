#include "core/pokretanje/OpceProcedure.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "Poruke.h"
#include "StrukturaBaze.h"

namespace OpćeProcedure {

namespace {

// The one right of the firm data that counts in any program of the package.
const QString PravoPodatakaOFirmi = QStringLiteral("MIJENJANJEPODATAKAOFIRMI");

Greška Uskladi()
{
    cRadSaBazom baza;
    return StrukturaBaze::Uskladi(baza, DefVarijabli::ConString);
}

} // namespace

bool ImaLiTkoPravo(const QString &program, const QString &pravo)
{
    QString sql = QStringLiteral("SELECT PRAVO FROM PRAVA WHERE ") + Dijalekt::JednakBezVelikihSlova(QStringLiteral("PRAVO"))
                  + QStringLiteral(" AND DOZVOLJENO = 1");
    QVariantList parametri{pravo};
    if (pravo != PravoPodatakaOFirmi) {
        sql += QStringLiteral(" AND ") + Dijalekt::JednakBezVelikihSlova(QStringLiteral("PROGRAM"));
        parametri.append(program);
    }
    sql += Dijalekt::Prvih(1);

    Recordset rs;
    if (!DefVarijabli::oRadSaBazom().OtvoriRecordset(DefVarijabli::ConString, sql, rs, -1, 0, parametri)) {
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima o pravima !"), Poruke::Ikona::Upozorenje);
        // Unknown: the menus it guards stay closed, as when someone holds the right.
        return true;
    }
    return rs.RecordCount() > 0;
}

qint32 ZadnjiBrojNaloga(const QString &connString)
{
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    Recordset rs;
    if (!baza.OtvoriRecordset(connString,
                              QStringLiteral("SELECT MAX(BrojNaloga) AS BROJ FROM NALOZI WHERE BrojPoduzeca = ? AND GodinaKnj = ?"),
                              rs, -1, 0, {DefVarijabli::BrojPoduzeća, DefVarijabli::GodinaKnj})) {
        Poruke::PrikažiGrešku(baza.TrenutnaGreška());
        return 0;
    }
    return rs.Polje(QStringLiteral("BROJ")).toInt();
}

Greška UskladiBazu(qint16 &način)
{
    // Both modes bring the structure up to date; neither reports anything here.
    Q_UNUSED(način);
    return Uskladi();
}

void PrikažiGreškuStrukture(const Greška &greška)
{
    if (greška.vrsta == VrstaGreške::Struktura)
        Poruke::Prikaži(greška.tekst, Poruke::Ikona::Upozorenje);
    else
        Poruke::PrikažiGrešku(greška, Poruke::Ikona::Upozorenje);
}

void IzmjenaBazeIzIzbornika()
{
    qint16 način = 0;
    const Greška greška = UskladiBazu(način);
    if (greška.Uspjeh())
        Poruke::Prikaži(QStringLiteral("Izvršena izmjena/prilagođenje baze podataka za najnovije vezije programa!"),
                        Poruke::Ikona::Informacija);
    else
        PrikažiGreškuStrukture(greška);
}

} // namespace OpćeProcedure
