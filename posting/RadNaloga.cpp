#include "posting/RadNaloga.h"

#include "documents/lists/VrsteDokumenata.h"

#include <QSqlRecord>

RadNaloga::RadNaloga(cRadSaBazom &baza, const ZahtjevNaloga &zahtjev, qint16 poduzeće, qint16 godina)
    : m_baza(baza), m_zahtjev(zahtjev), m_poduzeće(poduzeće), m_godina(godina), m_operater(zahtjev.operater.left(10))
{
}

bool RadNaloga::UčitajTarife()
{
    m_tarife.clear();
    Recordset rs;
    if (!m_baza.OtvoriRecordset(QString(), QStringLiteral("SELECT TBROJ, STOPA, KONTO FROM POREZI"), rs))
        return false;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        m_tarife.append({rs.Polje(0).toString(), Novac::Iz(rs.Polje(1)), rs.Polje(2)});
    return true;
}

bool RadNaloga::PoreziDokumenta(int tipDokumenta, const QString &jedCijena, qint32 skladište, qint32 broj, QList<Novac> &porezi)
{
    const VrstaDokumenta &v = *VrstaDokumentaZaTip(tipDokumenta);
    QList<QVariantList> redovi;
    if (!Pročitaj(QStringLiteral("SELECT OS.Količina, %1 AS JedCijena, OS.TBroj, P.STOPA AS StopaPP "
                                 "FROM %2 OS INNER JOIN POREZI P ON OS.TBroj = P.TBROJ "
                                 "WHERE OS.BrojPoduzeca = ? AND OS.%3 = ? AND OS.GodinaKnj = ? AND OS.BrojSklad = ?")
                      .arg(jedCijena, v.tablicaStavki, v.stupacBroja),
                  {m_poduzeće, broj, m_godina, skladište}, redovi))
        return false;
    QList<StavkaPoreza> stavke;
    stavke.reserve(redovi.size());
    for (const QVariantList &r : redovi)
        stavke.append({Novac::Iz(r[0]), Novac::Iz(r[1]), r[2].toString(), Novac::Iz(r[3])});
    porezi = IzračunajPoreze(stavke);
    return true;
}

bool RadNaloga::UčitajKonfiguraciju(bool &postoji)
{
    postoji = false;
    if (!m_baza.OtvoriRecordset(QString(), QStringLiteral("SELECT * FROM PMALCONF WHERE BrojPoduzeca = ?"), m_konfiguracija,
                                -1, 0, {m_poduzeće}))
        return false;
    postoji = !m_konfiguracija.Eof();
    return true;
}

bool RadNaloga::DaLiJeAnalKonto(const QVariant &konto)
{
    if (konto.isNull())
        return false;
    const QString šifra = konto.toString();
    const auto zapamćeno = m_analitička.constFind(šifra);
    if (zapamćeno != m_analitička.cend())
        return *zapamćeno;
    QList<QVariantList> redovi;
    const bool analitički =
        Pročitaj(QStringLiteral("SELECT ANALIT FROM KONTO WHERE SIFKONTA = ? AND GODINAKNJ = ? AND BROJPODUZECA = ?"),
                 {šifra, m_godina, m_poduzeće}, redovi)
        && !redovi.isEmpty() && redovi.first().value(0).toString() == QLatin1String("D");
    m_analitička.insert(šifra, analitički);
    return analitički;
}

bool RadNaloga::Pročitaj(const QString &sql, const QVariantList &parametri, QList<QVariantList> &redovi)
{
    redovi.clear();
    auto it = m_upiti.find(sql);
    if (it == m_upiti.end()) {
        QSqlQuery q(m_baza.Veza());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            return false;
        it = m_upiti.insert(sql, q);
    }
    QSqlQuery &q = *it;
    for (int i = 0; i < parametri.size(); ++i)
        q.bindValue(i, parametri[i]);
    if (!q.exec())
        return false;
    const int stupaca = q.record().count();
    while (q.next()) {
        QVariantList red;
        red.reserve(stupaca);
        for (int i = 0; i < stupaca; ++i)
            red.append(q.value(i));
        redovi.append(std::move(red));
    }
    q.finish();
    return true;
}

bool RadNaloga::NovaStavkaNaloga(const StavkaNaloga &s)
{
    if (!m_stavka) {
        m_stavka = std::make_unique<PripremljenaNaredba>(m_baza.Veza());
        if (!m_baza.PripremiNaVezi(*m_stavka, QStringLiteral(
                "INSERT INTO NALOZIST (BrojPoduzeca, BrojNaloga, GodinaKnj, SifraOKPR, MjestoTr, Operater, BrojDokum, "
                "DatumDokum, Dvo, Valuta, OpisDokum, SintKonto, AnalKonto, Duguje, Potrazuje, ProtuSint, ProtuAnal) "
                "VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
            m_stavka.reset();
            return false;
        }
    }
    const qint32 analitika = DaLiJeAnalKonto(s.sintKonto) ? s.analitika : 0;
    const qint32 protuAnalitika = DaLiJeAnalKonto(s.protuSint) ? s.protuAnalitika : 0;
    if (!m_baza.IzvršiPripremljenu(*m_stavka, {m_poduzeće, m_zahtjev.brojNaloga, m_godina, m_zahtjev.šifraOpisa,
                                                m_operater, s.brojDokum.left(20), s.datum, s.datum, s.datum, s.opisDokum,
                                                s.sintKonto, analitika, s.duguje.Zaokruži(2).UVarijantu(),
                                                s.potražuje.Zaokruži(2).UVarijantu(), s.protuSint, protuAnalitika}))
        return false;
    ++m_brojStavki;
    return true;
}

bool RadNaloga::StavkePoreza(StavkaNaloga s, const QList<Novac> &porezi, bool obrnuto)
{
    s.duguje = {};
    for (qsizetype t = 0; t < porezi.size(); ++t) {
        const Novac P = porezi[t].Zaokruži(2);
        if (P.JeNula())
            continue;
        s.sintKonto = m_tarife[t].konto;
        s.potražuje = obrnuto ? -P : P;
        if (!NovaStavkaNaloga(s))
            return false;
    }
    return true;
}
