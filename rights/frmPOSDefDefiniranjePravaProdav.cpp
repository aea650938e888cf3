/*
 * Lets the user tick the shops an operator may work with. Prikaži is the way in: it refuses a
 * blank operator, puts the name into txtOperater, loads the list and runs the window modally. That
 * order matters, because both OsvjeziZapise and Spremi take the operator from txtOperater. Until
 * saving, the ticks live only in the first column of the rows; Spremi collects them all and passes
 * them to PravaMaloprodaja.
 */
#include "frmPOSDefDefiniranjePravaProdav.h"

#include "DijalogPrava.h"
#include "KursorCekanja.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "PravaMaloprodaja.h"
#include "Tekst.h"
#include "core/pokretanje/OkvirDijaloga.h"

#include <QApplication>
#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A row of the list: texts in Croatian alphabetical order without regard to case, codes as
// texts too (code 10 comes before code 9).
class RedMaloprodaje : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // The tree calls this when it sorts; descending order uses the same comparison with the sides
    // changed, so the direction plays no part here.
    bool operator<(const QTreeWidgetItem &drugi) const override
    {
        // Built once, at the first comparison, and shared by all rows, since setting up a collator
        // for each pair would slow the sorting.
        static const QCollator usporedba = [] {
            QCollator c(QLocale(QLocale::Croatian, QLocale::Croatia));
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        // A row that is not in a tree has no sort column and is compared by its first one.
        const int stupac = treeWidget() ? treeWidget()->sortColumn() : 0;
        return usporedba.compare(text(stupac), drugi.text(stupac)) < 0;
    }
};

} // namespace

void frmPOSDefDefiniranjePravaProdav::Prikaži(const QString &Operater, QWidget *OwnForm)
{
    if (Tekst::Trim(Operater).isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Niste zadali ime operatera!"), Poruke::Ikona::Informacija);
        return;
    }
    // A local object: the window and its controls exist only until the modal run below returns.
    frmPOSDefDefiniranjePravaProdav prozor(OwnForm);
    prozor.txtOperater->setText(Operater);
    prozor.OsvjeziZapise();
    ModalniPrikaz::Izvrši(prozor);
}

// The flags leave out the close button, so the title bar shows only the title.
frmPOSDefDefiniranjePravaProdav::frmPOSDefDefiniranjePravaProdav(QWidget *vlasnik)
    : QDialog(vlasnik, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Definiranje prava za operatera za malopr.objekte"));

    txtOperater = new QLineEdit(this);
    txtOperater->setReadOnly(true);

    ListView = new QTreeWidget(this);
    ListView->setRootIsDecorated(false);
    ListView->setHeaderLabels({QStringLiteral("Naziv maloprodaje"), QStringLiteral("Broj mal.")});
    // The tree's own sorting stays off and clicks are handled below. This way rows are not moved
    // about while they are being added.
    ListView->header()->setSectionsClickable(true);
    ListView->header()->setSortIndicatorShown(true);
    ListView->setColumnWidth(StupacNaziv, 300);
    ListView->setMinimumSize(440, 300);

    cmdOznačiSve = new QPushButton(QStringLiteral("Označi sve"), this);
    cmdSpremi = new QPushButton(QStringLiteral("&Spremi (Pg)"), this);
    cmdPrekid = new QPushButton(QStringLiteral("I&zlaz"), this);
    cmdObrišiOznačene = new QPushButton(QStringLiteral("Obriši označene"), this);
    for (QPushButton *b : {cmdOznačiSve, cmdSpremi, cmdPrekid, cmdObrišiOznačene})
        b->setAutoDefault(false);

    auto *sadržaj = new QVBoxLayout;
    sadržaj->addLayout(RedOperatera(this, txtOperater));
    sadržaj->addWidget(ListView, 1);

    connect(ListView->header(), &QHeaderView::sectionClicked, this, [this](int stupac) {
        m_stupacSortiranja = stupac;
        // The direction turns at each click, also when the column changes: with the names
        // ascending, a click on the number column sorts the numbers descending.
        m_redoslijed = m_redoslijed == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        Sortiraj();
    });
    connect(cmdOznačiSve, &QPushButton::clicked, this, [this] { OznačiSve(true); });
    // Only clears the ticks on the screen; the stored rights stay until Spremi.
    connect(cmdObrišiOznačene, &QPushButton::clicked, this, [this] { OznačiSve(false); });
    connect(cmdSpremi, &QPushButton::clicked, this, [this] { Spremi(); });
    connect(cmdPrekid, &QPushButton::clicked, this, &QDialog::reject);

    OkvirDijaloga::Složi(*this, sadržaj, OkvirDijaloga::RedGumba({cmdOznačiSve, cmdObrišiOznačene}, {cmdSpremi, cmdPrekid}), true);
}

// Page Up and Page Down, seen by the program's keyboard filter before any control of the window.
bool frmPOSDefDefiniranjePravaProdav::TipkaSpremi()
{
    Spremi();
    return true;
}

void frmPOSDefDefiniranjePravaProdav::OsvjeziZapise()
{
    KursorČekanja sat;
    // Emptied before reading, so each early return below leaves no rows of an earlier load.
    ListView->clear();
    QList<PravaMaloprodaja::Maloprodaja> maloprodaje;
    Greška greška = PravaMaloprodaja::PročitajMaloprodaje(maloprodaje);
    if (greška.Postoji()) {
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima. Ponovite!\n") + greška.tekst,
                        Poruke::Ikona::Upozorenje, Poruke::Gumbi::URedu, QStringLiteral("Greška u pristupu podacima"));
        return;
    }
    // Works on the shops read above and sets their marks, so it must come second. Rows are built
    // only when both steps succeeded.
    greška = PravaMaloprodaja::OznačiDodijeljene(txtOperater->text(), maloprodaje);
    if (greška.Postoji()) {
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima o pravima. Ponovite!\n") + greška.tekst,
                        Poruke::Ikona::Upozorenje, Poruke::Gumbi::URedu, QStringLiteral("Greška u pristupu podacima"));
        return;
    }
    if (maloprodaje.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Ne postoje upisane maloprodajni objekti !"));
        return;
    }
    for (const auto &m : std::as_const(maloprodaje)) {
        // Must be a RedMaloprodaje, as a plain item would sort without the Croatian order. Its
        // constructor adds it to ListView, which then owns it, and the texts must follow the order
        // of the columns.
        auto *red = new RedMaloprodaje(ListView, QStringList{m.naziv, m.šifra});
        red->setFlags(red->flags() | Qt::ItemIsUserCheckable);
        red->setCheckState(StupacNaziv, m.označena ? Qt::Checked : Qt::Unchecked);
    }
    Sortiraj();
    ListView->setFocus();
}

void frmPOSDefDefiniranjePravaProdav::Sortiraj()
{
    // The arrow and the sorted column must agree, because the rows ask the tree for its sort
    // column when they are compared.
    ListView->header()->setSortIndicator(m_stupacSortiranja, m_redoslijed);
    ListView->sortItems(m_stupacSortiranja, m_redoslijed);
}

void frmPOSDefDefiniranjePravaProdav::OznačiSve(bool označi)
{
    for (int i = 0; i < ListView->topLevelItemCount(); ++i)
        ListView->topLevelItem(i)->setCheckState(StupacNaziv, označi ? Qt::Checked : Qt::Unchecked);
}

void frmPOSDefDefiniranjePravaProdav::Spremi()
{
    // Rows without a tick are passed on too, so that a right can be withdrawn: a shop "Centar"
    // with code "12" and no tick becomes {"Centar", "12", false}.
    QList<PravaMaloprodaja::Maloprodaja> oznake;
    for (int i = 0; i < ListView->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *red = ListView->topLevelItem(i);
        oznake.append({red->text(StupacNaziv), red->text(StupacBroj), red->checkState(StupacNaziv) == Qt::Checked});
    }
    const Greška greška = PravaMaloprodaja::Spremi(txtOperater->text(), oznake);
    // After a failure the window stays open with the ticks as they were, so saving can be tried
    // again.
    if (greška.Postoji()) {
        Poruke::PrikažiGrešku(QStringLiteral(" u spremanju podataka. Ponovite! ") + greška.tekst);
        return;
    }
    accept();
}
