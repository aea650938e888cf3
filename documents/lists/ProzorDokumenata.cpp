/*
 * Builds the window a document list works in and carries out what all such lists share, leaving
 * the commands themselves to virtual methods of the derived window. Menu items, buttons, double
 * click and list keys lead to Izvrši, which checks the menu item's state before it calls the
 * matching Naredba method. Hiding a menu item in ProvjeriPrava therefore switches off every one of
 * those routes. Rows come in through OtvoriZapise and reach the grid through NapuniListu, which
 * reapplies the remembered sort and selection. UčitajPoložaj has to run before PrvaVeličina, and
 * PostaviStupceUkupno before PrikažiUkupno, because each pair shares a member.
 */
#include "ProzorDokumenata.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "Poruke.h"
#include "RadSaBazom.h"
#include "Recordset.h"
#include "KljuceviPostavki.h"
#include "PostavkeKorisnika.h"
#include "VelicinaProzora.h"
#include "rights/PravaDokumenta.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Sizes the window was drawn at, in twips.
constexpr int ŠirinaTw = 9645;
// A twip is 1/1440 inch, so at 96 dpi 9645 × 5800 comes to about 643 × 387 pixels.
constexpr int VisinaTw = 5800;

} // namespace

// Nothing here may need KljučPostavki or a Naredba method at once: they are pure virtual and the
// derived part does not exist yet. The lambdas call them only later, on a click, and the stored
// position and caption option are read by separate methods for the same reason.
ProzorDokumenata::ProzorDokumenata(QWidget *roditelj)
    : QDialog(roditelj)
{
    // The window deletes itself once closed, so it has to be created with new, and a pointer to it
    // is dead after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    izbornik = new QMenuBar(this);
    izbornik->setNativeMenuBar(false);
    DodajNaredbu(Novi, QStringLiteral("&Nova (F9)"));
    DodajNaredbu(Izmjena, QStringLiteral("&Izmjena(Ret)"));
    DodajNaredbu(Brisanje, QStringLiteral("Obriši(&Del)"));
    DodajNaredbu(Filter, QStringLiteral("&Filter(F3)"));
    DodajNaredbu(Osvjezi, QStringLiteral("&Osvježi"));
    DodajNaredbu(Ispis, QStringLiteral("Is&pis"));
    DodajNaredbu(Izlaz, QStringLiteral("I&zlaz(Esc)"));
    QAction *prijenos = DodajNaredbu(Prijenos, QStringLiteral("P&rijenos(F10)"));
    // Hidden and disabled, the item makes Izvrši return false for Prijenos before its switch is
    // reached.
    prijenos->setVisible(false);
    prijenos->setEnabled(false);
    mnuUExcel = izbornik->addAction(QStringLiteral("U &Excel"));
    // This item has no command number and is not in m_mnu, so its click calls the virtual method
    // directly instead of going through Izvrši.
    connect(mnuUExcel, &QAction::triggered, this, [this] { NaredbaUExcel(); });

    tToolbar = new QToolBar(this);
    const QStyle *s = style();
    DodajGumb(QStringLiteral("Novi"), QStringLiteral("Novi"), QStringLiteral("Novi zapis"), Novi)
        ->setIcon(s->standardIcon(QStyle::SP_FileIcon));
    DodajGumb(QStringLiteral("Izmjena"), QStringLiteral("Izmjena"), QStringLiteral("Izmjena zapisa"), Izmjena)
        ->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    DodajGumb(QStringLiteral("Obriši"), QStringLiteral("Obriši"), QStringLiteral("Brisanje zapisa"), Brisanje)
        ->setIcon(s->standardIcon(QStyle::SP_TrashIcon));
    DodajGumb(QStringLiteral("Filter"), QStringLiteral("Filter"), QStringLiteral("Filtriranje (pretraživanje) zapisa"), Filter)
        ->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    DodajGumb(QStringLiteral("Osvježi"), QStringLiteral("Osvježi"), QStringLiteral("Osvježavanje - ponovno učitavanje podataka"),
              Osvjezi)
        ->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
    DodajGumb(QStringLiteral("Print"), QStringLiteral("Ispis"), QStringLiteral("Ispis-export podataka"), Ispis)
        ->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
    tToolbar->addSeparator();
    DodajGumb(QStringLiteral("Izlaz"), QStringLiteral("Izlaz"), QStringLiteral("Izlaz - prestanak rada sa šifarnikom"), Izlaz)
        ->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));
    tToolbar->addSeparator();
    QAction *prenesi = DodajGumb(QStringLiteral("Prenesi"), QStringLiteral("Prenesi"),
                                 QStringLiteral("Prijenos vrijednosti tekuće šifre"), Prijenos);
    prenesi->setIcon(s->standardIcon(QStyle::SP_ArrowRight));
    prenesi->setEnabled(false);

    QMenu *postavke = izbornik->addMenu(QStringLiteral("Po&stavke"));
    postavke->setObjectName(QStringLiteral("mnuPost"));
    mnuOpisiNaTipkama = postavke->addAction(QStringLiteral("&Opisi na tipkama trake sa alatkama"));
    mnuOpisiNaTipkama->setCheckable(true);
    // The signal is triggered, not toggled: setChecked in PrimijeniOpiseNaTipkama does not emit
    // it, so applying the option cannot save it again. The value is stored first because that
    // method reads it back from the settings.
    connect(mnuOpisiNaTipkama, &QAction::triggered, this, [this](bool opisi) {
        KljučeviPostavki::OpisiNaTipkama(KljučPostavki()).Spremi(PostavkeKorisnika::UTekst(opisi));
        PrimijeniOpiseNaTipkama();
    });

    m_model = new ModelRecordseta(this);
    ListView = new QTableView(this);
    ListView->setModel(m_model);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setAlternatingRowColors(true);
    ListView->verticalHeader()->setDefaultSectionSize(ListView->fontMetrics().height() + 6);
    ListView->horizontalHeader()->setSectionsClickable(true);
    // Column widths from the first rows: a long list is not measured whole.
    ListView->horizontalHeader()->setResizeContentsPrecision(100);
    ListView->horizontalHeader()->setSortIndicatorShown(true);
    // The view's own sorting stays off; KlikZaglavlja sorts the model, so that column and
    // direction are remembered for the next fill.
    connect(ListView->horizontalHeader(), &QHeaderView::sectionClicked, this, &ProzorDokumenata::KlikZaglavlja);
    connect(ListView, &QTableView::doubleClicked, this, [this] { Izvrši(Izmjena); });
    // The row the view marks as current (its first row, once it takes the focus with none) is
    // the selected one: Enter and Delete act on the row the user sees.
    connect(ListView->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &tekući) {
        // selectRow can itself move the current index; a row that is already selected is left
        // alone, which keeps the handler from repeating its own work.
        if (tekući.isValid() && !ListView->selectionModel()->isRowSelected(tekući.row(), QModelIndex()))
            ListView->selectRow(tekući.row());
    });

    lvSuma = new QTableWidget(this);
    lvSuma->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvSuma->verticalHeader()->hide();
    lvSuma->setFocusPolicy(Qt::NoFocus);
    // Room for the header and its one row, with no scroll bar over the row.
    lvSuma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lvSuma->verticalHeader()->setDefaultSectionSize(ListView->fontMetrics().height() + 8);
    // Two equal bands, header and row, each with 4 pixels to spare, plus the frame above and
    // below. With a font height of 16 a section is 24, so a frame of 1 gives 2 × 28 + 2 = 58
    // pixels.
    lvSuma->setFixedHeight(2 * (lvSuma->verticalHeader()->defaultSectionSize() + 4) + 2 * lvSuma->frameWidth());
    txtFilter = new QPlainTextEdit(this);
    txtFilter->setReadOnly(true);
    txtFilter->setFixedHeight(ListView->fontMetrics().height() * 2 + 14);
    txtFilter->setFocusPolicy(Qt::NoFocus);

    auto *raspored = new QVBoxLayout(this);
    raspored->setContentsMargins(0, 0, 0, 0);
    raspored->setSpacing(2);
    raspored->setMenuBar(izbornik);
    raspored->addWidget(tToolbar);
    // The stretch of 1 gives the list all spare height; the totals and the filter text keep their
    // fixed heights.
    raspored->addWidget(ListView, 1);
    raspored->addWidget(lvSuma);
    raspored->addWidget(txtFilter);
}

QAction *ProzorDokumenata::DodajNaredbu(int i, const QString &naslov)
{
    QAction *a = izbornik->addAction(naslov);
    a->setObjectName(QStringLiteral("mnu(%1)").arg(i));
    connect(a, &QAction::triggered, this, [this, i] { Izvrši(i); });
    m_mnu.insert(i, a);
    return a;
}

// The key, not the caption, identifies the button in m_gumbi, and ProvjeriPrava looks it up by the
// same text: the button captioned "Ispis" has the key "Print". The caption is also kept as the
// action's data, which stays when the visible text is cleared.
QAction *ProzorDokumenata::DodajGumb(const QString &ključ, const QString &naslov, const QString &opis, int naredba)
{
    QAction *a = tToolbar->addAction(naslov);
    a->setObjectName(ključ);
    a->setToolTip(opis);
    a->setData(naslov);
    connect(a, &QAction::triggered, this, [this, naredba] { Izvrši(naredba); });
    m_gumbi.insert(ključ, a);
    return a;
}

void ProzorDokumenata::PrikažiFilter()
{
    txtFilter->setPlainText(QStringLiteral("Filter : ") + StrFilter);
}

bool ProzorDokumenata::OtvoriZapise(Recordset &rs)
{
    PrikažiFilter();
    // The values in ParametriFiltera must stand in the order of the placeholders in the joined
    // text, so DefFilter and the list have to be changed together.
    return DefVarijabli::oRadSaBazom().OtvoriRecordset(DefVarijabli::ConString, DefRecSource + DefFilter + DefOrder, rs, -1,
                                                       0, ParametriFiltera);
}

// True means that the command was started, not that it succeeded, since the Naredba methods return
// nothing. An unknown number finds no action in m_mnu and gives false.
bool ProzorDokumenata::Izvrši(int naredba)
{
    const QAction *a = mnu(naredba);
    if (!a || !a->isVisible() || !a->isEnabled())
        return false;
    switch (naredba) {
    case Novi: NaredbaNovi(); break;
    case Izmjena: NaredbaIzmjena(); break;
    case Brisanje: NaredbaBrisanje(); break;
    case Filter: NaredbaFilter(); break;
    case Osvjezi: NaredbaOsvjezi(); break;
    case Ispis: NaredbaIspis(); break;
    case Izlaz: ZatvoriFormu(); break;
    default: return false;
    }
    return true;
}

bool ProzorDokumenata::TipkaIzmjena()
{
    // Enter changes the selected record from the list; elsewhere it moves on.
    if (!ListView->hasFocus())
        return false;
    // The key counts as handled even when Izvrši refuses the command, so with the list focused
    // Enter does not go on to move the focus.
    Izvrši(Izmjena);
    return true;
}

bool ProzorDokumenata::TipkaBrisanje()
{
    if (!ListView->hasFocus())
        return false;
    Izvrši(Brisanje);
    return true;
}

int ProzorDokumenata::OdabraniRed() const
{
    // Single selection allows at most one row here, so the first is the only one.
    const QModelIndexList odabrani = ListView->selectionModel()->selectedRows();
    return odabrani.isEmpty() ? -1 : odabrani.first().row();
}

void ProzorDokumenata::OdaberiRed(int red)
{
    // This also covers an empty list and the -1 that OdabraniRed returns for no selection, so
    // callers can pass either on unchecked.
    if (red < 0 || red >= m_model->rowCount()) {
        // No row: nothing selected, and none marked current either.
        ListView->selectionModel()->clear();
        return;
    }
    ListView->setCurrentIndex(m_model->index(red, 0));
    ListView->selectRow(red);
    ListView->scrollTo(m_model->index(red, 0));
}

// Rights only ever hide commands here; nothing is shown again, so a second call with wider rights
// would not bring an item back. The caller owns the returned object and must stop opening the
// window on nullptr.
std::unique_ptr<PravaDokumenta> ProzorDokumenata::ProvjeriPrava(int tipDokumenta)
{
    std::unique_ptr<PravaDokumenta> prava = PravaDokumentaZaTip(tipDokumenta);
    if (prava) {
        // The connection has to be set before Pročitaj, which reads the operator's rights.
        prava->PostaviConnString(DefVarijabli::ConString);
        prava->Pročitaj(DefVarijabli::ImeOperatera);
    }
    if (!prava || !prava->Pristup()) {
        Poruke::Prikaži(QStringLiteral("Nemate pravo pristupa !"));
        return nullptr;
    }
    // Both lookups are used without a null check, so every number and key passed below must have
    // been registered in the constructor.
    const auto sakrij = [this](int naredba, const QString &gumb, quint8 pravo) {
        if (pravo)
            return;
        mnu(naredba)->setVisible(false);
        Gumb(gumb)->setVisible(false);
    };
    sakrij(Novi, QStringLiteral("Novi"), prava->UpisNovog());
    sakrij(Izmjena, QStringLiteral("Izmjena"), prava->Izmjena());
    sakrij(Brisanje, QStringLiteral("Obriši"), prava->Brisanje());
    sakrij(Filter, QStringLiteral("Filter"), prava->Filtriranje());
    sakrij(Ispis, QStringLiteral("Print"), prava->Ispis());
    return prava;
}

// Inside an MDI area the subwindow around the dialog has the position and size, so geometry is
// read, saved and changed there; otherwise the dialog is its own frame.
QWidget *ProzorDokumenata::Okvir()
{
    auto *pod = qobject_cast<QMdiSubWindow *>(parentWidget());
    return pod ? static_cast<QWidget *>(pod) : this;
}

void ProzorDokumenata::UčitajPoložaj()
{
    m_veličinaSpremljena = OkvirDijaloga::UčitajPoložaj(*Okvir(), KljučPostavki(), ŠirinaTw, VisinaTw);
}

void ProzorDokumenata::PrvaVeličina()
{
    // The flag starts as true, so this does nothing until UčitajPoložaj has found that no size was
    // stored.
    if (m_veličinaSpremljena)
        return;
    QWidget *okvir = Okvir();
    okvir->resize(VeličinaProzora::PrvaVeličina(*okvir, okvir->size()));
}

void ProzorDokumenata::PrimijeniOpiseNaTipkama()
{
    // With nothing stored the option counts as on.
    const bool opisi = PostavkeKorisnika::UBool(KljučeviPostavki::OpisiNaTipkama(KljučPostavki()).Pročitaj(), true);
    mnuOpisiNaTipkama->setChecked(opisi);
    // Captions cleared here come back the next time the window opens with the option on.
    if (opisi)
        return;
    tToolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction *a : std::as_const(m_gumbi))
        a->setText(QString());
}

void ProzorDokumenata::ZatvoriFormu()
{
    QWidget *okvir = Okvir();
    // A maximised or minimised size is not stored, so the next opening uses the last normal one.
    if (!okvir->isMaximized() && !okvir->isMinimized())
        OkvirDijaloga::SpremiPoložaj(*okvir, KljučPostavki());
    // Closing the subwindow also closes the dialog inside it.
    if (okvir != this)
        okvir->close();
    else
        close();
}

void ProzorDokumenata::NapuniListu(const Recordset &rs, const QList<ModelRecordseta::Stupac> &stupci,
                                   const QStringList &ključ, bool naKraj)
{
    // Taken before the model is refilled, while the old selection still stands. It is a position,
    // not a record: with row 4 selected, a refill to 4 rows (0 to 3) leaves nothing selected, and
    // a refill to 5 selects whatever now stands at 4.
    const int red = OdabraniRed();
    m_model->Napuni(rs, stupci, ključ);
    // The new columns may be fewer: a sort on column 7 falls back to 0 when only 5 remain. The -1
    // of BezPočetnogSortiranja passes through and skips the sort below, which keeps the query's
    // order.
    if (m_sortStupac >= m_model->columnCount())
        m_sortStupac = 0;
    if (m_sortStupac >= 0) {
        // Sorting comes before the selection is restored, because the row number refers to the
        // sorted order.
        m_model->sort(m_sortStupac, m_sortRedoslijed);
        ListView->horizontalHeader()->setSortIndicator(m_sortStupac, m_sortRedoslijed);
    }
    ListView->resizeColumnsToContents();
    ListView->setFocus();
    if (naKraj)
        IdiNaZadnjiRed();
    else
        OdaberiRed(red);
}

void ProzorDokumenata::IdiNaZadnjiRed()
{
    // An empty list gives -1, which OdaberiRed turns into no selection.
    OdaberiRed(m_model->rowCount() - 1);
}

void ProzorDokumenata::KlikZaglavlja(int stupac)
{
    // Every click turns the direction round, whichever column was clicked before.
    m_sortRedoslijed = m_sortRedoslijed == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortStupac = stupac;
    m_model->sort(stupac, m_sortRedoslijed);
    ListView->horizontalHeader()->setSortIndicator(stupac, m_sortRedoslijed);
}

void ProzorDokumenata::PostaviStupceUkupno(const QList<StupacUkupno> &stupci)
{
    // Kept because PrikažiUkupno walks the same list to fill the cells; headings and amounts line
    // up only while both use it. Three totals make five columns: the label, the three and the
    // record count.
    m_stupciUkupno = stupci;
    lvSuma->clear();
    lvSuma->setRowCount(0);
    QStringList naslovi{QStringLiteral(" ")};
    for (const StupacUkupno &s : stupci)
        naslovi.append(s.naslov);
    naslovi.append(QStringLiteral("Broj zapisa"));
    lvSuma->setColumnCount(int(naslovi.size()));
    lvSuma->setHorizontalHeaderLabels(naslovi);
    // Starts at 1 so that the label column keeps its default alignment. The header items exist
    // because setHorizontalHeaderLabels has just created them.
    for (int i = 1; i < naslovi.size(); ++i)
        lvSuma->horizontalHeaderItem(i)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void ProzorDokumenata::OčistiUkupno()
{
    // Only the row goes; the headings stay for the next PrikažiUkupno.
    lvSuma->setRowCount(0);
}

void ProzorDokumenata::PrikažiUkupno(const QString &oznaka, const std::function<Novac(const QString &)> &suma,
                                     int brojZapisa)
{
    lvSuma->setRowCount(1);
    const auto ćelija = [this](int stupac, const QString &tekst, bool desno) {
        auto *c = new QTableWidgetItem(tekst);
        if (desno)
            c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes the one it replaces, so repeated calls
        // do not pile up cells.
        lvSuma->setItem(0, stupac, c);
    };
    ćelija(0, oznaka, false);
    int stupac = 1;
    for (const StupacUkupno &s : std::as_const(m_stupciUkupno)) {
        Novac iznos;
        // A leading minus subtracts the field and is cut off before suma is asked. For the fields
        // "A" and "-B" with sums 100 and 30 the cell shows 70.
        for (const QString &polje : s.polja)
            if (polje.startsWith(QLatin1Char('-')))
                iznos -= suma(polje.mid(1));
            else
                iznos += suma(polje);
        ćelija(stupac++, iznos.ULokalniTekst(2), true);
    }
    // After the loop stupac is one past the last total, which is the "Broj zapisa" column: 4 with
    // three totals.
    ćelija(stupac, QLocale().toString(brojZapisa), true);
    lvSuma->resizeColumnsToContents();
}
