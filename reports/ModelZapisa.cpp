/*
 * Copies a recordset into memory and serves it to Qt views cell by cell. Napuni settles one type
 * per column, and that type then decides the text, the alignment and whether a check mark is
 * shown. Names, types and rows are replaced together inside a model reset and share the same
 * column index, so they must keep equal widths.
 */
#include "reports/ModelZapisa.h"

#include "Novac.h"

#include <QDateTime>

namespace {

using V = Recordset::VrstaPolja;

V VrstaVrijednosti(const QVariant &v)
{
    const V vrsta = Recordset::VrstaZaTip(v.metaType());
    // A value of unrecognised type is treated as text, so no column is left without a type.
    return vrsta == V::Nepoznata ? V::Tekst : vrsta;
}

bool DesnoPoravnat(V v)
{
    return v == V::Cijeli16 || v == V::Cijeli32 || v == V::Novac || v == V::Decimalni;
}

} // namespace

ModelZapisa::ModelZapisa(QObject *roditelj)
    : QAbstractTableModel(roditelj)
{
}

void ModelZapisa::Napuni(const Recordset &izvor)
{
    // Views drop their indexes on the reset; everything they can read must change between this
    // call and endResetModel.
    beginResetModel();
    m_polja = izvor.ImenaPolja();
    m_vrste = izvor.Vrste();
    m_redovi.clear();
    Recordset rs = izvor;
    if (rs.Otvoren()) {
        m_redovi.reserve(size_t(rs.RecordCount()));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QVariantList red;
            for (int i = 0; i < rs.BrojPolja(); ++i)
                red.append(rs.Polje(i));
            m_redovi.push_back(std::move(red));
        }
    }
    // Pads a short type list, because later code indexes it by column without a check of its own.
    while (m_vrste.size() < m_polja.size())
        m_vrste.append(V::Nepoznata);
    for (int s = 0; s < m_vrste.size(); ++s) {
        if (m_vrste[s] != V::Nepoznata)
            continue;
        // Text is the fallback for a column that has no rows or only nulls. Otherwise the first
        // non-null value decides: after null, null, 7 the third row sets the type, and later rows
        // do not alter it.
        m_vrste[s] = V::Tekst;
        for (const QVariantList &r : m_redovi)
            if (!r[s].isNull()) {
                m_vrste[s] = VrstaVrijednosti(r[s]);
                break;
            }
    }
    endResetModel();
}

QVariant ModelZapisa::Vrijednost(int red, int stupac) const
{
    // The negative test comes before the cast to size_t, which would turn -1 into a huge number.
    if (red < 0 || size_t(red) >= m_redovi.size() || stupac < 0 || stupac >= m_polja.size())
        return {};
    return m_redovi[size_t(red)][stupac];
}

QString ModelZapisa::Tekst(int red, int stupac) const
{
    const QVariant v = Vrijednost(red, stupac);
    // A null shows as an empty cell; without this the conversions below would show it as a zero or
    // False.
    if (v.isNull() || !v.isValid())
        return {};
    switch (m_vrste[stupac]) {
    case V::Cijeli16:
    case V::Cijeli32:
        return m_lokal.toString(v.toLongLong());
    case V::Novac:
    case V::Decimalni:
        return Novac::Iz(v).ULokalniTekst(2, m_lokal);
    case V::DatumVrijeme: {
        // Stamps may arrive as ISO text: "2024-03-05T14:07:09" is shown as "2024.03.05 14:07:09".
        // Text that does not parse is shown unchanged.
        const QDateTime d = v.typeId() == QMetaType::QString ? QDateTime::fromString(v.toString(), Qt::ISODate) : v.toDateTime();
        return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss")) : v.toString();
    }
    case V::Realni:
        // Fifteen significant digits hide binary rounding: 0.30000000000000004 is shown as 0.3,
        // with the locale's decimal sign.
        return m_lokal.toString(v.toDouble(), 'g', 15);
    case V::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

int ModelZapisa::rowCount(const QModelIndex &roditelj) const
{
    // Cells of a table have no children, so a valid parent has no rows.
    return roditelj.isValid() ? 0 : int(m_redovi.size());
}

int ModelZapisa::columnCount(const QModelIndex &roditelj) const
{
    return roditelj.isValid() ? 0 : int(m_polja.size());
}

QVariant ModelZapisa::data(const QModelIndex &indeks, int uloga) const
{
    if (!indeks.isValid() || indeks.row() >= rowCount() || indeks.column() >= columnCount())
        return {};
    const V vrsta = m_vrste[indeks.column()];
    switch (uloga) {
    case Qt::DisplayRole:
        // Booleans give no text here, or the view would write the word beside the check mark.
        // Tekst called directly still returns True or False.
        return vrsta == V::Bool ? QVariant() : QVariant(Tekst(indeks.row(), indeks.column()));
    case Qt::CheckStateRole:
        if (vrsta != V::Bool)
            return {};
        // A null Boolean appears unchecked, the same as False.
        return Vrijednost(indeks.row(), indeks.column()).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        if (vrsta == V::Bool)
            return {};
        return QVariant::fromValue(Qt::Alignment((DesnoPoravnat(vrsta) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    case UlogaVrijednosti:
        return Vrijednost(indeks.row(), indeks.column());
    default:
        return {};
    }
}

QVariant ModelZapisa::headerData(int odjeljak, Qt::Orientation smjer, int uloga) const
{
    if (smjer == Qt::Horizontal && uloga == Qt::DisplayRole)
        return m_polja.value(odjeljak);
    // Row headers fall to the base class, which numbers them from 1.
    return QAbstractTableModel::headerData(odjeljak, smjer, uloga);
}
