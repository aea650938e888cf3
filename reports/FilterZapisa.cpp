/*
 * Narrows and orders the rows of a ModelZapisa for display. PostaviFilter prepares the text, its
 * number and the list of columns to search once, then invalidates the filter, and filterAcceptsRow
 * uses that prepared state for each row. Both filtering and sorting read the typed values straight
 * from m_model and choose the comparison by the column's field type.
 */
#include "reports/FilterZapisa.h"
#include "reports/ModelZapisa.h"

#include "Novac.h"
#include "Tekst.h"

#include <QDateTime>

namespace {

using V = Recordset::VrstaPolja;

bool JeTekst(V v)
{
    return v == V::Tekst;
}

// Whether a numeric field takes part for this number.
bool BrojčanoPolje(V v, double broj)
{
    // The limits are exclusive: 40000 skips 8-bit and 16-bit columns but is still compared with
    // 32-bit ones.
    switch (v) {
    case V::Cijeli8: return broj < 255;
    case V::Cijeli16: return broj < 32760;
    case V::Cijeli32: return broj < 2147483000.0;
    case V::Cijeli64: case V::Novac: case V::Decimalni: case V::Realni: return true;
    default: return false;
    }
}

bool JeBroj(V v)
{
    return v == V::Cijeli8 || v == V::Cijeli16 || v == V::Cijeli32 || v == V::Cijeli64 || v == V::Novac || v == V::Decimalni
           || v == V::Realni;
}

} // namespace

FilterZapisa::FilterZapisa(ModelZapisa *model, QObject *roditelj)
    : QSortFilterProxyModel(roditelj)
    , m_model(model)
{
    setSourceModel(model);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(false);
}

void FilterZapisa::PostaviFilter(const QString &tekst)
{
    m_tekst = Tekst::Trim(tekst);
    m_broj.reset();
    m_stupci.clear();
    if (!m_tekst.isEmpty()) {
        QString t = m_tekst;
        // Only this copy is changed; text columns are searched for the comma as typed. "12,5"
        // gives 12.5, while "1.234,5" becomes "1.234.5", which is no number and is searched as
        // text only.
        t.replace(u',', u'.');
        bool ok = false;
        const double broj = t.toDouble(&ok);
        if (ok)
            m_broj = broj;
        for (int s = 0; s < m_model->columnCount(); ++s) {
            const V v = m_model->Vrsta(s);
            if (JeTekst(v) || (m_broj && BrojčanoPolje(v, *m_broj)))
                m_stupci.append(s);
        }
    }
    invalidateFilter();
}

bool FilterZapisa::filterAcceptsRow(int red, const QModelIndex &) const
{
    if (m_stupci.isEmpty())
        return true;
    for (int s : m_stupci) {
        const QVariant v = m_model->Vrijednost(red, s);
        // An empty field matches nothing; otherwise its conversion to 0 would make it match the
        // filter "0".
        if (v.isNull() || !v.isValid())
            continue;
        const V vrsta = m_model->Vrsta(s);
        if (JeTekst(vrsta)) {
            if (v.toString().contains(m_tekst, Qt::CaseInsensitive))
                return true;
        } else if (vrsta == V::Novac || vrsta == V::Decimalni) {
            // m_broj is set here, because PostaviFilter lists a non-text column only when the text
            // was a number.
            if (Novac::Iz(v) == Novac::IzDouble(*m_broj))
                return true;
        } else if (v.toDouble() == *m_broj) {
            return true;
        }
    }
    return false;
}

bool FilterZapisa::lessThan(const QModelIndex &a, const QModelIndex &b) const
{
    // The proxy passes source model indexes, so they fit m_model without mapping.
    const QVariant x = m_model->Vrijednost(a.row(), a.column());
    const QVariant y = m_model->Vrijednost(b.row(), b.column());
    // Empty values first.
    if (x.isNull() || y.isNull())
        return x.isNull() && !y.isNull();
    const V v = m_model->Vrsta(a.column());
    if (v == V::Novac || v == V::Decimalni)
        return Novac::Iz(x) < Novac::Iz(y);
    if (JeBroj(v) || v == V::Bool)
        return x.toDouble() < y.toDouble();
    if (v == V::Datum || v == V::DatumVrijeme)
        return QVariant::compare(x, y) == QPartialOrdering::Less;
    // With numeric mode off, digits sort as characters: "10" comes before "9".
    return m_collator.compare(x.toString(), y.toString()) < 0;
}
