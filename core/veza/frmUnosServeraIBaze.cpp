#include "core/veza/frmUnosServeraIBaze.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "core/veza/DefVarijabliVeza.h"
#include "KrajPrograma.h"
#include "core/veza/LozinkaUlogeBaze.h"
#include "ParametriVeze.h"
#include "PogonBaze.h"
#include "core/pokretanje/PostaviIzgledForme.h"
#include "KljuceviPostavki.h"
#include "PostavkeKorisnika.h"
#include "Poruke.h"
#include "core/veza/ServisnaLozinka.h"
#include "SistemskePostavke.h"
#include "StrukturaBaze.h"
#include "Tekst.h"
#include "Twips.h"
#include "core/veza/frmUnosLozinkeZaOvjeru.h"
#include "core/veza/modTBRegistry.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString Naslov = QStringLiteral("Unos imena servera i baze podataka");
const QString NovaLinija = QStringLiteral("\r\n");
constexpr int NajvišeParova = 201;   // remembered pairs at positions 0 to 200
constexpr int NajmanjaŠirinaTw = 8580;
constexpr int NajmanjaVisinaTw = 4275;

using KljučeviPostavki::OpisPrijave;
using KljučeviPostavki::PrijavljenaBaza;
using KljučeviPostavki::PrijavljeniServer;

PostavkaKorisnika PostavkaServera() { return KljučeviPostavki::SQLServer(OpćeProcedure::OznakaPrograma()); }
PostavkaKorisnika PostavkaBaze() { return KljučeviPostavki::SQLBaza(OpćeProcedure::OznakaPrograma()); }

int CijeliBroj(const QString &tekst, int zadano)
{
    bool ok = false;
    const int broj = Tekst::Trim(tekst).toInt(&ok);
    return ok ? broj : zadano;
}

// A name that would add attributes to a connection string built from it.
bool SigurnoZaVezu(const QString &ime)
{
    const QString s = Tekst::LTrim(ime);
    return !ime.contains(QLatin1Char(';')) && !s.startsWith(QLatin1Char('"')) && !s.startsWith(QLatin1Char('\''));
}

// The hourglass over the window while a command runs, back to normal on every way out.
class KursorČekanja {
public:
    explicit KursorČekanja(QWidget *prozor) : m_prozor(prozor) { m_prozor->setCursor(Qt::WaitCursor); }
    ~KursorČekanja() { m_prozor->unsetCursor(); }
    KursorČekanja(const KursorČekanja &) = delete;
    KursorČekanja &operator=(const KursorČekanja &) = delete;

private:
    QWidget *m_prozor;
};

} // namespace

frmUnosServeraIBaze::frmUnosServeraIBaze(QWidget *vlasnik)
    : QDialog(vlasnik, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                           | Qt::WindowCloseButtonHint)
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

    // The window sees every key before its controls do.
    installEventFilter(this);
    for (QWidget *kontrola : findChildren<QWidget *>())
        kontrola->installEventFilter(this);

    // Loading: position, the stored pair, the list, the common look.
    setMinimumSize(Twips::UPiksele(NajmanjaŠirinaTw, this), Twips::UPiksele(NajmanjaVisinaTw, this));
    const auto položaj = KljučeviPostavki::Položaj(windowTitle());
    move(Twips::UPiksele(CijeliBroj(položaj.lijevo.Pročitaj(), 0), this),
         Twips::UPiksele(CijeliBroj(položaj.gore.Pročitaj(), 0), this));
    resize(Twips::UPiksele(CijeliBroj(položaj.širina.Pročitaj(), NajmanjaŠirinaTw), this),
           Twips::UPiksele(CijeliBroj(položaj.visina.Pročitaj(), NajmanjaVisinaTw), this));

    // The first use proposes the embedded engine.
    const bool prviPut = !PostavkaServera().Postoji();
    DefVarijabli::ImeServera = prviPut ? QStringLiteral("(local)") : PostavkaServera().Pročitaj().toLower();
    DefVarijabli::ImeBaze = PostavkaBaze().Pročitaj();
    if (DefVarijabli::ImeServera == u"local")
        DefVarijabli::ImeServera = QStringLiteral("(local)");
    else if (DefVarijabli::ImeServera == u"(localhost)")
        DefVarijabli::ImeServera = QStringLiteral("localhost");
    txtImeServera->setText(DefVarijabli::ImeServera);
    txtBazaPodataka->setText(DefVarijabli::ImeBaze);
    cmdOk->setEnabled(!Tekst::Trim(txtImeServera->text()).isEmpty());
    NapuniListuServera(false);
    DefVarijabli::PostaviIzgledForme(this, false, false);
    Rasporedi();
}

void frmUnosServeraIBaze::Rasporedi()
{
    const auto px = [this](int twips) { return Twips::UPiksele(twips, this); };
    const int vrh = izbornik->sizeHint().height();
    izbornik->setGeometry(0, 0, width(), vrh);

    lblImeServera->setGeometry(px(120), vrh + px(120), px(3900), px(255));
    txtImeServera->setGeometry(px(120), vrh + px(400), px(3900), px(330));
    cmdPrServ->setGeometry(px(4080), vrh + px(400), px(330), px(330));
    Label6->setGeometry(px(120), vrh + px(800), px(4400), px(1000));
    lblBazaPodataka->setGeometry(px(120), vrh + px(1850), px(3900), px(255));
    txtBazaPodataka->setGeometry(px(120), vrh + px(2130), px(3900), px(330));

    // The list takes what the window gives beyond its minimum; the buttons follow its bottom.
    const int lijevoListe = px(4665);
    const int vrhListe = vrh + px(480);
    const int širinaListe = qMax(px(600), width() - px(4765));
    const int visinaListe = qMax(px(600), height() - px(1020));
    ListView->setGeometry(lijevoListe, vrhListe, širinaListe, visinaListe);
    cmdBriši->setGeometry(lijevoListe + širinaListe - px(330), vrh + px(120), px(330), px(330));

    const int visinaGumba = px(420);
    const int vrhGumba = vrhListe + visinaListe - visinaGumba - px(50);
    cmdOk->setGeometry(px(120), vrhGumba, px(1800), visinaGumba);
    cmdPrekid->setGeometry(px(2040), vrhGumba, px(2500), visinaGumba);
}

void frmUnosServeraIBaze::resizeEvent(QResizeEvent *događaj)
{
    QDialog::resizeEvent(događaj);
    const int najmanjaŠirina = Twips::UPiksele(NajmanjaŠirinaTw, this);
    const int najmanjaVisina = Twips::UPiksele(NajmanjaVisinaTw, this);
    if (width() < najmanjaŠirina || height() < najmanjaVisina)
        resize(qMax(width(), najmanjaŠirina), qMax(height(), najmanjaVisina));
    Rasporedi();
}

void frmUnosServeraIBaze::done(int rezultat)
{
    SpremiPoložaj();
    QDialog::done(rezultat);
}

void frmUnosServeraIBaze::SpremiPoložaj()
{
    if (isMinimized())
        return;
    const auto položaj = KljučeviPostavki::Položaj(windowTitle());
    položaj.lijevo.Spremi(QString::number(Twips::UTwipse(x(), this)));
    položaj.gore.Spremi(QString::number(Twips::UTwipse(y(), this)));
    položaj.širina.Spremi(QString::number(Twips::UTwipse(width(), this)));
    položaj.visina.Spremi(QString::number(Twips::UTwipse(height(), this)));
}

void frmUnosServeraIBaze::NormalizirajImeServera()
{
    txtImeServera->setText(Tekst::Trim(txtImeServera->text()).toLower());
    QString &server = DefVarijabli::ImeServera;
    if (server.startsWith(u"local") && !server.startsWith(u"localhost"))
        server = QStringLiteral("(local)") + server.mid(5);
    if (server.startsWith(u"(localhost)"))
        server = QStringLiteral("localhost") + server.mid(11);
}

QString frmUnosServeraIBaze::DajSaLozinku() const
{
    return modTBRegistry::PročitajSaLozinku();
}

bool frmUnosServeraIBaze::ProvjeriServisnuLozinku()
{
    const QString unesena = frmUnosLozinkeZaOvjeru::Pitaj(QStringLiteral("Unos lozinke za postavljanje lozinke za sa account"), this);
    if (unesena.isEmpty())
        return false;
    return ServisnaLozinka::Provjeri(unesena);
}

void frmUnosServeraIBaze::ZapamtiServer()
{
    int slobodno = -1;
    for (int n = 0; n < NajvišeParova; ++n) {
        const QString server = PrijavljeniServer(n).Pročitaj();
        if (server.isEmpty()) {
            slobodno = n;
            break;
        }
        if (server.compare(DefVarijabli::ImeServera, Qt::CaseInsensitive) == 0
            && PrijavljenaBaza(n).Pročitaj().compare(DefVarijabli::ImeBaze, Qt::CaseInsensitive) == 0)
            return; // known already
    }
    if (slobodno < 0)
        return; // the list is full
    const QString opis =
        Tekst::Trim(Poruke::Unos(QStringLiteral("Opis servera/baze:"), QStringLiteral("Opis"), OpisPrijave(slobodno).Pročitaj()));
    // The database keeps its letters: both engines tell "Dorvel" from "DORVEL" (a file name, a
    // database name), so an upper-cased name picked later would miss it.
    PrijavljeniServer(slobodno).Spremi(DefVarijabli::ImeServera.toUpper());
    PrijavljenaBaza(slobodno).Spremi(DefVarijabli::ImeBaze);
    OpisPrijave(slobodno).Spremi(opis);
}

void frmUnosServeraIBaze::NapuniListuServera(bool fokus)
{
    ListView->setSortingEnabled(false);
    ListView->clear();
    for (int n = 0; n < NajvišeParova; ++n) {
        const QString server = PrijavljeniServer(n).Pročitaj();
        if (server.isEmpty())
            break;
        const QString opis = OpisPrijave(n).Pročitaj();
        new QTreeWidgetItem(ListView, {opis.isEmpty() ? server : opis, server, PrijavljenaBaza(n).Pročitaj()});
    }
    ListView->setSortingEnabled(true);
    ListView->sortByColumn(0, Qt::AscendingOrder);
    m_širinaTw[0] = CijeliBroj(KljučeviPostavki::ŠirinaPrvogStupcaPrijava().Pročitaj(), 2000);
    m_širinaTw[1] = CijeliBroj(KljučeviPostavki::ŠirinaDrugogStupcaPrijava().Pročitaj(), 1440);
    ListView->setColumnWidth(0, Twips::UPiksele(m_širinaTw[0], this));
    ListView->setColumnWidth(1, Twips::UPiksele(m_širinaTw[1], this));
    ListView->setColumnWidth(2, Twips::UPiksele(1440, this));
    if (fokus)
        ListView->setFocus();
}

bool frmUnosServeraIBaze::PonudiNovuUgrađenuBazu()
{
    const QString conn = DefVarijabli::SastaviConnString(DefVarijabli::ImeServera, DefVarijabli::ImeBaze);
    const ParametriVeze p = ParametriVeze::Iz(conn);
    if (conn.isEmpty() || !p.ispravni || !PogonBaze::Za(p).StvaraBaze() || StrukturaBaze::PostojiUgrađenaBaza(conn))
        return true;
    if (Poruke::Prikaži(QStringLiteral("Baza podataka \"%1\" ne postoji. Želite li je stvoriti?").arg(DefVarijabli::ImeBaze),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe)
        != Poruke::Odgovor::Da) {
        txtBazaPodataka->setFocus();
        return false;
    }
    const auto ishod = StrukturaBaze::KreirajUgrađenuBazu(conn);
    if (!ishod.uspjeh) {
        Poruke::Prikaži(ishod.poruka, Poruke::Ikona::Greška);
        txtBazaPodataka->setFocus();
        return false;
    }
    return true;
}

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
    if (!PonudiNovuUgrađenuBazu())
        return;
    if (!DefVarijabli::SpojiSeNaBazu(DefVarijabli::ImeServera, DefVarijabli::ImeBaze)) {
        Poruke::Prikaži(QStringLiteral("Nije moguće uspostaviti vezu sa serverom : ") + DefVarijabli::ImeServera
                            + QStringLiteral(" i bazom podataka : ") + DefVarijabli::ImeBaze + QStringLiteral(" !") + NovaLinija
                            + QStringLiteral("Provjerite unos imena servera,da li je pokrenut SQL server i dr...."),
                        Poruke::Ikona::Greška);
        txtImeServera->setFocus();
        return;
    }
    if (!PostavkaServera().Spremi(DefVarijabli::ImeServera) || !PostavkaBaze().Spremi(DefVarijabli::ImeBaze)) {
        Poruke::PrikažiGrešku(QStringLiteral("postavke se ne mogu spremiti u ") + PostavkeKorisnika::Mapa());
        return;
    }
    ZapamtiServer();
    KljučeviPostavki::ŠirinaPrvogStupcaPrijava().Spremi(QString::number(ŠirinaStupcaUTwipsima(0)));
    KljučeviPostavki::ŠirinaDrugogStupcaPrijava().Spremi(QString::number(ŠirinaStupcaUTwipsima(1)));
    accept();
}

// A column the user left as it was keeps its stored width, which pixels would round.
int frmUnosServeraIBaze::ŠirinaStupcaUTwipsima(int stupac) const
{
    const int piksela = ListView->columnWidth(stupac);
    return piksela == Twips::UPiksele(m_širinaTw[stupac], this) ? m_širinaTw[stupac] : Twips::UTwipse(piksela, this);
}

void frmUnosServeraIBaze::Prekid()
{
    KrajPrograma::Završi(QStringLiteral("Prekid u unosu imena servera i baze podataka"));
}

void frmUnosServeraIBaze::OdaberiIzListe()
{
    const QTreeWidgetItem *stavka = ListView->currentItem();
    if (!stavka || !stavka->isSelected() || Tekst::Trim(stavka->text(0)).isEmpty())
        return;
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
    for (int n = 0; n < NajvišeParova; ++n) {
        PrijavljeniServer(n).Spremi(QString());
        PrijavljenaBaza(n).Spremi(QString());
        OpisPrijave(n).Spremi(QString());
    }
    delete stavka;
    // The remaining pairs, renumbered in the order the list shows them.
    for (int n = 0; n < ListView->topLevelItemCount(); ++n) {
        const QTreeWidgetItem *preostala = ListView->topLevelItem(n);
        OpisPrijave(n).Spremi(preostala->text(0));
        PrijavljeniServer(n).Spremi(preostala->text(1));
        PrijavljenaBaza(n).Spremi(preostala->text(2));
    }
}

void frmUnosServeraIBaze::PostaviLozinkuNaServeru()
{
    const QString lozinka = Tekst::Trim(DajSaLozinku());
    if (Poruke::Prikaži(QStringLiteral("Želite li postaviti novu lozinku za sa account na SQL serveru ?") + NovaLinija
                            + QStringLiteral("Stari password mora biti prazan!"),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe)
        != Poruke::Odgovor::Da)
        return;
    const QString server = txtImeServera->text();
    if (!PogonBaze::ZaServer(server).ImaLozinkuZaPrijavu()) {
        Poruke::Prikaži(QStringLiteral("Ugrađena baza podataka nema lozinku za prijavu, pa se lozinka ne postavlja."),
                        Poruke::Ikona::Informacija);
        return;
    }
    // The login "sa" with the empty password; the server wants a database to log in to.
    QString baza = Tekst::Trim(txtBazaPodataka->text());
    if (baza.isEmpty())
        baza = QStringLiteral("postgres");
    cRadSaBazom veza;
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

void frmUnosServeraIBaze::UnesiSaLozinku()
{
    const QString prva = frmUnosLozinkeZaOvjeru::Pitaj(QStringLiteral("Unesite novu lozinku za sa account za SQL server:"), this);
    const QString druga = frmUnosLozinkeZaOvjeru::Pitaj(QStringLiteral("Ponovno unesite novu lozinku za sa account za SQL server:"), this);
    if (prva != druga) {
        Poruke::Prikaži(QStringLiteral("Unesene lozinke nisu iste. Ponovite postupak!"), Poruke::Ikona::Upozorenje);
        return;
    }
    const bool zadana = Tekst::Trim(prva).isEmpty();
    if (zadana
        && Poruke::Prikaži(QStringLiteral("Nije moguće postaviti praznu lozinku. Želite li postaviti osnovnu dorvel lozinku?"),
                           Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe)
               != Poruke::Odgovor::Da)
        return;

    const QString server = Tekst::Trim(txtImeServera->text());
    const QString baza = Tekst::Trim(txtBazaPodataka->text());
    if (server.isEmpty() || baza.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Prvo je potrebno upisati ime baze i servera!"), Poruke::Ikona::Upozorenje);
        return;
    }
    if (!PogonBaze::ZaServer(server).ImaLozinkuZaPrijavu()) {
        Poruke::Prikaži(QStringLiteral("Ugrađena baza podataka nema lozinku za prijavu, pa se lozinka ne postavlja."),
                        Poruke::Ikona::Informacija);
        return;
    }

    // The new password: the typed one as the store keeps it, or the installation's default.
    const QString nova = zadana ? Tekst::Trim(KljučeviPostavki::ZadanaLozinkaBaze().Pročitaj().value_or(QString()))
                                : Tekst::Trim(prva);
    if (nova.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Osnovna lozinka nije upisana u postavke instalacije (%1).").arg(SistemskePostavke::Putanja()),
                        Poruke::Ikona::Upozorenje);
        return;
    }
    const QString stara = DajSaLozinku();

    // First on the server, over one connection that stays logged in, so a failed store on this
    // machine can put the old password back.
    cRadSaBazom veza;
    const QString conn = DefVarijabli::SastaviConnString(server, baza);
    if (conn.isEmpty() || !veza.OtvoriVezu(conn) || !LozinkaUlogeBaze::Postavi(veza, QString(), nova)) {
        Poruke::Prikaži(QStringLiteral("Nije uspjelo postavljanje nove lozinke na SQL serveru!") + NovaLinija + QStringLiteral("Greška! ")
                            + veza.OpisGreške(),
                        Poruke::Ikona::Upozorenje);
        return;
    }
    bool spremljena = modTBRegistry::SpremiSaLozinku(zadana ? QString() : prva);
    if (zadana && !spremljena)
        spremljena = DajSaLozinku() == nova; // nothing was stored: the default is in force already
    if (!spremljena) {
        LozinkaUlogeBaze::Postavi(veza, QString(), stara);
        Poruke::Prikaži(QStringLiteral("Nije uspjelo spremanje nove lozinke. Ponovite!"), Poruke::Ikona::Upozorenje);
        return;
    }
    // The program's own connection string carries the password: it follows the change.
    const ParametriVeze tekuća = ParametriVeze::Iz(DefVarijabli::ConString);
    if (!DefVarijabli::ConString.isEmpty() && tekuća.ispravni && PogonBaze::Za(tekuća).ImaLozinkuZaPrijavu())
        DefVarijabli::ConString = DefVarijabli::SastaviConnString(tekuća.izvor, tekuća.baza);
    Poruke::Prikaži(QStringLiteral("Uspješno spremljena nova lozinka za sa account!"), Poruke::Ikona::Informacija);
}

void frmUnosServeraIBaze::VratiIzSingleUser()
{
    DefVarijabli::ImeBaze = Tekst::Trim(txtBazaPodataka->text());
    DefVarijabli::ImeServera = Tekst::Trim(txtImeServera->text());
    if (DefVarijabli::ImeBaze.isEmpty() || DefVarijabli::ImeServera.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Prvo je potrebno upisati ime baze i servera!"), Poruke::Ikona::Upozorenje);
        return;
    }
    Poruke::Prikaži(QStringLiteral("Povrat baze iz single_user moda dolazi s upravljanjem bazama podataka i još nije ugrađen u program."),
                    Poruke::Ikona::Informacija);
}

void frmUnosServeraIBaze::UpravljanjeBazama()
{
    if (!ProvjeriServisnuLozinku())
        return;
    Poruke::Prikaži(QStringLiteral("Prozor za prikačivanje i otkačivanje baza podataka još nije ugrađen u program."),
                    Poruke::Ikona::Informacija);
}

void frmUnosServeraIBaze::AlatZaAutora()
{
    // The author tool belongs to the form-look component, which this program does not carry;
    // the key stays and does nothing, as its failures are ignored.
}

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
    if (kod == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    const bool enter = kod == Qt::Key_Return || kod == Qt::Key_Enter;
    if ((enter || kod == Qt::Key_Down) && (objekt == txtImeServera || objekt == txtBazaPodataka)) {
        focusNextChild();
        return true;
    }
    if (enter && (objekt == ListView || objekt == ListView->viewport())) {
        OdaberiIzListe();
        return true;
    }
    return false;
}
