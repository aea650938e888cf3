/*
 * Lets the operator choose the order, description, shop, period and document kinds of a posting
 * run, then starts it. Prikaži fills in the defaults, and the window opens only if Aktiviraj finds
 * the account configuration. Leaving a code box or using a picker stores the code in cSkladište or
 * cOpisKpr, and the run takes it from there, not from the box's text. Spremi posts and
 * SamoObilježi only clears the posted mark; both check the period, lock the controls and go
 * through GenerirajNalog, which packs the choices into a ZahtjevNaloga and feeds the progress
 * bars.
 */
#include "posting/frmMalGenNalogUFin.h"
#include "posting/GeneratorNaloga.h"
#include "posting/frmMalKonfiguracijaKonta.h"
#include "rights/PravaSifarnika.h"

#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "core/pokretanje/OpceProcedure.h"
#include "core/pokretanje/modGetUserName.h"
#include "documents/procedures/BrojeviDokumenata.h"

#include "KljuceviPostavki.h"
#include "KursorCekanja.h"
#include "LokalPrograma.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "Sat.h"
#include "Tekst.h"
#include "UnosDatuma.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <optional>

namespace {

// The whole number at the start of a text, 0 when it starts with none or it does not fit.
qint64 BrojNaPočetku(const QString &tekst, qint64 najviše)
{
    static const QRegularExpression broj(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch m = broj.match(tekst);
    bool ok = false;
    const qint64 v = m.hasMatch() ? m.captured(1).toLongLong(&ok) : 0;
    // The lower limit is one further from zero than the upper, as in a signed integer. With a
    // limit of 32767, "12abc" gives 12, "-5" gives -5, and both "abc" and "40000" give 0.
    return ok && v >= -najviše - 1 && v <= najviše ? v : 0;
}

// An order number: digits only, 1 … 2147483647; nullopt when it is no number, 0 for zero.
std::optional<qint64> BrojNaloga(const QString &tekst)
{
    // Ten digits always fit in qint64, so the conversion below needs no check of its own and only
    // the 32-bit limit is left to test: "3000000000" passes the pattern but still gives nullopt.
    static const QRegularExpression znamenke(QStringLiteral("^\\d{1,10}$"));
    const QString t = Tekst::Trim(tekst);
    if (!znamenke.match(t).hasMatch())
        return std::nullopt;
    const qint64 v = t.toLongLong();
    if (v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return v;
}

} // namespace

frmMalGenNalogUFin::frmMalGenNalogUFin(QWidget *roditelj) : QDialog(roditelj)
{
    setWindowTitle(QStringLiteral("Generiranje naloga u financijskom knjigovodstvu"));
    // CustomizeWindowHint with just the title hint leaves out the system menu and the close
    // button, so the window is left through its own controls.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto gumbSlike = [this] {
        auto *g = new QPushButton(QStringLiteral("..."));
        g->setAutoDefault(false);
        // The button takes no focus when clicked, so opening a picker does not count as leaving
        // the code box and its exit check does not run first.
        g->setFocusPolicy(Qt::NoFocus);
        g->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("....")) + 8);
        return g;
    };
    auto okvir = [this](int duljina, const char *ime) {
        auto *e = new QLineEdit;
        e->setObjectName(QString::fromUtf8(ime));
        e->setMaxLength(duljina);
        e->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('9')) * (duljina + 3));
        // The filter catches the function keys in eventFilter, which tells the boxes apart by
        // pointer.
        e->installEventFilter(this);
        return e;
    };
    txtBrojNaloga = okvir(8, "txtBrojNaloga");
    txtBrojNaloga->setAlignment(Qt::AlignRight);
    txtOpisKpr = okvir(5, "txtOpisKpr");
    cmdOpisKpr = gumbSlike();
    lblOpisKpr = new QLabel;
    txtSkladište = okvir(10, "txtSkladište");
    cmdPrSkladište = gumbSlike();
    lblSkladište = new QLabel;
    QFont podebljano = lblSkladište->font();
    podebljano.setBold(true);
    lblSkladište->setFont(podebljano);
    dpDatum = new UnosDatuma;
    dpDatum1 = new UnosDatuma;
    // The order must match ZahtjevNaloga::vrste, because GenerirajNalog copies the check boxes by
    // index.
    static const std::array<const char *, 5> vrste{"Prijemnice-kalkulacije", "Nivelacije",
                                                   "Primopredajnice (prijenos iz maloprodaje u drugu maloprodaju)",
                                                   "Povrat robe od kupca", "Povrat robe dobavljaču"};
    for (size_t i = 0; i < vrste.size(); ++i) {
        chkPrebaci[i] = new QCheckBox(QString::fromUtf8(vrste[i]));
        chkPrebaci[i]->setChecked(true);
    }
    chkZaKomUlPorSkl = new QCheckBox(QStringLiteral("Za komitenta ulaznog poreza šifra maloprodaje"));
    Command1 = new QPushButton(QStringLiteral("Označi sve"));
    cmdObriši = new QPushButton(QStringLiteral("Obriši označene"));
    cmdKonfKonta = new QPushButton(QStringLiteral("Konfiguracija konta"));
    cmdSpremi = new QPushButton(QStringLiteral("&Generiraj nalog"));
    cmdSpremi->setToolTip(QStringLiteral("Spremi izmjene"));
    cmdSamoObilježi = new QPushButton(QStringLiteral("&Samo obilježi kao neprebačeno u FIN"));
    cmdSamoObilježi->setToolTip(QStringLiteral("Za obilježene dokumente i za dati period, svi prebačeni dokumenti se obilježe kao "
                                               "neprebačeni (nije generiran nalog za njih)"));
    cmdPrekid = new QPushButton(QStringLiteral("Pre&kid"));
    cmdPrekid->setToolTip(QStringLiteral("Odustajanje od izmjena"));
    // Buttons in a dialog are auto-default, so without this Enter in a text box could press one of
    // them and start a run.
    for (QPushButton *g : {Command1, cmdObriši, cmdKonfKonta, cmdSpremi, cmdSamoObilježi, cmdPrekid})
        g->setAutoDefault(false);
    m_praćenje.PostaviPrekid(cmdPrekid);
    m_praćenje.Prati(txtBrojNaloga);
    // Only the description can refuse to let the focus go, because posting needs one. The shop
    // check returns true in every case: unreadable text becomes 0, which stands for every shop.
    m_praćenje.Prati(txtOpisKpr, [this] { return IzlazIzOpisa(); });
    m_praćenje.Prati(txtSkladište, [this] {
        IzlazIzSkladišta();
        return true;
    });
    pb1 = new QProgressBar;
    pb2 = new QProgressBar;
    // The bars stay hidden until OmogućiKontrole(false) shows them in place of the action buttons.
    for (QProgressBar *b : {pb1, pb2})
        b->hide();

    auto *mreža = new QGridLayout;
    int red = 0;
    // Each call takes the next grid row through the shared counter red, so the order of the calls
    // is the order on screen.
    auto redak = [&](const QString &oznaka, std::initializer_list<QWidget *> polja) {
        mreža->addWidget(new QLabel(oznaka), red, 0, Qt::AlignRight);
        auto *h = new QHBoxLayout;
        for (QWidget *w : polja)
            h->addWidget(w);
        h->addStretch();
        mreža->addLayout(h, red++, 1);
    };
    redak(QStringLiteral("Broj naloga u financijama:"),
          {txtBrojNaloga, new QLabel(QStringLiteral("Moguće je prebaciti promjene i u već postojeći nalog."))});
    redak(QStringLiteral("Opis knjig.promjene za maloprodaju:"), {txtOpisKpr, cmdOpisKpr, lblOpisKpr});
    redak(QStringLiteral("Za maloprodaju (0-sve):"), {txtSkladište, cmdPrSkladište, lblSkladište});
    redak(QStringLiteral("Od datuma dokumenta:"), {dpDatum});
    redak(QStringLiteral("Do:"), {dpDatum1, new QLabel(QStringLiteral("Ovo je i datum naloga"))});
    for (QCheckBox *c : chkPrebaci)
        mreža->addWidget(c, red++, 1);
    mreža->addWidget(chkZaKomUlPorSkl, red++, 1);
    auto *oznake = new QHBoxLayout;
    for (QPushButton *g : {Command1, cmdObriši, cmdKonfKonta})
        oznake->addWidget(g);
    oznake->addStretch();
    mreža->addLayout(oznake, red++, 1);
    mreža->addWidget(pb1, red++, 0, 1, 2);
    mreža->addWidget(pb2, red++, 0, 1, 2);
    OkvirDijaloga::Složi(*this, mreža, OkvirDijaloga::RedGumba({cmdSpremi, cmdSamoObilježi, cmdPrekid}), true);

    connect(Command1, &QPushButton::clicked, this, [this] {
        for (QCheckBox *c : chkPrebaci)
            c->setChecked(true);
    });
    connect(cmdObriši, &QPushButton::clicked, this, [this] {
        for (QCheckBox *c : chkPrebaci)
            c->setChecked(false);
    });
    connect(cmdKonfKonta, &QPushButton::clicked, this, [this] { KonfiguracijaKonta(); });
    connect(cmdSpremi, &QPushButton::clicked, this, [this] { Spremi(); });
    connect(cmdSamoObilježi, &QPushButton::clicked, this, [this] { SamoObilježi(); });
    connect(cmdPrekid, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdPrSkladište, &QPushButton::clicked, this, [this] { IzborSkladišta(); });
    connect(cmdOpisKpr, &QPushButton::clicked, this, [this] { IzborOpisa(); });

    // Load: the period from 1 January of the book year to today, the operator, the option.
    dpDatum->setDate(QDate(DefVarijabli::GodinaKnj, 1, 1));
    // Today is only the suggested end of the period; the same date also becomes the date of a new
    // order.
    dpDatum1->setDate(Sat::Danas());
    m_operater = modGetUserName::PrijavljeniOperater().left(10);
    // Any stored value other than "1", a missing one included, leaves the option off. Spremi
    // writes it back as "1" or "0".
    chkZaKomUlPorSkl->setChecked(KljučeviPostavki::ZaKomitentaUlaznogPoreza().Pročitaj() == QLatin1String("1"));
}

frmMalGenNalogUFin::~frmMalGenNalogUFin() = default;

void frmMalGenNalogUFin::Prikaži(int vrstaPrikaza)
{
    Q_UNUSED(vrstaPrikaza); // always modal
    {
        // The block ends the wait cursor before Aktiviraj can show its message and before the
        // window opens.
        KursorČekanja kursor;
        // The last order number plus one is just a suggestion: after order 41 the box offers 42,
        // and the operator may type 41 to add lines to that order.
        txtBrojNaloga->setText(QString::number(OpćeProcedure::ZadnjiBrojNaloga(DefVarijabli::ConString) + 1));
        cSkladište.ConnString = DefVarijabli::ConString;
        cSkladište.Operater = DefVarijabli::ImeOperatera;
        cSkladište.SamoSkl = false;
        cSkladište.SamoMalop = true;
        // The shop object and its box are both set to 0 here, so a run started without touching
        // the box covers every shop.
        cSkladište.PostaviŠifru(0);
        txtSkladište->setText(QStringLiteral("0"));
        cOpisKpr.ConnString = DefVarijabli::ConString;
        cOpisKpr.Operater = DefVarijabli::ImeOperatera;
    }
    if (!Aktiviraj())
        return;
    ModalniPrikaz::Izvrši(*this);
}

bool frmMalGenNalogUFin::Aktiviraj()
{
    Recordset konfiguracija;
    // The recordset serves only to test that a configuration exists; the run reads the accounts
    // for itself.
    if (ProcMal::UčitajKonfiguraciju(konfiguracija))
        return true;
    Poruke::Prikaži(QStringLiteral("Niste definirali konfiguraciju konta maloprodaje! Uradite to (meni Dokumenti>Prijenos u "
                                   "financije>Konfiguracija konta). "));
    // Closes the window when it is already open, as after KonfiguracijaKonta. Before the first
    // showing, the false result is what stops Prikaži from opening it.
    reject();
    return false;
}

void frmMalGenNalogUFin::KonfiguracijaKonta()
{
    {
        // The inner block destroys the configuration window before the accounts are checked again.
        // The result of that check can be ignored, because Aktiviraj closes this window itself
        // when nothing is configured.
        frmMalKonfiguracijaKonta konfiguracija(this);
        konfiguracija.Prikaži(1);
    }
    // Back in this window: the accounts are read again.
    Aktiviraj();
}

bool frmMalGenNalogUFin::ProvjeriRazdoblje()
{
    // The date boxes are checked first, since the comparisons below need valid dates. The start
    // must lie in the book year and may equal the end, which makes a period of one day.
    if (!dpDatum->Provjeri() || !dpDatum1->Provjeri())
        return false;
    if (dpDatum->date().year() != DefVarijabli::GodinaKnj) {
        Poruke::Prikaži(QStringLiteral("Godina datuma dokumenta ne odgovara tekućoj radnoj godini :") + QString::number(DefVarijabli::GodinaKnj),
                        Poruke::Ikona::Upozorenje);
        dpDatum->setFocus();
        return false;
    }
    if (dpDatum->date() > dpDatum1->date()) {
        Poruke::Prikaži(QStringLiteral("Drugi datum veći od prvog!"), Poruke::Ikona::Upozorenje);
        dpDatum->setFocus();
        return false;
    }
    return true;
}

void frmMalGenNalogUFin::Spremi()
{
    // An empty or non-numeric text gives nullopt and a typed zero gives 0, so the two cases get
    // different messages. Each failed check puts the focus on the field to correct.
    const std::optional<qint64> broj = BrojNaloga(txtBrojNaloga->text());
    if (!broj) {
        Poruke::Prikaži(QStringLiteral("Broj naloga mora biti broj!"), Poruke::Ikona::Upozorenje);
        txtBrojNaloga->setFocus();
        return;
    }
    if (*broj <= 0) {
        Poruke::Prikaži(QStringLiteral("Broj naloga se mora upisati i mora biti veći od nule!"), Poruke::Ikona::Upozorenje);
        txtBrojNaloga->setFocus();
        return;
    }
    // The code comes from cOpisKpr, not from the box, so it is the one set by the last exit check
    // or picker.
    if (cOpisKpr.Šifra() == 0) {
        Poruke::Prikaži(QStringLiteral("Šifra opisa knjig.promjene se mora upisati!"), Poruke::Ikona::Upozorenje);
        txtOpisKpr->setFocus();
        return;
    }
    if (!ProvjeriRazdoblje())
        return;
    // The option is stored before the run, so the choice is remembered whatever the run's outcome.
    KljučeviPostavki::ZaKomitentaUlaznogPoreza().Spremi(chkZaKomUlPorSkl->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // The controls are locked for the length of the run and released after it, whether or not it
    // posted anything.
    OmogućiKontrole(false);
    GenerirajNalog(true);
    OmogućiKontrole(true);
}

void frmMalGenNalogUFin::SamoObilježi()
{
    // The order number and description are not checked here, because a run that only marks
    // documents does not use them.
    if (!ProvjeriRazdoblje())
        return;
    // The controls are already locked while the question is open, so the last line must release
    // them after either answer.
    OmogućiKontrole(false);
    if (Poruke::Prikaži(QStringLiteral("Želite li samo obilježiti selektirane dokumente u perodu od ")
                            + LokalPrograma::Datum(dpDatum->date()) + QStringLiteral(" do ")
                            + LokalPrograma::Datum(dpDatum1->date())
                            + QStringLiteral(" da nisu prebacivani ? Pažljivo!!!"),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe)
        == Poruke::Odgovor::Da)
        GenerirajNalog(false);
    OmogućiKontrole(true);
}

void frmMalGenNalogUFin::GenerirajNalog(bool knjiženje)
{
    ZahtjevNaloga z;
    z.knjiženje = knjiženje;
    // In a posting run Spremi has already checked the number. A marking run may find the box empty
    // or unreadable and then passes 0. The cast loses nothing, since BrojNaloga gives no value
    // above the 32-bit limit.
    z.brojNaloga = qint32(BrojNaloga(txtBrojNaloga->text()).value_or(0));
    z.šifraOpisa = cOpisKpr.Šifra();
    z.skladište = cSkladište.Šifra();
    z.od = dpDatum->date();
    z.doDatuma = dpDatum1->date();
    for (size_t i = 0; i < chkPrebaci.size(); ++i)
        z.vrste[i] = chkPrebaci[i]->isChecked();
    z.ulazniPorezNaSkladište = chkZaKomUlPorSkl->isChecked();
    z.operater = m_operater;

    // The bars are painted at once; the run lets no other event in until it ends.
    NapredakNaloga n;
    // The first bar counts the five kinds. The second starts at 1 and gets a maximum of documents
    // + 1, so 3 documents run from 1 to 4; the range of 100 only holds until the run reports a
    // count.
    pb1->setRange(0, 5);
    pb1->setValue(0);
    pb2->setRange(1, 100);
    pb2->setValue(1);
    n.vrsta = [this](int v) {
        pb1->setValue(v);
        // repaint draws at once; update would only queue a paint event, which is not handled while
        // the run holds the thread.
        pb1->repaint();
        // NakonNapretka is an optional hook called after each painted step, so it has to be tested
        // before the call.
        if (NakonNapretka)
            NakonNapretka();
    };
    n.dokumenti = [this](int maks, int v) {
        pb2->setRange(1, maks);
        pb2->setValue(v);
        pb2->repaint();
        if (NakonNapretka)
            NakonNapretka();
    };
    n.zauzet = [this](bool da) {
        if (da)
            setCursor(Qt::WaitCursor);
        else
            unsetCursor();
    };
    ::GenerirajNalog(z, n);
}

void frmMalGenNalogUFin::OmogućiKontrole(bool omogući)
{
    // The search goes through nested children too, so the picker buttons and the inputs inside the
    // layouts are covered. Labels and progress bars keep their state.
    for (QWidget *w : findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<UnosDatuma *>(w)
            || qobject_cast<QPushButton *>(w))
            w->setEnabled(omogući);
    // The run's buttons and the bars take turns on screen. Command1 and cmdKonfKonta are not in
    // this list, so they stay visible but disabled.
    for (QPushButton *g : {cmdSpremi, cmdPrekid, cmdObriši, cmdSamoObilježi})
        g->setVisible(omogući);
    pb1->setVisible(!omogući);
    pb2->setVisible(!omogući);
}

void frmMalGenNalogUFin::IzlazIzSkladišta()
{
    // The box is rewritten from the object, so the operator sees the code that will be used:
    // "12abc" is looked up as 12, and text without a leading number as 0.
    cSkladište.PostaviŠifru(qint32(BrojNaPočetku(txtSkladište->text(), std::numeric_limits<qint32>::max())));
    txtSkladište->setText(QString::number(cSkladište.Šifra()));
    lblSkladište->setText(cSkladište.Naziv());
}

bool frmMalGenNalogUFin::IzlazIzOpisa()
{
    cOpisKpr.PostaviŠifru(qint16(BrojNaPočetku(txtOpisKpr->text(), std::numeric_limits<qint16>::max())));
    // The result is fixed before the picker opens. Even after a successful choice this exit is
    // refused and the focus returns to the box; the next exit finds the chosen code and passes.
    const bool izlaz = !cOpisKpr.Opis().isEmpty();
    if (!izlaz)
        IzborOpisa();
    // Set after the picker, so the label shows the description chosen there or is emptied when
    // there is still none.
    lblOpisKpr->setText(cOpisKpr.Opis());
    return izlaz;
}

void frmMalGenNalogUFin::IzborSkladišta()
{
    cSkladište.Izbor = true;
    cSkladište.Prikaži(this, true, false);
    txtSkladište->setText(QString::number(cSkladište.Šifra()));
    lblSkladište->setText(cSkladište.Naziv());
    // The focus goes back to the box, so leaving it runs the usual exit check on the code just
    // written.
    txtSkladište->setFocus();
}

void frmMalGenNalogUFin::IzborOpisa()
{
    cOpisKpr.Izbor = true;
    // A new database has no descriptions yet: the picker adds them under the list's rights.
    cOpisKpr.Prava = PravaUpkeepaPodručja(PodručjaŠifarnika::OpisiKnjiženja);
    cOpisKpr.Prikaži(this);
    // Code and label are taken from the object after the picker closes, so both show whatever it
    // holds then, even if nothing new was chosen.
    txtOpisKpr->setText(QString::number(cOpisKpr.Šifra()));
    lblOpisKpr->setText(cOpisKpr.Opis());
    txtOpisKpr->setFocus();
}

bool frmMalGenNalogUFin::TipkaOdustani()
{
    reject();
    return true;
}

bool frmMalGenNalogUFin::eventFilter(QObject *objekt, QEvent *događaj)
{
    auto *okvir = qobject_cast<QLineEdit *>(objekt);
    // Only text boxes are handled here; events of other watched objects go to the base class
    // unchanged.
    if (!okvir)
        return QDialog::eventFilter(objekt, događaj);
    if (događaj->type() == QEvent::KeyPress) {
        // Only F2 opens a picker here.
        const int tipka = static_cast<QKeyEvent *>(događaj)->key();
        if (tipka == Qt::Key_F2 && okvir == txtSkladište)
            IzborSkladišta();
        else if (tipka == Qt::Key_F2 && okvir == txtOpisKpr)
            IzborOpisa();
        // F2 and F3 stop here in every text box, even where they open nothing, so neither the box
        // nor the dialog sees them. Other keys go on as usual.
        if (tipka == Qt::Key_F2 || tipka == Qt::Key_F3)
            return true;
    }
    return QDialog::eventFilter(objekt, događaj);
}

void frmMalGenNalogUFin::showEvent(QShowEvent *događaj)
{
    QDialog::showEvent(događaj);
    // The window is centred again each time it is shown, not just the first time.
    OkvirDijaloga::Centriraj(*this);
}
