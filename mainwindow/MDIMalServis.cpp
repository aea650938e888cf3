// Commands of the "Servis" menu (long lists, tool-bar layout, about box, printer, outside
// programs, author tool, window arrangement), the package's books and the "Pokaži" button.
#include "MDIMal.h"
#include "ProzorKnjige.h"
#include "frmListaUputa.h"
#include "frmMalPostavljanjeCoolBara.h"
#include "frmUSlucajuVecegBrojaZapisa.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/PostavkePrikaza.h"
#include "core/pokretanje/cIzgledForme.h"
#include "core/pokretanje/frmOProgramu.h"
#include "KljuceviPostavki.h"
#include "KursorCekanja.h"
#include "ModalniPrikaz.h"
#include "Pokretac.h"
#include "RegistarProzora.h"
#include "Twips.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QScreen>

namespace {

// The prefixes of the instruction videos the main window lists.
const QString PrefiksiUputa = QStringLiteral("189091929394959I9J9K9L9M");

// The window that is placed and raised for a registered one: an MDI child's frame, else itself.
QWidget *OkvirProzora(QWidget *prozor)
{
    // The climb starts at the window itself, so a frame passed in is returned as it is. Without a
    // QMdiSubWindow among the parents, window() below gives the top-level window.
    for (QWidget *w = prozor; w; w = w->parentWidget())
        if (auto *podprozor = qobject_cast<QMdiSubWindow *>(w))
            return podprozor;
    return prozor->window();
}

} // namespace

// Meant to run once: a second call would connect the actions again, and one click would then run
// its command twice.
void MDIMal::PoveziNaredbeServisa()
{
    const QList<QPair<const char *, std::function<void()>>> naredbe = {
        {"mnuVećiBrojPodataka", [this] { NaredbaVećegBrojaPodataka(); }},
        {"mnuKonfTrake", [this] { NaredbaKonfiguracijeTrake(); }},
        {"mnuOProgramu", [this] { NaredbaOProgramu(); }},
        {"mnuPostPrintera", [this] { NaredbaPrintera(); }},
        {"mnuKalkulator", [this] { NaredbaKalkulatora(); }},
        {"mnuNotepad", [this] { NaredbaObradeTeksta(); }},
        {"mnuZaAutora", [this] { NaredbaZaAutora(); }},
        {"mnuPoslProzore(0)", [this] { PosložiKaskadno(); }},
        {"mnuPoslProzore(1)", [this] { PrekrijProzore(false); }},
        {"mnuPoslProzore(2)", [this] { PrekrijProzore(true); }},
        {"mnuKnjigaPrihodaRash", [this] { NaredbaKnjigePrihodaIRashoda(); }},
        {"mnuBrisanje(0)", [this] { BrisanjePodatakaZaGodinu(); }},
        {"mnuBrisanje(1)", [this] { BrisanjePodatakaZaMaloprodaju(); }},
    };
    // Some of these names hold letters such as "ć", so they are decoded as UTF-8 to match the item
    // names.
    for (const auto &[ime, naredba] : naredbe)
        connect(Stavka(QString::fromUtf8(ime)), &QAction::triggered, this, naredba);
    // Index 4 gets no command. The lambda copies i, so each item keeps its own number after the
    // loop ends.
    for (int i = 0; i <= 9; ++i)
        if (i != 4)
            connect(Stavka(QStringLiteral("mnuKnjige(%1)").arg(i)), &QAction::triggered, this, [this, i] { NaredbaKnjige(i); });
}

void MDIMal::NaredbaVećegBrojaPodataka()
{
    {
        // The inner block destroys the dialog before the stored values are read again below.
        frmUSlučajuVećegBrojaZapisa dijalog(this);
        dijalog.Prikaži();
    }
    // Confirmed or not, the program-wide values follow what is stored now.
    DefVarijabli::PročitajPostavkePrikaza(DefVarijabli::OpcijaPrikazaZapisa, DefVarijabli::KolikoZapisaTresh);
}

void MDIMal::NaredbaKonfiguracijeTrake()
{
    frmMalPostavljanjeCoolBara dijalog(this);
    ModalniPrikaz::Izvrši(dijalog);
}

void MDIMal::NaredbaOProgramu()
{
    frmOProgramu dijalog(this);
    ModalniPrikaz::Izvrši(dijalog);
}

void MDIMal::NaredbaPrintera()
{
    // The choice is the printing system's; the program keeps nothing of it.
    QPrinter pisač;
    ModalniPrikaz::PostaviPisač(pisač, this);
}

void MDIMal::NaredbaKalkulatora()
{
    // With no stored value the command passed on is empty.
    Pokretač::PokreniNaredbu(KljučeviPostavki::ProgramKalkulatora().Pročitaj().value_or(QString())); // failure ignored
}

void MDIMal::NaredbaObradeTeksta()
{
    Pokretač::PokreniNaredbu(KljučeviPostavki::ProgramZaTekst().Pročitaj().value_or(QString())); // failure ignored
}

void MDIMal::NaredbaZaAutora()
{
    cIzgledForme().AlatZaAutora(0, DefVarijabli::NazivVlasnika, cIzgledForme::KodIzPostavki());
}

void MDIMal::NaredbaUputa()
{
    frmListaUputa lista;
    lista.Prikaži(PrefiksiUputa, this);
}

void MDIMal::PosložiKaskadno()
{
    showMaximized();
    // The main window has to be in the list, because the step and size sums below count it. When
    // it is missing it goes to the front and takes the first step.
    QList<QWidget *> prozori = RegistarProzora::Prozori();
    if (!prozori.contains(this))
        prozori.prepend(this);
    // The number of windows besides one, which sets how much all of them shrink. With three
    // windows n is 2, so each is 800 twips narrower and lower than the screen.
    const int n = int(prozori.size()) - 1;
    const QRect ekran = screen() ? screen()->geometry() : QRect();
    int korak = 1;
    for (QWidget *prozor : prozori) {
        // Counting starts at 1 and rises before use, so the first window has step 2 and an offset
        // of 600 twips, the next ones 900 and 1200. The main window, maximised above, keeps its
        // geometry but still uses its step.
        ++korak; // a window left as it is uses up its step too
        QWidget *okvir = OkvirProzora(prozor);
        if (!okvir->isMinimized() && !okvir->isMaximized()) {
            const int pomak = Twips::UPiksele(300 * korak, this);
            const int manje = Twips::UPiksele(400 * n, this);
            okvir->setGeometry(pomak, pomak, ekran.width() - manje, ekran.height() - manje);
        }
        // Raised in list order, minimised and maximised ones too, so the last window ends on top.
        okvir->raise();
    }
}

// Shares the child area equally among the child windows that are visible and not minimised; the
// others keep their place and take no share.
void MDIMal::PrekrijProzore(bool okomito)
{
    showMaximized();
    QList<QMdiSubWindow *> prozori;
    // Creation order keeps the tiles in the same sequence whichever window was active last.
    for (QMdiSubWindow *p : m_područje->subWindowList(QMdiArea::CreationOrder))
        if (p->isVisible() && !p->isMinimized())
            prozori.append(p);
    if (prozori.isEmpty())
        return;
    // Horizontally: one under the other, the area's whole width; vertically: side by side.
    const QRect područje = m_područje->viewport()->rect();
    const int broj = int(prozori.size());
    for (int i = 0; i < broj; ++i) {
        QMdiSubWindow *p = prozori[i];
        // A maximised child goes back to its normal state first, so that the tile's geometry
        // applies to it.
        if (p->isMaximized())
            p->showNormal();
        if (okomito) {
            // Whole-number division: an area 1000 wide with three windows gives tiles of 333 at 0,
            // 333 and 666, and the last pixel column stays uncovered.
            const int š = područje.width() / broj;
            p->setGeometry(i * š, 0, š, područje.height());
        } else {
            const int v = područje.height() / broj;
            p->setGeometry(0, i * v, područje.width(), v);
        }
    }
}

void MDIMal::NaredbaKnjigePrihodaIRashoda()
{
    // Made without a parent, because addSubWindow puts it in a frame that takes ownership. Nothing
    // looks for a window already open, so each call adds another.
    auto *prozor = new ProzorKnjige(Stavka(QStringLiteral("mnuKnjigaPrihodaRash"))->text());
    m_područje->addSubWindow(prozor)->show();
}

void MDIMal::NaredbaKnjige(int indeks)
{
    // The item's own text becomes the window title, so a separator, which names no book, opens
    // nothing.
    const QAction *stavka = Stavka(QStringLiteral("mnuKnjige(%1)").arg(indeks));
    if (!stavka || stavka->isSeparator())
        return;
    auto *prozor = new ProzorKnjige(stavka->text());
    m_područje->addSubWindow(prozor)->show();
}
