/*
 * Lists, attaches and detaches the databases of the server named in the window, and changes the
 * password of its login. An action takes the server from the box at the moment of the click and
 * hands the work to the engine that name selects; attach and detach answer with an error text,
 * where empty means success, and then list the databases again. Wait cursors live in inner blocks
 * so that they are gone before a message appears. VratiBazuUMultiUser stands apart from the window
 * and works on the program-wide server and database names.
 */
#include "core/veza/frmPrikaciOtkaci.h"
#include "core/pokretanje/DefVarijabli.h"
#include "core/pokretanje/InformacijeOProgramu.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "core/veza/DefVarijabliVeza.h"
#include "core/veza/LozinkaUlogeBaze.h"
#include "core/veza/modTBRegistry.h"
#include "KrajPrograma.h"
#include "KursorCekanja.h"
#include "ModalniPrikaz.h"
#include "ParametriVeze.h"
#include "PogonBaze.h"
#include "Poruke.h"
#include "RadSaBazom.h"
#include "Tekst.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString NovaLinija = QStringLiteral("\r\n");

// The reason after the program's own sentence, where there is one.
QString SRazlogom(const QString &poruka, const QString &razlog)
{
    return razlog.isEmpty() ? poruka : poruka + NovaLinija + razlog;
}

} // namespace

// Widgets get the window or a group box as parent, so Qt deletes them and the raw pointers need no
// cleanup. PrilagodiPogonu uses lblLokacija and cmdOtkači, so it is connected and first called
// after they exist.
frmPrikačiOtkači::frmPrikačiOtkači(QWidget *vlasnik)
    : QDialog(vlasnik)
{
    setWindowTitle(QStringLiteral("Prikači - otkači bazu podataka V ") + InformacijeOProgramu::Verzija());

    txtImeServera = new QLineEdit(QStringLiteral("(local)"), this);
    cmdServer = new QPushButton(QStringLiteral("Prikaži prikačene baze podataka"), this);
    cmbImeBaze = new QComboBox(this);
    cmbImeBaze->setEditable(false);
    cmdOtkači = new QPushButton(QStringLiteral("Otkači selektiranu bazu podataka"), this);
    auto *server = new QFormLayout;
    server->addRow(QStringLiteral("Ime servera:"), txtImeServera);
    server->addRow(QString(), cmdServer);
    server->addRow(QStringLiteral("Imena već zakačenih baza:"), cmbImeBaze);
    server->addRow(QString(), cmdOtkači);

    auto *okvirLozinke = new QGroupBox(QStringLiteral("Mijenjanje/postavljanje lozinke"), this);
    txtStaraLozinka = new QLineEdit(okvirLozinke);
    txtNovaLozinka = new QLineEdit(okvirLozinke);
    for (QLineEdit *l : {txtStaraLozinka, txtNovaLozinka})
        l->setEchoMode(QLineEdit::Password);
    cmdPromjeniLozinku = new QPushButton(QStringLiteral("Promijeni / postavi lozinku"), okvirLozinke);
    cmdPostaviDorvelLoz = new QPushButton(QStringLiteral("Postavi dorvel lozinku (sa loz. mora biti prazna)"), okvirLozinke);
    auto *lozinke = new QFormLayout(okvirLozinke);
    lozinke->addRow(QStringLiteral("Stara lozinka:"), txtStaraLozinka);
    lozinke->addRow(QStringLiteral("Nova lozinka:"), txtNovaLozinka);
    lozinke->addRow(QString(), cmdPromjeniLozinku);
    lozinke->addRow(QString(), cmdPostaviDorvelLoz);

    auto *okvirKačenja = new QGroupBox(QStringLiteral("Kačenje nove baze podataka"), this);
    txtImeBaze = new QLineEdit(QStringLiteral("baza"), okvirKačenja);
    txtImeBaze->setMaxLength(20);
    lblLokacija = new QLabel(okvirKačenja);
    txtLokacija = new QLineEdit(okvirKačenja);
    cmdGdjeSpremiti = new QToolButton(okvirKačenja);
    cmdGdjeSpremiti->setText(QStringLiteral("..."));
    Command1 = new QPushButton(QStringLiteral("Prikači bazu podataka sa gore upisanim imenom i datotekama"), okvirKačenja);
    auto *kačenje = new QVBoxLayout(okvirKačenja);
    kačenje->addWidget(new QLabel(QStringLiteral("Imena baze podataka koje se pravi (ne može biti isto ime kao i postojeće baze):"),
                                  okvirKačenja));
    kačenje->addWidget(txtImeBaze);
    kačenje->addWidget(lblLokacija);
    auto *redDatoteke = new QHBoxLayout;
    redDatoteke->addWidget(txtLokacija, 1);
    redDatoteke->addWidget(cmdGdjeSpremiti);
    kačenje->addLayout(redDatoteke);
    kačenje->addWidget(Command1);

    cmdIzlaz = new QPushButton(QStringLiteral("Izlaz"), this);
    QFont podebljano = cmdIzlaz->font();
    podebljano.setPointSize(12);
    podebljano.setBold(true);
    cmdIzlaz->setFont(podebljano);

    auto *sadržaj = new QVBoxLayout;
    sadržaj->addLayout(server);
    sadržaj->addWidget(okvirLozinke);
    sadržaj->addWidget(okvirKačenja);
    // Push buttons in a dialog are auto-default, and Enter in a text box would press one of them.
    // Turned off so that Enter there doesn't start attaching or detaching.
    for (QPushButton *g : {cmdServer, cmdOtkači, cmdPromjeniLozinku, cmdPostaviDorvelLoz, Command1, cmdIzlaz})
        g->setAutoDefault(false);

    connect(cmdServer, &QPushButton::clicked, this, [this] { PrikažiBaze(); });
    connect(cmdOtkači, &QPushButton::clicked, this, [this] { OtkačiBazu(); });
    connect(cmdPromjeniLozinku, &QPushButton::clicked, this, [this] { PromijeniLozinku(); });
    connect(cmdPostaviDorvelLoz, &QPushButton::clicked, this, [this] { PostaviDorvelLozinku(); });
    connect(cmdGdjeSpremiti, &QToolButton::clicked, this, [this] { IzaberiDatoteku(); });
    connect(Command1, &QPushButton::clicked, this, [this] { PrikačiBazu(); });
    connect(cmdIzlaz, &QPushButton::clicked, this, [this] { Izlaz(); });
    connect(txtImeServera, &QLineEdit::textChanged, this, [this] { PrilagodiPogonu(); });
    // The initial server name was set before the signal was connected, so the first adjustment has
    // to be called by hand.
    PrilagodiPogonu();
    OkvirDijaloga::Složi(*this, sadržaj, OkvirDijaloga::RedGumba({cmdIzlaz}), false);
}

// Looks the engine up from the box at each call, so a retyped server counts at once. The trimming
// matches ConnStringServera, which keeps labels and connection on the same server.
const PogonBaze &frmPrikačiOtkači::Pogon() const
{
    return PogonBaze::ZaServer(Tekst::Trim(txtImeServera->text()));
}

// Asks the engine what it can do instead of testing names. For "(local)" the embedded engine
// answers and the label asks for a .db file; a PostgreSQL server gets the backup label and a
// disabled detach button.
void frmPrikačiOtkači::PrilagodiPogonu()
{
    const PogonBaze &pogon = Pogon();
    lblLokacija->setText(pogon.JeUgrađen() ? QStringLiteral("Datoteka baze podataka (.db)")
                                           : QStringLiteral("Datoteka kopije baze podataka (backup, pg_dump)"));
    // PostgreSQL has no detach; a database is never dropped from here.
    cmdOtkači->setEnabled(pogon.MožeOtkačiti());
    cmdOtkači->setToolTip(pogon.MožeOtkačiti() ? QString()
                                               : QStringLiteral("Baza podataka na PostgreSQL serveru se ne otkačuje."));
}

QString frmPrikačiOtkači::DajSaLozinku() const
{
    return modTBRegistry::PročitajSaLozinku();
}

QString frmPrikačiOtkači::ConnStringServera() const
{
    return DefVarijabli::SastaviConnString(Tekst::Trim(txtImeServera->text()), QString());
}

// Fills the list that OtkačiBazu takes its name from. The box is emptied before the outcome is
// judged, so a failed read leaves no names of an earlier server in it.
void frmPrikačiOtkači::PrikažiBaze()
{
    QStringList baze;
    QString greška;
    bool pročitano = false;
    {
        KursorČekanja čekanje(this);
        const ParametriVeze p = ParametriVeze::ZaServer(ConnStringServera());
        pročitano = p.ispravni && PogonBaze::Za(p).PopisBaza(p, baze, greška);
    }
    cmbImeBaze->clear();
    if (!pročitano) {
        Poruke::Prikaži(QStringLiteral("Greška u čitanju baza!"));
        return;
    }
    if (baze.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Nema baza!"));
        return;
    }
    cmbImeBaze->addItems(baze);
    cmbImeBaze->setCurrentIndex(0);
}

// Trims both fields in place, so the user sees the exact name and path that will be used, then
// checks the name, checks the file and asks for a confirmation.
void frmPrikačiOtkači::PrikačiBazu()
{
    txtImeBaze->setText(Tekst::Trim(txtImeBaze->text()));
    txtLokacija->setText(Tekst::Trim(txtLokacija->text()));
    const QString ime = txtImeBaze->text();
    if (ime.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Mora se upisati ime nove baze podataka!"), Poruke::Ikona::Upozorenje);
        txtImeBaze->setFocus();
        return;
    }
    if (txtLokacija->text().isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Mora se upisati lokacija datoteke nove baze podataka!"), Poruke::Ikona::Upozorenje);
        txtLokacija->setFocus();
        return;
    }
    // Anything but Da stops here, a closed question included, and Ne is passed as the proposed
    // answer.
    if (Poruke::Prikaži(QStringLiteral("Želite li zaista prikačiti bazu podataka: ") + ime + QStringLiteral("? Pažljivo!"),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QString(), Poruke::Odgovor::Ne)
        != Poruke::Odgovor::Da)
        return;
    QString greška;
    {
        KursorČekanja čekanje(this);
        const ParametriVeze p = ParametriVeze::ZaServer(ConnStringServera());
        // Both kinds of failure end up in one string: unusable parameters bring their own reason,
        // the engine brings its error text. Empty means attached.
        greška = p.ispravni ? PogonBaze::Za(p).PrikačiBazu(p, ime, txtLokacija->text()) : p.greška;
    }
    if (greška.isEmpty())
        Poruke::Prikaži(QStringLiteral("Uspješno prikačena baza: ") + ime + QStringLiteral("!"), Poruke::Ikona::Informacija);
    else
        Poruke::Prikaži(SRazlogom(QStringLiteral("Baza: ") + ime
                                      + QStringLiteral(" nije prikačena! Provjerite ime baze i lokacije datoteka!"),
                                  greška),
                        Poruke::Ikona::Upozorenje);
    // Read again after a failure too, so the box shows what the server holds now.
    PrikažiBaze();
}

// Goes one of three ways after the user's Yes: unusable parameters give their reason, an engine
// with detach gets a folder the user picks, and an engine without it is called so that its own
// answer is reported.
void frmPrikačiOtkači::OtkačiBazu()
{
    const QString ime = cmbImeBaze->currentText();
    if (Poruke::Prikaži(QStringLiteral("Želite li zaista otkačiti bazu podataka: ") + ime + QStringLiteral("? Pažljivo,moguća greška!"),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QString(), Poruke::Odgovor::Ne)
        != Poruke::Odgovor::Da)
        return;
    const ParametriVeze p = ParametriVeze::ZaServer(ConnStringServera());
    QString greška = p.ispravni ? QString() : p.greška;
    if (greška.isEmpty() && PogonBaze::Za(p).MožeOtkačiti()) {
        // The file leaves the data folder whole, into a folder the user picks.
        const QString mapa = ModalniPrikaz::OdaberiMapu(QStringLiteral("Izaberite direktoriju u koju se premješta datoteka baze podataka"),
                                                        QDir::homePath(), this);
        // No folder chosen means cancelled: nothing was touched yet, so neither a message nor a
        // new listing follows.
        if (mapa.isEmpty())
            return;
        // Made after the folder window has closed, so that window doesn't open under the wait
        // cursor.
        KursorČekanja čekanje(this);
        greška = PogonBaze::Za(p).OtkačiBazu(p, ime, mapa);
    } else if (greška.isEmpty()) {
        greška = PogonBaze::Za(p).OtkačiBazu(p, ime, QString());
    }
    if (greška.isEmpty())
        Poruke::Prikaži(QStringLiteral("Uspješno otkačena baza: ") + ime + QStringLiteral("!"), Poruke::Ikona::Informacija);
    else
        Poruke::Prikaži(SRazlogom(QStringLiteral("Baza: ") + ime + QStringLiteral(" nije otkačena!"), greška), Poruke::Ikona::Upozorenje);
    PrikažiBaze();
}

// Guards both password methods before a password is read. It shows the message itself, so a caller
// just returns on false.
bool frmPrikačiOtkači::ImaLozinku()
{
    if (Pogon().ImaLozinkuZaPrijavu())
        return true;
    Poruke::Prikaži(QStringLiteral("Ugrađena baza podataka nema lozinku za prijavu, pa se lozinka ne postavlja."),
                    Poruke::Ikona::Informacija);
    return false;
}

// Shared by both password buttons. One failure message covers unusable parameters, a refused login
// and a failed change alike.
void frmPrikačiOtkači::PostaviLozinku(const QString &stara, const QString &nova, const QString &uspjeh)
{
    // Logged in with the old password; the new one reaches the server only as its verifier.
    ParametriVeze p = ParametriVeze::ZaServer(ConnStringServera());
    // Replaces the password that ConnStringServera put in from the stored copy; without this line
    // the login would use the stored password and not the old one given.
    p.lozinka = stara;
    cRadSaBazom baza;
    bool uspjelo = false;
    {
        KursorČekanja čekanje(this);
        // The string names the database "postgres" because a PostgreSQL login needs a database,
        // and that one normally exists on a server.
        uspjelo = p.ispravni && LozinkaUlogeBaze::Postavi(baza, p.NizZaBazu(QStringLiteral("postgres")), nova);
    }
    if (uspjelo)
        Poruke::Prikaži(uspjeh, Poruke::Ikona::Informacija);
    else
        Poruke::Prikaži(QStringLiteral("Nije uspjelo postavljanje lozinke za sa account!"), Poruke::Ikona::Greška);
}

// Both passwords are trimmed, so " abc " is sent as "abc".
void frmPrikačiOtkači::PromijeniLozinku()
{
    if (!ImaLozinku())
        return;
    // The program's stored copy stays as it is.
    PostaviLozinku(Tekst::Trim(txtStaraLozinka->text()), Tekst::Trim(txtNovaLozinka->text()),
                   QStringLiteral("Uspješno promjenjena lozinka za sa account"));
}

// Goes from an empty old password to the program's stored one, so it works just for a login that
// has no password yet; the text boxes are not read.
void frmPrikačiOtkači::PostaviDorvelLozinku()
{
    if (!ImaLozinku())
        return;
    PostaviLozinku(QString(), Tekst::Trim(DajSaLozinku()), QStringLiteral("Uspješno postavljena dorvel lozinka za sa account"));
}

// The engine decides the file filter: .db for the embedded one, .dat for a backup. Cancelling
// returns an empty name and leaves the typed path as it was.
void frmPrikačiOtkači::IzaberiDatoteku()
{
    const bool ugrađen = Pogon().JeUgrađen();
    const QString datoteka = ModalniPrikaz::OtvoriDatoteku(
        QStringLiteral("Izaberite uređaj i direktoriju gdje se nalazi datoteka baze podataka"), QDir::homePath(),
        ugrađen ? QStringLiteral("Baza podataka (*.db);;Sve datoteke (*)") : QStringLiteral("Kopija baze (*.dat);;Sve datoteke (*)"), this);
    if (!datoteka.isEmpty())
        txtLokacija->setText(datoteka);
}

// The opener has to set Pozvan before showing the window; UpravljanjeBazama does, and then this
// just closes it.
void frmPrikačiOtkači::Izlaz()
{
    if (!Pozvan)
        KrajPrograma::Završi(QStringLiteral("frmPrikačiOtkači"));
    accept();
}

namespace DefVarijabli {

// The caller sets ImeServera and ImeBaze first. The order runs from checks to real work: readable
// parameters, an engine that has a single-user mode, then the change itself.
void VratiBazuUMultiUser()
{
    const ParametriVeze p = ParametriVeze::ZaServer(SastaviConnString(ImeServera, QString()));
    if (!p.ispravni) {
        Poruke::Prikaži(QStringLiteral("Desila se greška: ") + p.greška, Poruke::Ikona::Upozorenje);
        return;
    }
    const PogonBaze &pogon = PogonBaze::Za(p);
    if (!pogon.ImaJednokorisničkiNačin()) {
        Poruke::Prikaži(QStringLiteral("Ugrađena baza podataka nema jednokorisnički način rada: baza ") + ImeBaze
                            + QStringLiteral(" je uvijek otvorena za rad."),
                        Poruke::Ikona::Informacija);
        return;
    }
    const QString greška = pogon.VratiUVišekorisnički(p, ImeBaze);
    if (greška.isEmpty())
        Poruke::Prikaži(QStringLiteral("Baza uspješno vraćena u operativni mod!"), Poruke::Ikona::Upozorenje);
    else
        Poruke::Prikaži(SRazlogom(QStringLiteral("Baza nije uspješno vraćena u operativni mod iz single user moda. Pokušajte ponovno!"),
                                  greška),
                        Poruke::Ikona::Upozorenje);
}

} // namespace DefVarijabli
