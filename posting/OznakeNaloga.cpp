/*
 * Collects document keys and turns them into UPDATE statements that flip the posted mark for a
 * whole batch. Dodaj writes by itself when a batch is full, and the caller must call Zapiši once
 * more for the remainder. Statements are prepared once for each batch size and reused. A batch
 * succeeds only if the number of changed rows equals the number of keys; otherwise a second query
 * looks for the document to name in the error. Pending keys are dropped only after success,
 * because that query needs them.
 */
#include "posting/OznakeNaloga.h"

#include "documents/lists/VrsteDokumenata.h"

#include "PripremljenaNaredba.h"
#include "RadSaBazom.h"

#include <QSet>

namespace {

// The batch's keys as a list both engines compare a pair of columns with; typed, so that
// PostgreSQL compares numbers with numbers.
QString Ključevi(int dokumenata)
{
    // For two documents this gives VALUES (CAST(? AS INTEGER), CAST(? AS INTEGER)), (CAST(? AS
    // INTEGER), CAST(? AS INTEGER)), so the values are bound as shop, number, shop, number.
    return QStringLiteral("VALUES ")
           + QStringList(dokumenata, QStringLiteral("(CAST(? AS INTEGER), CAST(? AS INTEGER))")).join(QStringLiteral(", "));
}

} // namespace

// The marks are kept as SQL literals that go straight into the statement text, so one object
// serves one direction only. The connection and the document kind are held by reference and must
// outlive it.
OznakeNaloga::OznakeNaloga(cRadSaBazom &baza, const VrstaDokumenta &vrsta, bool knjiženje, qint16 poduzeće, qint16 godina)
    : m_baza(baza), m_vrsta(vrsta), m_staro(knjiženje ? QStringLiteral("FALSE") : QStringLiteral("TRUE")),
      m_novo(knjiženje ? QStringLiteral("TRUE") : QStringLiteral("FALSE")), m_poduzeće(poduzeće), m_godina(godina)
{
}

OznakeNaloga::~OznakeNaloga() = default;

bool OznakeNaloga::Dodaj(const QVariant &skladište, const QVariant &broj)
{
    m_čekaju.append({skladište, broj});
    // True usually means only that the key was stored. With 20000 documents, batches are written
    // at the 8000th and 16000th call, and the last 4000 wait for Zapiši.
    return m_čekaju.size() < NajvišeOdjednom || Zapiši();
}

bool OznakeNaloga::Pripremi(int dokumenata)
{
    // The number of placeholders is part of the statement text, so a prepared statement fits just
    // one batch size.
    for (const auto &[broj, naredba] : std::as_const(m_naredbe))
        if (broj == dokumenata)
            return true;
    auto naredba = std::make_shared<PripremljenaNaredba>(m_baza.Veza());
    if (!m_baza.PripremiNaVezi(*naredba, QStringLiteral("UPDATE %1 SET Prebačeno = %2 WHERE BrojPoduzeca = ? AND GodinaKnj = ? "
                                                        "AND Prebačeno = %3 AND (%4, %5) IN (")
                                             .arg(m_vrsta.tablicaZaglavlja, m_novo, m_staro, m_vrsta.stupacSkladišta,
                                                  m_vrsta.stupacBroja)
                                             + Ključevi(dokumenata) + QLatin1Char(')')))
        return false;
    m_naredbe.append({dokumenata, naredba});
    return true;
}

bool OznakeNaloga::Zapiši()
{
    // Cleared first, so that an old changed-document error cannot hide a database error from this
    // attempt.
    m_greška = {};
    const int dokumenata = int(m_čekaju.size());
    if (dokumenata == 0)
        return true;
    if (!Pripremi(dokumenata))
        return false;
    PripremljenaNaredba *naredba = nullptr;
    for (const auto &[broj, n] : std::as_const(m_naredbe))
        if (broj == dokumenata)
            naredba = n.get();
    // Must follow the order of the placeholders: company and year, then the pairs. A full batch
    // binds 2 + 2 * 8000 = 16002 values.
    QVariantList vrijednosti{m_poduzeće, m_godina};
    vrijednosti.reserve(2 + 2 * dokumenata);
    for (const auto &[skladište, broj] : std::as_const(m_čekaju))
        vrijednosti << skladište << broj;
    if (!m_baza.IzvršiPripremljenu(*naredba, vrijednosti))
        return false;
    // The statement skips rows that already carry the new mark, so 3 keys with 2 changed rows is a
    // failure. Each document may be added only once, since a repeated key changes one row but
    // counts as two.
    if (naredba->BrojPromijenjenih() != dokumenata) {
        m_greška = PromijenjeniDokument();
        return false;
    }
    m_čekaju.clear();
    return true;
}

const Greška &OznakeNaloga::TrenutnaGreška() const
{
    return m_greška.Postoji() ? m_greška : m_baza.TrenutnaGreška();
}

Greška OznakeNaloga::PromijenjeniDokument()
{
    // The first document of the batch the statement did not reach (only on this failure's way).
    QVariantList vrijednosti{m_poduzeće, m_godina};
    for (const auto &[skladište, broj] : std::as_const(m_čekaju))
        vrijednosti << skladište << broj;
    // Reads back which keys of the batch now carry the new mark; the first pending key missing
    // from that set is the one reported.
    Recordset označeni;
    QSet<std::pair<qint64, qint64>> nađeni;
    if (m_baza.OtvoriRecordset(QString(),
                               QStringLiteral("SELECT %1, %2 FROM %3 WHERE BrojPoduzeca = ? AND GodinaKnj = ? AND Prebačeno = %4 "
                                              "AND (%1, %2) IN (")
                                       .arg(m_vrsta.stupacSkladišta, m_vrsta.stupacBroja, m_vrsta.tablicaZaglavlja, m_novo)
                                   + Ključevi(int(m_čekaju.size())) + QLatin1Char(')'),
                               označeni, -1, 0, vrijednosti))
        for (označeni.MoveFirst(); !označeni.Eof(); označeni.MoveNext())
            nađeni.insert({označeni.Polje(0).toLongLong(), označeni.Polje(1).toLongLong()});
    // This query only serves the message, so an error of its own must not remain as the
    // connection's current error.
    m_baza.OčistiGrešku();
    // The batch is not empty here, as Zapiši returns early without keys. Its first document is
    // also the answer when the query fails or finds every key.
    auto promijenjen = m_čekaju.first();
    for (const auto &d : std::as_const(m_čekaju))
        if (!nađeni.contains({d.first.toLongLong(), d.second.toLongLong()})) {
            // Keys are compared as 64-bit integers, so the integer type in which a QVariant
            // arrived does not matter.
            promijenjen = d;
            break;
        }
    return Greška{cRadSaBazom::GreškaRedPromijenjen,
                  QStringLiteral("Dokument %1 skladišta %2 u međuvremenu je promijenjen na drugom radnom mjestu.")
                      .arg(promijenjen.second.toString(), promijenjen.first.toString()),
                  VrstaGreške::RedPromijenjen};
}
