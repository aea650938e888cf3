/*
 * Asks for the number of one invoice, or for a range of them, and leaves the answer in the fields
 * for the caller to read. The constructor builds the controls and loads the general settings, but
 * the caller's flags take effect only at the first Prikaži, through PrvaAktivacija. Leaving the
 * unit or customer box goes from eventFilter through NakonIzlaska to ProvjeriŠifru, whose result
 * decides whether the focus may go on and, for the unit in new mode, whether PredložiBroj fills in
 * the number. Spremi closes the dialog only after its checks pass, while Prekid stores nothing.
 * IzišaoSaPrekidom tells the caller which of the two ended it.
 */
#include "reports/frmUnosBrojaKUFKIF.h"

#include "core/pokretanje/CijeliBrojIzUnosa.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "core/pokretanje/VrsteKnjigaRacuna.h"
#include "core/sifarnici/PoljeSifre.h"
#include "core/veza/DefVarijabliVeza.h"
#include "reports/frmKupci.h"
#include "KljuceviPostavki.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "Tekst.h"
#include "Twips.h"
#include "UnosBroja.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString RPR = QStringLiteral("RPR");
const QString NPO = QStringLiteral("NPO");

// The book's server and database settings, defaulting to the program's own.
PostavkaKorisnika PostavkaServera(bool kif)
{
    // KIF and KUF have separate keys, so each book remembers its own server. The first showing
    // reads through this function and Spremi writes through it, which keeps both on the same key.
    PostavkaKorisnika p = KljučeviPostavki::SQLServer(kif ? QStringLiteral("KIF") : QStringLiteral("KUF"));
    p.zadano = DefVarijabli::ImeServera;
    return p;
}

PostavkaKorisnika PostavkaBaze(bool kif)
{
    PostavkaKorisnika p = KljučeviPostavki::SQLBaza(kif ? QStringLiteral("KIF") : QStringLiteral("KUF"));
    p.zadano = DefVarijabli::ImeBaze;
    return p;
}

// Text that isn't a whole number gives 0, the same as a typed 0. A year of "abc" thus fails the
// lower bound of 2000 in Spremi, while the invoice numbers are tested with CijeliBrojIzUnosa
// before they are compared through this.
qint64 Broj(const QLineEdit *polje)
{
    return DefVarijabli::CijeliBrojIzUnosa(polje->text()).value_or(0);
}

} // namespace

frmUnosBrojaKUFKIF::frmUnosBrojaKUFKIF(QWidget *roditelj) : QDialog(roditelj)
{
    setWindowTitle(QStringLiteral("Unos broj izl.računa"));
    // With only the title hint set the window has no close button, so the ways out are the two
    // buttons and the keys.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *površina = new QWidget(this);
    // Positions and sizes are in twips and converted for this dialog. The same 600 is taken off
    // this height and off the top of the two bottom buttons: they end at 3360 + 615 = 3975, inside
    // the 4065 of the panel.
    površina->setFixedSize(Twips::UPiksele(7200, this), Twips::UPiksele(4665 - 600, this));
    auto px = [this](int twips) { return Twips::UPiksele(twips, this); };
    auto oznaka = [&](const QString &tekst, int x, int y) {
        auto *l = new QLabel(tekst, površina);
        l->move(px(x), px(y));
        return l;
    };
    auto okvir = [&](int x, int y, int w, int h, int duljina = 0) {
        auto *e = new QLineEdit(površina);
        e->setGeometry(px(x), px(y), px(w), px(h));
        if (duljina)
            e->setMaxLength(duljina);
        return e;
    };
    auto gumbSlike = [&](int x, int y) {
        auto *g = new QPushButton(QStringLiteral("..."), površina);
        g->setGeometry(px(x), px(y), px(280), px(285));
        // In a QDialog an auto-default button can be pressed by Enter typed in a field, which
        // would open a picker unasked.
        g->setAutoDefault(false);
        return g;
    };

    // These labels are kept in m_oznake because RasporedOpsega later hides or moves them together
    // with their fields.
    m_oznake.server = oznaka(QStringLiteral("Ime servera:"), 600, 120);
    txtImeServera = okvir(1560, 120, 2655, 285);
    txtImeServera->setToolTip(QStringLiteral("Ime SQL servera gdje je baza podatka za materijalno knjigovodstvo"));
    m_oznake.baza = oznaka(QStringLiteral("Ime baze:"), 480, 480);
    txtBazaPodataka = okvir(1560, 480, 2655, 285);
    txtBazaPodataka->setToolTip(QStringLiteral("Ime SQL baze podatka za materijalno knjigovodstvo"));
    m_oznake.godina = oznaka(QStringLiteral("Godina"), 960, 840);
    txtGodinaKnj = okvir(1560, 840, 690, 285);
    m_oznake.vrsta = oznaka(QStringLiteral("Vrsta:"), 600, 1200);
    cboVrsta = new QComboBox(površina);
    cboVrsta->setGeometry(px(1560), px(1200), px(5535), px(315));
    m_oznake.orgJed = oznaka(QStringLiteral("Org.jed.:"), 960, 1590);
    txtOrgJed = okvir(1560, 1560, 960, 285, 10);
    cmdOrgJed = gumbSlike(2520, 1560);
    lblOrgJed = oznaka(QString(), 2880, 1560);
    lblOrgJed->setFixedWidth(px(7200 - 2880 - 120));
    lblBroj = oznaka(QStringLiteral("Broj računa:"), 630, 1920);
    txtBrojIfakt = okvir(1560, 1920, 1140, 285, 10);
    lblDo = oznaka(QStringLiteral("Do:"), 2880, 1920);
    txtBrojIfaktDo = okvir(3240, 1920, 1140, 285, 10);
    lblKomit = oznaka(QStringLiteral("Kupac (F2,F3):"), 420, 2280);
    txtKomit = okvir(1560, 2280, 960, 285, 10);
    cmdPrKomit = gumbSlike(2520, 2280);
    lblImeKomit = oznaka(QString(), 2880, 2280);
    lblImeKomit->setFixedWidth(px(7200 - 2880 - 120));
    lblBrojKopija = oznaka(QStringLiteral("Broj kopija:"), 720, 2640);
    ubBrojKopija = new UnosBroja(površina);
    ubBrojKopija->setGeometry(px(1560), px(2640), px(735), px(255));
    ubBrojKopija->PostaviBrojDecimala(0);
    ubBrojKopija->setToolTip(QStringLiteral("Upišite željeni iznos broja kopija"));
    auto kvačica = [&](const QString &tekst, int y) {
        auto *c = new QCheckBox(tekst, površina);
        c->move(px(1560), px(y));
        // The check boxes start hidden, and this class doesn't show them itself. Spremi looks at
        // this state before it stores the operator-name choice.
        c->hide();
        return c;
    };
    chkUplaćeno = kvačica(QStringLiteral("Račun je odmah plaćen u gotovini"), 2760);
    chkPrenosImenaOpUFakturirao = kvačica(QStringLiteral("Prenijeti ime tekućeg operatera u Fakturirao"), 3000);
    chkAutomatskaVrstaKIFa = kvačica(
        QStringLiteral("Automatski izaberi vrstu računa RPR za PDV obveznike, NPO koji nisu PDV obveznici, a IZV za Strani partner"),
        3360);
    cmdSpremi = new QPushButton(QStringLiteral("&Spremi (Pg)"), površina);
    cmdSpremi->setGeometry(px(840), px(3960 - 600), px(1455), px(615));
    cmdPrekid = new QPushButton(QStringLiteral("Izlaz"), površina);
    cmdPrekid->setGeometry(px(3720), px(3960 - 600), px(1455), px(615));
    for (QPushButton *g : {cmdSpremi, cmdPrekid})
        g->setAutoDefault(false);

    // Shown in range mode, or with a customer.
    for (QWidget *w : std::initializer_list<QWidget *>{lblDo, txtBrojIfaktDo, lblBrojKopija, ubBrojKopija, lblKomit,
                                                       txtKomit, cmdPrKomit, lblImeKomit})
        w->hide();

    mnuGlavni = new QMenuBar(this);
    QMenu *mnuPostavke = mnuGlavni->addMenu(QStringLiteral("Postavke"));
    mnuUnosBrojaKUFKIFOsnVrsta[0] = mnuPostavke->addAction(QStringLiteral("Postavi RPR kao osnovnu vrstu računa"));
    mnuUnosBrojaKUFKIFOsnVrsta[1] = mnuPostavke->addAction(QStringLiteral("Postavi NPO kao osnovnu vrstu računa"));
    for (int i = 0; i < 2; ++i) {
        mnuUnosBrojaKUFKIFOsnVrsta[i]->setCheckable(true);
        // The signal is triggered, not toggled: OsnovnaVrsta calls setChecked on both items, and
        // that must not run it again.
        connect(mnuUnosBrojaKUFKIFOsnVrsta[i], &QAction::triggered, this, [this, i] { OsnovnaVrsta(i); });
    }
    auto *raspored = new QVBoxLayout(this);
    raspored->setContentsMargins(0, 0, 0, 0);
    raspored->setMenuBar(mnuGlavni);
    raspored->addWidget(površina);
    // The dialog takes its size from the fixed panel and the menu, so the operator can't resize
    // it.
    raspored->setSizeConstraint(QLayout::SetFixedSize);

    // This list serves twice, as the tab order and as the set of controls SetEdit switches. A
    // control left out of it keeps its enabled state in SetEdit.
    m_redoslijed = {txtImeServera, txtBazaPodataka, txtGodinaKnj, cboVrsta, txtOrgJed, txtBrojIfakt, txtBrojIfaktDo,
                    txtKomit, chkUplaćeno, chkPrenosImenaOpUFakturirao, chkAutomatskaVrstaKIFa, cmdSpremi,
                    cmdPrekid, ubBrojKopija, cmdPrKomit, cmdOrgJed};
    for (int i = 1; i < m_redoslijed.size(); ++i)
        setTabOrder(m_redoslijed[i - 1], m_redoslijed[i]);
    // Only widgets may be added here, since eventFilter casts the watched object to QWidget
    // without checking.
    for (QWidget *w : {static_cast<QWidget *>(txtGodinaKnj), static_cast<QWidget *>(cboVrsta),
                       static_cast<QWidget *>(txtOrgJed), static_cast<QWidget *>(txtBrojIfakt),
                       static_cast<QWidget *>(txtKomit)})
        w->installEventFilter(this);

    connect(cmdSpremi, &QPushButton::clicked, this, [this] { Spremi(); });
    connect(cmdPrekid, &QPushButton::clicked, this, [this] { Prekid(); });
    connect(cmdOrgJed, &QPushButton::clicked, this, [this] { IzborOrgJed(); });
    connect(cmdPrKomit, &QPushButton::clicked, this, [this] { IzborKomitenta(); });

    // Loading: the defaults, the menu's mark and the check box from the settings, the year,
    // the look-ups' context.
    const int osnovna = KljučeviPostavki::OsnovnaVrstaIzlaznogRačuna().Pročitaj().toInt();
    // A stored value that isn't a number reads as 0 and marks RPR. Any number other than 0 or 1
    // marks neither item, and PrvaAktivacija then falls to NPO, because it asks only about the
    // first.
    for (int i = 0; i < 2; ++i)
        mnuUnosBrojaKUFKIFOsnVrsta[i]->setChecked(i == osnovna);
    chkPrenosImenaOpUFakturirao->setChecked(KljučeviPostavki::PrenosImenaOperateraURačun().Pročitaj().toInt() != 0);
    txtGodinaKnj->setText(QString::number(DefVarijabli::GodinaKnj));
    // The program's own connection is just the starting value. Each look-up in this dialog
    // replaces it with the result of VezaKnjige.
    for (Komitenti *k : {&cKomit, &cOrgJed}) {
        k->ConnString = DefVarijabli::ConString;
        k->Operater = DefVarijabli::ImeOperatera;
        k->BrojPoduzeća = DefVarijabli::BrojPoduzeća;
    }
    cOrgJed.SamoOrgJ = true;
    DefVarijabli::PostaviIzgledForme(this, false, false);
}

frmUnosBrojaKUFKIF::~frmUnosBrojaKUFKIF() = default;

void frmUnosBrojaKUFKIF::SetEdit(bool edit)
{
    // The exceptions below must follow this loop, because the year box and the two buttons are in
    // the list as well. Check boxes keep their state.
    for (QWidget *w : m_redoslijed)
        if (!qobject_cast<QCheckBox *>(w))
            w->setEnabled(edit);
    txtGodinaKnj->setEnabled(false);
    cmdSpremi->setEnabled(true);
    cmdPrekid->setEnabled(true);
}

// Set the flags and TipRada before the first call. Later showings skip the set-up, so the title,
// the kinds in the list and the layout stay as they were first made.
void frmUnosBrojaKUFKIF::Prikaži(qint32 vrstaPrikaza)
{
    if (!m_aktiviran)
        PrvaAktivacija();
    if (vrstaPrikaza == 1)
        ModalniPrikaz::Izvrši(*this);
    else
        show();
}

void frmUnosBrojaKUFKIF::PrvaAktivacija()
{
    // The set-up must not run twice: RasporedOpsega moves rows by a difference, so a second pass
    // would take the kind row from 120 to -960 twips, out of the panel.
    m_aktiviran = true;
    const bool kif = UnosKIFaTrueKUFaFalse;
    txtImeServera->setText(PostavkaServera(kif).Pročitaj());
    txtBazaPodataka->setText(PostavkaBaze(kif).Pročitaj());
    if (kif) {
        // PDVObveznik counts only when PostavljenPDVObv says it was set; otherwise the menu's mark
        // decides. With PostavljenPDVObv true and PDVObveznik false the kind is NPO, whatever the
        // menu shows.
        const QString vrsta = PostavljenPDVObv ? (PDVObveznik ? RPR : NPO)
                                               : (mnuUnosBrojaKUFKIFOsnVrsta[0]->isChecked() ? RPR : NPO);
        DefVarijabli::NapuniVrsteKIF(cboVrsta, vrsta, m_tipRada);
    } else {
        // The menu items store the default kind of output invoices, which has no part in the input
        // book.
        for (QAction *a : mnuUnosBrojaKUFKIFOsnVrsta)
            a->setEnabled(false);
        setWindowTitle(QStringLiteral("Unos broja ul.računa"));
        DefVarijabli::NapuniVrsteKUF(cboVrsta, RPR, m_tipRada, ZabraniAVA);
        // This must come after the list is filled, since it selects among the entries already
        // there.
        if (PostaviNaNPO)
            DefVarijabli::IzaberiVrstuPoŠifri(cboVrsta, NPO);
    }
    // Replaces either single-invoice title, so it has to follow the branch above. The parts join
    // into "izlaznih" or "ulaznih".
    if (SamoOpsegRačuna)
        setWindowTitle(QStringLiteral("Unos opsega brojeva ") + (kif ? QStringLiteral("iz") : QStringLiteral("u"))
                       + QStringLiteral("laznih računa"));
    for (QWidget *w : std::initializer_list<QWidget *>{lblKomit, txtKomit, cmdPrKomit, lblImeKomit})
        w->setVisible(UnosKomitenta);
    if (SamoOpsegRačuna)
        RasporedOpsega();
    // The focus goes to the first field that can take it. The test is isHidden, because before the
    // dialog is shown isVisible is false for all of them. In range mode the year is hidden, so the
    // kind list is first if enabled.
    for (QWidget *w : std::initializer_list<QWidget *>{txtGodinaKnj, cboVrsta, txtOrgJed, txtBrojIfakt})
        if (w->isEnabled() && !w->isHidden()) {
            w->setFocus();
            break;
        }
}

void frmUnosBrojaKUFKIF::RasporedOpsega()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_oznake.server, txtImeServera, m_oznake.baza, txtBazaPodataka,
                                                       m_oznake.godina, txtGodinaKnj, chkUplaćeno})
        w->hide();
    lblBroj->setText(QStringLiteral("Od broja računa:"));
    for (QWidget *w : std::initializer_list<QWidget *>{lblDo, txtBrojIfaktDo, lblBrojKopija, ubBrojKopija})
        w->show();
    // The number of copies starts from the one stored by the last accepted range.
    ubBrojKopija->PostaviVrijednost(Novac::IzCijelog(KljučeviPostavki::BrojKopijaRačuna().Pročitaj().toInt()));
    cmdSpremi->setText(QStringLiteral("Ispis"));
    // The rows move up into the places of the hidden ones.
    auto naRed = [this](std::initializer_list<QWidget *> red, int odY, int doY) {
        // Moving by a difference keeps the offsets within a row. The unit's label at 1590 goes to
        // about 510 while its box goes from 1560 to 480, so it stays 30 twips lower.
        for (QWidget *w : red)
            w->move(w->x(), w->y() - Twips::UPiksele(odY - doY, this));
    };
    naRed({m_oznake.vrsta, cboVrsta}, 1200, 120);
    naRed({m_oznake.orgJed, txtOrgJed, cmdOrgJed, lblOrgJed}, 1560, 480);
    naRed({lblBroj, txtBrojIfakt, lblDo, txtBrojIfaktDo}, 1920, 840);
    naRed({lblBrojKopija, ubBrojKopija}, 2640, 1200);
}

// The boxes are read at each call, so a changed server or database name applies from the next
// look-up on. An empty result means the operator has already been told, and callers just stop.
QString frmUnosBrojaKUFKIF::VezaKnjige() const
{
    const QString conn = DefVarijabli::SastaviConnString(txtImeServera->text(), txtBazaPodataka->text());
    if (conn.isEmpty())
        Poruke::Prikaži(DefVarijabli::PorukaNedopuštenogImena(), Poruke::Ikona::Upozorenje);
    return conn;
}

// True lets the focus go on. Callers read the name from the list afterwards, so the list, not the
// text in the box, holds what was found.
bool frmUnosBrojaKUFKIF::ProvjeriŠifru(Komitenti &lista, QLineEdit *polje)
{
    const QString conn = VezaKnjige();
    if (conn.isEmpty()) {
        // Nothing can be looked up until the names are put right, so the focus may go there.
        lista.ConnString = conn;
        lista.PostaviŠifru(0);
        return true;
    }
    lista.ConnString = conn;
    lista.Izbor = true;
    // The third argument is true in filter mode, and the last one opens the list's picker if the
    // check needs it.
    switch (PoljeŠifre::Provjeri(lista, polje->text(), m_tipRada == 3, [&] { return lista.Prikaži(this); })) {
    case PoljeŠifre::Ishod::Pronađen:
        polje->setText(QString::number(lista.Šifra()));
        return true;
    // A code picked from the list is written into the box, but the focus stays there. Leaving the
    // box again checks the code once more.
    case PoljeŠifre::Ishod::Izabran:
        polje->setText(QString::number(lista.Šifra()));
        return false;
    case PoljeŠifre::Ishod::KakoJeUpisano:
        // A filter takes no code its list doesn't hold.
        polje->clear();
        return true;
    case PoljeŠifre::Ishod::Ostaje:
        break;
    }
    return false;
}

bool frmUnosBrojaKUFKIF::IzlazIzOrgJed()
{
    const bool izlaz = ProvjeriŠifru(cOrgJed, txtOrgJed);
    // The label follows the list after every outcome, also when the focus has to stay.
    lblOrgJed->setText(cOrgJed.Naziv());
    // A number is proposed only for a new invoice and a unit that was found. It uses the kind
    // selected at this moment and replaces what the number box held.
    if (izlaz && m_tipRada == 1 && !cOrgJed.Naziv().isEmpty())
        PredložiBroj();
    return izlaz;
}

bool frmUnosBrojaKUFKIF::IzlazIzKomitenta()
{
    const bool izlaz = ProvjeriŠifru(cKomit, txtKomit);
    PrikažiKomitenta();
    return izlaz;
}

// An empty name blanks the whole label, so no address or stray spaces remain from the partner.
void frmUnosBrojaKUFKIF::PrikažiKomitenta()
{
    lblImeKomit->setText(cKomit.Naziv().isEmpty() ? QString()
                                                  : cKomit.Naziv() + QLatin1Char(' ') + cKomit.Adresa() + QLatin1Char(' ')
                                                        + cKomit.Mjesto());
}

void frmUnosBrojaKUFKIF::PredložiBroj()
{
    const QString conn = VezaKnjige();
    if (conn.isEmpty())
        return;
    const QString vrsta = DefVarijabli::ŠifraVrste(cboVrsta);
    // Each book has its own query for the last number of the unit and kind. If that is 41, the box
    // gets 42.
    const qint32 zadnji = UnosKIFaTrueKUFaFalse ? OpćeProcedure::ZadnjiBrojIFakture(cOrgJed.Šifra(), vrsta, conn)
                                                : OpćeProcedure::ZadnjiBrojKUFa(cOrgJed.Šifra(), vrsta, conn);
    txtBrojIfakt->setText(QString::number(zadnji + 1));
}

void frmUnosBrojaKUFKIF::IzborOrgJed()
{
    const QString conn = VezaKnjige();
    if (!conn.isEmpty()) {
        cOrgJed.ConnString = conn;
        cOrgJed.Izbor = true;
        // Cancelling the picker keeps the typed code. The number isn't proposed here but when the
        // operator leaves the box, to which the focus returns below.
        if (cOrgJed.Prikaži(this))
            txtOrgJed->setText(QString::number(cOrgJed.Šifra()));
        lblOrgJed->setText(cOrgJed.Naziv());
    }
    txtOrgJed->setFocus();
}

void frmUnosBrojaKUFKIF::IzborKomitenta()
{
    const QString conn = VezaKnjige();
    if (!conn.isEmpty()) {
        cKomit.ConnString = conn;
        cKomit.Izbor = true;
        if (cKomit.Prikaži(this)) {
            txtKomit->setText(QString::number(cKomit.Šifra()));
            PrikažiKomitenta();
            // The partner's warning comes after the name is in place, so the operator can see whom
            // it concerns.
            if (!cKomit.Upozorenje().isEmpty())
                Poruke::Prikaži(cKomit.Upozorenje(), Poruke::Ikona::Informacija, Poruke::Gumbi::URedu,
                                QStringLiteral("Upozorenje:"));
        }
    }
    txtKomit->setFocus();
}

void frmUnosBrojaKUFKIF::TraženjeKomitenta()
{
    // The picker searches where the customer is looked up, so its code names the same partner.
    const QString conn = VezaKnjige();
    if (!conn.isEmpty()) {
        frmKupci kupci;
        kupci.ConnString = conn;
        kupci.Prikaži(Tekst::Trim(txtKomit->text()), true);
        // Only the code is taken over. The name beside it is filled in when the box is left and
        // IzlazIzKomitenta looks the code up.
        if (!kupci.IzišaoSaPrekidom)
            txtKomit->setText(QString::number(kupci.ŠifKomit));
    }
    txtKomit->setFocus();
}

// The checks run in order, and the first that fails ends the method with the dialog still open.
// Settings are written only after all checks of the mode in use, so a refused entry changes none
// of them.
void frmUnosBrojaKUFKIF::Spremi()
{
    auto odbij = [](QWidget *polje) { polje->setFocus(); };
    const qint64 godina = Broj(txtGodinaKnj);
    const Poruke::Ikona upozorenje = Poruke::Ikona::Upozorenje;
    // The range mode hides the year box, so it isn't checked there. Both bounds are accepted: 2000
    // and 2100 pass.
    if (!SamoOpsegRačuna && (godina < 2000 || godina > 2100)) {
        Poruke::PrikažiGrešku(QStringLiteral("godina nije dobro upisana!"), upozorenje);
        return odbij(txtGodinaKnj);
    }
    // The unit is judged by the name its last look-up left, not by the text in the box. A caller
    // that fills txtOrgJed itself must run IzlazIzOrgJed before this.
    if (cOrgJed.Naziv().isEmpty()) {
        Poruke::PrikažiGrešku(QStringLiteral("Org.jedinica nije dobro upisana!"), upozorenje);
        return odbij(txtOrgJed);
    }
    // Kind '000' is still accepted for a new invoice of 2005 and refused from 2006 on. Change and
    // filter modes aren't limited.
    if (m_tipRada == 1 && DefVarijabli::ŠifraVrste(cboVrsta) == QLatin1String("000") && godina >= 2006) {
        Poruke::Prikaži(QStringLiteral("Nije moguće unositi novi račun vrste '000' za godine iznad 2005!"), upozorenje);
        return odbij(cboVrsta);
    }
    if (m_tipRada == 1 && cboVrsta->currentIndex() < 0) {
        Poruke::Prikaži(QStringLiteral("Nije unosena vrsta računa!"), upozorenje);
        return odbij(cboVrsta);
    }
    // The conversion itself is tested, since Broj would turn unreadable text into a plain 0.
    if (!DefVarijabli::CijeliBrojIzUnosa(txtBrojIfakt->text())) {
        Poruke::PrikažiGrešku(QStringLiteral("Broj računa nije dobro upisan!"), upozorenje);
        return odbij(txtBrojIfakt);
    }
    if (SamoOpsegRačuna) {
        if (!DefVarijabli::CijeliBrojIzUnosa(txtBrojIfaktDo->text())) {
            Poruke::PrikažiGrešku(QStringLiteral("Broj računa do nije dobro upisan!"), upozorenje);
            return odbij(txtBrojIfaktDo);
        }
        // The ends are compared as numbers, because as text "9" would come after "10". Equal ends
        // are allowed: 5 to 5 is a range of one invoice.
        if (Broj(txtBrojIfaktDo) < Broj(txtBrojIfakt)) {
            Poruke::PrikažiGrešku(
                QStringLiteral("Opseg brojeva nije dobro unesen. Broj računa do veći od početnog broja!"), upozorenje,
                QStringLiteral("Opseg brojeva računa pogrešan"));
            return odbij(txtBrojIfakt);
        }
        if (!ubBrojKopija->Provjeri())
            return;
        // The value is held in fixed-point units, so three copies are 3 * Novac::Faktor units and
        // the division gives 3.
        const int64_t brojKopija = ubBrojKopija->Vrijednost().Jedinice() / Novac::Faktor;
        if (brojKopija <= 0) {
            Poruke::Prikaži(QStringLiteral("Broj kopija ne može biti o ili manje od nula. Ispravite!"),
                            Poruke::Ikona::Informacija, Poruke::Gumbi::URedu, QStringLiteral("Broj kopija pogrešan"));
            return odbij(ubBrojKopija);
        }
        KljučeviPostavki::BrojKopijaRačuna().Spremi(QString::number(brojKopija));
    } else {
        // The names are remembered only on this path, so trying another database and then leaving
        // by "Izlaz" doesn't change the defaults.
        PostavkaServera(UnosKIFaTrueKUFaFalse).Spremi(txtImeServera->text());
        PostavkaBaze(UnosKIFaTrueKUFaFalse).Spremi(txtBazaPodataka->text());
        // A hidden box was never offered to the operator, so its state must not overwrite the
        // stored choice.
        if (UnosKIFaTrueKUFaFalse && !chkPrenosImenaOpUFakturirao->isHidden())
            KljučeviPostavki::PrenosImenaOperateraURačun().Spremi(
                chkPrenosImenaOpUFakturirao->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Set before done, which ends the modal wait and lets the caller read the flag.
    IzišaoSaPrekidom = false;
    hide();
    done(QDialog::Accepted);
}

void frmUnosBrojaKUFKIF::Prekid()
{
    IzišaoSaPrekidom = true;
    hide();
    done(QDialog::Rejected);
}

// QDialog calls this for Esc and for a close request from the window system. Without the override
// the dialog would close with IzišaoSaPrekidom still false, and the caller would take the entry as
// accepted.
void frmUnosBrojaKUFKIF::reject()
{
    Prekid();
}

void frmUnosBrojaKUFKIF::OsnovnaVrsta(int indeks)
{
    // The two items act as a pair of which one is marked. Clicking a marked item clears its mark,
    // and this loop puts it back.
    for (int i = 0; i < 2; ++i)
        mnuUnosBrojaKUFKIFOsnVrsta[i]->setChecked(i == indeks);
    // Stored at once, whether or not the dialog is later saved. The kind already selected in the
    // list stays; the new default serves the next dialog.
    KljučeviPostavki::OsnovnaVrstaIzlaznogRačuna().Spremi(QString::number(indeks));
}

// Returns true even when Spremi refuses the entry and the dialog stays open.
bool frmUnosBrojaKUFKIF::TipkaSpremi()
{
    Spremi();
    return true;
}

bool frmUnosBrojaKUFKIF::TipkaOdustani()
{
    Prekid();
    return true;
}

void frmUnosBrojaKUFKIF::NakonIzlaska(QWidget *polje)
{
    // The dialog is closing, the focus came back, or it went to "Izlaz", which leaves anyway.
    const QWidget *fokus = focusWidget();
    if (!isVisible() || fokus == polje || fokus == cmdPrekid)
        return;
    // Anything but the unit box is treated as the customer box, so eventFilter must schedule this
    // for those two only.
    const bool izlaz = polje == txtOrgJed ? IzlazIzOrgJed() : IzlazIzKomitenta();
    if (!izlaz)
        polje->setFocus();
}

bool frmUnosBrojaKUFKIF::eventFilter(QObject *objekt, QEvent *događaj)
{
    auto *polje = static_cast<QWidget *>(objekt);
    switch (događaj->type()) {
    case QEvent::FocusIn:
        if (auto *okvir = qobject_cast<QLineEdit *>(polje); okvir && polje != ubBrojKopija)
            DefVarijabli::OznačiSveUTextBoxu(okvir);
        break;
    case QEvent::FocusOut:
        if (polje == txtOrgJed || polje == txtKomit) {
            // Only a move to another control of the dialog leaves the box; the check runs once
            // the focus has settled.
            const Qt::FocusReason razlog = static_cast<QFocusEvent *>(događaj)->reason();
            // A message or picker opened by the look-up also takes the focus, with the
            // active-window reason. Without this test its opening would start the same check
            // again.
            if (razlog != Qt::ActiveWindowFocusReason && razlog != Qt::PopupFocusReason)
                QTimer::singleShot(0, this, [this, polje] { NakonIzlaska(polje); });
        }
        break;
    case QEvent::KeyPress: {
        const int tipka = static_cast<QKeyEvent *>(događaj)->key();
        // The kind list moves between fields on Up and Down rather than change its kind.
        if ((tipka == Qt::Key_Down || tipka == Qt::Key_Up) && polje == cboVrsta) {
            // Returning true afterwards keeps the key from the list, which would otherwise change
            // the selected kind.
            focusNextPrevChild(tipka == Qt::Key_Down);
            return true;
        }
        if (tipka == Qt::Key_F2 && polje == txtOrgJed) {
            IzborOrgJed();
            return true;
        }
        if (tipka == Qt::Key_F2 && polje == txtKomit) {
            IzborKomitenta();
            return true;
        }
        if (tipka == Qt::Key_F3 && polje == txtKomit) {
            TraženjeKomitenta();
            return true;
        }
        break;
    }
    default:
        break;
    }
    // Focus events get here too after their handling above, so the boxes still do their own focus
    // work.
    return QDialog::eventFilter(objekt, događaj);
}

void frmUnosBrojaKUFKIF::showEvent(QShowEvent *događaj)
{
    QDialog::showEvent(događaj);
    // Done at each showing, so a dialog the operator has moved is centred again when it is
    // reopened.
    OkvirDijaloga::Centriraj(*this);
}
