#pragma once
// The record grid: the rows behind a report as a table, one column per field, with a quick
// filter over all fields (Ctrl+F), sorting by a header click (ascending, then descending),
// printing of the table and its export to a workbook or a comma- or tab-separated text file.
// Filter and sort act on the window's own view; the caller's rows stay as they were.
#include "Recordset.h"

#include <QDialog>

class FilterZapisa;
class ModelZapisa;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableView;

class frmPrikazZapisa : public QDialog {
    Q_OBJECT
public:
    explicit frmPrikazZapisa(QWidget *roditelj = nullptr);

    // Fills a new window with the rows and shows it modally; returns when it closes. The group
    // and sum columns and the report type are kept: this program passes -1, -1, -1 and "".
    static void Prikaži(const QString &Naslov, const Recordset &rsZap, qint16 sGrupKol = -1, qint16 sSumKol1 = -1,
                        qint16 sSumKol2 = -1, const QString &lTipIzvj = QString());
    // The same on this window (tests fill it through its members).
    void Napuni(const QString &Naslov, const Recordset &rsZap, qint16 sGrupKol, qint16 sSumKol1, qint16 sSumKol2,
                const QString &lTipIzvj);

    void PoveziTablicu();
    void PrimijeniFilter();
    // The rows as the grid shows them now (filtered and sorted): as shown text, or as the values.
    Recordset PrikazaniZapisi(bool kaoTekst) const;

    QLabel *lblTraži = nullptr;
    QLineEdit *txtFind = nullptr;
    QPushButton *cmdFilter = nullptr;
    QPushButton *cmdFilterObriši = nullptr;
    QTableView *fg = nullptr;
    QLabel *lblPitanje = nullptr;
    QPushButton *cmdIzlaz = nullptr;
    QPushButton *cmdUExcel = nullptr;
    QMenuBar *trakaIzbornika = nullptr;
    QAction *mnuUExcel = nullptr;
    QMenu *mnuAkcija = nullptr;
    QAction *mnuAkc[4] = {};

    ModelZapisa *model = nullptr;
    FilterZapisa *prikaz = nullptr;
    const Recordset &rsZap() const { return m_rs; }

public slots:
    void cmdFilter_Click();
    void cmdFilterObrisi_Click();
    void cmdIzlaz_Click();
    void cmdUExcel_Click();
    void mnuAkc_Click(int indeks);
    // A click on a column's header.
    void fg_HeaderClick(int stupac);
    void PrikaziFilter();

private:
    void IspisTablice();
    void IzvozUTekst(QChar razdjelnik);
    void IzvozURadnuKnjigu();
    QString ImeZaSpremanje(const QString &filter, const QString &nastavak) const;

    Recordset m_rs;
    qint16 m_grupKol = -1, m_sumKol1 = -1, m_sumKol2 = -1;
    QString m_tipIzvj;
    int m_sortStupac = -1;
    bool m_silazno = false;
};
