#pragma once
// The record grid's model: a copy of a recordset's rows, one column per field in field order,
// each shown by its field's type (whole numbers and amounts grouped and on the right, date-time
// stamps as "yyyy.MM.dd hh:mm:ss", Booleans as a check mark, the rest as it is). A field of
// unknown type takes the type of its first value.
#include "Recordset.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <vector>

class ModelZapisa : public QAbstractTableModel {
    Q_OBJECT
public:
    // data(): the value as the recordset holds it.
    static constexpr int UlogaVrijednosti = Qt::UserRole;

    explicit ModelZapisa(QObject *roditelj = nullptr);

    // Every row of the recordset (its cursor stays as it was).
    void Napuni(const Recordset &rs);
    Recordset::VrstaPolja Vrsta(int stupac) const { return m_vrste.value(stupac); }
    QString ImePolja(int stupac) const { return m_polja.value(stupac); }
    QVariant Vrijednost(int red, int stupac) const;
    // The shown text of a cell.
    QString Tekst(int red, int stupac) const;

    int rowCount(const QModelIndex &roditelj = {}) const override;
    int columnCount(const QModelIndex &roditelj = {}) const override;
    QVariant data(const QModelIndex &indeks, int uloga = Qt::DisplayRole) const override;
    QVariant headerData(int odjeljak, Qt::Orientation smjer, int uloga = Qt::DisplayRole) const override;

private:
    QStringList m_polja;
    QList<Recordset::VrstaPolja> m_vrste;
    std::vector<QVariantList> m_redovi;
    QLocale m_lokal;
};
