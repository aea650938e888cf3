#pragma once
// A grid model over a Recordset for the lists' QTableView: the recordset's rows read once,
// columns by field name with their captions, each cell held as a typed value (money as Novac,
// whole numbers, dates, text) with its display text in the user's locale and its alignment;
// sorting compares the values, not the shown text. Each row keeps its key fields, so a list
// finds the record behind a row from the model, never by parsing what it shows.
#include "Recordset.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QVariant>
#include <vector>

class ModelRecordseta : public QAbstractTableModel {
    Q_OBJECT
public:
    // DaNe: a flag shown "DA" or "NE" (NULL too is "NE").
    enum class Vrsta { Tekst, Cijeli, Novac, Datum, DaNe };
    struct Stupac {
        QString polje;        // field of the recordset
        QString naslov;       // caption in the header
        Vrsta vrsta = Vrsta::Tekst;
        int decimala = 2;     // money: decimals shown
        int nule = 0;         // whole number: shown as its last n digits, zero-padded (0 = plain)
    };
    // data() roles: the typed value (Novac, qlonglong, QDate, bool or QString; null for NULL) and the
    // row's key (a QVariantList of the key fields' values, in their order).
    static constexpr int UlogaVrijednosti = Qt::UserRole;
    static constexpr int UlogaKljuča = Qt::UserRole + 1;

    explicit ModelRecordseta(QObject *roditelj = nullptr);

    // Reads every row of the recordset (its cursor is left as it was). The key fields are the
    // given ones, else the recordset's own. False, and an empty model, when a column or key
    // names a field the recordset does not have.
    bool Napuni(const Recordset &rs, const QList<Stupac> &stupci, const QStringList &ključnaPolja = {});
    // The locale of the shown texts (the user's by default).
    void PostaviLokal(const QLocale &lokal);

    const QList<Stupac> &Stupci() const { return m_stupci; }
    // Column of a field (without regard to case), -1 when not shown.
    int StupacPolja(const QString &polje) const;
    QVariant Vrijednost(int red, int stupac) const;
    QVariantList Ključ(int red) const;
    // The row holding the key, -1 when none does.
    int RedKljuča(const QVariantList &ključ) const;

    int rowCount(const QModelIndex &roditelj = {}) const override;
    int columnCount(const QModelIndex &roditelj = {}) const override;
    QVariant data(const QModelIndex &indeks, int uloga = Qt::DisplayRole) const override;
    QVariant headerData(int odjeljak, Qt::Orientation smjer, int uloga = Qt::DisplayRole) const override;
    // Stable: rows with equal values keep their order; NULLs come first in ascending order.
    void sort(int stupac, Qt::SortOrder redoslijed = Qt::AscendingOrder) override;

private:
    // A row holds the recordset's values as read (shared with it); a cell is typed when shown or
    // sorted, so a long list fills at once.
    struct Red {
        QVariantList izvor;
    };
    QVariant Tipizirana(int red, int stupac) const;
    QString Prikaz(const QVariant &vrijednost, const Stupac &stupac) const;

    QList<Stupac> m_stupci;
    QList<int> m_poljaStupaca; // field of each column
    QList<int> m_poljaKljuča;
    std::vector<Red> m_redovi;
    QLocale m_lokal;
};
