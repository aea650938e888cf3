/*
 * Shows a recordset as a table that can be filtered, sorted, printed and exported. The rows are
 * kept in m_rs and loaded into model; prikaz stands between model and the grid and holds the
 * filter and the order, so neither touches the rows themselves. Printing and the exports of the
 * "Akcija" menu first rebuild a recordset from what prikaz shows, while the "U Excel" commands
 * pass on m_rs whole. Napuni has to run before the window is of use, as it brings the rows, the
 * title and the saved position.
 */
#include "reports/frmPrikazZapisa.h"
#include "reports/FilterZapisa.h"
#include "reports/IscrtavanjeIzvjestaja.h"
#include "reports/Izvjestaj.h"
#include "reports/IzvozZapisa.h"
#include "reports/ModelZapisa.h"

#include "core/pokretanje/DefVarijabliTekst.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "core/pokretanje/PostaviIzgledForme.h"

#include "KljuceviPostavki.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "Tekst.h"
#include "Twips.h"
#include "VelicinaProzora.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The filter box selects its whole text whenever it takes the focus.
class OznačiPriUlasku : public QObject {
public:
    using QObject::QObject;
    // Returns false so that the box still receives the event and takes the focus in the normal
    // way.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn)
            if (auto *okvir = qobject_cast<QLineEdit *>(o))
                DefVarijabli::OznačiSveUTextBoxu(okvir);
        return false;
    }
};

} // namespace

frmPrikazZapisa::frmPrikazZapisa(QWidget *roditelj)
    : QDialog(roditelj)
{
    setWindowTitle(QStringLiteral("Prikaz zapisa"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    trakaIzbornika = new QMenuBar(this);
    mnuUExcel = trakaIzbornika->addAction(QStringLiteral("U Excel"));
    mnuAkcija = trakaIzbornika->addMenu(QStringLiteral("Akcija"));
    const char *akcije[] = {"Ispis tablice", "Export u MS Excel (.xls)", "Export u tekst datoteku sa ,",
                            "Export u tekst datoteku sa Tab"};
    // The position in akcije is the number mnuAkc_Click switches on, so a new or moved entry needs
    // the same change there and in the size of mnuAkc. The index is captured by value because the
    // loop variable is gone when the action fires.
    for (int i = 0; i < 4; ++i) {
        mnuAkc[i] = mnuAkcija->addAction(QString::fromUtf8(akcije[i]));
        connect(mnuAkc[i], &QAction::triggered, this, [this, i] { mnuAkc_Click(i); });
    }
    connect(mnuUExcel, &QAction::triggered, this, &frmPrikazZapisa::cmdUExcel_Click);

    lblTraži = new QLabel(QStringLiteral(" Filter(Ctr-F):"), this);
    txtFind = new QLineEdit(this);
    txtFind->installEventFilter(new OznačiPriUlasku(txtFind));
    cmdFilter = new QPushButton(QStringLiteral("Filter"), this);
    cmdFilterObriši = new QPushButton(QStringLiteral("Obriši filter"), this);
    fg = new QTableView(this);
    lblPitanje = new QLabel(this);
    QFont podebljano = lblPitanje->font();
    podebljano.setBold(true);
    lblPitanje->setFont(podebljano);
    lblPitanje->setAlignment(Qt::AlignCenter);
    lblPitanje->setWordWrap(true);
    cmdIzlaz = new QPushButton(QStringLiteral("Izlaz"), this);
    cmdUExcel = new QPushButton(QStringLiteral("Export u MS Excel"), this);

    model = new ModelZapisa(this);
    prikaz = new FilterZapisa(model, this);
    fg->setModel(prikaz);
    // The view's own sorting stays off because fg_HeaderClick decides the direction; the headers
    // must remain clickable, or sectionClicked would not come.
    fg->setSortingEnabled(false);
    fg->horizontalHeader()->setSectionsClickable(true);
    fg->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fg->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmPrikazZapisa::fg_HeaderClick);
    connect(fg, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) { mnuAkcija->popup(fg->viewport()->mapToGlobal(p)); });
    // The filter follows each change of the text, so the "Filter" button merely applies the same
    // text again.
    connect(txtFind, &QLineEdit::textChanged, this, &frmPrikazZapisa::PrimijeniFilter);
    connect(cmdFilter, &QPushButton::clicked, this, &frmPrikazZapisa::cmdFilter_Click);
    connect(cmdFilterObriši, &QPushButton::clicked, this, &frmPrikazZapisa::cmdFilterObrisi_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &frmPrikazZapisa::cmdIzlaz_Click);
    connect(cmdUExcel, &QPushButton::clicked, this, &frmPrikazZapisa::cmdUExcel_Click);
    auto *ctrlF = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    ctrlF->setContext(Qt::WindowShortcut);
    connect(ctrlF, &QShortcut::activated, this, &frmPrikazZapisa::PrikaziFilter);

    auto *redFiltera = new QHBoxLayout;
    redFiltera->addWidget(lblTraži);
    redFiltera->addWidget(txtFind, 1);
    redFiltera->addWidget(cmdFilter);
    redFiltera->addWidget(cmdFilterObriši);
    auto *dno = new QHBoxLayout;
    dno->addStretch(1);
    dno->addWidget(cmdIzlaz);
    dno->addStretch(1);
    dno->addWidget(cmdUExcel);
    auto *glavni = new QVBoxLayout(this);
    glavni->setMenuBar(trakaIzbornika);
    glavni->addLayout(redFiltera);
    glavni->addWidget(fg, 1);
    glavni->addWidget(lblPitanje);
    glavni->addLayout(dno);

    DefVarijabli::PostaviIzgledForme(this, false, false);
}

// The window lives on the stack: the modal run must end before this returns, and whatever was
// filtered or sorted goes with it.
void frmPrikazZapisa::Prikaži(const QString &Naslov, const Recordset &rsZap, qint16 sGrupKol, qint16 sSumKol1, qint16 sSumKol2,
                              const QString &lTipIzvj)
{
    frmPrikazZapisa prozor;
    prozor.Napuni(Naslov, rsZap, sGrupKol, sSumKol1, sSumKol2, lTipIzvj);
    ModalniPrikaz::Izvrši(prozor);
}

// The saved position is read first, and its result decides about the size at the end. The first
// size can be worked out only after PoveziTablicu has filled the grid and set the column widths.
void frmPrikazZapisa::Napuni(const QString &Naslov, const Recordset &rsZap, qint16 sGrupKol, qint16 sSumKol1, qint16 sSumKol2,
                             const QString &lTipIzvj)
{
    m_grupKol = sGrupKol;
    m_sumKol1 = sSumKol1;
    m_sumKol2 = sSumKol2;
    const bool spremljen = OkvirDijaloga::UčitajPoložaj(*this, KljučeviPostavki::PoložajPrikazaZapisa());
    m_tipIzvj = lTipIzvj;
    m_rs = rsZap;
    PoveziTablicu();
    // The first time, wide enough for every column, amounts included.
    if (!spremljen)
        resize(VeličinaProzora::PrvaVeličina(*this, size()));
    setWindowTitle(Naslov);
}

// Loads m_rs afresh and drops any sorting, but keeps the filter text and applies it to the new
// rows. Painting is off meanwhile, so the grid does not redraw at each step; it has to be turned
// on again at the end.
void frmPrikazZapisa::PoveziTablicu()
{
    fg->setUpdatesEnabled(false);
    model->Napuni(m_rs);
    // No column has this number, so the next header click sorts ascending whichever column it
    // hits.
    m_sortStupac = -1;
    prikaz->sort(-1);
    PrimijeniFilter();
    // Every column as wide as its contents and a little more.
    fg->resizeColumnsToContents();
    // 300 twips are 300/1440 of an inch, which makes 20 pixels at 96 dots per inch.
    const int dodatak = Twips::UPiksele(300, this);
    for (int s = 0; s < model->columnCount(); ++s)
        fg->setColumnWidth(s, fg->columnWidth(s) + dodatak);
    fg->setUpdatesEnabled(true);
}

void frmPrikazZapisa::PrimijeniFilter()
{
    prikaz->PostaviFilter(txtFind->text());
}

void frmPrikazZapisa::cmdFilter_Click()
{
    PrimijeniFilter();
}

void frmPrikazZapisa::cmdFilterObrisi_Click()
{
    txtFind->clear();
    PrimijeniFilter();
}

// The caret goes to the end first; taking the focus then selects the whole text through
// OznačiPriUlasku. If the box already has the focus, no such event comes and the caret just stays
// at the end.
void frmPrikazZapisa::PrikaziFilter()
{
    txtFind->setCursorPosition(int(txtFind->text().size()));
    txtFind->setFocus(Qt::ShortcutFocusReason);
}

// Clicks on columns 2, 2, 2 and 0 give ascending, descending, ascending, ascending. The direction
// must be worked out before m_sortStupac takes the new column, or each click would look like a
// repeated one.
void frmPrikazZapisa::fg_HeaderClick(int stupac)
{
    // The same header again turns an ascending order round; anything else sorts ascending.
    m_silazno = stupac == m_sortStupac && !m_silazno;
    m_sortStupac = stupac;
    prikaz->sort(stupac, m_silazno ? Qt::DescendingOrder : Qt::AscendingOrder);
    fg->setUpdatesEnabled(true);
}

void frmPrikazZapisa::cmdIzlaz_Click()
{
    // Only this way out keeps the window's place.
    OkvirDijaloga::SpremiPoložaj(*this, KljučeviPostavki::PoložajPrikazaZapisa());
    accept();
}

// Hands over the rows as they were loaded, without regard to filter or sorting, unlike the
// workbook export in the menu.
void frmPrikazZapisa::cmdUExcel_Click()
{
    PrebaciUExcel(m_rs);
}

// Builds a new recordset with the columns of model and the rows of prikaz, in the order shown. As
// text, every column is declared as text and holds what the grid displays; otherwise each keeps
// its own kind and value. When the filter hides all rows, the result has columns but no rows.
Recordset frmPrikazZapisa::PrikazaniZapisi(bool kaoTekst) const
{
    Recordset rs;
    QStringList polja;
    QList<Recordset::VrstaPolja> vrste;
    for (int s = 0; s < model->columnCount(); ++s) {
        polja << model->ImePolja(s);
        vrste << (kaoTekst ? Recordset::VrstaPolja::Tekst : model->Vrsta(s));
    }
    rs.Otvori(polja, vrste);
    for (int r = 0; r < prikaz->rowCount(); ++r) {
        // model counts rows in its own order, so the shown row must be translated: if the filter
        // leaves only rows 3 and 7 of an unsorted table, r = 0 reads row 3 and r = 1 reads row 7.
        const int red = prikaz->mapToSource(prikaz->index(r, 0)).row();
        rs.AddNew();
        for (int s = 0; s < model->columnCount(); ++s)
            if (!rs.PostaviPolje(s, kaoTekst ? QVariant(model->Tekst(red, s)) : model->Vrijednost(red, s)))
                return {}; // never: a row just added holds every column
    }
    // Adding rows leaves the recordset on the last one; a reader is to start at the first.
    rs.MoveFirst();
    return rs;
}

// Proposes the cleaned window title with the extension added, so "Promet" and ".txt" give
// "Promet.txt". Both exports take an empty result as no file chosen and stop.
QString frmPrikazZapisa::ImeZaSpremanje(const QString &filter, const QString &nastavak) const
{
    QString ime = Tekst::Trim(windowTitle());
    const QString prijedlog = DefVarijabli::OčistiImeDatoteke(ime) + nastavak;
    return ModalniPrikaz::SpremiDatoteku(QStringLiteral("Izaberite uređaj i direktoriju gdje će se snimiti podaci"), prijedlog, filter,
                                         const_cast<frmPrikazZapisa *>(this), true);
}

void frmPrikazZapisa::mnuAkc_Click(int indeks)
{
    switch (indeks) {
    case 0: IspisTablice(); break;
    case 1: IzvozURadnuKnjigu(); break;
    case 2: IzvozUTekst(u','); break;
    case 3: IzvozUTekst(u'\t'); break;
    default: break;
    }
}

// The page is set to A4 landscape before the printer is chosen, and the rows are collected only
// after that choice, so giving up costs no work.
void frmPrikazZapisa::IspisTablice()
{
    QPrinter pisač(QPrinter::HighResolution);
    pisač.setDocName(windowTitle());
    // Millimetres, to match the unit of the page layout below: 400 / 1440 × 25.4 is about 7.06.
    const double rub = 400.0 / 1440.0 * 25.4; // 400 twips
    pisač.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(rub, rub, rub, rub),
                                    QPageLayout::Millimeter));
    if (!ModalniPrikaz::PostaviPisač(pisač, this))
        return;
    auto izv = IzvještajTablice(windowTitle(), PrikazaniZapisi(true), *model);
    const Greška g = IscrtajIzvještaj(*izv, pisač);
    if (g.Postoji())
        Poruke::PrikažiGrešku(g);
}

// Writes the values themselves, not their displayed text, so each column goes to the workbook with
// its own kind. The check for an empty path comes first, so SmijePisati is asked only about a real
// one.
void frmPrikazZapisa::IzvozURadnuKnjigu()
{
    const QString put = ImeZaSpremanje(QStringLiteral("Excel datoteka (*.xlsx)"), QStringLiteral(".xlsx"));
    if (put.isEmpty() || !SmijePisati(put))
        return;
    const Greška g = ZapišiRadnuKnjigu(PrikazaniZapisi(false), put);
    if (g.Postoji())
        Poruke::PrikažiGrešku(g);
}

// Takes the displayed text, so the file reads as the grid does; mnuAkc_Click passes a comma or a
// tab as the separator.
void frmPrikazZapisa::IzvozUTekst(QChar razdjelnik)
{
    const QString put = ImeZaSpremanje(QStringLiteral("TXT datoteka (*.txt)"), QStringLiteral(".txt"));
    if (put.isEmpty() || !SmijePisati(put))
        return;
    const Greška g = ZapišiTekst(PrikazaniZapisi(true), put, razdjelnik);
    if (g.Postoji())
        Poruke::PrikažiGrešku(g);
}
