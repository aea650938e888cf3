#include "core/firme/PodaciOFirmi.h"
#include "core/pokretanje/DefVarijabli.h"
#include "Poruke.h"

namespace DefVarijabli {

namespace {

const QString UpitFirme = QStringLiteral("SELECT * FROM CONFIG WHERE BROJPODUZECA = ?");

// Opens a firm's CONFIG row; a failure is shown and gives false.
bool OtvoriFirmu(qint16 firma, Recordset &rs)
{
    cRadSaBazom &baza = oRadSaBazom();
    if (baza.OtvoriRecordset(ConString, UpitFirme, rs, -1, 0, {firma}))
        return true;
    Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima o firmi. Ponovite!\n") + baza.OpisGreške(),
                    Poruke::Ikona::Upozorenje, Poruke::Gumbi::URedu, QStringLiteral("Greška u pristupu podacima"));
    return false;
}

// A missing row or a NULL name leaves the value as it was.
void PreuzmiNaziv(Recordset &rs, QString &naziv)
{
    if (rs.RecordCount() == 0)
        return;
    rs.MoveFirst();
    const QVariant v = rs.Polje(QStringLiteral("NazivFirme"));
    if (!v.isNull())
        naziv = v.toString();
}

} // namespace

void UčitajPodatkeOFirmi()
{
    // The text-size setting of the old server has no meaning on our engines; nothing to set.
    if (OtvoriFirmu(BrojPoduzeća, rsFirma))
        PreuzmiNaziv(rsFirma, NazivFirme);

    Recordset vlasnik;
    if (OtvoriFirmu(1, vlasnik))
        PreuzmiNaziv(vlasnik, NazivVlasnika);
}

} // namespace DefVarijabli
