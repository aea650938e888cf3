#pragma once
// The report list window; its one report is the tax recapitulation of goods receipts: per shop
// and tax tariff the purchase value, discount, dependent costs, margin, the tax contained in the
// retail value and the retail value, over the shops the operator may use, narrowed by the filter
// dialog to a shop, a book year and a date range; a totals row beneath; printed through the
// report viewer and exported to a spreadsheet. The goods-receipt list opens one per command:
//
//   (new frmMalIzvještaji)->Prikaži(0, lista, 1);
#include "core/pokretanje/PostaviIzgledForme.h"
#include "Novac.h"
#include "Recordset.h"

#include <QDialog>
#include <QHash>
#include <QVariantList>
#include <array>

class ModelRecordseta;
class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QTableView;
class QTableWidget;
class QToolBar;

// No Q_OBJECT: moc stops at the letter outside ASCII in the class name; it needs no signals.
class frmMalIzvještaji : public QDialog, public NaredbeTipkovnice {
public:
    explicit frmMalIzvještaji(QWidget *roditelj = nullptr);

    QToolBar *tToolbar = nullptr;
    QMenuBar *izbornik = nullptr;
    QTableView *ListView = nullptr;
    QTableWidget *lvSuma = nullptr;
    QPlainTextEdit *txtFilter = nullptr;
    QAction *mnuUExcel = nullptr;
    QAction *mnuPostFiltera = nullptr;
    QAction *mnuSelektMisem = nullptr;
    // Menu items 1 to 4: filter, refresh, print, close; and the tool-bar button of a key.
    QAction *mnu(int i) const { return m_mnu.value(i); }
    QAction *Gumb(const QString &ključ) const;
    ModelRecordseta *Model() const { return m_model; }

    // The query: DefRecSource + DefFilter + DefOrder; the typed values go as ParametriFiltera.
    QString DefRecSource;
    QString DefFilter;
    QString DefOrder;
    QVariantList ParametriFiltera;
    QString StrFilter;
    Recordset rsZapisi;
    int BrojZapisa = 0;

    // 1 modal (no print), 0 modeless over its owner; report kind 1 is the tax recapitulation.
    void Prikaži(qint32 vrstaPrikaza, QWidget *vlasnik, qint32 tipIzvještaja);
    void PostaviFilter();
    void OsvjeziZapise();
    void IspišiZapise();
    // Keeps the position (unless maximised or minimised), then closes.
    void Zatvori();

    // The five totals of the last load: purchase value, dependent costs, margin, tax, retail value.
    Novac Ukupno(int i) const { return m_ukupno[size_t(i)]; }

    bool JeLista() const override { return true; }
    bool TipkaFilter() override;
    bool TipkaOdustani() override { Zatvori(); return true; }

private:
    QAction *DodajNaredbu(int i, const QString &naslov, const QString &ključ, const QString &opis, void (frmMalIzvještaji::*naredba)());
    void PrikažiUkupno();
    QString Ključ() const;

    QHash<int, QAction *> m_mnu;
    QHash<QString, QAction *> m_gumbi;
    ModelRecordseta *m_model = nullptr;
    qint32 m_tipIzvještaja = 0;
    qint32 m_vrstaPrikaza = 0;
    QWidget *m_vlasnik = nullptr;
    std::array<Novac, 5> m_ukupno{};
    int m_sortStupac = -1;
    Qt::SortOrder m_sortRedoslijed = Qt::DescendingOrder;
};
