#include "posting/KnjizenjePrijemnica.h"

namespace {

const QString Opis = QStringLiteral("Prijenos iz mal. prijemnica-kalkulacija");

Novac R(const QVariant &v) { return Novac::Iz(v).Zaokruži(2); }

} // namespace

QString OznakaPrijemnice(qint32 skladište, qint32 broj, qint16 godina, qint32 dobavljač)
{
    return QStringLiteral("%1-%2/%3-%4").arg(skladište).arg(broj).arg(godina).arg(dobavljač).left(20);
}

IshodDokumenta KnjižiPrijemnicu(RadNaloga &rad, const Recordset &p)
{
    const qint32 skladište = p.Polje(QStringLiteral("BrojSklad")).toInt();
    const qint32 broj = p.Polje(QStringLiteral("BrojPrijem")).toInt();
    const qint32 dobavljač = p.Polje(QStringLiteral("SifDobavlj")).toInt();

    QList<QVariantList> redovi;
    if (!rad.Pročitaj(QStringLiteral("SELECT OS.Količina, OS.VeleProdCj AS JedCijena, OS.TBroj, P.STOPA AS StopaPP "
                                     "FROM PPRIJEMS OS INNER JOIN POREZI P ON OS.TBroj = P.TBROJ "
                                     "WHERE OS.BrojPoduzeca = ? AND OS.BrojPrijem = ? AND OS.GodinaKnj = ? AND OS.BrojSklad = ?"),
                      {rad.Poduzeće(), broj, rad.Godina(), skladište}, redovi))
        return IshodDokumenta::StavkeNečitljive;
    QList<StavkaPoreza> stavke;
    stavke.reserve(redovi.size());
    for (const QVariantList &r : redovi)
        stavke.append({Novac::Iz(r[0]), Novac::Iz(r[1]), r[2].toString(), Novac::Iz(r[3])});
    const QList<Novac> porezi = rad.IzračunajPoreze(stavke);

    const Novac N = R(p.Polje(QStringLiteral("UkNabVrij")));
    const Novac U = R(p.Polje(QStringLiteral("UlazniPorez")));
    const Novac Z1 = R(p.Polje(QStringLiteral("UkZavisni1")));
    const Novac Z2 = R(p.Polje(QStringLiteral("UkZavisni2")));
    const Novac V = R(p.Polje(QStringLiteral("IznosPrij")));
    Novac S;
    for (const Novac &porez : porezi)
        S += porez.Zaokruži(2);
    const Novac M = V - N - Z1 - Z2 - S;

    const QString dokumentDobavljača = p.Polje(QStringLiteral("OznakaOtpr")).toString().left(20);
    const QString oznaka = OznakaPrijemnice(skladište, broj, rad.Godina(), dobavljač);
    const QVariant roba = rad.Konto(QStringLiteral("cRobaUMaloprodaji"));
    const QVariant dobavljači = rad.Konto(QStringLiteral("cDobavljači"));

    // Every line but the last goes against the goods in retail, under the shop.
    StavkaNaloga s;
    s.datum = p.Polje(QStringLiteral("DatPrijem"));
    s.protuSint = roba;
    s.protuAnalitika = skladište;
    auto potražuje = [&](const QString &stupac, Novac iznos, const QVariant &konto = {}) {
        s.brojDokum = oznaka;
        s.opisDokum = Opis;
        s.sintKonto = stupac.isEmpty() ? konto : rad.Konto(stupac);
        s.analitika = skladište;
        s.duguje = {};
        s.potražuje = iznos;
        return rad.NovaStavkaNaloga(s);
    };

    if (!N.JeNula() || !U.JeNula()) {
        s.brojDokum = dokumentDobavljača;
        s.opisDokum = Opis;
        s.sintKonto = dobavljači;
        s.analitika = dobavljač;
        s.potražuje = N + U;
        if (!rad.NovaStavkaNaloga(s))
            return IshodDokumenta::Greška;
    }
    if (!U.JeNula()) {
        s.brojDokum = dokumentDobavljača;
        s.opisDokum = QStringLiteral("Pr.prij.") + oznaka;
        s.sintKonto = rad.Konto(QStringLiteral("cUlazniPorez"));
        s.analitika = rad.Zahtjev().ulazniPorezNaSkladište ? skladište : dobavljač;
        s.duguje = U;
        s.potražuje = {};
        if (!rad.NovaStavkaNaloga(s))
            return IshodDokumenta::Greška;
    }
    if (!Z1.JeNula() && !potražuje(QStringLiteral("cZavisniTr1"), Z1))
        return IshodDokumenta::Greška;
    if (!Z2.JeNula() && !potražuje(QStringLiteral("cZavisniTr2"), Z2))
        return IshodDokumenta::Greška;
    if (!M.JeNula() && !potražuje(QStringLiteral("cMaloprodajnaMarža"), M))
        return IshodDokumenta::Greška;
    for (qsizetype t = 0; t < porezi.size(); ++t) {
        const Novac P = porezi[t].Zaokruži(2);
        if (!P.JeNula() && !potražuje(QString(), P, rad.Tarife()[t].konto))
            return IshodDokumenta::Greška;
    }
    if (!V.JeNula()) {
        s.brojDokum = oznaka;
        s.opisDokum = Opis;
        s.sintKonto = roba;
        s.analitika = skladište;
        s.duguje = V;
        s.potražuje = {};
        s.protuSint = dobavljači;
        s.protuAnalitika = dobavljač;
        if (!rad.NovaStavkaNaloga(s))
            return IshodDokumenta::Greška;
    }
    return IshodDokumenta::UReda;
}
