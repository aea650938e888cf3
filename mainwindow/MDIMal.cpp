/*
 * Builds the main window and carries each command from a menu item, a tool-bar key or a status
 * panel to the code that performs it. The constructor creates pictures, menus, bars and panels
 * first and then connects the items, which it finds by name in a table. Commands that can also
 * start outside the menu ask Dostupna first where the menu may forbid them. After a change of
 * firm, operator or database, OsvjeziStanje reads the firm, writes caption and panels, shows the
 * menus again and then narrows them by rights; these steps depend on their order.
 */
#include "MDIMal.h"
#include "MDIMalNaredbeDokumenti.h"
#include "MDIMalNaredbeKnjige.h"
#include "core/backup/BackupBaze.h"
#include "core/backup/SlikaZaglavlja.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/firme/IzmjenaRadneGodine.h"
#include "KorisnikSustava.h"
#include "KrajPrograma.h"
#include "core/pokretanje/OpceProcedure.h"
#include "core/pokretanje/PostaviIzgledForme.h"
#include "core/pokretanje/SlikaLoga.h"
#include "cMalProgPrava.h"
#include "Poruke.h"
#include "RegistarProzora.h"
#include "Sat.h"
#include "Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QToolBar>

MDIMal::MDIMal(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIMal"));
    DefVarijabli::PostaviIzgledForme(this, true, false);
    // A fixed picture along the top, the background picture at the left, the MDI area beside it.
    auto *središte = new QWidget(this);
    auto *okomito = new QVBoxLayout(središte);
    okomito->setContentsMargins(0, 0, 0, 0);
    okomito->setSpacing(0);
    picDorvel1 = new QLabel(središte);
    picDorvel1->setObjectName(QStringLiteral("picDorvel1"));
    // 1575 twips are 1575/1440 of an inch, which is 105 pixels at 96 dots per inch.
    picDorvel1->setFixedHeight(Twips::UPiksele(1575, this));
    picDorvel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); // never widens the window
    // The picture takes its height from the label, so the fixed height must be set before this
    // line.
    picDorvel1->setPixmap(SlikaLoga::ZaTraku(QSize(1600, picDorvel1->height()), QStringLiteral("Orvedal 27")));
    okomito->addWidget(picDorvel1);
    auto *vodoravno = new QHBoxLayout;
    picDorvel = new QLabel(središte);
    picDorvel->setObjectName(QStringLiteral("picDorvel"));
    picDorvel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Ignored vertically, so a tall picture cannot force the window to grow; Maximum lets the
    // label be narrower than its picture but not wider.
    picDorvel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Ignored);
    picDorvel->installEventFilter(this);
    vodoravno->addWidget(picDorvel);
    m_područje = new QMdiArea(središte);
    m_područje->setBackground(palette().brush(QPalette::Dark));
    // The stretch of 1 gives the MDI area the width that the picture leaves free.
    vodoravno->addWidget(m_područje, 1);
    okomito->addLayout(vodoravno, 1);
    setCentralWidget(središte);
    središte->installEventFilter(this); // it moves when the tool-bar area changes its height
    // The menus must exist before the connections below: Stavka finds an item only after it was
    // registered under its name.
    NapraviIzbornike();
    NapraviTrake();
    NapraviStatus();
    m_prBar = new QProgressBar(this);
    m_prBar->setObjectName(QStringLiteral("PrBar"));
    m_prBar->setVisible(false);
    statusBar()->addPermanentWidget(m_prBar);
    m_prBar->setVisible(false);

    connect(Stavka(QStringLiteral("mnuBackupDatabase")), &QAction::triggered, this, &MDIMal::NaredbaBackupa);
    connect(Stavka(QStringLiteral("mnuIzmjenaRadneGodine")), &QAction::triggered, this,
            [this] { MainMal::NaredbaIzmjeneRadneGodine(this, Ploča(6)); });
    connect(Stavka(QStringLiteral("mnuLogin")), &QAction::triggered, this, &MDIMal::NaredbaPrijave);
    connect(Stavka(QStringLiteral("mnuIzmjenaLozinke")), &QAction::triggered, this, &MDIMal::NaredbaIzmjeneLozinke);
    connect(Stavka(QStringLiteral("mnuUnosSQLservera")), &QAction::triggered, this, &MDIMal::PromjenaServera);
    connect(Stavka(QStringLiteral("mnuIzmjenaFirme")), &QAction::triggered, this, &MDIMal::NaredbaIzmjeneFirme);
    connect(Stavka(QStringLiteral("mnuPodaciOFirmi")), &QAction::triggered, this, &MDIMal::NaredbaPodaciOFirmi);
    connect(Stavka(QStringLiteral("mnuPostPrava")), &QAction::triggered, this, &MDIMal::NaredbaPravaPrograma);
    connect(Stavka(QStringLiteral("mnuPostPozadine")), &QAction::triggered, this, [this] { NaredbaPozadine(false); });
    connect(Stavka(QStringLiteral("mnuSpremiSlikuIzBazeNaLok")), &QAction::triggered, this,
            [] { OpćeProcedure::SpremiSlikuIzBazeNaDisk(); });
    connect(Stavka(QStringLiteral("mnuIzmjBaza")), &QAction::triggered, this, [] { OpćeProcedure::IzmjenaBazeIzIzbornika(); });
    PoveziŠifarnike();
    PoveziNaredbeServisa();
    // Panel 1 has no text yet, so the caption takes the title line directly; later
    // PostaviNaslovIStatus reads it from the panel.
    setWindowTitle(NaslovnaLinija() + QStringLiteral(" Firma: ") + DefVarijabli::NazivFirme);
}

MDIMal::~MDIMal() = default;

QString MDIMal::NaslovnaLinija()
{
    return QStringLiteral("Orvedal 27 - maloprodaja ");
}

// The table also holds the action of each menu under the menu's own name, so "mnuDokumenti" can be
// hidden here like a plain item. Callers that use the result unchecked rely on the name being
// registered by NapraviIzbornike.
QAction *MDIMal::Stavka(const QString &ime) const
{
    return m_stavke.value(ime, nullptr);
}

QMenu *MDIMal::Izbornik(const QString &ime) const
{
    return m_izbornici.value(ime, nullptr);
}

// Panels count from 1 and the list from 0: panel 6 is m_ploče[5], while 0 or 9 gives nullptr.
QLabel *MDIMal::Ploča(int broj) const
{
    return broj >= 1 && broj <= m_ploče.size() ? m_ploče[broj - 1] : nullptr;
}

QToolBar *MDIMal::Traka(const QString &ime) const
{
    return m_trakePoImenu.value(ime, nullptr);
}

void MDIMal::NapraviStatus()
{
    struct Ploča {
        const char *ključ;
        const char *opis;
    };
    // The order of the rows is the numbering of the panels. KlikStatusa, PostaviNaslovIStatus and
    // the clock below use fixed positions, so a row put in between shifts them all.
    const Ploča ploče[] = {{"", ""},
                           {"", "Izbor firme"},
                           {"", "Trenutno prijavljeni korisnik programa"},
                           {"", "Naziv SQL servera"},
                           {"", "Naziv SQL baze podataka"},
                           {"RadnaGodina", "Radna godina"},
                           {"", "Tekuće vrijeme"},
                           {"", "Tekući datum"}};
    for (const Ploča &p : ploče) {
        auto *l = new QLabel(this);
        // Only the working-year panel has a name; KlikStatusa recognises it by that name and not
        // by its number.
        l->setObjectName(QString::fromUtf8(p.ključ));
        l->setToolTip(QString::fromUtf8(p.opis));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A QLabel has no click signal, so its mouse events are caught in eventFilter.
        l->installEventFilter(this);
        // The list is empty only in the first pass, so the title panel alone stretches; the append
        // must therefore stay after this line.
        statusBar()->addWidget(l, m_ploče.isEmpty() ? 1 : 0);
        m_ploče.append(l);
    }
    m_ploče[5]->setText(QStringLiteral("Rad.godina: "));
    // Time and date are kept by the status bar itself.
    auto osvježiVrijeme = [this] {
        // One reading serves both texts: with two, the panels could show 23:59 beside the date of
        // the next day.
        const QDateTime sada = Sat::Sada();
        m_ploče[6]->setText(sada.toString(QStringLiteral("HH:mm")));
        m_ploče[7]->setText(sada.toString(QStringLiteral("dd.MM.yyyy")));
    };
    // The timer first fires after a second, so the panels are filled once by hand.
    osvježiVrijeme();
    auto *sat = new QTimer(this);
    connect(sat, &QTimer::timeout, this, osvježiVrijeme);
    // The panel shows minutes only, but a tick each second keeps the change of minute from showing
    // late.
    sat->start(1000);
}

bool MDIMal::eventFilter(QObject *objekt, QEvent *event)
{
    // The event is not consumed here; it goes on to the base class at the end.
    if (objekt == centralWidget() && event->type() == QEvent::Move)
        VisinaTrakaPromijenjena();
    if (objekt == picDorvel && event->type() == QEvent::MouseButtonDblClick) {
        NaredbaPozadine(true);
        return true;
    }
    // A quick second click arrives as a double-click and not as a press, so both types count and
    // neither click is lost.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // The pointer serves only for comparison with the panels. The picture is not among them,
        // so a single press on it gives -1 and passes on.
        const int i = int(m_ploče.indexOf(static_cast<QLabel *>(objekt)));
        if (i >= 0) {
            KlikStatusa(i + 1);
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, event);
}

// Every close() on this window ends here and is refused, so code that ends the program must not
// rely on closing it.
void MDIMal::closeEvent(QCloseEvent *event)
{
    // The program ends only through "Izlaz".
    event->ignore();
    Poruke::Prikaži(QStringLiteral("Koristite opciju 'Izlaz' u meniju ili 'Izlaz' na traci sa alatima za završetak programa!"),
                    Poruke::Ikona::Informacija);
}

// Panel 1 must already hold the title line, as OsvjeziStanje arranges; with an empty panel the
// caption would begin with " Firma: ". The year and the clock panels are left as they are.
void MDIMal::PostaviNaslovIStatus()
{
    setWindowTitle(m_ploče[0]->text() + QStringLiteral(" Firma: ") + DefVarijabli::NazivFirme);
    // The firm choice's panel names the current firm, so it is wide enough to be seen and hit.
    m_ploče[1]->setText(QStringLiteral("Firma: ") + DefVarijabli::NazivFirme + QLatin1Char(' '));
    m_ploče[2]->setText(DefVarijabli::ImeOperatera + QLatin1Char(' '));
    m_ploče[3]->setText(DefVarijabli::ImeServera + QLatin1Char(' '));
    m_ploče[4]->setText(DefVarijabli::ImeBaze + QLatin1Char(' '));
}

// Undoes what the rights of the previous operator have hidden, so it must run before the rights
// are applied. The items "mnuDok(15)" and "mnuBrisanje(n)" are left out because
// PostaviIzbornikePoPravima sets them both ways.
void MDIMal::ResetirajIzbornike()
{
    for (const char *ime : {"mnuDokumenti", "mnuPostPrava", "mnuŠif", "mnuIzmjenaFirme", "mnuBackupDatabase", "mnuBris",
                            "mnuPodaciOFirmi"})
        Stavka(QString::fromUtf8(ime))->setVisible(true);
    for (const char *ime : {"tbDokumenti", "tbInventure", "tbPovRobe", "tbŠifarnici", "tbStanje", "tlbPredr"})
        Traka(QString::fromUtf8(ime))->setEnabled(true);
}

// Looks at the item's own state only. Hiding a menu does not change the flags of the items in it,
// so NaredbaDokumenta asks about the menu separately.
bool MDIMal::Dostupna(const QAction *stavka)
{
    return stavka && stavka->isVisible() && stavka->isEnabled();
}

// The index is the number in the name "mnuDok(n)". An unregistered number finds no item and does
// nothing; one that the document lists do not take goes on to the books.
void MDIMal::NaredbaDokumenta(int indeks)
{
    // Nothing while the item or the "Dokumenti" menu is hidden or disabled, from a button too.
    if (!Dostupna(Stavka(QStringLiteral("mnuDok(%1)").arg(indeks))) || !Dostupna(Stavka(QStringLiteral("mnuDokumenti"))))
        return;
    if (!OtvoriListuDokumenata(indeks, this))
        OtvoriKnjiguMaloprodaje(indeks);
}

void MDIMal::KlikTrake(const QString &ključ)
{
    // The numbers are places in the "Dokumenti" menu: "Inventure" gives 8 and so obeys the item
    // "mnuDok(8)". When a kind moves in the menu, its number here must move too.
    static const QHash<QString, int> dokumenti = {{QStringLiteral("Prijem"), 0}, {QStringLiteral("Nivel"), 2},
                                                  {QStringLiteral("PrimoP"), 3}, {QStringLiteral("TrgKnj"), 12},
                                                  {QStringLiteral("EvPor"), 13}, {QStringLiteral("PKupca"), 5},
                                                  {QStringLiteral("PDobav"), 6}, {QStringLiteral("Inventure"), 8},
                                                  {QStringLiteral("Višak"), 9}, {QStringLiteral("Otpis"), 10}};
    if (dokumenti.contains(ključ)) {
        NaredbaDokumenta(dokumenti.value(ključ));
    } else if (ključ == QLatin1String("Izlaz")) {
        Izlaz();
    } else if (ključ == QLatin1String("Backup")) {
        NaredbaBackupa();
    } else if (ključ == QLatin1String("Prijava")) {
        NaredbaPrijave();
    } else if (ključ == QLatin1String("Lozinka")) {
        NaredbaIzmjeneLozinke();
    } else if (ključ == QLatin1String("Komitenti")) {
        NaredbaKomitenti();
    } else if (ključ == QStringLiteral("Pokaži")) {
        NaredbaUputa();
    }
}

// Takes the panel number from 1. An unknown number makes value() return a null pointer and matches
// no branch, and panels 1, 7 and 8 have no command.
void MDIMal::KlikStatusa(int ploča)
{
    if (m_ploče.value(ploča - 1) && m_ploče[ploča - 1]->objectName() == QLatin1String("RadnaGodina"))
        MainMal::IzmjenaRadneGodine(Ploča(6), this); // no open-window check here
    else if (ploča == 4 || ploča == 5)
        PromjenaServera();
    else if (ploča == 2)
        NaredbaIzmjeneFirme();
    else if (ploča == 3)
        NaredbaPrijave();
}

void MDIMal::NaredbaBackupa()
{
    // Also from the tool bar: nothing while the item is hidden or disabled.
    if (Dostupna(Stavka(QStringLiteral("mnuBackupDatabase"))))
        OpćeProcedure::BackupBaze(this);
}

// The firm name must be stored before the caption is built, and panel 1 filled before
// PostaviNaslovIStatus reads it. The menu steps go from showing to hiding to exceptions; in
// another order the reset would bring back items that the rights had just hidden.
void MDIMal::OsvjeziStanje()
{
    podaciOFirmi.Učitaj();
    DefVarijabli::NazivFirme = podaciOFirmi.NazivFirme;
    m_ploče[0]->setText(NaslovnaLinija());
    PostaviNaslovIStatus();
    ResetirajIzbornike();
    PostaviIzbornikePoPravima();
    PostaviAdminIzbornike();
}

void MDIMal::PostaviIzbornikePoPravima()
{
    // Start-up and a server change read the rights more than once in a row: an operator
    // without any is told so once.
    const QString kome = DefVarijabli::ConString + u'\n' + DefVarijabli::ImeOperatera;
    cMalProgPrava prava;
    prava.PostaviConnString(DefVarijabli::ConString);
    // Must be set before the rights are read. For the same operator on the same database the
    // second call in a row finds kome equal to the stored text and stays quiet.
    prava.JaviBezPrava = kome != m_javljenoBezPrava;
    prava.Pročitaj(DefVarijabli::ImeOperatera);
    // An operator with some right clears the memory, so losing all rights later is reported again.
    m_javljenoBezPrava = prava.BezPrava() ? kome : QString();
    Stavka(QStringLiteral("mnuPodaciOFirmi"))->setVisible(prava.MijenjanjePodatakaOFirmi());
    Stavka(QStringLiteral("mnuPostPrava"))->setVisible(prava.PostavljanjePrava());
    Stavka(QStringLiteral("mnuBackupDatabase"))->setVisible(prava.BackupPodataka());
    Stavka(QStringLiteral("mnuDok(15)"))->setVisible(prava.UFin());
    Stavka(QStringLiteral("mnuBrisanje(0)"))->setVisible(prava.BRISGOD());
    Stavka(QStringLiteral("mnuBrisanje(1)"))->setVisible(prava.BRISSKL());
    // The "Brisanje" menu never shows without items.
    Stavka(QStringLiteral("mnuBris"))->setVisible(Stavka(QStringLiteral("mnuBrisanje(0)"))->isVisible()
                                                  || Stavka(QStringLiteral("mnuBrisanje(1)"))->isVisible());
}

// Only shows items and never hides them, so it must follow PostaviIzbornikePoPravima, which would
// otherwise overwrite its exceptions.
void MDIMal::PostaviAdminIzbornike()
{
    // The first five letters decide, in any case: "admin2" becomes "ADMIN" and passes, "Adm" does
    // not.
    if (KorisnikSustava::Ime().left(5).toUpper() == QLatin1String("ADMIN")) {
        Stavka(QStringLiteral("mnuPodaciOFirmi"))->setVisible(true);
        Stavka(QStringLiteral("mnuUnosSQLservera"))->setVisible(true);
    }
    // While nobody holds these rights, everybody may set them up.
    if (!OpćeProcedure::ImaLiTkoPravo(cMalProgPrava::Program, cMalProgPrava::KljučPostavljanjePrava))
        Stavka(QStringLiteral("mnuPostPrava"))->setVisible(true);
    // The same rule for the firm data: without it nobody could reach the item on a database where
    // no rights are assigned yet.
    if (!OpćeProcedure::ImaLiTkoPravo(cMalProgPrava::Program, cMalProgPrava::KljučMijenjanjePodatakaOFirmi))
        Stavka(QStringLiteral("mnuPodaciOFirmi"))->setVisible(true);
}

// The backup needs the database, so it comes before OslobodiRadSaBazom, and the end of the program
// comes last. The reminder is told whether the backup item is available to this operator.
void MDIMal::Izlaz()
{
    if (OpćeProcedure::PodsjetnikZaBackup(Dostupna(Stavka(QStringLiteral("mnuBackupDatabase")))))
        NaredbaBackupa();
    SpremiPostavkeTrake();
    DefVarijabli::OslobodiRadSaBazom();
    KrajPrograma::Završi(QStringLiteral("Izlaz"));
}
