// The menu tree of the main window: every item with its name, caption and shortcut, in the
// order in which the items stand.
#include "IzvozUCSV.h"
#include "MDIMal.h"
#include "MDIMalNaredbeNalozi.h"
#include "documents/lists/VrsteDokumenata.h"

#include <QAction>
#include <QMenu>
#include <QMap>
#include <QMenuBar>

// Without a parent the menu goes on the menu bar. It is registered twice under one name: as a menu
// for Izbornik and as an action for Stavka, through which the rights hide it.
QMenu *MDIMal::DodajIzbornik(QMenu *roditelj, const QString &ime, const QString &naslov)
{
    QMenu *izbornik = roditelj ? roditelj->addMenu(naslov) : menuBar()->addMenu(naslov);
    izbornik->setObjectName(ime);
    izbornik->menuAction()->setObjectName(ime);
    m_izbornici.insert(ime, izbornik);
    m_stavke.insert(ime, izbornik->menuAction());
    return izbornik;
}

// The caption "-" makes a separator and needs a menu to stand in. Any other caption without a menu
// becomes an item directly on the menu bar.
QAction *MDIMal::DodajStavku(QMenu *izbornik, const QString &ime, const QString &naslov, const QKeySequence &tipka)
{
    QAction *a = nullptr;
    if (naslov == QLatin1String("-"))
        a = izbornik->addSeparator();
    else if (izbornik)
        a = izbornik->addAction(naslov);
    else
        a = menuBar()->addAction(naslov);
    a->setObjectName(ime);
    if (!tipka.isEmpty())
        a->setShortcut(tipka);
    // Separators are registered too, so they can be found and hidden by name. A name used twice
    // would leave only the later action in the table, so each must be unique.
    m_stavke.insert(ime, a);
    return a;
}

// Creates the items in the order in which the user sees them, because each one is added at the end
// of its menu. Many get no command here; the constructor connects them afterwards by name, so a
// changed name must be changed there as well.
void MDIMal::NapraviIzbornike()
{
    QMenu *dok = DodajIzbornik(nullptr, QStringLiteral("mnuDokumenti"), QStringLiteral("Dokumenti"));
    // Each kind stands at the place the table of kinds gives it; the other places are the menu's.
    QMap<int, QString> dokumenti = {{1, QStringLiteral("-")},
                                    {4, QStringLiteral("-")},
                                    {7, QStringLiteral("-")},
                                    {11, QStringLiteral("-")},
                                    {12, QStringLiteral("Trgovačka knjiga na malo")},
                                    {13, QStringLiteral("Evidencija poreza")},
                                    {14, QStringLiteral("-")}};
    // A kind whose place is already in the map replaces the entry there, a separator included, so
    // the places in the table of kinds must avoid those above.
    for (const VrstaDokumenta &v : VrsteDokumenata())
        dokumenti.insert(v.mjestoUIzborniku, v.naslovIzbornika);
    // QMap runs through its keys in ascending order, so the menu follows the place numbers and not
    // the order of insertion.
    for (auto d = dokumenti.cbegin(); d != dokumenti.cend(); ++d) {
        const int i = d.key();
        // The name carries the place and not a running count: "Evidencija poreza" is "mnuDok(13)"
        // even if a lower place stays empty. KlikTrake relies on these numbers.
        QAction *a = DodajStavku(dok, QStringLiteral("mnuDok(%1)").arg(i), d.value());
        // The index is captured by value, since the loop variable is gone when the click comes.
        if (d.value() != QLatin1String("-"))
            connect(a, &QAction::triggered, this, [this, i] { NaredbaDokumenta(i); });
    }
    // The transfer is a submenu that continues the numbering after place 14.
    // PostaviIzbornikePoPravima shows or hides it as a whole by its right.
    QMenu *prijenos = DodajIzbornik(dok, QStringLiteral("mnuDok(15)"), QStringLiteral("Prijenos u fin.knjigovodstvo"));
    // Both items hand over the action of their submenu, looked up at the click.
    for (int i : {0, 1})
        connect(DodajStavku(prijenos, QStringLiteral("mnuGenNalUFIn(%1)").arg(i),
                            i == 0 ? QStringLiteral("Generiranje naloga u fin.knjigovodstvo")
                                   : QStringLiteral("Konfiguracija konta za prijenos u fin.")),
                &QAction::triggered, this, [this, i] { NaredbaNaloga(i, Stavka(QStringLiteral("mnuDok(15)")), this); });
    DodajStavku(dok, QStringLiteral("mnuSepKPR"), QStringLiteral("-"));
    DodajStavku(dok, QStringLiteral("mnuKnjigaPrihodaRash"), QStringLiteral("Knjiga prihoda i rashoda (do 2009)"));
    DodajStavku(dok, QStringLiteral("mnuSepKnj"), QStringLiteral("-"));
    QMenu *knjige = DodajIzbornik(dok, QStringLiteral("mnuKnj"), QStringLiteral("Knjige"));
    // The position in this list is the index in the name. The separator takes index 4, so the
    // books for RS begin at "mnuKnjige(5)"; inserting a title would shift the indexes of those
    // after it.
    const QStringList naziviKnjiga = {
        QStringLiteral("Knjiga - Evidencija Potraživanja i Obveza za FBIH"),
        QStringLiteral("Knjiga - Prihoda i Rashoda za FBIH (od 2009)"),
        QStringLiteral("Knjiga - Prometa za FBIH"),
        QStringLiteral("Knjiga - Popisna lista dugotrajne imovine za FBIH"),
        QStringLiteral("-"),
        QStringLiteral("Knjiga - Evidencija Potraživanja i Obveza za RS"),
        QStringLiteral("Knjiga - Prihoda za RS"),
        QStringLiteral("Knjiga - Rashoda za RS"),
        QStringLiteral("Knjiga - Prometa za RS"),
        QStringLiteral("Knjiga - Popisna lista dugotrajne imovine za RS")};
    for (int i = 0; i < naziviKnjiga.size(); ++i)
        DodajStavku(knjige, QStringLiteral("mnuKnjige(%1)").arg(i), naziviKnjiga[i]);

    // Each of the two items follows its own right, and the menu disappears when both are hidden.
    QMenu *bris = DodajIzbornik(nullptr, QStringLiteral("mnuBris"), QStringLiteral("Brisanje"));
    DodajStavku(bris, QStringLiteral("mnuBrisanje(0)"), QStringLiteral("Brisanje podataka za godinu"));
    DodajStavku(bris, QStringLiteral("mnuBrisanje(1)"), QStringLiteral("Brisanje podataka za maloprodaju"));

    // ResetirajIzbornike uses this menu's name, with its non-Latin-1 letter, so the spelling must
    // agree in both places.
    QMenu *šif = DodajIzbornik(nullptr, QStringLiteral("mnuŠif"), QStringLiteral("Šifarnici"));
    DodajStavku(šif, QStringLiteral("mnuKomitenti"), QStringLiteral("Komitenti"));
    DodajStavku(šif, QStringLiteral("mnuKontniPlan"), QStringLiteral("Kontni plan"));
    DodajStavku(šif, QStringLiteral("mnuPorezPr"), QStringLiteral("Tarife poreza"));
    DodajStavku(šif, QStringLiteral("mnuPorezUsl"), QStringLiteral("Porezi na usluge (za stare podatke)"));
    DodajStavku(šif, QStringLiteral("mnuMjesta"), QStringLiteral("Mjesta"));
    DodajStavku(šif, QStringLiteral("mnuDržave"), QStringLiteral("Države"));
    DodajStavku(šif, QStringLiteral("mnuRegije"), QStringLiteral("Regije"));
    DodajStavku(šif, QStringLiteral("mnuOpisiKnjiženja"), QStringLiteral("Opisi knjiženja"));

    QMenu *servis = DodajIzbornik(nullptr, QStringLiteral("mnuServis"), QStringLiteral("Servis"));
    // Shown by right, but PostaviAdminIzbornike can bring it back for an administrator or while
    // nobody holds that right.
    DodajStavku(servis, QStringLiteral("mnuPodaciOFirmi"), QStringLiteral("Podaci o firmi"));
    DodajStavku(servis, QStringLiteral("mnuSpremiSlikuIzBazeNaLok"), QStringLiteral("Spremi sliku zaglavlja iz baze na lokalni disk"))
        ->setEnabled(false); // never enabled
    DodajStavku(servis, QStringLiteral("mnuUnosSQLservera"), QStringLiteral("Unos imena servera na kojem je instalirana SQL baza i baze"));
    DodajStavku(servis, QStringLiteral("mnusep3"), QStringLiteral("-"));
    DodajStavku(servis, QStringLiteral("mnuPostPrava"), QStringLiteral("Postavi prava za korištenje programa"));
    DodajStavku(servis, QStringLiteral("mnusep6"), QStringLiteral("-"));
    DodajStavku(servis, QStringLiteral("mnuPostPrintera"), QStringLiteral("Postavka printera"));
    DodajStavku(servis, QStringLiteral("mnuPostPozadine"), QStringLiteral("Postavljanje pozadine - slike"));
    // The three items share one name and differ by index: 0 cascades, 1 and 2 tile.
    QMenu *posloži = DodajIzbornik(servis, QStringLiteral("mnuPoslProzoreGl"), QStringLiteral("Posloži otvorene prozore"));
    DodajStavku(posloži, QStringLiteral("mnuPoslProzore(0)"), QStringLiteral("Kaskadno"));
    DodajStavku(posloži, QStringLiteral("mnuPoslProzore(1)"), QStringLiteral("Prekrij horizontalno"));
    DodajStavku(posloži, QStringLiteral("mnuPoslProzore(2)"), QStringLiteral("Prekrij vertikalno"));
    DodajStavku(servis, QStringLiteral("mnuVećiBrojPodataka"), QStringLiteral("Postavke kod prikaza većeg broja podataka"));
    DodajStavku(servis, QStringLiteral("mnuSep1"), QStringLiteral("-"));
    DodajStavku(servis, QStringLiteral("mnuIzmjBaza"), QStringLiteral("Izmjena baza podataka - usklađenje sa novim verzijama programa"));
    // Its visibility also governs the tool-bar button and the reminder at "Izlaz", which ask about
    // this item through Dostupna.
    DodajStavku(servis, QStringLiteral("mnuBackupDatabase"), QStringLiteral("BACKUP baze podataka - spremanje podataka"));
    DodajStavku(servis, QStringLiteral("mnusep2"), QStringLiteral("-"));
    // The shortcut belongs to the action, so it works with the menu closed, but not while the item
    // is hidden or disabled.
    DodajStavku(servis, QStringLiteral("mnuIzmjenaRadneGodine"), QStringLiteral("Izmjena radne godine"), QKeySequence(Qt::CTRL | Qt::Key_G));
    DodajStavku(servis, QStringLiteral("mnusep7"), QStringLiteral("-"));
    // Ctrl+F changes the firm in this window; it is not a search key here, and a second action
    // with the same key would make the shortcut ambiguous.
    DodajStavku(servis, QStringLiteral("mnuIzmjenaFirme"), QStringLiteral("Izmjena/upis firme za koju se vodi knjigovodstvo"),
                QKeySequence(Qt::CTRL | Qt::Key_F));
    DodajStavku(servis, QStringLiteral("mnusep4"), QStringLiteral("-"));
    DodajStavku(servis, QStringLiteral("mnuKalkulator"), QStringLiteral("Kalkulator"), QKeySequence(Qt::CTRL | Qt::Key_K));
    DodajStavku(servis, QStringLiteral("mnuNotepad"), QStringLiteral("Wordpad - program za obradu teksta"), QKeySequence(Qt::CTRL | Qt::Key_W));
    DodajStavku(servis, QStringLiteral("mnuSep13"), QStringLiteral("-"));
    DodajStavku(servis, QStringLiteral("mnuKonfTrake"), QStringLiteral("Konfiguracija trake sa alatkama"));
    DodajStavku(servis, QStringLiteral("mnuSep14"), QStringLiteral("-"));
    DodajStavku(servis, QStringLiteral("mnuOProgramu"), QStringLiteral("O programu Orvedal"));
    // Only makes the item checkable and stores its clicks. The mark is not yet set from the
    // setting here; PostaviIzPostavke does that.
    IzvozUCSV::Poveži(DodajStavku(servis, QStringLiteral("mnuExportUCSV"),
                                  QStringLiteral("Pri exportu podata u MS Excel podatke prebacuj u CSV formatu u datoteku")));
    DodajStavku(servis, QStringLiteral("mnuZaAutora"), QStringLiteral("Za autora programa"));
    // This item and "mnuIzlaz" on the menu bar run the same command, but need different names
    // because the table keeps one action for each name.
    connect(DodajStavku(servis, QStringLiteral("mnuIzlazServis"), QStringLiteral("Izlaz")), &QAction::triggered, this, &MDIMal::Izlaz);

    // With nullptr as the menu these items stand on the bar itself and react to a click without
    // opening a list.
    DodajStavku(nullptr, QStringLiteral("mnuLogin"), QStringLiteral("Prijava/Odjava"));
    DodajStavku(nullptr, QStringLiteral("mnuIzmjenaLozinke"), QStringLiteral("Izmjena lozinke"));
    connect(DodajStavku(nullptr, QStringLiteral("mnuIzlaz"), QStringLiteral("Izlaz")), &QAction::triggered, this, &MDIMal::Izlaz);
    DodajStavku(nullptr, QStringLiteral("mnuPomoć"), QStringLiteral("Pomoć"));
}
