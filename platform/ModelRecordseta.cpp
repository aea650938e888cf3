/*
 * Copies a recordset's rows into a table model and turns raw values into typed ones only when a
 * cell is asked for. Napuni resolves field names to indexes and has to succeed before there is
 * anything to show. Display, the value role and sorting go through the same conversion, so they
 * agree on what a cell holds. Keys are handed out as raw values, untyped. Sorting reorders the
 * stored rows themselves, so a row number is good only until the next sort or fill.
 */
#include "ModelRecordseta.h"
#include "LokalPrograma.h"
#include "Novac.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace {

// Converts a raw value to the column's type; invalid and NULL input both come out as an invalid
// QVariant, which the callers test with isNull().
QVariant Tipizirano(const QVariant &v, ModelRecordseta::Vrsta vrsta)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (vrsta) {
    case ModelRecordseta::Vrsta::Novac:
        return QVariant::fromValue(Novac::Iz(v));
    case ModelRecordseta::Vrsta::Cijeli:
        return QVariant(v.toLongLong());
    case ModelRecordseta::Vrsta::Datum: {
        // SQLite gives dates back as ISO text, with or without a time of day.
        const QDate d = v.typeId() == QMetaType::QString     ? QDate::fromString(v.toString().left(10), Qt::ISODate)
                        : v.typeId() == QMetaType::QDateTime ? v.toDateTime().date()
                                                             : v.toDate();
        // Text that is no date turns into null, so it is shown empty and sorts together with the
        // NULLs.
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case ModelRecordseta::Vrsta::DaNe:
        return QVariant(v.toBool());
    case ModelRecordseta::Vrsta::Tekst:
        break;
    }
    return v.toString();
}

// <0, 0, >0; NULL before every value.
int Usporedi(const QVariant &a, const QVariant &b, ModelRecordseta::Vrsta vrsta, const QCollator &collator)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    switch (vrsta) {
    case ModelRecordseta::Vrsta::Novac: {
        const Novac x = a.value<Novac>(), y = b.value<Novac>();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case ModelRecordseta::Vrsta::Cijeli:
    case ModelRecordseta::Vrsta::DaNe: {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case ModelRecordseta::Vrsta::Datum: {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case ModelRecordseta::Vrsta::Tekst:
        break;
    }
    // Text goes by the collator's language rules, so letters such as č and š take their place in
    // the alphabet rather than their code point order.
    return collator.compare(a.toString(), b.toString());
}

} // namespace

ModelRecordseta::ModelRecordseta(QObject *roditelj)
    : QAbstractTableModel(roditelj)
{
}

bool ModelRecordseta::Napuni(const Recordset &izvor, const QList<Stupac> &stupci, const QStringList &ključnaPolja)
{
    // From here each way out must call endResetModel(), the failing one included, or attached
    // views would stay in the middle of a reset.
    beginResetModel();
    m_stupci.clear();
    m_redovi.clear();
    const QStringList ključevi = ključnaPolja.isEmpty() ? izvor.KljučnaPolja() : ključnaPolja;
    QList<int> poljaStupaca, poljaKljuča;
    for (const Stupac &s : stupci)
        poljaStupaca.append(izvor.IndeksPolja(s.polje));
    for (const QString &k : ključevi)
        poljaKljuča.append(izvor.IndeksPolja(k));
    // Every name is looked up before anything is taken over; one -1 among them leaves the model
    // with no rows and no columns.
    if (poljaStupaca.contains(-1) || poljaKljuča.contains(-1)) {
        endResetModel();
        return false;
    }
    m_stupci = stupci;
    m_poljaStupaca = poljaStupaca;
    m_poljaKljuča = poljaKljuča;
    m_redovi.reserve(size_t(izvor.RecordCount()));
    // A row for which VrijednostiReda gives null is left out, so model row numbers need not match
    // recordset positions; use the key to get back to a record.
    for (qsizetype i = 0; i < izvor.BrojDržanihRedova(); ++i)
        if (const QList<QVariant> *v = izvor.VrijednostiReda(i))
            m_redovi.push_back({*v});
    endResetModel();
    return true;
}

void ModelRecordseta::PostaviLokal(const QLocale &lokal)
{
    m_lokal = lokal;
    // With no rows or no columns the corner indexes would be invalid, so no signal is sent. Only
    // the display role is named, because the typed values do not depend on the locale.
    if (!m_redovi.empty() && !m_stupci.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

int ModelRecordseta::StupacPolja(const QString &polje) const
{
    for (qsizetype i = 0; i < m_stupci.size(); ++i)
        if (QString::compare(m_stupci[i].polje, polje, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QVariant ModelRecordseta::Tipizirana(int red, int stupac) const
{
    // No range check here: callers must pass an existing row and column. A field index beyond the
    // row's values gives an invalid QVariant and so counts as NULL.
    return Tipizirano(m_redovi[size_t(red)].izvor.value(m_poljaStupaca[stupac]), m_stupci[stupac].vrsta);
}

QVariant ModelRecordseta::Vrijednost(int red, int stupac) const
{
    if (red < 0 || size_t(red) >= m_redovi.size() || stupac < 0 || stupac >= m_stupci.size())
        return {};
    return Tipizirana(red, stupac);
}

QVariantList ModelRecordseta::Ključ(int red) const
{
    if (red < 0 || size_t(red) >= m_redovi.size())
        return {};
    QVariantList ključ;
    for (int p : m_poljaKljuča)
        ključ.append(m_redovi[size_t(red)].izvor.value(p));
    return ključ;
}

int ModelRecordseta::RedKljuča(const QVariantList &ključ) const
{
    // Linear search that returns the first match. The key must hold the same number of values in
    // the same order as the key fields, compared with the raw values and not the typed ones.
    for (int r = 0; r < rowCount(); ++r)
        if (Ključ(r) == ključ)
            return r;
    return -1;
}

int ModelRecordseta::rowCount(const QModelIndex &roditelj) const
{
    // A table has no child rows, so a valid parent must report 0.
    return roditelj.isValid() ? 0 : int(m_redovi.size());
}

int ModelRecordseta::columnCount(const QModelIndex &roditelj) const
{
    return roditelj.isValid() ? 0 : int(m_stupci.size());
}

QString ModelRecordseta::Prikaz(const QVariant &v, const Stupac &stupac) const
{
    // Handled before the null test, since a NULL flag is to read "NE" and not stay empty.
    if (stupac.vrsta == Vrsta::DaNe)
        return v.toBool() ? QStringLiteral("DA") : QStringLiteral("NE");
    if (v.isNull())
        return {};
    switch (stupac.vrsta) {
    case Vrsta::Novac:
        return v.value<Novac>().ULokalniTekst(stupac.decimala, m_lokal);
    case Vrsta::Cijeli:
        // With nule = 4, 57 becomes "000057" and is cut to "0057", while 12345 is cut to "2345".
        return stupac.nule > 0 ? (QString(stupac.nule, QLatin1Char('0')) + QString::number(v.toLongLong())).right(stupac.nule)
                               : QString::number(v.toLongLong());
    case Vrsta::Datum:
        return LokalPrograma::Datum(v.toDate());
    case Vrsta::DaNe:
    case Vrsta::Tekst:
        break;
    }
    return v.toString();
}

QVariant ModelRecordseta::data(const QModelIndex &indeks, int uloga) const
{
    if (!indeks.isValid() || indeks.row() >= rowCount() || indeks.column() >= columnCount())
        return {};
    const Stupac &stupac = m_stupci[indeks.column()];
    switch (uloga) {
    case Qt::DisplayRole:
        return Prikaz(Tipizirana(indeks.row(), indeks.column()), stupac);
    case Qt::TextAlignmentRole: {
        const bool broj = stupac.vrsta == Vrsta::Novac || stupac.vrsta == Vrsta::Cijeli;
        return QVariant::fromValue(Qt::Alignment((broj ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    case UlogaVrijednosti:
        return Tipizirana(indeks.row(), indeks.column());
    case UlogaKljuča:
        return Ključ(indeks.row());
    default:
        return {};
    }
}

QVariant ModelRecordseta::headerData(int odjeljak, Qt::Orientation smjer, int uloga) const
{
    if (smjer == Qt::Horizontal && uloga == Qt::DisplayRole && odjeljak >= 0 && odjeljak < m_stupci.size())
        return m_stupci[odjeljak].naslov;
    return QAbstractTableModel::headerData(odjeljak, smjer, uloga);
}

void ModelRecordseta::sort(int stupac, Qt::SortOrder redoslijed)
{
    if (stupac < 0 || stupac >= m_stupci.size())
        return;
    // Must come before any row moves, so that views can save their selection and current cell as
    // persistent indexes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QCollator collator(m_lokal);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const Vrsta vrsta = m_stupci[stupac].vrsta;
    // Row numbers are sorted first and the rows moved once afterwards; poredak[i] is the old row
    // that ends up at position i.
    std::vector<int> poredak(m_redovi.size());
    for (size_t i = 0; i < poredak.size(); ++i)
        poredak[i] = int(i);
    if (vrsta == Vrsta::Tekst) {
        // Typed once per row, so the comparisons do not repeat the conversion.
        std::vector<QVariant> vrijednosti(m_redovi.size());
        for (size_t i = 0; i < m_redovi.size(); ++i)
            vrijednosti[i] = Tipizirana(int(i), stupac);
        std::stable_sort(poredak.begin(), poredak.end(), [&](int a, int b) {
            const int r = Usporedi(vrijednosti[size_t(a)], vrijednosti[size_t(b)], vrsta, collator);
            // Descending swaps the test instead of reversing the result; equal rows compare false
            // both ways and so keep their order.
            return redoslijed == Qt::AscendingOrder ? r < 0 : r > 0;
        });
    } else {
        // Numbers, amounts, dates and flags sort by one whole number each, read once (a long
        // list sorts in a blink); NULL before every value.
        std::vector<std::pair<bool, qint64>> ključevi(m_redovi.size());
        for (size_t i = 0; i < m_redovi.size(); ++i) {
            const QVariant v = Tipizirana(int(i), stupac);
            // The pair compares its bool first: NULL is {false, 0} and goes before {true, -5}. A
            // NULL flag therefore sorts apart from a false one, though both show "NE".
            ključevi[i] = {!v.isNull(), v.isNull()                ? 0
                                        : vrsta == Vrsta::Novac ? qint64(v.value<Novac>().Jedinice())
                                        : vrsta == Vrsta::Datum ? v.toDate().toJulianDay()
                                                                : v.toLongLong()};
        }
        std::stable_sort(poredak.begin(), poredak.end(), [&](int a, int b) {
            return redoslijed == Qt::AscendingOrder ? ključevi[size_t(a)] < ključevi[size_t(b)]
                                                    : ključevi[size_t(b)] < ključevi[size_t(a)];
        });
    }
    std::vector<Red> poredani;
    poredani.reserve(m_redovi.size());
    std::vector<int> noviRed(m_redovi.size());
    for (size_t i = 0; i < poredak.size(); ++i) {
        // The inverse mapping, from old row to new: for poredak {2, 0, 1}, noviRed is {1, 2, 0}.
        noviRed[size_t(poredak[i])] = int(i);
        poredani.push_back(std::move(m_redovi[size_t(poredak[i])]));
    }
    m_redovi = std::move(poredani);
    const QModelIndexList stari = persistentIndexList();
    QModelIndexList novi;
    // Each persistent index moves to its record's new row, which keeps the selection on the same
    // records; this has to be done before layoutChanged is sent.
    for (const QModelIndex &i : stari)
        novi.append(index(noviRed[size_t(i.row())], i.column()));
    changePersistentIndexList(stari, novi);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
