#include "BrojeviDokumenata.h"

#include "core/pokretanje/DefVarijabli.h"
#include "documents/lists/VrsteDokumenata.h"
#include "KursorCekanja.h"
#include "Poruke.h"

namespace ProcMal {

qint32 ZadnjiBrojDokumenta(qint32 skladište, qint32 tipDokumenta)
{
    QString tablica, broj, stupacSkladišta;
    if (const VrstaDokumenta *v = VrstaDokumentaZaTip(tipDokumenta)) {
        tablica = v->tablicaZaglavlja;
        broj = v->stupacBroja;
        stupacSkladišta = v->stupacSkladišta;
    } else if (tipDokumenta == TipDokumenta::Otpremnica) {
        tablica = Otpremnice().tablicaZaglavlja;
        broj = Otpremnice().stupacBroja;
        stupacSkladišta = Otpremnice().stupacSkladišta;
    } else {
        return 0;
    }
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    Recordset rs;
    if (!baza.OtvoriRecordset(DefVarijabli::ConString,
                              QStringLiteral("SELECT MAX(%1) AS BROJ FROM %2 WHERE BrojPoduzeca = ? AND GodinaKnj = ? AND %3 = ?")
                                  .arg(broj, tablica, stupacSkladišta),
                              rs, -1, 0, {DefVarijabli::BrojPoduzeća, DefVarijabli::GodinaKnj, skladište})) {
        Poruke::PrikažiGrešku(baza.OpisGreške(), Poruke::Ikona::Greška);
        return 0;
    }
    if (rs.Bof() && rs.Eof())
        return 0;
    rs.MoveFirst();
    return rs.Polje(QStringLiteral("Broj")).toInt();
}

bool UčitajKonfiguraciju(Recordset &rs)
{
    KursorČekanja kursor;
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    if (!baza.OtvoriRecordset(DefVarijabli::ConString, QStringLiteral("SELECT * FROM PMALCONF WHERE BrojPoduzeca = ?"), rs,
                              -1, 0, {DefVarijabli::BrojPoduzeća})) {
        Poruke::PrikažiGrešku(QStringLiteral(" u dohvatu konfiguracije maloprodaje: ") + baza.OpisGreške(),
                              Poruke::Ikona::Greška);
        return false;
    }
    rs.PostaviTablicu(QStringLiteral("PMALCONF"));
    return !(rs.Bof() && rs.Eof());
}

} // namespace ProcMal
