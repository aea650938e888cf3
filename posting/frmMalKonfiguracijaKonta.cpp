/*
 * Lets the operator type or pick eight account codes and stores them in the firm's row. The
 * constructor builds one line of widgets per account and fills the boxes from rsZapisi;
 * PrvaAktivacija then gives each KontniPlan in Konta its firm and year and shows the account
 * names. A box, its KontniPlan, its name label and its database column share one index, which ties
 * all the arrays together. Leaving a box runs IzlazIzKonta, choosing from the chart runs
 * IzborKonta, and Spremi looks every box up again before it writes. Spremi, once it succeeds, and
 * Prekid both set IzišaoSaPrekidom before they close the window.
 */
#include "posting/frmMalKonfiguracijaKonta.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "documents/procedures/BrojeviDokumenata.h"

#include "ModalniPrikaz.h"
#include "Poruke.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The order is that of the captions in the constructor, and both the load and Spremi rely on it.
// Index 1, for example, is captioned "Dobavljači:" and is read from and written to cDobavljači;
// moving an entry in one list alone would put codes into the wrong columns.
const std::array<QString, frmMalKonfiguracijaKonta::BrojKonta> &frmMalKonfiguracijaKonta::Stupci()
{
    static const std::array<QString, BrojKonta> stupci{
        QStringLiteral("cRobaUMaloprodaji"), QStringLiteral("cDobavljači"),         QStringLiteral("cMaloprodajnaMarža"),
        QStringLiteral("cZavisniTr1"),       QStringLiteral("cZavisniTr2"),         QStringLiteral("cPrihodiMaloprodaje"),
        QStringLiteral("cPorezNaUsluge"),    QStringLiteral("cUlazniPorez")};
    return stupci;
}

frmMalKonfiguracijaKonta::frmMalKonfiguracijaKonta(QWidget *roditelj) : DijalogSAktivacijom(roditelj)
{
    setWindowTitle(QStringLiteral("Konfiguracija konta maloprodaje za prijenos u FINANCIJE"));
    // CustomizeWindowHint drops the default title bar buttons, so the window is left through its
    // own buttons or the keys.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    static const std::array<const char *, BrojKonta> naslovi{
        "Roba u maloprodaji:", "Dobavljači:", "Maloprodajna marža:", "Zavisni troškovi 1:", "Zavisni troškovi 2:",
        "Prihodi iz maloprodaje (pazar):", "Porez na usluge:", "Ulazni porez/pretporez:"};

    auto *napomena = new QLabel(QStringLiteral("Prebacuju se samo prijemnice, nivelacije i primopredajnice. Konta za poreze se "
                                               "definiraju u šifarniku."));
    napomena->setAlignment(Qt::AlignCenter);
    auto *mreža = new QGridLayout;
    mreža->addWidget(napomena, 0, 0, 1, 4);
    // Box i sits in grid row i + 1 because row 0 holds the note: the last box, i = 7, is in row 8.
    for (int i = 0; i < BrojKonta; ++i) {
        mreža->addWidget(new QLabel(QString::fromUtf8(naslovi[size_t(i)])), i + 1, 0, Qt::AlignRight);
        txtKonto[size_t(i)] = new QLineEdit;
        txtKonto[size_t(i)]->setObjectName(QStringLiteral("txtKonto(%1)").arg(i));
        txtKonto[size_t(i)]->setMaxLength(8);
        txtKonto[size_t(i)]->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 8);
        txtKonto[size_t(i)]->installEventFilter(this);
        cmdKonto[size_t(i)] = new QPushButton(QStringLiteral("..."));
        cmdKonto[size_t(i)]->setAutoDefault(false);
        // Without a focus policy a click on the button leaves the focus in the box, so the picker
        // opens without the leave check running first.
        cmdKonto[size_t(i)]->setFocusPolicy(Qt::NoFocus);
        cmdKonto[size_t(i)]->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("....")) + 8);
        lblKonto[size_t(i)] = new QLabel;
        lblKonto[size_t(i)]->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
        mreža->addWidget(txtKonto[size_t(i)], i + 1, 1);
        mreža->addWidget(cmdKonto[size_t(i)], i + 1, 2);
        mreža->addWidget(lblKonto[size_t(i)], i + 1, 3);
        connect(cmdKonto[size_t(i)], &QPushButton::clicked, this, [this, i] { IzborKonta(i); });
    }
    cmdSpremi = new QPushButton(QStringLiteral("&Spremi"));
    cmdSpremi->setToolTip(QStringLiteral("Spremi izmjene"));
    cmdPrekid = new QPushButton(QStringLiteral("Pre&kid"));
    cmdPrekid->setToolTip(QStringLiteral("Odustajanje od izmjena"));
    // Buttons in a QDialog are auto-default, and Enter in a box would press one of them; this
    // turns that off.
    for (QPushButton *g : {cmdSpremi, cmdPrekid})
        g->setAutoDefault(false);
    connect(cmdSpremi, &QPushButton::clicked, this, [this] { Spremi(); });
    connect(cmdPrekid, &QPushButton::clicked, this, [this] { Prekid(); });
    m_praćenje.PostaviPrekid(cmdPrekid);
    // The index is captured by value, as i is gone by the time a box is left.
    for (int i = 0; i < BrojKonta; ++i)
        m_praćenje.Prati(txtKonto[size_t(i)], [this, i] { return IzlazIzKonta(i); });
    OkvirDijaloga::Složi(*this, mreža, OkvirDijaloga::RedGumba({cmdSpremi, cmdPrekid}), true);

    // Load: the firm's row, when it has one, fills the boxes column by column.
    if (ProcMal::UčitajKonfiguraciju(rsZapisi)) {
        // Spremi will now change this row instead of adding one. Only the codes are filled in
        // here; the names wait for PrvaAktivacija, which sets up the lookups.
        m_novi = false;
        rsZapisi.MoveFirst();
        for (int i = 0; i < BrojKonta; ++i)
            txtKonto[size_t(i)]->setText(rsZapisi.Polje(Stupci()[size_t(i)]).toString());
    }
}

frmMalKonfiguracijaKonta::~frmMalKonfiguracijaKonta() = default;

void frmMalKonfiguracijaKonta::Prikaži(int vrstaPrikaza)
{
    PrikažiSAktivacijom(vrstaPrikaza, Aktivacija::PrijePrikaza);
}

void frmMalKonfiguracijaKonta::PrvaAktivacija()
{
    for (int i = 0; i < BrojKonta; ++i) {
        // The connection, firm and year are set before PostaviŠifru, since the code is looked up
        // in that firm's chart for that year.
        KontniPlan &k = Konta[size_t(i)];
        k.ConnString = DefVarijabli::ConString;
        k.BrojPoduzeća = DefVarijabli::BrojPoduzeća;
        k.RadnaGodina = DefVarijabli::GodinaKnj;
        k.OpcijaA = true;
        k.OpcijaB = false;
        k.Operater = DefVarijabli::ImeOperatera;
        k.PostaviŠifru(txtKonto[size_t(i)]->text());
        lblKonto[size_t(i)]->setText(k.Naziv());
    }
}

bool frmMalKonfiguracijaKonta::IzlazIzKonta(int i)
{
    KontniPlan &k = Konta[size_t(i)];
    k.PostaviŠifru(txtKonto[size_t(i)]->text());
    // Decided before the picker opens, so the result is false even when an account was picked
    // there. The focus then stays in the box, and the next attempt to leave checks the new code.
    const bool izlaz = !k.Šifra().isEmpty();
    if (!izlaz)
        IzborKonta(i);
    lblKonto[size_t(i)]->setText(k.Naziv());
    return izlaz;
}

void frmMalKonfiguracijaKonta::IzborKonta(int i)
{
    KontniPlan &k = Konta[size_t(i)];
    k.Izbor = true;
    k.Prikaži(this);
    // The box takes the picker's code, so that Spremi, which reads the boxes and not Konta, stores
    // what was chosen.
    txtKonto[size_t(i)]->setText(k.Šifra());
    lblKonto[size_t(i)]->setText(k.Naziv());
    txtKonto[size_t(i)]->setFocus();
}

void frmMalKonfiguracijaKonta::Spremi()
{
    // Every box is looked up as it stands now, the one that has the focus included, so what is
    // stored is an account of the chart.
    for (int i = 0; i < BrojKonta; ++i) {
        KontniPlan &k = Konta[size_t(i)];
        k.PostaviŠifru(txtKonto[size_t(i)]->text());
        lblKonto[size_t(i)]->setText(k.Naziv());
    }
    // An empty name means the code was not found. All the names are refreshed before this check,
    // so when it stops at the first bad box the labels of the later ones are already up to date.
    for (int i = 0; i < BrojKonta; ++i)
        if (Konta[size_t(i)].Naziv().isEmpty()) {
            Poruke::Prikaži(QStringLiteral("Mora se upisati konto"), Poruke::Ikona::Upozorenje);
            txtKonto[size_t(i)]->setFocus();
            return;
        }
    // A row added by a refused save is written again, not added twice.
    if (m_novi && rsZapisi.RecordCount() == 0)
        rsZapisi.AddNew();
    else
        rsZapisi.MoveFirst();
    // The firm's number is written along with the accounts, as it is what ties the row to the
    // firm. The loop below ends at the first column that refuses its value, and postavljanje keeps
    // that error for the message.
    Greška postavljanje = rsZapisi.PostaviPolja({{QStringLiteral("BrojPoduzeca"), DefVarijabli::BrojPoduzeća}});
    for (int i = 0; i < BrojKonta && postavljanje.Uspjeh(); ++i)
        if (!rsZapisi.PostaviPolje(Stupci()[size_t(i)], txtKonto[size_t(i)]->text()))
            postavljanje = Recordset::GreškaPolja(Stupci()[size_t(i)]);
    if (postavljanje.Postoji()) {
        Poruke::Prikaži(QStringLiteral("Desila se greška !\n") + postavljanje.tekst, Poruke::Ikona::Upozorenje);
        txtKonto[0]->setFocus();
        return;
    }
    rsZapisi.Update();
    cRadSaBazom &baza = DefVarijabli::oRadSaBazom();
    // The window closes only after the database has accepted the row; on failure it stays open
    // with the typed codes for another try.
    if (baza.SpremiRecordset(DefVarijabli::ConString, rsZapisi)) {
        IzišaoSaPrekidom = false;
        hide();
        done(QDialog::Accepted);
        return;
    }
    if (baza.Vrsta() == VrstaGreške::Duplikat)
        Poruke::Prikaži(QStringLiteral("Greška! Već postoji konfiguracija za poduzeće: ") + QString::number(DefVarijabli::BrojPoduzeća)
                        + QStringLiteral(" ili postoje podaci koji su u relaciji sa ovom šifrom !\n")
                        + QString::number(cRadSaBazom::GreškaDuplikat) + QLatin1Char(' ') + baza.OpisGreške());
    else
        Poruke::Prikaži(QStringLiteral("Desila se greška !\n") + baza.OpisGreške(), Poruke::Ikona::Upozorenje);
    txtKonto[0]->setFocus();
}

void frmMalKonfiguracijaKonta::Prekid()
{
    IzišaoSaPrekidom = true;
    hide();
    done(QDialog::Rejected);
}

// QDialog calls this by itself, on Esc for one, so it is sent through Prekid to have the cancel
// flag set there too.
void frmMalKonfiguracijaKonta::reject() { Prekid(); }

bool frmMalKonfiguracijaKonta::TipkaSpremi()
{
    // The result is true even when Spremi refused and the window is still open.
    Spremi();
    return true;
}

bool frmMalKonfiguracijaKonta::TipkaOdustani()
{
    Prekid();
    return true;
}

bool frmMalKonfiguracijaKonta::eventFilter(QObject *objekt, QEvent *događaj)
{
    const auto it = std::find(txtKonto.begin(), txtKonto.end(), objekt);
    if (it == txtKonto.end())
        return QDialog::eventFilter(objekt, događaj);
    // The position in txtKonto is the account's index, the same one IzborKonta expects.
    const int i = int(it - txtKonto.begin());
    if (događaj->type() == QEvent::KeyPress) {
        // Only F2 opens the picker here; F3 does nothing.
        const int tipka = static_cast<QKeyEvent *>(događaj)->key();
        if (tipka == Qt::Key_F2)
            IzborKonta(i);
        if (tipka == Qt::Key_F2 || tipka == Qt::Key_F3)
            return true;
    }
    return QDialog::eventFilter(objekt, događaj);
}

void frmMalKonfiguracijaKonta::showEvent(QShowEvent *događaj)
{
    QDialog::showEvent(događaj);
    OkvirDijaloga::Centriraj(*this);
}
