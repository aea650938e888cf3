#include "documents/editors/DijalogStavke.h"

#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The name takes what the window leaves; unit, tariff and price keep the width their widest
// text needs (a price of ten million with two decimals), so no column is ever cut off.
void PostaviStupceArtikala(QTreeWidget &lista)
{
    QHeaderView &zaglavlje = *lista.header();
    const QFontMetrics mjere = lista.fontMetrics();
    const int razmak = 24; // the cell's and the header's margins
    const QString uzorci[] = {QStringLiteral("WWWWW"), QStringLiteral("WWWW"), QLocale().toString(99999999.99, 'f', 2)};
    int širina = 240;
    zaglavlje.setStretchLastSection(false);
    zaglavlje.setSectionResizeMode(0, QHeaderView::Stretch);
    for (int stupac = 1; stupac <= 3; ++stupac) {
        const int s = qMax(mjere.horizontalAdvance(uzorci[stupac - 1]),
                           zaglavlje.fontMetrics().horizontalAdvance(lista.headerItem()->text(stupac)))
                      + razmak;
        zaglavlje.setSectionResizeMode(stupac, QHeaderView::Fixed);
        zaglavlje.resizeSection(stupac, s);
        širina += s;
    }
    lista.setMinimumWidth(širina + 2 * lista.frameWidth() + lista.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    lista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A row of the list that is an article (a message row has no price).
int PrviArtikal(const QTreeWidget &lista)
{
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        if (!lista.topLevelItem(i)->text(3).isEmpty())
            return i;
    return -1;
}

} // namespace

DijalogStavke::DijalogStavke(std::unique_ptr<UređivačStavke> logika, QWidget *roditelj)
    : DijalogUredivaca(*logika, roditelj), m_logika(std::move(logika))
{
    lvStanje = new QTreeWidget(this);
    lvStanje->setObjectName(QStringLiteral("lvStanje"));
    lvStanje->setHeaderLabels({QStringLiteral("Naziv"), QStringLiteral("J.mj."), QStringLiteral("T.broj"), QStringLiteral("Cijena")});
    lvStanje->setRootIsDecorated(false);
    lvStanje->setAllColumnsShowFocus(true);
    PostaviStupceArtikala(*lvStanje);
    lvStanje->setMinimumHeight(140);
    lvStanje->installEventFilter(this);
    connect(lvStanje, &QTreeWidget::itemDoubleClicked, this, [this] { UzmiOdabraniArtikal(); });
    auto *ispod = new QVBoxLayout;
    auto *uputa = new QLabel(QStringLiteral("Artikal možete izabrati i iz ovog prikaza tako da ga selektirate, duplo "
                                            "kliknete mišem ili ENTER."), this);
    uputa->setWordWrap(true);
    ispod->addWidget(uputa);
    ispod->addWidget(lvStanje);
    Izgradi(ispod);
    setTabOrder(cmdPrekid, lvStanje);
    setWindowTitle(QStringLiteral("Upis/Izmjena/Brisanje/Filtriranje stavki"));
}

void DijalogStavke::PostaviTipRada(int tipRada)
{
    PregledStavke::PostaviTipRada(tipRada);
    PostaviTipRadaLogike(tipRada);
}

void DijalogStavke::SetEdit(bool edit)
{
    SetEditLogike(edit);
}

void DijalogStavke::Prikaži(int vrstaPrikaza)
{
    Q_UNUSED(vrstaPrikaza); // the items window always shows its editors modally
    m_logika->TekBrojDokumenta = TekBrojDokumenta;
    m_logika->BrojSkladišta = BrojSkladišta;
    m_logika->ŠifraKupca = ŠifraKupca;
    m_logika->rsTekStavka = rsTekStavka;
    m_logika->StavkeDokumenta = StavkeDokumenta;
    PrikažiModalno();
    IzišaoSaPrekidom = m_logika->IzišaoSaPrekidom;
}

void DijalogStavke::PrikažiDodatno()
{
    if (!lvStanje || m_prikazanaVerzija == m_logika->VerzijaArtikala())
        return;
    m_prikazanaVerzija = m_logika->VerzijaArtikala();
    ProcMal::PopuniListuArtikala(*lvStanje, m_logika->Artikli());
}

void DijalogStavke::UzmiOdabraniArtikal()
{
    const QTreeWidgetItem *red = lvStanje->currentItem();
    if (!red || !red->isSelected())
        return;
    const int i = lvStanje->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(red));
    const QString fokus = Korak([&] { return m_logika->UzmiArtikal(i); });
    if (!fokus.isEmpty())
        Fokusiraj(fokus);
}

bool DijalogStavke::TipkaDolje(QWidget *polje)
{
    const int red = PrviArtikal(*lvStanje);
    if (polje != Kontrola(UređivačStavke::Naziv) || red < 0 || !lvStanje->isVisible())
        return false;
    QTreeWidgetItem *stavka = lvStanje->topLevelItem(red);
    lvStanje->setCurrentItem(stavka);
    stavka->setSelected(true);
    lvStanje->setFocus(Qt::TabFocusReason);
    return true;
}

bool DijalogStavke::eventFilter(QObject *objekt, QEvent *događaj)
{
    if (objekt == lvStanje && događaj->type() == QEvent::KeyPress) {
        const int tipka = static_cast<QKeyEvent *>(događaj)->key();
        if (tipka == Qt::Key_Return || tipka == Qt::Key_Enter) {
            UzmiOdabraniArtikal();
            return true;
        }
        // Up from the first row: back to the name box.
        if (tipka == Qt::Key_Up && lvStanje->indexOfTopLevelItem(lvStanje->currentItem()) <= PrviArtikal(*lvStanje)) {
            Fokusiraj(UređivačStavke::Naziv);
            return true;
        }
    }
    return DijalogUredivaca::eventFilter(objekt, događaj);
}
