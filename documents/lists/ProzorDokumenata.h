#pragma once
// What the document list and the items window share: the tool bar and menus whose commands run
// only while their menu item is visible and enabled (so a right that hides an item silences its
// button and key too), the grid over a recordset that sorts by value and keeps each row's key,
// the totals row, the read-only key or filter text, the option of captions on the buttons, the
// position kept under the kind's caption, and the list keys of the keyboard filter.
#include "core/pokretanje/PostaviIzgledForme.h"
#include "ModelRecordseta.h"
#include "Novac.h"
#include "VrsteDokumenata.h"

#include <QHash>
#include <QDialog>
#include <functional>
#include <memory>

class PravaDokumenta;
class Recordset;
class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QTableView;
class QTableWidget;
class QToolBar;

class ProzorDokumenata : public QDialog, public NaredbeTipkovnice {
    Q_OBJECT
public:
    // The commands of the menu "mnu": 1 new, 2 change, 3 delete, 4 filter, 5 refresh, 6 print,
    // 7 close, 8 transfer (never available here: its item stays hidden, its button disabled).
    enum Naredba { Novi = 1, Izmjena, Brisanje, Filter, Osvjezi, Ispis, Izlaz, Prijenos };

    QToolBar *tToolbar = nullptr;
    QMenuBar *izbornik = nullptr;
    QTableView *ListView = nullptr;
    QTableWidget *lvSuma = nullptr;
    QPlainTextEdit *txtFilter = nullptr;
    QAction *mnuUExcel = nullptr;
    QAction *mnuOpisiNaTipkama = nullptr;

    // The query of the rows is DefRecSource + DefFilter + DefOrder; DefFilter's placeholders
    // take ParametriFiltera (the operator is always bound, never spliced into the text).
    QString DefRecSource;
    QString DefFilter;
    QString DefOrder;
    QVariantList ParametriFiltera;
    QString StrFilter; // readable filter text, empty until a filter is set

    // Menu item 1 to 8 of "mnu" and the tool-bar button of a key ("Novi", "Obriši", "Print", …).
    QAction *mnu(int i) const { return m_mnu.value(i); }
    QAction *Gumb(const QString &ključ) const { return m_gumbi.value(ključ); }
    ModelRecordseta *Model() const { return m_model; }

    // Runs a command of "mnu" (1 to 8) as its menu item, button or key would: only while the
    // item is visible and enabled. False when it did not run.
    bool Izvrši(int naredba);
    // The model row of the selected list row; -1 when none is selected.
    int OdabraniRed() const;
    void OdaberiRed(int red);

    // Shows the filter text and reads the rows of the query into rs; false when the database
    // refused (the caller says so in its own words).
    bool OtvoriZapise(Recordset &rs);
    // The filter text alone, for a window that reads its rows another way.
    void PrikažiFilter();

    // The close routine: keeps the position unless maximised or minimised, then closes.
    void ZatvoriFormu();

    // The list keys of the keyboard filter.
    bool JeLista() const override { return true; }
    bool TipkaNovi() override { Izvrši(Novi); return true; }
    bool TipkaIzmjena() override;
    bool TipkaBrisanje() override;
    bool TipkaFilter() override { Izvrši(Filter); return true; }
    bool TipkaOdustani() override { Izvrši(Izlaz); return true; }

protected:
    explicit ProzorDokumenata(QWidget *roditelj = nullptr);

    // What the commands do in each window.
    virtual void NaredbaNovi() = 0;
    virtual void NaredbaIzmjena() = 0;
    virtual void NaredbaBrisanje() = 0;
    virtual void NaredbaFilter() {}
    virtual void NaredbaOsvjezi() = 0;
    virtual void NaredbaIspis() {}
    virtual void NaredbaUExcel() = 0;

    // The settings key of the window (its kind's caption).
    virtual QString KljučPostavki() const = 0;

    // Reads the operator's rights of the kind once and hides, for each right that is 0, its
    // command's menu item and button. Without access: "Nemate pravo pristupa !" and nullptr.
    std::unique_ptr<PravaDokumenta> ProvjeriPrava(int tipDokumenta);
    // Position and size from the settings (defaults 9645 × 5800 twips).
    void UčitajPoložaj();
    // With no size stored, once the rows are in: wide enough for every column of the list and
    // the totals, within the main window's area (or the screen).
    void PrvaVeličina();
    // Captions on the tool-bar buttons from the option (empty captions when it is off).
    void PrimijeniOpiseNaTipkama();

    // Fills the grid from the recordset: the selected position is kept when the list is still
    // that long, the sort column and direction stay, and with naKraj the last row is selected.
    void NapuniListu(const Recordset &rs, const QList<ModelRecordseta::Stupac> &stupci, const QStringList &ključ,
                     bool naKraj);
    // The rows keep the query's order until a column header is clicked (the items window); by
    // default they follow the first column, ascending.
    void BezPočetnogSortiranja() { m_sortStupac = -1; }
    // Selects the last row (a new record).
    void IdiNaZadnjiRed();
    // The totals row: a label column headed " ", the given columns and "Broj zapisa"; Prikaži…
    // fills its one row (amounts with 2 decimals); without a call it stays empty.
    void PostaviStupceUkupno(const QList<StupacUkupno> &stupci);
    void PrikažiUkupno(const QString &oznaka, const std::function<Novac(const QString &)> &suma, int brojZapisa);
    void OčistiUkupno();

private:
    QAction *DodajNaredbu(int i, const QString &naslov);
    QAction *DodajGumb(const QString &ključ, const QString &naslov, const QString &opis, int naredba);
    QWidget *Okvir();
    void KlikZaglavlja(int stupac);

    QHash<int, QAction *> m_mnu;
    QHash<QString, QAction *> m_gumbi;
    ModelRecordseta *m_model = nullptr;
    QList<StupacUkupno> m_stupciUkupno;
    int m_sortStupac = 0;
    bool m_veličinaSpremljena = true;
    Qt::SortOrder m_sortRedoslijed = Qt::AscendingOrder;
};
