/*
 * Lets the operator search the firms, choose the current one, and add, change or delete firms.
 * Prikaži reads the operator's rights and sets the buttons before the window appears.
 * NapuniListuFirmi rebuilds the list after each change of the search text or the data. The entries
 * are plain text, so the firm number travels through TekstStavke into the list and back through
 * BrojIzStavke. Choosing, editing and copying the chart of accounts go through
 * PostaviOdabranuFirmu, which sets DefVarijabli::BrojPoduzeća.
 */
#include "core/firme/frmUpisIzmjenaFirme.h"
#include "core/firme/FirmeUBazi.h"
#include "core/pokretanje/OpceProcedure.h"
#include "core/pokretanje/CijeliBrojIzUnosa.h"
#include "core/pokretanje/DefVarijabli.h"
#include "KrajPrograma.h"
#include "core/firme/PodaciOFirmi.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "core/pokretanje/PostaviIzgledForme.h"
#include "Poruke.h"
#include "core/firme/PrepisKontnogPlana.h"
#include "ModalniPrikaz.h"
#include "Tekst.h"
#include "Twips.h"
#include "core/firme/cPodaciOFirmi.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Becomes part of the entry's text, so it counts in the column width and shows up in messages that
// quote the entry.
const QString OznakaBezPrava = QStringLiteral(" ***Nema pravo rada!!!");
const QString PravoPodatakaOFirmi = QStringLiteral("MIJENJANJEPODATAKAOFIRMI");
// Written to the database as the firm's name, and stays there until Izmjena replaces it.
const QString NazivNoveFirme = QStringLiteral("Nova firma - potrebno upisati podatke");

} // namespace

// The window flags ask for a title without a close button; closing by other means still ends in
// closeEvent.
frmUpisIzmjenaFirme::frmUpisIzmjenaFirme(QWidget *roditelj)
    : QDialog(roditelj, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Upis/Izmjena/Izbor firme"));

    izbornik = new QMenuBar(this);
    mnuPrepK = izbornik->addAction(QStringLiteral("Prepis kontnog plana"));
    lblNazivFirme = new QLabel(QStringLiteral("Naziv firme:"), this);
    txtNazivFirme = new QLineEdit(this);
    txtNazivFirme->setMaxLength(50);
    lblNazivFirme->setBuddy(txtNazivFirme);
    lstFirme = new QListWidget(this);
    // Two columns: the entries run down the first column and go on in the second.
    lstFirme->setFlow(QListView::TopToBottom);
    // Without wrapping the entries would stay in one column and scroll downwards.
    lstFirme->setWrapping(true);
    lstFirme->setResizeMode(QListView::Adjust);
    lstFirme->setUniformItemSizes(true);
    lstFirme->setFixedSize(Twips::UPiksele(7200, this), Twips::UPiksele(3600, this));
    // Every new entry may be the longest: the columns follow the entries.
    connect(lstFirme->model(), &QAbstractItemModel::rowsInserted, this, [this] { PostaviStupce(); });
    cmdSpremi = new QPushButton(QStringLiteral("&Postavi"), this);
    cmdNova = new QPushButton(QStringLiteral("&Nova"), this);
    cmdIzmjena = new QPushButton(QStringLiteral("&Izmjena"), this);
    cmdBrisanje = new QPushButton(QStringLiteral("&Brisanje"), this);
    cmdPrekid = new QPushButton(QStringLiteral("Pre&kid"), this);
    cmdPostaviPrava = new QPushButton(QStringLiteral("Postavi prava za rad sa poduzećima"), this);

    auto *gumbi = new QVBoxLayout;
    for (QPushButton *g : {cmdSpremi, cmdNova, cmdIzmjena, cmdBrisanje, cmdPrekid}) {
        // Otherwise Qt could let Enter in the search box press one of these buttons.
        g->setAutoDefault(false);
        gumbi->addWidget(g);
    }
    cmdPostaviPrava->setAutoDefault(false);
    gumbi->addStretch();
    auto *traženje = new QHBoxLayout;
    traženje->addWidget(lblNazivFirme);
    traženje->addWidget(txtNazivFirme);
    auto *mreža = new QGridLayout;
    mreža->addLayout(traženje, 0, 0);
    mreža->addWidget(lstFirme, 1, 0);
    mreža->addLayout(gumbi, 1, 1);
    mreža->addWidget(cmdPostaviPrava, 2, 0, 1, 2);
    auto *raspored = new QVBoxLayout(this);
    raspored->setMenuBar(izbornik);
    raspored->addLayout(mreža);
    // The window follows its content: when PostaviStupce widens the list the dialog grows with it,
    // and the user cannot resize it.
    raspored->setSizeConstraint(QLayout::SetFixedSize);

    connect(txtNazivFirme, &QLineEdit::textChanged, this, [this] { NapuniListuFirmi(); });
    connect(cmdSpremi, &QPushButton::clicked, this, [this] { Postavi(); });
    connect(cmdNova, &QPushButton::clicked, this, [this] { Nova(); });
    connect(cmdIzmjena, &QPushButton::clicked, this, [this] { Izmjena(); });
    connect(cmdBrisanje, &QPushButton::clicked, this, [this] { Brisanje(); });
    connect(cmdPrekid, &QPushButton::clicked, this, [this] { Prekid(); });
    connect(cmdPostaviPrava, &QPushButton::clicked, this, [this] { PostaviPrava(); });
    connect(mnuPrepK, &QAction::triggered, this, [this] { PrepisKontnogPlana(); });

    // The load: every opening starts from the designed state with the whole list.
    IzišaoSaPrekidom = false;
    m_prava.ConnString = DefVarijabli::ConString;
    // Needs the connection string set above, and the rowsInserted connection so that the columns
    // fit the first filling. A failed or empty reading shows its message already here, before the
    // window is visible.
    NapuniListuFirmi();
    DefVarijabli::PostaviIzgledForme(this, false, false);
}

frmUpisIzmjenaFirme::~frmUpisIzmjenaFirme() = default;

// For 7, "Naziv" and no right the entry is " 7 - Naziv ***Nema pravo rada!!!". The number must
// stay in front, as BrojIzStavke reads it from there.
QString frmUpisIzmjenaFirme::TekstStavke(qint16 broj, const QString &naziv, bool imaPravo)
{
    return QStringLiteral(" ") + QString::number(broj) + QStringLiteral(" - ") + naziv + (imaPravo ? QString() : OznakaBezPrava);
}

// Takes the digits after the leading spaces: " 12 - Naziv" gives 12. At most six are read, so
// toInt cannot overflow; text without a leading digit, or a number above 32767, gives 0.
qint16 frmUpisIzmjenaFirme::BrojIzStavke(const QString &tekst)
{
    const QString t = Tekst::LTrim(tekst);
    qsizetype kraj = 0;
    while (kraj < t.size() && kraj < 6 && t.at(kraj).isDigit())
        ++kraj;
    const int broj = t.left(kraj).toInt();
    return broj <= 32767 ? qint16(broj) : qint16(0);
}

// Returns false when access is refused and the window was not shown. True tells nothing about the
// choice made; with a VrstaPrikaza other than 1 the call returns while the window is still open.
bool frmUpisIzmjenaFirme::Prikaži(int VrstaPrikaza, bool ImaPravoPostPrava)
{
    m_prava.ConnString = DefVarijabli::ConString;
    // The result can be ignored: a failed reading leaves the four flags false, so the next check
    // refuses access.
    m_prava.Pročitaj(DefVarijabli::ImeOperatera);
    if (!m_prava.Pristup) {
        Poruke::Prikaži(QStringLiteral("Nemate pravo pristupa!"), Poruke::Ikona::Upozorenje);
        return false;
    }
    cmdNova->setEnabled(m_prava.UpisNovog);
    cmdIzmjena->setEnabled(m_prava.Izmjena);
    cmdBrisanje->setEnabled(m_prava.Brisanje);

    // This step can only switch the button off and the next one can only switch it on, so their
    // order matters: with ImaPravoPostPrava false and nobody holding the firm-data right, the
    // button ends enabled.
    if (!ImaPravoPostPrava)
        cmdPostaviPrava->setEnabled(false);
    // Until somebody may change firm data, every operator may grant the firms.
    // (The firm-data right counts in any program.)
    if (!OpćeProcedure::ImaLiTkoPravo(QString(), PravoPodatakaOFirmi))
        cmdPostaviPrava->setEnabled(true);

    if (VrstaPrikaza == 1)
        ModalniPrikaz::Izvrši(*this);
    else
        show();
    return true;
}

// Rebuilds the whole list for the current search text. A selection made by the user is lost; the
// current firm is selected again if it is listed. A reading without a value means failure, an
// empty list means that nothing matched.
void frmUpisIzmjenaFirme::NapuniListuFirmi()
{
    const QString traženo = Tekst::Trim(txtNazivFirme->text());
    // A firm whose name is still to be entered is listed while nothing is searched for.
    const std::optional<QList<FirmeUBazi::Firma>> firme = FirmeUBazi::Pročitaj(traženo);
    if (!firme) {
        lstFirme->clear();
        Poruke::Prikaži(QStringLiteral("Desila se greška u pristupu podacima o konfiguraciji!"), Poruke::Ikona::Informacija);
        return;
    }
    lstFirme->clear();
    if (firme->isEmpty()) {
        // Nothing is said when a search finds no firm, since this runs on every change of the text
        // and a message would interrupt the typing.
        if (traženo.isEmpty())
            Poruke::Prikaži(QStringLiteral("Ne postoje firme (poduzeća) za koja se vodi knjigovodstvo ili operater nema pravo da "
                                           "radi ni sa jednim poduzećem!\nKontaktirajte administratora za postavljanje prava!"),
                            Poruke::Ikona::Upozorenje);
        return;
    }
    m_prava.ConnString = DefVarijabli::ConString;
    // Stays -1 when the current firm is not among the entries, for example when the search leaves
    // it out.
    int odabrana = -1;
    for (const FirmeUBazi::Firma &firma : *firme) {
        // A firm without the right is still listed and can be selected; SmijeRaditiSaFirmom stops
        // the work with it later.
        const bool imaPravo = m_prava.MožeRaditiSaPoduzećem(DefVarijabli::ImeOperatera, firma.broj);
        lstFirme->addItem(TekstStavke(firma.broj, firma.naziv, imaPravo));
        if (firma.broj == DefVarijabli::BrojPoduzeća)
            odabrana = lstFirme->count() - 1;
    }
    // With -1 nothing stays selected, so OdabranaFirma asks for a choice instead of taking a firm
    // nobody picked.
    lstFirme->setCurrentRow(odabrana);
    if (odabrana < 0)
        lstFirme->clearSelection();
}

// Sets broj and tekst only when it returns true; otherwise the message has been shown and the
// caller just stops.
bool frmUpisIzmjenaFirme::OdabranaFirma(qint16 &broj, QString &tekst)
{
    const QList<QListWidgetItem *> odabrane = lstFirme->selectedItems();
    if (odabrane.isEmpty() || Tekst::Trim(odabrane.first()->text()).isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Morate izabrati firmu ! "), Poruke::Ikona::Upozorenje);
        lstFirme->setFocus();
        return false;
    }
    tekst = odabrane.first()->text();
    broj = BrojIzStavke(tekst);
    return true;
}

// Reads the right again instead of trusting the marker in the entry, which is only as recent as
// the last filling of the list.
bool frmUpisIzmjenaFirme::SmijeRaditiSaFirmom(qint16 broj, const QString &tekst)
{
    m_prava.ConnString = DefVarijabli::ConString;
    if (m_prava.MožeRaditiSaPoduzećem(DefVarijabli::ImeOperatera, broj))
        return true;
    Poruke::Prikaži(QStringLiteral("Operater: ") + DefVarijabli::ImeOperatera + QStringLiteral(" nema pravo da radi sa firmom/poduzećem: ")
                        + tekst + QStringLiteral("! Moraju se postaviti prava!"),
                    Poruke::Ikona::Upozorenje);
    return false;
}

// Both checks come first, so a refusal leaves the current firm unchanged. Izmjena and
// PrepisKontnogPlana switch the current firm through here too, and leaving with Prekid afterwards
// does not bring the earlier one back.
bool frmUpisIzmjenaFirme::PostaviOdabranuFirmu()
{
    qint16 broj = 0;
    QString tekst;
    if (!OdabranaFirma(broj, tekst) || !SmijeRaditiSaFirmom(broj, tekst))
        return false;
    DefVarijabli::BrojPoduzeća = broj;
    return true;
}

void frmUpisIzmjenaFirme::PorukaGreške(const Greška &greška)
{
    Poruke::PrikažiGreškuSBrojem(greška);
}

void frmUpisIzmjenaFirme::Postavi()
{
    if (!PostaviOdabranuFirmu())
        return;
    QDialog::done(QDialog::Accepted);
}

// The common way out for the button, Esc and closing the window. A firm number of 0 means that
// none is set; then the question decides, and any answer but yes keeps the window open.
void frmUpisIzmjenaFirme::Prekid()
{
    if (DefVarijabli::BrojPoduzeća != 0) {
        IzišaoSaPrekidom = true;
        // The base class is called directly: the overridden reject leads back to Prekid and would
        // never end.
        QDialog::done(QDialog::Rejected);
        return;
    }
    // Without a current firm the program cannot go on.
    if (Poruke::Prikaži(QStringLiteral("Niste odabrali nijedno poduzeće,a želite izići iz ovog dijela programa. U ovom slučaju "
                                       "ćete napustiti program. Želite li prekinuti sa radom?"),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QString(), Poruke::Odgovor::Da)
        == Poruke::Odgovor::Da)
        KrajPrograma::Završi(QStringLiteral("Izlaz iz izbora firme bez odabrane firme"));
}

void frmUpisIzmjenaFirme::Nova()
{
    // The list follows the search text: the proposal is the highest listed number plus 1.
    const int zadnji = lstFirme->count() > 0 ? BrojIzStavke(lstFirme->item(lstFirme->count() - 1)->text()) : 0;
    // If the last entry is 9 the box proposes 10, and with an empty list it proposes 1. It is only
    // a proposal; the user may type another number.
    const std::optional<qint64> broj = DefVarijabli::CijeliBrojIzUnosa(
        Poruke::Unos(QStringLiteral("Upišite broj firme koju želite upisati:"), QStringLiteral("Upis broja nove firme"),
                     QString::number(zadnji + 1)));
    // Input that gives no whole number, or one outside 1 to 32767, ends the command without a
    // message. The upper limit is that of qint16, to which the number is cast below.
    if (!broj || *broj < 1 || *broj > 32767)
        return;
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    if (!FirmeUBazi::Dodaj(qint16(*broj), NazivNoveFirme)) {
        PorukaGreške(baza.TrenutnaGreška());
        return;
    }
    // The search text still applies, so the new firm with its placeholder name may stay out of
    // sight until the box is cleared.
    NapuniListuFirmi();
}

void frmUpisIzmjenaFirme::Izmjena()
{
    if (!PostaviOdabranuFirmu())
        return;
    cPodaciOFirmi podaci;
    podaci.ConnString = DefVarijabli::ConString;
    podaci.BrojPoduzeća = DefVarijabli::BrojPoduzeća;
    // Has to precede Prikaži, because frmPodaciOFirmi fills its boxes from the object when it is
    // built. The number and the connection string are set before it for the same reason: they say
    // what to load.
    podaci.Učitaj();
    podaci.Prikaži(this);
    // Runs even when the editor was cancelled, since PostaviOdabranuFirmu may already have
    // switched to another firm.
    DefVarijabli::UčitajPodatkeOFirmi();
    NapuniListuFirmi();
}

// Takes the selection through OdabranaFirma alone. PostaviOdabranuFirmu would make the chosen firm
// the current one, and the check below refuses to delete that.
void frmUpisIzmjenaFirme::Brisanje()
{
    qint16 broj = 0;
    QString tekst;
    if (!OdabranaFirma(broj, tekst))
        return;
    // The program would go on working for a firm that no longer exists.
    if (broj == DefVarijabli::BrojPoduzeća) {
        Poruke::Prikaži(QStringLiteral("Firma sa kojom se trenutno radi ne može se izbrisati! Prvo postavite drugu firmu."),
                        Poruke::Ikona::Upozorenje);
        return;
    }
    if (Poruke::Prikaži(QStringLiteral("Želite li zaista izbrisati firmu ") + tekst + QStringLiteral(" ? Pažljivo!"),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QString(), Poruke::Odgovor::Da)
        != Poruke::Odgovor::Da)
        return;
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    if (!FirmeUBazi::Obriši(broj)) {
        // A firm that still has documents is kept by the database.
        Greška greška = baza.TrenutnaGreška();
        // Only this kind of error gets its own wording; others keep the text that came with them.
        if (greška.vrsta == VrstaGreške::UVezi)
            greška.tekst = QStringLiteral("Nije moguće obrisati podatak,jer je u vezi sa drugim podacima!");
        PorukaGreške(greška);
        return;
    }
    NapuniListuFirmi();
}

// Opens the firm grants of the operator now at work, not of one chosen here. The list is filled
// again because its no-right markers depend on these grants.
void frmUpisIzmjenaFirme::PostaviPrava()
{
    m_prava.ConnString = DefVarijabli::ConString;
    m_prava.DodijeliPoduzeća(DefVarijabli::ImeOperatera, this);
    NapuniListuFirmi();
}

void frmUpisIzmjenaFirme::PrepisKontnogPlana()
{
    // The call below takes no firm, so the chosen one has to be made current first.
    if (!PostaviOdabranuFirmu())
        return;
    DefVarijabli::PrepisKontnogPlana();
}

// QDialog calls this on Esc, so Esc meets the same question as the button.
void frmUpisIzmjenaFirme::reject()
{
    Prekid();
}

void frmUpisIzmjenaFirme::closeEvent(QCloseEvent *događaj)
{
    // The event is refused first, so the window never closes by itself; Prekid alone decides
    // whether it does.
    događaj->ignore();
    Prekid();
}

void frmUpisIzmjenaFirme::showEvent(QShowEvent *događaj)
{
    QDialog::showEvent(događaj);
    // Before the centring, because it can change the width of the list and with it that of the
    // window.
    PostaviStupce();
    OkvirDijaloga::Centriraj(*this);
}

void frmUpisIzmjenaFirme::resizeEvent(QResizeEvent *događaj)
{
    QDialog::resizeEvent(događaj);
    // The width is worked out from the entries, the font and the screen, not from the window's
    // size, so a repeated call sets the same values and the resizing comes to rest.
    PostaviStupce();
}

void frmUpisIzmjenaFirme::PostaviStupce()
{
    // Two columns, each as wide as the longest entry (the no-right marker included): the list
    // widens for them up to three quarters of the screen and scrolls sideways beyond that.
    const QFontMetrics mjere = lstFirme->fontMetrics();
    // Stays 0 for an empty list, which then gets the smallest width.
    int najšira = 0;
    for (int i = 0; i < lstFirme->count(); ++i)
        najšira = qMax(najšira, mjere.horizontalAdvance(lstFirme->item(i)->text()));
    // Two average characters of spare room keep neighbouring entries apart.
    const int stupac = najšira + 2 * mjere.averageCharWidth();
    const int okvir = 2 * lstFirme->frameWidth();
    const int najmanja = Twips::UPiksele(7200, this);
    const QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    // Never below najmanja, as qBound needs a lower limit that does not exceed the upper one.
    // Without any screen both are equal and the width is fixed at the smallest.
    const int najveća = qMax(najmanja, ekran ? ekran->availableGeometry().width() * 3 / 4 : najmanja);
    const int širina = qBound(najmanja, 2 * stupac + okvir, najveća);
    lstFirme->setFixedWidth(širina);
    // With a longest entry of 100 pixels, characters of 7, a frame of 2 in all and a smallest
    // width of 480, stupac is 114, the list stays at 480 and each column gets (480 - 2) / 2 - 1 =
    // 238. With an entry of 260 stupac is 274, the list grows to 550 if the screen allows, and the
    // column keeps 274, since the half would be only 273.
    lstFirme->setGridSize(QSize(qMax(stupac, (širina - okvir) / 2 - 1), mjere.height() + 4));
}
