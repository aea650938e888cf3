// The six tool-bar bands of the main window, their buttons, and the layout kept per user.
#include "MDIMal.h"
#include "KljuceviPostavki.h"
#include "PostavkeKorisnika.h"
#include "Twips.h"

#include <QAction>
#include <QToolBar>

namespace {

// One button of a band; the texts are UTF-8 literals.
struct Gumb {
    const char *naslov; // "" = separator
    // Becomes the action's object name and is the value KlikTrake receives on a click, so changing
    // it here means changing it there too.
    const char *ključ;
    // "" = no tool tip is set here.
    const char *opis;
};

struct OpisTrake {
    const char *ime;
    const char *naslov;
    int širinaTwips; // designed width, 0 = the bar's default
    QList<Gumb> gumbi;
};

// Built at the first call and shared afterwards. The order matters: a band's place in this list is
// the number its stored layout is kept under, so moving a band would give it another band's
// settings.
const QList<OpisTrake> &OpisiTraka()
{
    static const QList<OpisTrake> trake = {
        {"tbDokumenti", "Dokumenti", 0,
         {{"Prijem", "Prijem", "Prijemnice artikala-robe"},
          {"Nivel", "Nivel", "Nivelacije cijena"},
          {"PrimoP", "PrimoP", "Primo-Predajnice - Iz maloprodaje u drugu maloprodaju"},
          {"", "", ""},
          {"", "", ""},
          {"Trg.knjiga", "TrgKnj", ""},
          {"Ev.poreza", "EvPor", "Evidencija poreza po tarifama i datumima - po dokumentima"}}},
        {"tbPovRobe", "Povrat robe", 2295,
         {{"Povr.od kupca", "PKupca", "Povrat robe od kupca"}, {"Povr.dobavljaču", "PDobav", "Povrat robe dobavljaču"}}},
        {"tbInventure", "Inventure", 8100,
         {{"Invent", "Inventure", "Inventure"}, {"Višak", "Višak", "Višak-manjak-popis"}, {"Otpis", "Otpis", "Otpis-kalo-rastur-lom"}}},
        {"tbŠifarnici", "Šifarnici", 4095, {{"Komitenti", "Komitenti", "Šifarnik komitenata"}}},
        {"tbOperater", "Operater", 8625,
         {{"Prijava/Odjava", "Prijava", "Prijava/odjava operatera"}, {"", "", ""}, {"Lozinka", "Lozinka", "Izmjena lozinke za operatera"}}},
        {"tbServis", "Servis", 3825,
         {{"Izlaz", "Izlaz", "Izlaz iz programa"},
          {"Pomoć", "Pomoć", "Pomoć"},
          {"Pokaži", "Pokaži", "Prikaz audio-vizuelnih uputa za program"},
          {"Backup", "Backup", "Backup podataka - kopiranje podataka na serveru"}}},
    };
    return trake;
}

} // namespace

void MDIMal::NapraviTrake()
{
    // The first band needs no break before it; NoviRed and PostaviNoviRed treat it specially for
    // the same reason.
    bool prva = true;
    for (const OpisTrake &t : OpisiTraka()) {
        if (!prva)
            addToolBarBreak(Qt::TopToolBarArea); // every band designed on a row of its own
        prva = false;
        QToolBar *traka = new QToolBar(QString::fromUtf8(t.naslov), this);
        traka->setObjectName(QString::fromUtf8(t.ime));
        traka->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        traka->setMinimumHeight(Twips::UPiksele(330, this));
        if (t.širinaTwips > 0)
            traka->setMinimumWidth(Twips::UPiksele(t.širinaTwips, this));
        for (const Gumb &g : t.gumbi) {
            // An empty title is tested before anything is created, so the key and description of
            // such an entry are not used.
            if (!*g.naslov) {
                traka->addSeparator();
                continue;
            }
            QAction *a = traka->addAction(QString::fromUtf8(g.naslov));
            const QString ključ = QString::fromUtf8(g.ključ);
            a->setObjectName(ključ);
            if (*g.opis)
                a->setToolTip(QString::fromUtf8(g.opis));
            // The key is captured by value, because the local string is gone by the time of the
            // click.
            connect(a, &QAction::triggered, this, [this, ključ] { KlikTrake(ključ); });
        }
        addToolBar(Qt::TopToolBarArea, traka);
        // The list gives the bands their numbers, the map finds them by name. The two bars added
        // below go into the map alone, so the layout code never saves or restores them.
        m_trake.append(traka);
        m_trakePoImenu.insert(traka->objectName(), traka);
    }
    // Two more bars that are no bands and run nothing; kept so the menu reset can enable them.
    for (const char *ime : {"tbStanje", "tlbPredr"}) {
        QToolBar *traka = new QToolBar(this);
        traka->setObjectName(QString::fromUtf8(ime));
        traka->setVisible(false);
        m_trakePoImenu.insert(traka->objectName(), traka);
    }
}

void MDIMal::SpremiPostavkeTrake()
{
    if (m_vraćanjeTrake)
        return; // bands not yet restored must not overwrite what is stored
    for (int n = 1; n <= m_trake.size(); ++n) {
        QToolBar *traka = m_trake[n - 1];
        // isHidden and not isVisible: a band also counts as not visible while the main window
        // itself is not shown, and that must not be stored as the user's choice.
        KljučeviPostavki::TrakaVidljiva(n).Spremi(PostavkeKorisnika::UTekst(!traka->isHidden()));
        // Kept in twips, and turned back into pixels when the layout is read.
        KljučeviPostavki::ŠirinaTrake(n).Spremi(QString::number(Twips::UTwipse(traka->width(), this)));
        KljučeviPostavki::TrakaUNovomRedu(n).Spremi(PostavkeKorisnika::UTekst(NoviRed(traka)));
    }
}

void MDIMal::UčitajPostavkeTrake()
{
    // Showing and moving bands can change the height of the bar area and so lead to a save; the
    // flag stops that while only some of the bands are restored.
    m_vraćanjeTrake = true;
    for (int n = 1; n <= m_trake.size(); ++n) {
        QToolBar *traka = m_trake[n - 1];
        traka->setVisible(PostavkeKorisnika::UBool(KljučeviPostavki::TrakaVidljiva(n).Pročitaj(), true));
        bool broj = false;
        const double w = KljučeviPostavki::ŠirinaTrake(n).Pročitaj().toDouble(&broj);
        // A width that is missing or not a number becomes -1 and leaves the designed minimum in
        // place. A stored 2294.5 gives 2294, and 2295.5 gives 2296.
        const long širina = broj ? std::lrint(w) : -1; // rounded half to even
        if (širina != -1)
            traka->setMinimumWidth(Twips::UPiksele(int(širina), this));
        PostaviNoviRed(traka, PostavkeKorisnika::UBool(KljučeviPostavki::TrakaUNovomRedu(n).Pročitaj(), true));
    }
    m_vraćanjeTrake = false;
    // Set last: from here on a change of height is saved by VisinaTrakaPromijenjena.
    m_trakaVraćena = true;
}

bool MDIMal::NoviRed(QToolBar *traka) const
{
    // The first band starts a row without having a break, so toolBarBreak alone would answer false
    // for it.
    return traka == m_trake.value(0) || toolBarBreak(traka);
}

void MDIMal::PostaviNoviRed(QToolBar *traka, bool noviRed)
{
    // The first band is never given a break, and a band already in the wanted state is left alone.
    if (traka == m_trake.value(0) || noviRed == toolBarBreak(traka))
        return;
    if (noviRed)
        insertToolBarBreak(traka);
    else
        removeToolBarBreak(traka);
}

void MDIMal::VisinaTrakaPromijenjena()
{
    // The bar's height is where the central area starts. Before the stored layout is restored a
    // save would overwrite it with the designed one.
    const int visina = centralWidget()->y();
    if (visina == m_visinaTraka)
        return;
    // Remembered even before the restore, so that later calls are compared with the latest height
    // and an unchanged one causes no save.
    m_visinaTraka = visina;
    if (m_trakaVraćena)
        SpremiPostavkeTrake();
}
