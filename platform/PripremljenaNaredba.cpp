#include "PripremljenaNaredba.h"
#include "BrojacNaredbi.h"
#include "SqliteFunkcije.h"
#include "VrijednostZaBazu.h"

#include <QDate>
#include <QDateTime>
#include <QSqlRecord>
#include <QStringList>
#include <QTime>

#include <sqlite3.h>

namespace {

// Named placeholders, made once: QSqlQuery binds by name for less than by position.
const QString &Oznaka(int i)
{
    static QStringList oznake;
    while (oznake.size() <= i)
        oznake.append(QStringLiteral(":p%1").arg(oznake.size()));
    return oznake[i];
}

// The ? of a statement built by the program (no literal holds one) as :p0, :p1, …
QString Imenuj(const QString &sql)
{
    QString r;
    r.reserve(sql.size() + 16);
    int i = 0;
    for (QChar c : sql) {
        if (c == QLatin1Char('?'))
            r += Oznaka(i++);
        else
            r += c;
    }
    return r;
}

// Values stored in the same forms as through Qt's own SQLite driver; a date and time in the
// program's one stored form.
int Veži(sqlite3_stmt *n, int i, const QVariant &v)
{
    if (v.isNull())
        return sqlite3_bind_null(n, i);
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob(n, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(n, i, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(n, i, v.toDouble());
    case QMetaType::QDate:
        return Veži(n, i, v.toDate().toString(Qt::ISODate));
    case QMetaType::QDateTime:
        return Veži(n, i, VrijednostZaBazu::Vrijeme(v.toDateTime()));
    case QMetaType::QTime:
        return Veži(n, i, v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    default: {
        // In the database's own encoding, so SQLite converts nothing.
        const QByteArray s = v.toString().toUtf8();
        return sqlite3_bind_text(n, i, s.constData(), int(s.size()), SQLITE_TRANSIENT);
    }
    }
}

QVariant Stupac(sqlite3_stmt *n, int i)
{
    switch (sqlite3_column_type(n, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(n, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(n, i));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(n, i)), sqlite3_column_bytes(n, i));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QString(reinterpret_cast<const QChar *>(sqlite3_column_text16(n, i)),
                       sqlite3_column_bytes16(n, i) / int(sizeof(QChar)));
    }
}

} // namespace

PripremljenaNaredba::PripremljenaNaredba(const QSqlDatabase &db)
    : m_veza(db)
    , m_baza(SqliteFunkcije::Ručka(db))
{
}

PripremljenaNaredba::~PripremljenaNaredba()
{
    if (m_naredba)
        sqlite3_finalize(m_naredba);
}

bool PripremljenaNaredba::GreškaSqlite()
{
    m_greška = QSqlError(QStringLiteral("Unable to execute statement"), QString::fromUtf8(sqlite3_errmsg(m_baza)),
                         QSqlError::StatementError, QString::number(sqlite3_extended_errcode(m_baza)));
    return false;
}

bool PripremljenaNaredba::Pripremi(const QString &sql)
{
    m_tekst = sql;
    // Kept by the text as it is prepared and the way its values are bound.
    const QString pripremljen = m_baza ? sql : Imenuj(sql);
    m_posudba = VezeBaze::Naredba(m_veza, pripremljen, m_baza ? VezeBaze::Vezanje::Izravno : VezeBaze::Vezanje::Imenom);
    if (m_naredba)
        sqlite3_finalize(m_naredba);
    m_naredba = nullptr;
    m_upit = QSqlQuery();
    if (m_posudba && m_posudba->pripremljena)
        return true;
    if (!m_baza) {
        QSqlQuery &q = m_posudba ? m_posudba->upit : m_upit;
        q = QSqlQuery(m_veza);
        q.setForwardOnly(true);
        if (!BrojacNaredbi::Pripremi(q, pripremljen)) {
            m_greška = q.lastError();
            return false;
        }
    } else {
        sqlite3_stmt *&n = m_posudba ? m_posudba->naredba : m_naredba;
        const QByteArray tekst = sql.toUtf8();
        if (sqlite3_prepare_v2(m_baza, tekst.constData(), int(tekst.size()), &n, nullptr) != SQLITE_OK)
            return GreškaSqlite();
    }
    if (m_posudba)
        m_posudba->pripremljena = true;
    return true;
}

bool PripremljenaNaredba::IzvršiNaPoslužitelju(const QVariantList &vrijednosti)
{
    QSqlQuery &q = Q();
    for (int i = 0; i < vrijednosti.size(); ++i)
        q.bindValue(Oznaka(i), vrijednosti[i]);
    if (!BrojacNaredbi::Izvrši(q)) {
        m_greška = q.lastError();
        return false;
    }
    m_promijenjeno = q.numRowsAffected();
    if (q.isSelect() && q.next()) {
        for (int i = 0; i < q.record().count(); ++i)
            m_redak.append(q.value(i));
        q.finish();
    }
    return true;
}

bool PripremljenaNaredba::Izvrši(const QVariantList &vrijednosti)
{
    m_redak.clear();
    if (!m_baza) {
        if (IzvršiNaPoslužitelju(vrijednosti))
            return true;
        if (PogonBaze::Za(m_veza).VrstaOdbijanja(m_greška) != PogonBaze::Odbijanje::PromijenjenaStruktura)
            return false;
        // Prepared before another workplace changed the row it gives back. The failed statement
        // stays here (a failed transaction frees nothing until it ends); the connection's next
        // user prepares the kept one anew.
        if (m_posudba) {
            m_upit.swap(m_posudba->upit);
            m_posudba->Oslobodi();
            m_posudba = {};
        }
        VezeBaze::StrukturaPromijenjena();
        // Run once more where its failure has undone nothing else; a transaction has failed, and
        // its retry after the rollback finds the statement anew.
        if (VezeBaze::UTransakciji(m_veza))
            return false;
        return Pripremi(m_tekst) && IzvršiNaPoslužitelju(vrijednosti);
    }
    sqlite3_stmt *const naredba = N();
    if (!naredba) {
        m_greška = QSqlError(QStringLiteral("Unable to execute statement"), QStringLiteral("Veza s bazom podataka je zatvorena."),
                             QSqlError::ConnectionError);
        return false;
    }
    sqlite3_reset(naredba);
    for (int i = 0; i < vrijednosti.size(); ++i)
        if (Veži(naredba, i + 1, vrijednosti[i]) != SQLITE_OK)
            return GreškaSqlite();
    BrojacNaredbi::Dodaj(1);
    int ishod = sqlite3_step(naredba);
    if (ishod == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(naredba); ++i)
            m_redak.append(Stupac(naredba, i));
        while (ishod == SQLITE_ROW)
            ishod = sqlite3_step(naredba);
    }
    if (ishod != SQLITE_DONE) {
        GreškaSqlite();
        sqlite3_reset(naredba);
        return false;
    }
    m_promijenjeno = sqlite3_changes(m_baza);
    sqlite3_reset(naredba); // no statement stays open between runs
    return true;
}

int PripremljenaNaredba::BrojPromijenjenih() const
{
    return m_promijenjeno;
}
