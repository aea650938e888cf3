/*
 * Shows a recapitulation report as a grid with a totals row and the filter in words, and passes
 * the loaded rows on to printing and Excel. Prikaži has to come first, since it sets the report
 * type and the query that the other steps rely on. PostaviFilter rebuilds the query from the
 * user's entries and ends in OsvjeziZapise, which loads rsZapisi and derives the grid, the totals
 * and the count from it. The query parts, StrFilter and rsZapisi are the state shared between
 * these steps, so printing and export work on the rows of the last successful load.
 */
#include "reports/frmMalIzvjestaji.h"

#include "core/pokretanje/CijeliBrojIzUnosa.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "export/modUExcel.h"
#include "reports/frmIspisCR.h"
#include "reports/frmMalIzvjestajiUnosFiltera.h"
#include "reports/RekapitulacijaZaduzenja.h"
#include "KljuceviPostavki.h"
#include "KursorCekanja.h"
#include "LokalPrograma.h"
#include "ModalniPrikaz.h"
#include "ModelRecordseta.h"
#include "Poruke.h"
#include "PostavkeKorisnika.h"
#include "Tekst.h"
#include "UnosDatuma.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <optional>

namespace {

// Besides being the caption, this text is what Ključ returns, so the window position and the two
// menu settings are stored under it. Changing the wording would leave the values saved so far
// behind.
const QString Naslov = QStringLiteral("Rekapitulacija zaduženja i poreza po tarifama");

using Stupac = ModelRecordseta::Stupac;
using V = ModelRecordseta::Vrsta;

// The report's columns: amounts with 2 decimals; rate and tax as the numbers they are.
const QList<Stupac> Stupci{{QStringLiteral("BrojProd"), QStringLiteral("BrojProd"), V::Cijeli},
                           {QStringLiteral("Maloprodaja"), QStringLiteral("Maloprodaja"), V::Tekst},
                           {QStringLiteral("TBroj"), QStringLiteral("TBroj"), V::Tekst},
                           {QStringLiteral("StopaPP"), QStringLiteral("StopaPP"), V::Novac, 2},
                           {QStringLiteral("FaktVrijednost"), QStringLiteral("FaktVrijednost"), V::Novac, 2},
                           {QStringLiteral("VrijednostRabata"), QStringLiteral("VrijednostRabata"), V::Novac, 2},
                           {QStringLiteral("IznosZT1"), QStringLiteral("IznosZT1"), V::Novac, 2},
                           {QStringLiteral("IznosZT2"), QStringLiteral("IznosZT2"), V::Novac, 2},
                           {QStringLiteral("IznosMarže"), QStringLiteral("IznosMarže"), V::Novac, 2},
                           {QStringLiteral("PorezPP"), QStringLiteral("PorezPP"), V::Novac, 2},
                           {QStringLiteral("MPVrijednost"), QStringLiteral("MPVrijednost"), V::Novac, 2}};

// The query's three parts as the window keeps them.
void PostaviUpit(frmMalIzvještaji &f, const RekapitulacijaZaduženja::Upit &upit)
{
    // The four values have to change together: the parameters belong to the placeholders of the
    // condition they were composed with.
    f.DefRecSource = upit.izvor;
    f.DefFilter = upit.filter;
    f.DefOrder = upit.grupiranje;
    f.ParametriFiltera = upit.parametri;
}

} // namespace

frmMalIzvještaji::frmMalIzvještaji(QWidget *roditelj) : QDialog(roditelj)
{
    // The window frees itself when closed; Prikaži turns this off for a modal window that has an
    // owner.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Izvještaji"));
    izbornik = new QMenuBar(this);
    // Keeps the menu inside the window on platforms that would otherwise move it to a shared
    // system menu bar.
    izbornik->setNativeMenuBar(false);
    tToolbar = new QToolBar(this);
    const QStyle *s = style();
    // DodajNaredbu returns the toolbar button, so the icon set on its result appears on the button
    // and not on the menu item.
    DodajNaredbu(1, QStringLiteral("&Filter(F3)"), QStringLiteral("Filter"), QStringLiteral("Filtriranje (pretraživanje) zapisa"),
                 &frmMalIzvještaji::PostaviFilter)
        ->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    DodajNaredbu(2, QStringLiteral("&Osvježi"), QStringLiteral("Osvježi"),
                 QStringLiteral("Osvježavanje - ponovno učitavanje podataka"), &frmMalIzvještaji::OsvjeziZapise)
        ->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
    DodajNaredbu(3, QStringLiteral("Is&pis - Izvješća"), QStringLiteral("Print"), QStringLiteral("Ispis-export podataka"),
                 &frmMalIzvještaji::IspišiZapise)
        ->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
    mnu(3)->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
    DodajNaredbu(4, QStringLiteral("I&zlaz(Esc)"), QStringLiteral("Izlaz"), QStringLiteral("Izlaz - prestanak rada sa šifarnikom"),
                 &frmMalIzvještaji::Zatvori)
        ->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));
    mnuUExcel = izbornik->addAction(QStringLiteral("U &Excel"));
    // rsZapisi is read when the command is clicked, so the export gets the rows loaded at that
    // moment.
    connect(mnuUExcel, &QAction::triggered, this,
            [this] { modUExcel::PrebaciUExcel(rsZapisi, false, false, false, QString(), QString()); });
    QMenu *postavke = izbornik->addMenu(QStringLiteral("Postavke"));
    mnuPostFiltera = postavke->addAction(QStringLiteral("Postavljanje filtera na početku"));
    mnuSelektMisem = postavke->addAction(QStringLiteral("Selektiranje kretanjem miša"));
    for (QAction *a : {mnuPostFiltera, mnuSelektMisem})
        a->setCheckable(true);
    // triggered comes from the user's click and not from setChecked, so loading the stored
    // settings in Prikaži does not write them back.
    connect(mnuPostFiltera, &QAction::triggered, this, [this](bool da) {
        KljučeviPostavki::PostaviFilterNaPočetku(Ključ()).Spremi(PostavkeKorisnika::UTekst(da));
    });
    connect(mnuSelektMisem, &QAction::triggered, this, [this](bool da) {
        KljučeviPostavki::SelektiranjeKretanjemMiša(Ključ()).Spremi(PostavkeKorisnika::UTekst(da));
    });

    m_model = new ModelRecordseta(this);
    ListView = new QTableView(this);
    ListView->setModel(m_model);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->horizontalHeader()->setSectionsClickable(true);
    // Every click turns the order round, one order for all columns; rows stand in the query's
    // order (shop, tariff) until the first click.
    connect(ListView->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int stupac) {
        // The direction is shared by all columns: after an ascending sort on column 3, the first
        // click on column 5 sorts that one descending.
        m_sortRedoslijed = m_sortRedoslijed == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        // Remembered so that OsvjeziZapise can put refilled rows back into the chosen order; a
        // negative value there means no sorting.
        m_sortStupac = stupac;
        m_model->sort(stupac, m_sortRedoslijed);
        ListView->horizontalHeader()->setSortIndicatorShown(true);
        ListView->horizontalHeader()->setSortIndicator(stupac, m_sortRedoslijed);
    });
    // Without mouse tracking the view would report entered cells only while a mouse button is held
    // down, and selecting by mere movement would not work.
    ListView->setMouseTracking(true);
    connect(ListView, &QAbstractItemView::entered, this, [this](const QModelIndex &i) {
        if (mnuSelektMisem->isChecked())
            ListView->selectRow(i.row());
    });
    lvSuma = new QTableWidget(this);
    lvSuma->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvSuma->verticalHeader()->hide();
    lvSuma->setFocusPolicy(Qt::NoFocus);
    // Room for the header and one row, each the font height plus 12, and the frame on both sides.
    // A font height of 16 with a frame of 1 gives 2 * 28 + 2 = 58 pixels.
    lvSuma->setFixedHeight(2 * (ListView->fontMetrics().height() + 12) + 2 * lvSuma->frameWidth());
    // PrikažiUkupno fills these columns by position: the label, the five sums in the order of
    // m_ukupno, then the record count.
    QStringList naslovi{QStringLiteral(" "), QStringLiteral("Uk.nab.vrijednost"), QStringLiteral("Uk.zav.troškovi"),
                        QStringLiteral("Ukupna marža"), QStringLiteral("Ukupan PDV"), QStringLiteral("Uk.vrij.prijemnica"),
                        QStringLiteral("Broj zapisa")};
    lvSuma->setColumnCount(int(naslovi.size()));
    lvSuma->setHorizontalHeaderLabels(naslovi);
    txtFilter = new QPlainTextEdit(this);
    txtFilter->setReadOnly(true);
    txtFilter->setFixedHeight(ListView->fontMetrics().height() * 2 + 14);
    txtFilter->setFocusPolicy(Qt::NoFocus);

    auto *raspored = new QVBoxLayout(this);
    raspored->setContentsMargins(0, 0, 0, 0);
    raspored->setSpacing(2);
    raspored->setMenuBar(izbornik);
    raspored->addWidget(tToolbar);
    raspored->addWidget(ListView, 1);
    raspored->addWidget(lvSuma);
    raspored->addWidget(txtFilter);
    DefVarijabli::PostaviIzgledForme(this, false, false);
}

// Creates a menu item and a toolbar button that share one handler, and registers them under the
// number and the key for mnu and Gumb. The handler looks at the menu item even when the button was
// clicked, so hiding or disabling the item switches off both.
QAction *frmMalIzvještaji::DodajNaredbu(int i, const QString &naslov, const QString &ključ, const QString &opis,
                                        void (frmMalIzvještaji::*naredba)())
{
    QAction *a = izbornik->addAction(naslov);
    a->setObjectName(QStringLiteral("mnu(%1)").arg(i));
    // A command runs only while its menu item is there (printing is not offered in a modal window).
    const auto izvrši = [this, a, naredba] {
        if (a->isVisible() && a->isEnabled())
            (this->*naredba)();
    };
    connect(a, &QAction::triggered, this, izvrši);
    // The button registered as "Print" is labelled "Ispis"; look-ups through Gumb must still use
    // "Print".
    QAction *gumb = tToolbar->addAction(a->icon(), ključ == QStringLiteral("Print") ? QStringLiteral("Ispis") : ključ);
    gumb->setObjectName(ključ);
    gumb->setToolTip(opis);
    connect(gumb, &QAction::triggered, this, izvrši);
    m_mnu.insert(i, a);
    m_gumbi.insert(ključ, gumb);
    return gumb;
}

// An unknown key gives a null pointer, so a caller that uses the result directly must pass a key
// registered in the constructor.
QAction *frmMalIzvještaji::Gumb(const QString &ključ) const
{
    return m_gumbi.value(ključ);
}

QString frmMalIzvještaji::Ključ() const
{
    return Naslov;
}

bool frmMalIzvještaji::TipkaFilter()
{
    // This call bypasses the handler made in DodajNaredbu, so it has to test the menu item itself.
    if (mnu(1)->isVisible())
        PostaviFilter();
    return true;
}

// Sets up the report, loads its rows and only then shows the window. With vrstaPrikaza 1 the
// window is modal and the call returns after it has been dismissed; otherwise it returns at once
// and the window lives on by itself.
void frmMalIzvještaji::Prikaži(qint32 vrstaPrikaza, QWidget *vlasnik, qint32 tipIzvještaja)
{
    m_tipIzvještaja = tipIzvještaja;
    m_vrstaPrikaza = vrstaPrikaza;
    m_vlasnik = vlasnik;
    // The starting query is composed without user conditions, and it must be in place before the
    // first load further down.
    if (tipIzvještaja == 1) {
        setWindowTitle(Naslov);
        PostaviUpit(*this, RekapitulacijaZaduženja::Sastavi());
        setWhatsThis(QStringLiteral("17012"));
    }
    {
        // The inner block ends the wait cursor before the filter window or a message can open.
        KursorČekanja kursor(this);
        OkvirDijaloga::UčitajPoložaj(*this, Ključ(), 9645, 5800);
        mnuPostFiltera->setChecked(PostavkeKorisnika::UBool(KljučeviPostavki::PostaviFilterNaPočetku(Ključ()).Pročitaj(), true));
        mnuSelektMisem->setChecked(PostavkeKorisnika::UBool(KljučeviPostavki::SelektiranjeKretanjemMiša(Ključ()).Pročitaj(), false));
    }
    if (vrstaPrikaza == 1) {
        // The button is an action of its own and does not follow the menu item's visibility, so
        // both are hidden.
        mnu(3)->setVisible(false);
        Gumb(QStringLiteral("Print"))->setVisible(false);
    }
    if (vlasnik) {
        // The Qt::Window flag keeps this a separate window; a plain setParent would embed it in
        // the owner. setParent also hides a widget, which is why it precedes showing.
        setParent(vlasnik, Qt::Window);
        // The object then survives its closing and is freed with its owner at the latest, so it
        // can still be used after the modal call returns.
        if (vrstaPrikaza == 1)
            setAttribute(Qt::WA_DeleteOnClose, false);
    }
    // Either branch loads the rows once for report type 1, because PostaviFilter itself ends with
    // OsvjeziZapise, even when the filter entry is cancelled.
    if (mnuPostFiltera->isChecked())
        PostaviFilter();
    else
        OsvjeziZapise();
    if (vrstaPrikaza == 1)
        ModalniPrikaz::Izvrši(*this);
    else
        show();
}

void frmMalIzvještaji::PostaviFilter()
{
    if (m_tipIzvještaja != 1)
        return;
    frmMalIzvještajiUnosFiltera d(this);
    d.Prikaži(1, m_tipIzvještaja);
    // After a cancel the previous query and its description stay in force and the rows are merely
    // loaded again. An accepted entry starts from empty conditions, so an earlier year or shop
    // does not carry over.
    if (!d.IzišaoSaPrekidom) {
        RekapitulacijaZaduženja::Uvjeti uvjeti;
        // The description grows alongside the conditions. With only the year 2024 entered it reads
        // "Proknjiženi, Nisu stornirani, Godina: 2024 ".
        StrFilter = QStringLiteral("Proknjiženi, Nisu stornirani");
        if (d.chkPoDatumima->isChecked()) {
            uvjeti.odDatuma = d.dpOdDatuma->date();
            uvjeti.doDatuma = d.dpDoDatuma->date();
            StrFilter += QStringLiteral(", Datum prijemnice od: ") + LokalPrograma::Datum(d.dpOdDatuma->date()) + QStringLiteral(" do ")
                         + LokalPrograma::Datum(d.dpDoDatuma->date());
        }
        if (!d.txtGodina->text().isEmpty()) {
            uvjeti.godina = DefVarijabli::CijeliBrojNaPočetku(d.txtGodina->text());
            StrFilter += QStringLiteral(", Godina: ") + d.txtGodina->text() + QLatin1Char(' ');
        }
        const qint32 skladište = DefVarijabli::CijeliBrojNaPočetku(d.txtSkladište->text());
        // A blank box or a code of 0 means no restriction by shop, and nothing about a shop is
        // then added to the description.
        if (skladište != 0 && !Tekst::Trim(d.txtSkladište->text()).isEmpty()) {
            uvjeti.skladište = skladište;
            StrFilter += QStringLiteral(", Maloprodaja:") + Tekst::Trim(d.txtSkladište->text()) + QLatin1Char(' ')
                         + d.cSkladište.Naziv();
        }
        PostaviUpit(*this, RekapitulacijaZaduženja::Sastavi(uvjeti));
    }
    OsvjeziZapise();
}

void frmMalIzvještaji::OsvjeziZapise()
{
    // What is kept is the row's position, not its record, and it must be read before the model is
    // refilled. If row 7 was selected and only 5 rows come back, nothing is selected again.
    const int odabrani = ListView->selectionModel()->hasSelection() ? ListView->selectionModel()->selectedRows().value(0).row() : -1;
    txtFilter->setPlainText(StrFilter.isEmpty() ? QStringLiteral("Filter: Svi") : QStringLiteral("Filter : ") + StrFilter);
    // Cleared before the load so that after a failure the totals row shows zeros and not the sums
    // of the previous query.
    BrojZapisa = 0;
    m_ukupno.fill(Novac());
    // Held in an optional so that the wait cursor can be dropped before a message box opens, and
    // not only at the end of the method.
    std::optional<KursorČekanja> kursor(std::in_place);
    Recordset rs;
    // The parts go in the order source, condition, grouping, parameters. The result lands in a
    // local recordset, so rsZapisi keeps its earlier rows if the load fails.
    if (const Greška g = RekapitulacijaZaduženja::Učitaj({DefRecSource, DefFilter, DefOrder, ParametriFiltera}, rs); g.Postoji()) {
        kursor.reset();
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima. Ponovite!\n") + g.tekst, Poruke::Ikona::Upozorenje,
                        Poruke::Gumbi::URedu, QStringLiteral("Greška u pristupu podacima"));
        PrikažiUkupno();
        return;
    }
    rsZapisi = std::move(rs);
    // The sums are taken from the recordset and not from the grid, so sorting the grid has no
    // influence on them.
    m_ukupno = RekapitulacijaZaduženja::Ukupno(rsZapisi);
    m_model->Napuni(rsZapisi, Stupci);
    // Sorting comes before the selection is restored, because the saved row number refers to the
    // sorted list.
    if (m_sortStupac >= 0)
        m_model->sort(m_sortStupac, m_sortRedoslijed);
    ListView->resizeColumnsToContents();
    BrojZapisa = rsZapisi.RecordCount();
    // No rows is not treated as an error: the user gets a message, and the totals row still
    // appears with a count of 0.
    if (BrojZapisa == 0) {
        kursor.reset();
        Poruke::Prikaži(QStringLiteral("Ne postoje zapisi sa zadanim uvjetima !"));
    } else {
        ListView->setFocus();
        if (odabrani >= 0 && odabrani < m_model->rowCount())
            ListView->selectRow(odabrani);
    }
    PrikažiUkupno();
}

void frmMalIzvještaji::PrikažiUkupno()
{
    // The table has a single row that is written anew at each call; setItem takes ownership of the
    // new cell and deletes the one it replaces.
    lvSuma->setRowCount(1);
    const auto ćelija = [this](int stupac, const QString &tekst) {
        auto *c = new QTableWidgetItem(tekst);
        if (stupac > 0)
            c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lvSuma->setItem(0, stupac, c);
    };
    ćelija(0, QStringLiteral("UKUPNO"));
    // Sum k goes into column k + 1, as column 0 holds the label: m_ukupno[0] stands under
    // "Uk.nab.vrijednost" and m_ukupno[4] under "Uk.vrij.prijemnica".
    for (int k = 0; k < 5; ++k)
        ćelija(k + 1, m_ukupno[size_t(k)].ULokalniTekst(2));
    ćelija(6, QLocale().toString(BrojZapisa));
    lvSuma->resizeColumnsToContents();
}

void frmMalIzvještaji::IspišiZapise()
{
    if (m_tipIzvještaja != 1)
        return;
    KursorČekanja kursor(this);
    // The viewer belongs to this window's owner and not to this window, so with an owner given it
    // stays open when the report list is closed. It frees itself on closing, so no pointer to it
    // is kept.
    auto *v = new frmIspisCR(m_vlasnik);
    // The report object has to exist before the texts and rows are handed over, since the
    // following calls go through it.
    v->Report = Izvještaj::Novi(QStringLiteral("CRMalRekZadužIPoreza"));
    v->setWindowTitle(Naslov);
    v->Report->SetText(QStringLiteral("NazivFirme"), DefVarijabli::NazivFirme);
    v->Report->SetText(QStringLiteral("Filter"), StrFilter.isEmpty() ? QStringLiteral("Filter : Svi")
                                                                     : QStringLiteral("Filter : ") + StrFilter);
    v->Report->SetDataSource(rsZapisi);
    v->rsZapisi = rsZapisi;
    v->PrikažiUzVlasnika();
}

void frmMalIzvještaji::Zatvori()
{
    // The position is stored only from the normal state; a maximized or minimized frame would
    // otherwise come back as the ordinary size at the next opening.
    if (!isMaximized() && !isMinimized()) {
        setWindowTitle(Naslov);
        OkvirDijaloga::SpremiPoložaj(*this, Ključ());
    }
    if (m_vrstaPrikaza == 1)
        hide();
    // Unless delete-on-close was turned off, this also schedules the object's deletion, so it has
    // to be the last step.
    close();
}
