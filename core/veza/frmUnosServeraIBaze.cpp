/*
 * Chooses the server and database the program works with and confirms the choice by really
 * connecting. The constructor saves the current connection, then loads the stored pair into the
 * program-wide ImeServera and ImeBaze and into the boxes. Potvrdi copies the boxes into those
 * globals, connects, offers to create a missing database, brings its structure in line and stores
 * the pair; done() puts the saved connection back if the window closes unconfirmed. The list fills
 * the boxes from remembered pairs, and an event filter on the window and its controls handles the
 * shortcuts.
 */
#include "core/veza/frmUnosServeraIBaze.h"
#include "core/pokretanje/cIzgledForme.h"
#include "core/veza/frmPrikaciOtkaci.h"
#include "ModalniPrikaz.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "core/pokretanje/OpceProcedure.h"
#include "core/veza/DefVarijabliVeza.h"
#include "KrajPrograma.h"
#include "KursorCekanja.h"
#include "core/veza/LozinkaUlogeBaze.h"
#include "ParametriVeze.h"
#include "PogonBaze.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "core/pokretanje/PostaviIzgledForme.h"
#include "KljuceviPostavki.h"
#include "PostavkeKorisnika.h"
#include "Poruke.h"
#include "core/veza/ServisnaLozinka.h"
#include "SistemskePostavke.h"
#include "StrukturaBaze.h"
#include "Tekst.h"
#include "Twips.h"
#include "core/veza/ZapamceniServeri.h"
#include "core/veza/frmUnosLozinkeZaOvjeru.h"
#include "core/veza/modTBRegistry.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString Naslov = QStringLiteral("Unos imena servera i baze podataka");
const QString NovaLinija = QStringLiteral("\r\n");
constexpr int NajmanjaŠirinaTw = 8580;
constexpr int NajmanjaVisinaTw = 4275;

// A name that would add attributes to a connection string built from it.
bool SigurnoZaVezu(const QString &ime)
{
    // Spaces in front are skipped so that a quote behind them is still found. " srv" passes, "a;b"
    // fails on the separator, and a name that starts with a quote fails because it would open a
    // quoted value.
    const QString s = Tekst::LTrim(ime);
    return !ime.contains(QLatin1Char(';')) && !s.startsWith(QLatin1Char('"')) && !s.startsWith(QLatin1Char('\''));
}

// The reason of a failure on lines of its own below the message.
QString RazlogUNovomRedu(const QString &razlog)
{
    return razlog.isEmpty() ? QString() : NovaLinija + NovaLinija + QStringLiteral("Razlog: ") + razlog;
}

} // namespace

// The member list copies the current connection before the body overwrites ImeServera and ImeBaze
// with the stored pair; taken later, the copy would hold the new names and done() could not
// restore the old ones.
frmUnosServeraIBaze::frmUnosServeraIBaze(QWidget *vlasnik)
    : QDialog(vlasnik, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                           | Qt::WindowCloseButtonHint),
      m_prethodnaVeza{DefVarijabli::ConString, DefVarijabli::ImeServera, DefVarijabli::ImeBaze}
{
    setWindowTitle(Naslov);
    setSizeGripEnabled(true);

    izbornik = new QMenuBar(this);
    izbornik->setNativeMenuBar(false);
    mnuVratiIzSingleUser = izbornik->addAction(QStringLiteral("Povrat baze iz single_user moda"));
    mnuPostLoz = izbornik->addAction(QStringLiteral("Post.loz."));
    mnuUnosSaLoz = izbornik->addAction(QStringLiteral("Unos sa lozinke"));

    lblImeServera = new QLabel(QStringLiteral("Ime servera (F2 - lista):"), this);
    txtImeServera = new QLineEdit(this);
    cmdPrServ = new QToolButton(this);
    cmdPrServ->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    cmdPrServ->setToolTip(QStringLiteral("Prebaci na listu servera"));
    Label6 = new QLabel(QStringLiteral("Za ime servera preporuka je koristiti IP adresu. Za lokalni server umjesto . ili localhost "
                                       "ili (local) preporuka je koristiti lokalnu adresu 127.0.0.1"),
                        this);
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblBazaPodataka = new QLabel(QStringLiteral("Baza podataka:"), this);
    txtBazaPodataka = new QLineEdit(this);

    ListView = new QTreeWidget(this);
    ListView->setColumnCount(3);
    ListView->setHeaderLabels({QStringLiteral("Opis servera"), QStringLiteral("Imeservera"), QStringLiteral("Ime baze")});
    ListView->setRootIsDecorated(false);
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setAllColumnsShowFocus(true);
    cmdBriši = new QToolButton(this);
    cmdBriši->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    cmdBriši->setToolTip(QStringLiteral("Brisanje selektiranog zapisa o serveru/bazi iz liste"));

    cmdOk = new QPushButton(QStringLiteral("&Postavi"), this);
    cmdPrekid = new QPushButton(QStringLiteral("Pre&kid - izlaz iz programa"), this);
    for (QPushButton *gumb : {cmdOk, cmdPrekid})
        gumb->setAutoDefault(false);

    setTabOrder(txtImeServera, txtBazaPodataka);
    setTabOrder(txtBazaPodataka, cmdOk);
    setTabOrder(cmdOk, cmdPrekid);
    setTabOrder(cmdPrekid, ListView);
    setTabOrder(ListView, cmdBriši);
    setTabOrder(cmdBriši, cmdPrServ);

    connect(txtImeServera, &QLineEdit::textChanged, this,
            [this](const QString &tekst) { cmdOk->setEnabled(!Tekst::Trim(tekst).isEmpty()); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { Potvrdi(); });
    connect(cmdPrekid, &QPushButton::clicked, this, [this] { Prekid(); });
    connect(cmdPrServ, &QToolButton::clicked, this, [this] { ListView->setFocus(); });
    connect(cmdBriši, &QToolButton::clicked, this, [this] { UkloniOdabrani(); });
    connect(ListView, &QTreeWidget::itemDoubleClicked, this, [this] { OdaberiIzListe(); });
    connect(mnuVratiIzSingleUser, &QAction::triggered, this, [this] { VratiIzSingleUser(); });
    connect(mnuPostLoz, &QAction::triggered, this, [this] { PostaviLozinkuNaServeru(); });
    connect(mnuUnosSaLoz, &QAction::triggered, this, [this] { UnesiSaLozinku(); });

    // The fields on the left over the two buttons; the list takes the rest of the window.
    auto *server = new QHBoxLayout;
    server->addWidget(txtImeServera, 1);
    server->addWidget(cmdPrServ);
    auto *gumbi = new QHBoxLayout;
    gumbi->addWidget(cmdOk);
    gumbi->addWidget(cmdPrekid);
    auto *lijevo = new QVBoxLayout;
    lijevo->addWidget(lblImeServera);
    lijevo->addLayout(server);
    lijevo->addWidget(Label6);
    lijevo->addWidget(lblBazaPodataka);
    lijevo->addWidget(txtBazaPodataka);
    lijevo->addStretch();
    lijevo->addLayout(gumbi);
    auto *brisanje = new QHBoxLayout;
    brisanje->addStretch();
    brisanje->addWidget(cmdBriši);
    auto *desno = new QVBoxLayout;
    desno->addLayout(brisanje);
    desno->addWidget(ListView, 1);
    auto *raspored = new QHBoxLayout(this);
    raspored->setMenuBar(izbornik);
    raspored->addLayout(lijevo);
    raspored->addLayout(desno, 1);
    txtImeServera->setMinimumWidth(Twips::UPiksele(3900, this));
    Label6->setFixedWidth(Twips::UPiksele(4400, this));

    // The window sees its own keys before its controls do.
    installEventFilter(this);
    // Covers the children that exist at this moment, the list's viewport among them, so it has to
    // follow the building of the window; a control added later would not be watched.
    for (QWidget *kontrola : findChildren<QWidget *>())
        kontrola->installEventFilter(this);

    // Loading: position, the stored pair, the list, the common look.
    setMinimumSize(Twips::UPiksele(NajmanjaŠirinaTw, this), Twips::UPiksele(NajmanjaVisinaTw, this));
    OkvirDijaloga::UčitajPoložaj(*this, NajmanjaŠirinaTw, NajmanjaVisinaTw);

    // The first use proposes the embedded engine.
    const ZapamćeniServeri::Odabrani odabrani = ZapamćeniServeri::PročitajOdabrani();
    DefVarijabli::ImeServera = odabrani.server;
    DefVarijabli::ImeBaze = odabrani.baza;
    txtImeServera->setText(DefVarijabli::ImeServera);
    txtBazaPodataka->setText(DefVarijabli::ImeBaze);
    // Needed because setText sends no textChanged when the text stays the same: with an empty
    // stored name the box stays empty and the button would remain enabled.
    cmdOk->setEnabled(!Tekst::Trim(txtImeServera->text()).isEmpty());
    NapuniListuServera(false);
    DefVarijabli::PostaviIzgledForme(this, false, false);
}

// Accepting, Escape and the title bar's close button pass through here, so the restoring covers a
// cancel by either way and the position is stored in both cases. It is stored before QDialog::done
// hides the window.
void frmUnosServeraIBaze::done(int rezultat)
{
    // Not confirmed: the program goes on with the connection it had, whatever was tried here.
    if (rezultat != Accepted) {
        DefVarijabli::ConString = m_prethodnaVeza.connString;
        DefVarijabli::ImeServera = m_prethodnaVeza.server;
        DefVarijabli::ImeBaze = m_prethodnaVeza.baza;
    }
    OkvirDijaloga::SpremiPoložaj(*this);
    QDialog::done(rezultat);
}

// Works on two values: the box gets its own text trimmed and in lower case, so " SRV1 " becomes
// "srv1", while ImeServera is rewritten from what it holds already. Potvrdi therefore copies the
// box into it before calling this.
void frmUnosServeraIBaze::NormalizirajImeServera()
{
    txtImeServera->setText(Tekst::Trim(txtImeServera->text()).toLower());
    DefVarijabli::ImeServera = DefVarijabli::PrepišiLokalniServer(DefVarijabli::ImeServera);
}

QString frmUnosServeraIBaze::DajSaLozinku() const
{
    return modTBRegistry::PročitajSaLozinku();
}

// A cancelled or empty entry counts as a refusal without a message. Other text goes to the check
// as typed, untrimmed.
bool frmUnosServeraIBaze::ProvjeriServisnuLozinku()
{
    const QString unesena = frmUnosLozinkeZaOvjeru::Pitaj(QStringLiteral("Unos lozinke za postavljanje lozinke za sa account"), this);
    if (unesena.isEmpty())
        return false;
    return ServisnaLozinka::Provjeri(unesena);
}

// Called by Potvrdi once the pair has proved to work. Asking for the position first spares the
// user the question about a description when nothing would be stored.
void frmUnosServeraIBaze::ZapamtiServer()
{
    const std::optional<int> slobodno = ZapamćeniServeri::SlobodnoMjesto(DefVarijabli::ImeServera, DefVarijabli::ImeBaze);
    if (!slobodno)
        return; // known already, or the list is full
    // Proposes the description still stored at that position. The answer may be empty; the list
    // then shows the server name in its place.
    const QString opis =
        Tekst::Trim(Poruke::Unos(QStringLiteral("Opis servera/baze:"), QStringLiteral("Opis"), ZapamćeniServeri::Opis(*slobodno)));
    // The database keeps its letters: both engines tell "Dorvel" from "DORVEL" (a file name, a
    // database name), so an upper-cased name picked later would miss it.
    ZapamćeniServeri::Upiši(*slobodno, {opis, DefVarijabli::ImeServera.toUpper(), DefVarijabli::ImeBaze});
}

// Rebuilds the list from the settings and keeps the stored widths in m_širinaTw, against which
// ŠirinaStupcaUTwipsima later compares the shown ones.
void frmUnosServeraIBaze::NapuniListuServera(bool fokus)
{
    // With sorting on, the tree would move items while they are being added; it is sorted once at
    // the end instead.
    ListView->setSortingEnabled(false);
    ListView->clear();
    for (const ZapamćeniServeri::Par &par : ZapamćeniServeri::Pročitaj())
        new QTreeWidgetItem(ListView, {par.opis.isEmpty() ? par.server : par.opis, par.server, par.baza});
    ListView->setSortingEnabled(true);
    ListView->sortByColumn(0, Qt::AscendingOrder);
    m_širinaTw[0] = ZapamćeniServeri::ŠirinaStupca(0);
    m_širinaTw[1] = ZapamćeniServeri::ŠirinaStupca(1);
    ListView->setColumnWidth(0, Twips::UPiksele(m_širinaTw[0], this));
    ListView->setColumnWidth(1, Twips::UPiksele(m_širinaTw[1], this));
    ListView->setColumnWidth(2, Twips::UPiksele(1440, this));
    if (fokus)
        ListView->setFocus();
}

// A database the server (or the data folder) doesn't have: created with its full structure after
// the user's Yes, on either engine.
frmUnosServeraIBaze::PonudaBaze frmUnosServeraIBaze::PonudiNovuBazu()
{
    // NijePotrebna means a new database would not help: the connection string is unusable or the
    // database exists, so the failure has another cause, which Potvrdi reports. The test for
    // existence comes last because it needs usable parameters.
    const QString conn = DefVarijabli::SastaviConnString(DefVarijabli::ImeServera, DefVarijabli::ImeBaze);
    if (conn.isEmpty() || !ParametriVeze::Iz(conn).ispravni || StrukturaBaze::PostojiBaza(conn))
        return PonudaBaze::NijePotrebna;
    if (Poruke::Prikaži(QStringLiteral("Baza podataka \"%1\" ne postoji. Želite li je stvoriti?").arg(DefVarijabli::ImeBaze),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe)
        != Poruke::Odgovor::Da) {
        txtBazaPodataka->setFocus();
        return PonudaBaze::Odbijena;
    }
    // A failed creation gives the same result as a No: the user has been told already, so Potvrdi
    // returns without another message.
    if (const Greška greška = StrukturaBaze::KreirajBazu(conn); greška.Postoji()) {
        Poruke::Prikaži(greška.tekst, Poruke::Ikona::Greška);
        txtBazaPodataka->setFocus();
        return PonudaBaze::Odbijena;
    }
    return PonudaBaze::Stvorena;
}

// Goes through its steps in order and returns at the first that fails, leaving the window open for
// a correction. The pair is stored after the connection and the structure have passed, so the
// settings don't take a name that failed.
void frmUnosServeraIBaze::Potvrdi()
{
    KursorČekanja kursor(this);
    DefVarijabli::ImeServera = Tekst::Trim(txtImeServera->text()).toLower();
    DefVarijabli::ImeBaze = Tekst::Trim(txtBazaPodataka->text());
    if (DefVarijabli::ImeServera.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Upisati ime servera!"), Poruke::Ikona::Upozorenje);
        txtImeServera->setFocus();
        return;
    }
    NormalizirajImeServera();

    // A local server by a name: the address is quicker. "(local)" names the embedded engine
    // here, which no address replaces.
    QString &server = DefVarijabli::ImeServera;
    const bool lokalni = server == u"." || server.startsWith(u".\\") || server.contains(u"localhost")
                         || server.contains(u"(local)");
    if (lokalni && !PogonBaze::ZaServer(server).JeUgrađen()) {
        const QString pitanje = QStringLiteral("Čini se da je uneseno ime lokalnog servera - ") + server + NovaLinija
                                + Label6->text() + NovaLinija
                                + QStringLiteral("Prihvatiti će se podatak, ali program brže pristupa bazi podataka ako je unesena IP adresa!")
                                + NovaLinija + QStringLiteral("Želite li ., localhost ili (local) zamijeniti na 127.0.0.1?");
        if (Poruke::Prikaži(pitanje, Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QStringLiteral("Unesite IP adresu servera"))
            == Poruke::Odgovor::Da) {
            if (server == u".")
                server = QStringLiteral("127.0.0.1");
            if (server.startsWith(u".\\"))
                server.replace(QStringLiteral(".\\"), QStringLiteral("127.0.0.1\\"));
            server.replace(QStringLiteral("localhost"), QStringLiteral("127.0.0.1"));
            server.replace(QStringLiteral("(local)"), QStringLiteral("127.0.0.1"));
            txtImeServera->setText(server);
        }
    }

    if (DefVarijabli::ImeBaze.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Upisati ime baze!"), Poruke::Ikona::Upozorenje);
        txtBazaPodataka->setFocus();
        return;
    }
    const QString prethodna = DefVarijabli::ConString;
    bool spojen = DefVarijabli::SpojiSeNaBazu(DefVarijabli::ImeServera, DefVarijabli::ImeBaze);
    if (!spojen) {
        // Creation is offered after a failed connection, so a reachable database costs no extra
        // question. Odbijena has already told the user what happened or was the user's own No.
        const PonudaBaze ponuda = PonudiNovuBazu();
        if (ponuda == PonudaBaze::Odbijena)
            return;
        // Connects again just for a database created now; NijePotrebna leaves spojen false and
        // falls through to the error below.
        spojen = ponuda == PonudaBaze::Stvorena && DefVarijabli::SpojiSeNaBazu(DefVarijabli::ImeServera, DefVarijabli::ImeBaze);
    }
    if (!spojen) {
        Poruke::Prikaži(QStringLiteral("Nije moguće uspostaviti vezu sa serverom : ") + DefVarijabli::ImeServera
                            + QStringLiteral(" i bazom podataka : ") + DefVarijabli::ImeBaze + QStringLiteral(" !") + NovaLinija
                            + QStringLiteral("Provjerite unos imena servera,da li je pokrenut SQL server i dr....")
                            + RazlogUNovomRedu(DefVarijabli::RazlogNeuspjeleVeze()),
                        Poruke::Ikona::Greška);
        txtImeServera->setFocus();
        return;
    }
    // A database newer than the program or half-made is not taken: the previous one stays.
    if (const Greška greška = DefVarijabli::UskladiSpojenuBazu(); greška.Postoji()) {
        // Puts back the connection string alone; the typed names stay in the globals for now, and
        // done() restores the earlier ones if the window is cancelled.
        DefVarijabli::ConString = prethodna;
        OpćeProcedure::PrikažiGreškuStrukture(greška);
        txtBazaPodataka->setFocus();
        return;
    }
    // Comes before the list and the widths: if the settings can't be written, the window stays
    // open and no description is asked for.
    if (!ZapamćeniServeri::SpremiOdabrani(DefVarijabli::ImeServera, DefVarijabli::ImeBaze)) {
        Poruke::PrikažiGrešku(QStringLiteral("postavke se ne mogu spremiti u ") + PostavkeKorisnika::Mapa());
        return;
    }
    ZapamtiServer();
    ZapamćeniServeri::SpremiŠirinuStupca(0, ŠirinaStupcaUTwipsima(0));
    ZapamćeniServeri::SpremiŠirinuStupca(1, ŠirinaStupcaUTwipsima(1));
    accept();
}

// A column the user left as it was keeps its stored width, which pixels would round.
int frmUnosServeraIBaze::ŠirinaStupcaUTwipsima(int stupac) const
{
    // At 15 twips to a pixel, a stored 2000 is shown as 133 pixels, which would convert back to
    // 1995. While the shown width still equals the converted stored one, 2000 is returned, so
    // repeated confirmations don't shrink it.
    const int piksela = ListView->columnWidth(stupac);
    return piksela == Twips::UPiksele(m_širinaTw[stupac], this) ? m_širinaTw[stupac] : Twips::UTwipse(piksela, this);
}

// Ends the program, unlike Escape or the close button, which go through done() and return to the
// caller with the old connection.
void frmUnosServeraIBaze::Prekid()
{
    KrajPrograma::Završi(QStringLiteral("Prekid u unosu imena servera i baze podataka"));
}

// Just fills the boxes and moves to the button; nothing connects until Potvrdi. The current row of
// a tree can be unselected, so both states are checked.
void frmUnosServeraIBaze::OdaberiIzListe()
{
    const QTreeWidgetItem *stavka = ListView->currentItem();
    if (!stavka || !stavka->isSelected() || Tekst::Trim(stavka->text(0)).isEmpty())
        return;
    // Set before the focus moves: the change of text enables cmdOk, and a disabled button can't
    // take the focus.
    txtImeServera->setText(stavka->text(1));
    txtBazaPodataka->setText(stavka->text(2));
    cmdOk->setFocus();
}

void frmUnosServeraIBaze::UkloniOdabrani()
{
    QTreeWidgetItem *stavka = ListView->currentItem();
    if (!stavka || !stavka->isSelected() || Tekst::Trim(stavka->text(0)).isEmpty())
        return;
    if (Poruke::Prikaži(QStringLiteral("Želite li da obrišete ") + stavka->text(0) + QStringLiteral(" - ") + stavka->text(1)
                            + QStringLiteral(" / ") + stavka->text(2) + QStringLiteral(" iz liste prijava servera?"),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe)
        != Poruke::Odgovor::Da)
        return;
    // The item's destructor takes it out of the tree, so the loop below meets just the remaining
    // rows; stavka must not be used afterwards.
    delete stavka;
    // The remaining pairs, renumbered in the order the list shows them.
    QList<ZapamćeniServeri::Par> preostali;
    for (int n = 0; n < ListView->topLevelItemCount(); ++n) {
        const QTreeWidgetItem *preostala = ListView->topLevelItem(n);
        preostali.append({preostala->text(0), preostala->text(1), preostala->text(2)});
    }
    // Positions have to run on without a gap, because reading stops at the first empty one: after
    // the second of three rows goes, the others are at 0 and 1.
    ZapamćeniServeri::Zamijeni(preostali);
}

// The embedded engine has no login password: said at once, before anything is asked.
bool frmUnosServeraIBaze::ImaLozinkuZaPrijavu() const
{
    if (PogonBaze::ZaServer(txtImeServera->text()).ImaLozinkuZaPrijavu())
        return true;
    Poruke::Prikaži(QStringLiteral("Ugrađena baza podataka nema lozinku za prijavu, pa se lozinka ne postavlja."),
                    Poruke::Ikona::Informacija);
    return false;
}

// Replaces an empty password on the server by the stored one. It works over a connection of its
// own, opened for the login "sa", so the program's connection string isn't touched.
void frmUnosServeraIBaze::PostaviLozinkuNaServeru()
{
    if (!ImaLozinkuZaPrijavu())
        return;
    const QString lozinka = Tekst::Trim(DajSaLozinku());
    if (Poruke::Prikaži(QStringLiteral("Želite li postaviti novu lozinku za sa account na SQL serveru ?") + NovaLinija
                            + QStringLiteral("Stari password mora biti prazan!"),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe)
        != Poruke::Odgovor::Da)
        return;
    const QString server = txtImeServera->text();
    // The login "sa" with the empty password; the server wants a database to log in to.
    QString baza = Tekst::Trim(txtBazaPodataka->text());
    if (baza.isEmpty())
        baza = QStringLiteral("postgres");
    cRadSaBazom veza;
    // The names go into the string by plain joining, so they are tested first; && keeps OtvoriVezu
    // from being called with a name that fails.
    const bool spojen = SigurnoZaVezu(server) && SigurnoZaVezu(baza)
                        && veza.OtvoriVezu(QStringLiteral("Provider=SQLOLEDB.1;Data Source=") + server
                                           + QStringLiteral(";Initial Catalog=") + baza + QStringLiteral(";User ID=sa;Password="));
    if (!spojen) {
        Poruke::Prikaži(QStringLiteral("Nije uspjelo postavljanje nove lozinke. Moguće je da stara lozinka nije prazna!") + NovaLinija
                            + QStringLiteral("Greška! ") + veza.OpisGreške(),
                        Poruke::Ikona::Upozorenje);
        return;
    }
    if (LozinkaUlogeBaze::Postavi(veza, QString(), lozinka))
        Poruke::Prikaži(QStringLiteral("Uspješno postavljena dorvel lozinka za sa account"), Poruke::Ikona::Informacija);
    else
        Poruke::Prikaži(QStringLiteral("Nije uspjelo postavljanje lozinke za sa account!"), Poruke::Ikona::Greška);
}

// Only this machine's copy changes, whatever the server box holds; "Post.loz." changes the
// password on the server.
void frmUnosServeraIBaze::UnesiSaLozinku()
{
    if (!ImaLozinkuZaPrijavu())
        return;
    // Asked before the two prompts, so that nobody types a password twice that can't be stored.
    if (const QString razlog = modTBRegistry::ZaštoSeNeSprema(); !razlog.isEmpty()) {
        Poruke::Prikaži(razlog, Poruke::Ikona::Upozorenje);
        return;
    }
    const QString prva = frmUnosLozinkeZaOvjeru::Pitaj(QStringLiteral("Unesite novu lozinku za sa account za SQL server:"), this);
    const QString druga = frmUnosLozinkeZaOvjeru::Pitaj(QStringLiteral("Ponovno unesite novu lozinku za sa account za SQL server:"), this);
    // Compared as typed: "abc" and "abc " differ. Two cancelled prompts are equal as two empty
    // texts and go on to the question about the default.
    if (prva != druga) {
        Poruke::Prikaži(QStringLiteral("Unesene lozinke nisu iste. Ponovite postupak!"), Poruke::Ikona::Upozorenje);
        return;
    }
    // Blanks alone count as empty. After a Yes an empty text is passed on for storing in place of
    // the blanks, which stands for the default.
    const bool zadana = Tekst::Trim(prva).isEmpty();
    if (zadana
        && Poruke::Prikaži(QStringLiteral("Nije moguće postaviti praznu lozinku. Želite li postaviti osnovnu dorvel lozinku?"),
                           Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe)
               != Poruke::Odgovor::Da)
        return;
    // Nothing stored to remove: the default is in force already.
    const bool spremljena = modTBRegistry::SpremiSaLozinku(zadana ? QString() : prva) || (zadana && !modTBRegistry::ImaSpremljenu());
    if (spremljena)
        Poruke::Prikaži(QStringLiteral("Uspješno spremljena nova lozinka za sa account!"), Poruke::Ikona::Informacija);
    else
        Poruke::Prikaži(QStringLiteral("Nije uspjelo spremanje nove lozinke. Ponovite!"), Poruke::Ikona::Upozorenje);
}

// VratiBazuUMultiUser reads the globals, so the boxes are copied there first, without connecting.
// done() undoes the copy when the window is cancelled.
void frmUnosServeraIBaze::VratiIzSingleUser()
{
    DefVarijabli::ImeBaze = Tekst::Trim(txtBazaPodataka->text());
    DefVarijabli::ImeServera = Tekst::Trim(txtImeServera->text());
    if (DefVarijabli::ImeBaze.isEmpty() || DefVarijabli::ImeServera.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Prvo je potrebno upisati ime baze i servera!"), Poruke::Ikona::Upozorenje);
        return;
    }
    DefVarijabli::VratiBazuUMultiUser();
}

// Stops silently unless the service password passes the check. Pozvan is set before the window
// opens, since its Izlaz would otherwise end the program.
void frmUnosServeraIBaze::UpravljanjeBazama()
{
    if (!ProvjeriServisnuLozinku())
        return;
    frmPrikačiOtkači prozor(this);
    prozor.Pozvan = true;
    ModalniPrikaz::Izvrši(prozor);
}

void frmUnosServeraIBaze::AlatZaAutora()
{
    cIzgledForme().AlatZaAutora(0, DefVarijabli::NazivVlasnika, cIzgledForme::KodIzPostavki());
}

// Keys that ObradiTipku uses stop here; the focus events get their extra work and still travel on,
// so the controls handle their focus as usual.
bool frmUnosServeraIBaze::eventFilter(QObject *objekt, QEvent *događaj)
{
    switch (događaj->type()) {
    case QEvent::KeyPress:
        if (ObradiTipku(objekt, static_cast<QKeyEvent *>(događaj)))
            return true;
        break;
    case QEvent::FocusIn:
        if (auto *okvir = qobject_cast<QLineEdit *>(objekt); okvir == txtImeServera || okvir == txtBazaPodataka)
            DefVarijabli::OznačiSveUTextBoxu(okvir);
        break;
    case QEvent::FocusOut:
        if (objekt == txtImeServera)
            NormalizirajImeServera();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objekt, događaj);
}

bool frmUnosServeraIBaze::ObradiTipku(QObject *objekt, QKeyEvent *tipka)
{
    // A key the window has seen once, on the control, is not judged again on its way up.
    if (objekt == this && QApplication::focusWidget() && QApplication::focusWidget() != this)
        return false;
    const bool ctrl = tipka->modifiers() & Qt::ControlModifier;
    const int kod = tipka->key();
    if (ctrl && kod == Qt::Key_L) {
        UpravljanjeBazama();
        return true;
    }
    if (ctrl && kod == Qt::Key_M) {
        AlatZaAutora();
        return true;
    }
    if (kod == Qt::Key_F2) {
        ListView->setFocus();
        return true;
    }
    // Enter, Up and Down in the fields are the keyboard filter's; Enter on the list is ours.
    const bool enter = kod == Qt::Key_Return || kod == Qt::Key_Enter;
    // The tree and its viewport are separate objects, and the key may be addressed to either.
    if (enter && (objekt == ListView || objekt == ListView->viewport())) {
        OdaberiIzListe();
        return true;
    }
    return false;
}
