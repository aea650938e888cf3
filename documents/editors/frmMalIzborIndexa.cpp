/*
 * Lets the user pick or delete one price-index entry by typing its name. Keys caught by the event
 * filter or by the window go through DodajTipku to PostaviTekst, which sets the search box and
 * refills m_redovi and the list together, so a row has the same position in both. Ending only
 * hides the window and keeps the selection, so a caller reads IzašaoSaPrekidom first and
 * IzabraniRed after it.
 */
#include "documents/editors/frmMalIzborIndexa.h"
#include "documents/editors/IndeksCijena.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "core/pokretanje/PostaviIzgledForme.h"

#include "ModalniPrikaz.h"
#include "Poruke.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

frmMalIzborIndexa::frmMalIzborIndexa(QWidget *roditelj) : QDialog(roditelj)
{
    setWindowTitle(QStringLiteral("Izbor artikla iz indeksa cijena"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    txtŠifraMat = new QLineEdit(this);
    txtŠifraMat->setMaxLength(35);
    // Read only, so typing cannot bypass DodajTipku, which decides which characters count and
    // starts the search.
    txtŠifraMat->setReadOnly(true);
    lvStanje = new QTreeWidget(this);
    lvStanje->setHeaderLabels({QStringLiteral("Naziv"), QStringLiteral("JedMjere"), QStringLiteral("TBroj"), QStringLiteral("Cijena")});
    lvStanje->setRootIsDecorated(false);
    lvStanje->setAllColumnsShowFocus(true);
    lvStanje->header()->resizeSection(0, 260);
    lvStanje->setMinimumSize(480, 260);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Prekid"), this);
    // Without this, Prekid would take over the default role on getting the focus, and Enter would
    // cancel instead of confirming.
    CancelButton->setAutoDefault(false);
    auto *pomoć = new QLabel(QStringLiteral("Artikal možete izabrati tako da se pozicionirate na cijenu sa tipkama sa "
                                            "strelicama, te pritisnete tipku ENTER, ili da kliknete mišem na izabranu "
                                            "cijenu. Brisanje je sa DEL."), this);
    pomoć->setObjectName(QStringLiteral("Label1"));
    pomoć->setWordWrap(true);

    auto *mreža = new QGridLayout;
    mreža->addWidget(new QLabel(QStringLiteral("Naziv robe:"), this), 0, 0);
    mreža->addWidget(txtŠifraMat, 0, 1);
    mreža->addWidget(new QLabel(QStringLiteral("Min. 2 slova"), this), 0, 2);
    auto *sadržaj = new QVBoxLayout;
    sadržaj->addLayout(mreža);
    sadržaj->addWidget(lvStanje);
    sadržaj->addWidget(pomoć);
    OkvirDijaloga::Složi(*this, sadržaj, OKButton, CancelButton, [this] { Potvrdi(); }, false);
    setTabOrder(lvStanje, txtŠifraMat);
    setTabOrder(txtŠifraMat, OKButton);
    setTabOrder(OKButton, CancelButton);

    connect(lvStanje, &QTreeWidget::itemDoubleClicked, this, [this] { hide(); });
    // Keys reach the window first, whichever control has the focus.
    for (QWidget *w : {static_cast<QWidget *>(lvStanje), static_cast<QWidget *>(txtŠifraMat),
                       static_cast<QWidget *>(OKButton), static_cast<QWidget *>(CancelButton)})
        w->installEventFilter(this);
}

void frmMalIzborIndexa::Prikaži(const QString &naziv)
{
    // The same window can be shown again, so a cancel left from the previous run is cleared first.
    IzašaoSaPrekidom = false;
    PostaviTekst(naziv);
    // With the focus in the list the arrows and Enter work at once, while letters still reach the
    // search text through the event filter.
    lvStanje->setFocus();
    OkvirDijaloga::Centriraj(*this);
    ModalniPrikaz::Izvrši(*this);
}

RedArtikla frmMalIzborIndexa::IzabraniRed() const
{
    const QTreeWidgetItem *s = lvStanje->currentItem();
    // A row can be current without being selected, and such a row does not count as chosen.
    if (!s || !s->isSelected())
        return {};
    // The position in the list is the index into m_redovi; the cast is there because Qt's function
    // takes a non-const pointer, and the item is not changed.
    const int i = lvStanje->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(s));
    if (i >= 0 && i < m_redovi.size())
        return m_redovi[i];
    return {};
}

QString frmMalIzborIndexa::TekstPretrage() const { return txtŠifraMat->text(); }
int frmMalIzborIndexa::BrojRedova() const { return lvStanje->topLevelItemCount(); }

void frmMalIzborIndexa::OdaberiRed(int red)
{
    // A number outside the list gives a null item, and the selection then stays as it was.
    if (QTreeWidgetItem *s = lvStanje->topLevelItem(red)) {
        lvStanje->setCurrentItem(s);
        s->setSelected(true);
    }
}

void frmMalIzborIndexa::Potvrdi()
{
    if (IzabraniRed().naziv.trimmed().isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Morate izabrati bar jednan artikal!"), Poruke::Ikona::Informacija);
        return;
    }
    hide();
}

void frmMalIzborIndexa::Prekini()
{
    // The selection is not cleared, so IzabraniRed can still return a row after a cancel; this
    // flag is what tells the two endings apart.
    IzašaoSaPrekidom = true;
    hide();
}

void frmMalIzborIndexa::ObrišiOdabrani()
{
    // With no row selected the name is empty, and neither the question nor the delete takes place.
    const QString naziv = IzabraniRed().naziv;
    if (naziv.isEmpty())
        return;
    if (Poruke::Prikaži(QStringLiteral("Želite li obrisati '") + naziv + QStringLiteral("' iz indeksa cijena?"),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe)
        != Poruke::Odgovor::Da)
        return;
    // The list stays as it is until the next search.
    if (const Greška g = ObrišiIzIndeksaCijena(naziv); g.Postoji())
        Poruke::PrikažiGrešku(QStringLiteral(" u brisanju ") + naziv + QStringLiteral("\n") + g.tekst);
}

void frmMalIzborIndexa::PostaviTekst(const QString &tekst)
{
    txtŠifraMat->setText(tekst);
    // Fewer than 2 characters leave the list as it is.
    if (tekst.size() < 2)
        return;
    // Both lines belong together: filling one without the other would make IzabraniRed return a
    // different article from the one highlighted. Going back from "MA" to "M" does not get here,
    // so the rows found for "MA" remain.
    m_redovi = ProcMal::TražiArtiklePoNazivu(tekst, false);
    ProcMal::PopuniListuArtikala(*lvStanje, m_redovi);
}

bool frmMalIzborIndexa::DodajTipku(const QKeyEvent &e)
{
    const int k = e.key();
    // Digits and minus count only from the main keyboard; those of the numeric keypad are left to
    // the normal handling.
    const bool tipkovnica = !(e.modifiers() & Qt::KeypadModifier);
    QString t = txtŠifraMat->text();
    if (k == Qt::Key_Backspace) {
        if (!t.isEmpty()) {
            t.chop(1);
            PostaviTekst(t);
        }
        // Backspace counts as used even when the text is already empty, so it goes no further.
        return true;
    }
    QString dodatak;
    if (tipkovnica && k >= Qt::Key_0 && k <= Qt::Key_9)
        dodatak = QChar(k);
    else if (k >= Qt::Key_A && k <= Qt::Key_Z)
        dodatak = QChar(k); // upper case, whatever the Shift
    else if (k == Qt::Key_Space)
        dodatak = QStringLiteral(" ");
    else if (tipkovnica && k == Qt::Key_Minus)
        dodatak = QStringLiteral("-");
    else {
        // The Croatian letters, in lower case, from whichever key gives them.
        const QString slovo = e.text().toLower();
        if (slovo.size() == 1 && QStringLiteral("čćđšž").contains(slovo))
            dodatak = slovo;
    }
    if (dodatak.isEmpty())
        return false;
    PostaviTekst(t + dodatak);
    return true;
}

bool frmMalIzborIndexa::eventFilter(QObject *objekt, QEvent *događaj)
{
    // The selection waits for the next turn of the event loop, after the box has done its own
    // focus handling, which could otherwise undo it.
    if (događaj->type() == QEvent::FocusIn && objekt == txtŠifraMat)
        QTimer::singleShot(0, txtŠifraMat, [this] { txtŠifraMat->selectAll(); });
    if (događaj->type() == QEvent::KeyPress) {
        auto *e = static_cast<QKeyEvent *>(događaj);
        // The search text comes before the focused control, so a blank typed while OK has the
        // focus extends the text instead of pressing the button.
        if (DodajTipku(*e))
            return true;
        // Enter in the list ends the window directly, without the check and message of Potvrdi;
        // with nothing selected the caller gets an empty row.
        if (objekt == lvStanje && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            hide();
            return true;
        }
    }
    if (događaj->type() == QEvent::KeyRelease && objekt == lvStanje) {
        auto *e = static_cast<QKeyEvent *>(događaj);
        // Holding the key down produces repeated releases; skipping those asks the question once,
        // at the real release.
        if (e->key() == Qt::Key_Delete && !e->isAutoRepeat()) {
            ObrišiOdabrani();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, događaj);
}

void frmMalIzborIndexa::reject()
{
    Prekini();
}

void frmMalIzborIndexa::keyPressEvent(QKeyEvent *e)
{
    // Serves keys that arrive at the window itself. A key the filter has used never gets here, so
    // no character is added twice.
    if (DodajTipku(*e))
        return;
    QDialog::keyPressEvent(e);
}
