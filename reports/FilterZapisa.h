#pragma once
// The record grid's view of its rows: the quick filter over every field and the sort by one
// column, both in memory on this view (the rows themselves, and whoever else holds them, never
// change). The filter text, its outer blanks removed, is looked for in every text field as it
// stands (no pattern characters); when it reads as a number (a comma taken as the decimal point)
// it is also compared with the numeric fields, a 16-bit field only below 32760, a 32-bit one only
// below 2147483000 and an 8-bit one below 255. A row shows when any field matches.
#include <QCollator>
#include <QList>
#include <QSortFilterProxyModel>
#include <optional>

class ModelZapisa;

class FilterZapisa : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FilterZapisa(ModelZapisa *model, QObject *roditelj = nullptr);

    // An empty text (or blanks only) shows every row.
    void PostaviFilter(const QString &tekst);
    QString Filter() const { return m_tekst; }
    // The columns that take part in the filter now (empty: no filter).
    QList<int> StupciFiltera() const { return m_stupci; }

protected:
    bool filterAcceptsRow(int red, const QModelIndex &roditelj) const override;
    bool lessThan(const QModelIndex &a, const QModelIndex &b) const override;

private:
    ModelZapisa *m_model;
    QString m_tekst;
    std::optional<double> m_broj;
    QList<int> m_stupci;
    QCollator m_collator;
};
