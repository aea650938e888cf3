/*
 * Turns documents' items into tax per tariff and writes the ledger lines of one posting run. The
 * tariff list loaded by UčitajTarife fixes the index that the tax lists and StavkePoreza share, so
 * it has to be loaded before either is used. Reads go through Pročitaj, which keeps its prepared
 * statements, while items and analytic flags are remembered to spare repeated queries. Lines pass
 * through NovaStavkaNaloga into a queue shared by all documents; whoever ends the run calls
 * ZapišiStavke, or the last partial batch stays unwritten.
 */
#include "posting/RadNaloga.h"

#include "documents/lists/VrsteDokumenata.h"

#include "BrojacNaredbi.h"

#include <QSqlRecord>

RadNaloga::RadNaloga(cRadSaBazom &baza, const ZahtjevNaloga &zahtjev, qint16 poduzeće, qint16 godina)
    : m_baza(baza), m_zahtjev(zahtjev), m_poduzeće(poduzeće), m_godina(godina), m_operater(zahtjev.operater.left(10))
{
}

bool RadNaloga::UčitajTarife()
{
    // Tax lists computed earlier match the old list by position, so they must not be used with a
    // list loaded again.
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
    const QString stupci = QStringLiteral("OS.Količina, %1 AS JedCijena, OS.TBroj, P.STOPA AS StopaPP FROM %2 OS INNER JOIN POREZI P "
                                          "ON OS.TBroj = P.TBROJ ")
                               .arg(jedCijena, v.tablicaStavki);
    // od is the position of the quantity in the row: 0 when one document is read, 2 when the shop
    // and document number come first.
    auto stavka = [](const QVariantList &r, int od) {
        return StavkaPoreza{Novac::Iz(r[od]), Novac::Iz(r[od + 1]), r[od + 2].toString(), Novac::Iz(r[od + 3])};
    };
    QList<QVariantList> redovi;
    if (m_odabir.isEmpty()) {
        if (!Pročitaj(QStringLiteral("SELECT ") + stupci
                          + QStringLiteral("WHERE OS.BrojPoduzeca = ? AND OS.%1 = ? AND OS.GodinaKnj = ? AND OS.BrojSklad = ?").arg(v.stupacBroja),
                      {m_poduzeće, broj, m_godina, skladište}, redovi))
            return false;
        QList<StavkaPoreza> stavke;
        for (const QVariantList &r : redovi)
            stavke.append(stavka(r, 0));
        porezi = IzračunajPoreze(stavke);
        return true;
    }
    // The items of every selected document at once, the first time a document of the kind asks.
    const QString oblik = QString::number(tipDokumenta) + QLatin1Char('/') + jedCijena;
    if (m_oblikStavki != oblik) {
        m_stavke.clear();
        // The condition ends the text and holds its only placeholders, so the selection's values
        // can be bound alone. The shop and number lead each row because they form the key that
        // sorts items back to their documents.
        if (!Pročitaj(QStringLiteral("SELECT OS.BrojSklad, OS.%1, ").arg(v.stupacBroja) + stupci
                          + QStringLiteral("INNER JOIN %1 H ON H.BrojPoduzeca = OS.BrojPoduzeca AND H.GodinaKnj = OS.GodinaKnj AND "
                                           "H.%2 = OS.BrojSklad AND H.%3 = OS.%3 WHERE ")
                                .arg(v.tablicaZaglavlja, v.stupacSkladišta, v.stupacBroja)
                          + m_odabir,
                      m_parametriOdabira, redovi))
            return false;
        for (const QVariantList &r : redovi)
            m_stavke[KljučDokumenta(r[0].toInt(), r[1].toInt())].append(stavka(r, 2));
        m_oblikStavki = oblik;
    }
    // A document without items finds no entry, so value() gives an empty list and the tax comes
    // out as zeros rather than as an error.
    porezi = IzračunajPoreze(m_stavke.value(KljučDokumenta(skladište, broj)));
    return true;
}

void RadNaloga::PostaviOdabir(const QString &uvjet, const QVariantList &parametri)
{
    // The items read so far belong to the old condition. Clearing the form as well forces a new
    // read even when the kind and unit amount stay the same.
    m_odabir = uvjet;
    m_parametriOdabira = parametri;
    m_oblikStavki.clear();
    m_stavke.clear();
}

bool RadNaloga::UčitajKonfiguraciju(bool &postoji)
{
    // A failed read also leaves postoji false, so only the return value tells it from a firm
    // without a row. Konto reads from this recordset, so this call comes first.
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
    for (const auto &[k, analitički] : m_analitička)
        if (k == šifra)
            return analitički;
    QList<QVariantList> redovi;
    const bool analitički =
        Pročitaj(QStringLiteral("SELECT ANALIT FROM KONTO WHERE SIFKONTA = ? AND GODINAKNJ = ? AND BROJPODUZECA = ?"),
                 {šifra, m_godina, m_poduzeće}, redovi)
        && !redovi.isEmpty() && redovi.first().value(0).toString() == QLatin1String("D");
    // A failed or empty look-up is stored as false too, so the account is not asked for again in
    // this run.
    m_analitička.append({šifra, analitički});
    return analitički;
}

bool RadNaloga::Pročitaj(const QString &sql, const QVariantList &parametri, QList<QVariantList> &redovi)
{
    redovi.clear();
    // Statements are kept by their exact text, so values belong in parametri: a value written into
    // the SQL would add a new prepared statement each time. Values are bound by position, in the
    // order of the placeholders.
    auto it = m_upiti.find(sql);
    if (it == m_upiti.end()) {
        QSqlQuery q(m_baza.Veza());
        q.setForwardOnly(true);
        if (!BrojacNaredbi::Pripremi(q, sql))
            return false;
        it = m_upiti.insert(sql, q);
    }
    QSqlQuery &q = *it;
    for (int i = 0; i < parametri.size(); ++i)
        q.bindValue(i, parametri[i]);
    if (!BrojacNaredbi::Izvrši(q))
        return false;
    const int stupaca = q.record().count();
    while (q.next()) {
        QVariantList red;
        red.reserve(stupaca);
        for (int i = 0; i < stupaca; ++i)
            red.append(q.value(i));
        redovi.append(std::move(red));
    }
    // Ends the cursor but keeps the statement prepared for the next call with the same text.
    q.finish();
    return true;
}

bool RadNaloga::NovaStavkaNaloga(const StavkaNaloga &s)
{
    // A sum that left the range of money on its way here is no amount to post.
    if (s.duguje.Zaokruži(2).IzvanRaspona() || s.potražuje.Zaokruži(2).IzvanRaspona()) {
        m_greškaIznosa = Greška{cRadSaBazom::GreškaOpća,
                                QStringLiteral("Iznos stavke naloga za dokument %1 je izvan dopuštenog raspona.").arg(s.brojDokum),
                                VrstaGreške::Ostalo};
        return false;
    }
    // The code is dropped to 0 here, so sections can name one without testing the account first.
    const qint32 analitika = DaLiJeAnalKonto(s.sintKonto) ? s.analitika : 0;
    const qint32 protuAnalitika = DaLiJeAnalKonto(s.protuSint) ? s.protuAnalitika : 0;
    m_čekaju << m_poduzeće << m_zahtjev.brojNaloga << m_godina << m_zahtjev.šifraOpisa << m_operater << s.brojDokum.left(20)
             << s.datum << s.datum << s.datum << s.opisDokum << s.sintKonto << analitika << s.duguje.Zaokruži(2).UVarijantu()
             << s.potražuje.Zaokruži(2).UVarijantu() << s.protuSint << protuAnalitika;
    ++m_brojČekaju;
    ++m_brojStavki;
    // A line that only joins the queue returns true; the 2000th triggers the write. A database
    // refusal can therefore surface on a later line than the one that caused it.
    return m_brojČekaju < NajvišeStavkiOdjednom || ZapišiStavke();
}

bool RadNaloga::ZapišiStavke()
{
    if (m_brojČekaju == 0)
        return true;
    std::shared_ptr<PripremljenaNaredba> &upis = m_upisi[m_brojČekaju];
    if (!upis) {
        // Each line has 17 columns but 16 values, since MjestoTr is the constant 0. The order
        // here, in the column list and in NovaStavkaNaloga must stay the same.
        QStringList redovi(m_brojČekaju, QStringLiteral("(?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        upis = std::make_shared<PripremljenaNaredba>(m_baza.Veza());
        if (!m_baza.PripremiNaVezi(*upis, QStringLiteral("INSERT INTO NALOZIST (BrojPoduzeca, BrojNaloga, GodinaKnj, SifraOKPR, "
                                                         "MjestoTr, Operater, BrojDokum, DatumDokum, Dvo, Valuta, OpisDokum, "
                                                         "SintKonto, AnalKonto, Duguje, Potrazuje, ProtuSint, ProtuAnal) VALUES ")
                                               + redovi.join(QStringLiteral(", ")))) {
            m_upisi.remove(m_brojČekaju);
            return false;
        }
    }
    const bool ok = m_baza.IzvršiPripremljenu(*upis, m_čekaju);
    // The queue is emptied whether or not the write succeeded, so a refused batch is not sent
    // again.
    m_čekaju.clear();
    m_brojČekaju = 0;
    return ok;
}

bool RadNaloga::StavkePoreza(StavkaNaloga s, const QList<Novac> &porezi, bool obrnuto)
{
    s.duguje = {};
    for (qsizetype t = 0; t < porezi.size(); ++t) {
        // Rounding comes before the zero test: 0.0040 becomes 0.00 and gives no line, while
        // 12.3450 is posted as 12.34. With obrnuto that amount is credited as -12.34.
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
