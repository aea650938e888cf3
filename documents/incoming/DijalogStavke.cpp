/*
 * Shows the item editor's logic in a window and adds a list of articles below its fields. The
 * window owns the logic object, hands it the document's data before each showing and takes the
 * cancel flag back afterwards. The list mirrors the logic's articles in the same order, so a
 * double click or Enter passes only the row's position back to the logic.
 */
#include "documents/incoming/DijalogStavke.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The base gets its reference before the pointer is moved into m_logika; the move changes the
// owner, not the object's address, so the reference stays valid.
DijalogStavke::DijalogStavke(std::unique_ptr<UređivačStavke> logika, QWidget *roditelj)
    : DijalogUredivaca(*logika, roditelj), m_logika(std::move(logika))
{
    lvStanje = new QTreeWidget(this);
    lvStanje->setObjectName(QStringLiteral("lvStanje"));
    lvStanje->setHeaderLabels({QStringLiteral("Naziv"), QStringLiteral("J.mj."), QStringLiteral("T.broj"), QStringLiteral("Cijena")});
    lvStanje->setRootIsDecorated(false);
    lvStanje->setAllColumnsShowFocus(true);
    lvStanje->header()->resizeSection(0, 240);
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
    // The mode goes both to the items-window side and to the logic, which would otherwise disagree
    // on what is being done.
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
    // These values must be in the logic before the modal call, because the user works with them
    // while it runs; the cancel flag has its final value only after it.
    m_logika->TekBrojDokumenta = TekBrojDokumenta;
    m_logika->BrojSkladišta = BrojSkladišta;
    m_logika->ŠifraKupca = ŠifraKupca;
    m_logika->rsTekStavka = rsTekStavka;
    PrikažiModalno();
    IzišaoSaPrekidom = m_logika->IzišaoSaPrekidom;
}

void DijalogStavke::PrikažiDodatno()
{
    // The version number shows whether the articles changed: with 3 shown and 3 in the logic
    // nothing is done, with 4 the list is filled again.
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
    // The step returns the name of the field to go to next; an empty name leaves the focus where
    // it is.
    const QString fokus = Korak([&] { return m_logika->UzmiArtikal(i); });
    if (!fokus.isEmpty())
        Fokusiraj(fokus);
}

bool DijalogStavke::eventFilter(QObject *objekt, QEvent *događaj)
{
    if (objekt == lvStanje && događaj->type() == QEvent::KeyPress) {
        const int tipka = static_cast<QKeyEvent *>(događaj)->key();
        if (tipka == Qt::Key_Return || tipka == Qt::Key_Enter) {
            UzmiOdabraniArtikal();
            // Enter is used up here, so it does not also set off the window's default button.
            return true;
        }
    }
    return DijalogUredivaca::eventFilter(objekt, događaj);
}
