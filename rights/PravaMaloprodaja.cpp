#include "PravaMaloprodaja.h"

#include "core/pokretanje/DefVarijabli.h"
#include "CuvarTransakcije.h"
#include "Dijalekt.h"
#include "Tekst.h"
#include "TransakcijaSPonavljanjem.h"

namespace PravaMaloprodaja {

namespace {

const QString RedoviOperatera = QStringLiteral("SELECT * FROM PRAVA WHERE ")
                                + Dijalekt::JednakBezVelikihSlova(QStringLiteral("OPERATER")) + QStringLiteral(" AND ")
                                + Dijalekt::JednakBezVelikihSlova(QStringLiteral("PROGRAM"));

// Moves to the operator's row of the shop, searched from the first row.
bool NađiRed(Recordset &rsPrava, const QString &šifra)
{
    for (rsPrava.MoveFirst(); !rsPrava.Eof(); rsPrava.MoveNext())
        if (rsPrava.Polje(QStringLiteral("PRAVO")).toString() == šifra)
            return true;
    return false;
}

// One run of Spremi, on a connection and transaction of its own.
Greška ZapišiJednom(const QString &operater, const QList<Maloprodaja> &maloprodaje)
{
    cRadSaBazom baza;
    ČuvarTransakcije transakcija(baza, DefVarijabli::ConString);
    if (!transakcija.Započeta())
        return transakcija.Poništi();
    // The rows as they are now, inside the transaction: rows added or removed elsewhere since
    // the list was filled are taken into account.
    Recordset rsPrava;
    if (!baza.OtvoriRecordset(QString(), RedoviOperatera, rsPrava, -1, 0, {operater, Područje}))
        return transakcija.Poništi();
    for (const Maloprodaja &m : maloprodaje) {
        const QString šifra = Tekst::Trim(m.šifra);
        const bool nađen = NađiRed(rsPrava, šifra);
        if (!m.označena && nađen) {
            rsPrava.Delete();
        } else if (m.označena && !nađen) {
            rsPrava.AddNew();
            if (const Greška g = rsPrava.PostaviPolja({{QStringLiteral("OPERATER"), operater},
                                                       {QStringLiteral("PROGRAM"), Područje},
                                                       {QStringLiteral("PRAVO"), šifra},
                                                       {QStringLiteral("DOZVOLJENO"), 1}});
                g.Postoji())
                return g; // the guard rolls back
            rsPrava.Update();
        }
    }
    if (!baza.SpremiRecordset(QString(), rsPrava) || !transakcija.Potvrdi())
        return transakcija.Poništi();
    return {};
}

} // namespace

Greška PročitajMaloprodaje(QList<Maloprodaja> &maloprodaje)
{
    maloprodaje.clear();
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    Recordset rsSklad;
    if (!baza.OtvoriRecordset(DefVarijabli::ConString,
                              QStringLiteral("SELECT ImeKomit1, SifKomit FROM KOMITENT WHERE Maloprodaja = 'D'"), rsSklad))
        return baza.TrenutnaGreška();
    for (rsSklad.MoveFirst(); !rsSklad.Eof(); rsSklad.MoveNext())
        maloprodaje.append({rsSklad.Polje(QStringLiteral("ImeKomit1")).toString(),
                            Tekst::Trim(rsSklad.Polje(QStringLiteral("SifKomit")).toString())});
    return {};
}

Greška OznačiDodijeljene(const QString &operater, QList<Maloprodaja> &maloprodaje)
{
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    Recordset rsPrava;
    if (!baza.OtvoriRecordset(DefVarijabli::ConString, RedoviOperatera, rsPrava, -1, 0, {operater, Područje}))
        return baza.TrenutnaGreška();
    for (Maloprodaja &m : maloprodaje)
        m.označena = NađiRed(rsPrava, m.šifra);
    return {};
}

Greška ImaMaloprodaju(const QString &operater, qint32 maloprodaja, bool &ima)
{
    ima = false;
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    Recordset rsPrava;
    if (!baza.OtvoriRecordset(DefVarijabli::ConString, RedoviOperatera, rsPrava, -1, 0,
                              {DefVarijabli::KljučOperatera(operater), Područje}))
        return baza.TrenutnaGreška();
    ima = NađiRed(rsPrava, QString::number(maloprodaja));
    return {};
}

Greška Spremi(const QString &operater, const QList<Maloprodaja> &maloprodaje)
{
    // The operator's rows read again in each run: a run that a statement kept from before
    // another workplace changed PRAVA failed starts over from them.
    return TransakcijaSPonavljanjem([&] { return ZapišiJednom(operater, maloprodaje); });
}

} // namespace PravaMaloprodaja
