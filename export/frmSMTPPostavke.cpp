/*
 * Runs the dialog that edits one user's SMTP account: the constructor builds the fields, fills
 * them from the stored settings and only then connects the signals that mark a change. Saving and
 * the test message both pass through ProvjeriUnos first, so they work on trimmed texts. The test
 * also stores the settings, then sends with values read straight from the widgets. m_mijenjano
 * ties the parts together: an edit sets it, loading and storing clear it, and the Izlaz button
 * asks about saving while it is set.
 */
#include "frmSMTPPostavke.h"

#include "export/PrikazGreskeSlanja.h"
#include "export/modSMTPEMail.h"

#include "core/pokretanje/OkvirDijaloga.h"

#include "KljuceviPostavkiEPoste.h"
#include "Poruke.h"
#include "PostavkeKorisnika.h"
#include "Sat.h"
#include "TajneKorisnika.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

frmSMTPPostavke::frmSMTPPostavke(QWidget *roditelj)
    : QDialog(roditelj, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("SMTP postavke"));
    setModal(true);
    txtSMTPFrom = new QLineEdit(this);
    txtSMTPHostName = new QLineEdit(this);
    txtSMTPUserName = new QLineEdit(this);
    txtSMTPPassword = new QLineEdit(this);
    txtSMTPPassword->setEchoMode(QLineEdit::Password);
    cmdPrikPass = new QPushButton(QStringLiteral("*"), this);
    cmdPrikPass->setFixedWidth(28);
    // A push button in a QDialog is auto-default unless told otherwise, so Enter in a text field
    // could press it and reveal the password. The loop below switches the same behaviour off for
    // the other three buttons.
    cmdPrikPass->setAutoDefault(false);
    chkSMTPSSL = new QCheckBox(QStringLiteral("Koristiti SSL"), this);
    chkSMTPStartTLS = new QCheckBox(QStringLiteral("Koristi StartTLS"), this);
    // A port the connection can take, a time-out that ends within minutes.
    ubSMTPPort = new QSpinBox(this);
    ubSMTPPort->setRange(0, 65535);
    ubSMTPTimeout = new QSpinBox(this);
    ubSMTPTimeout->setRange(1, 300);
    cmdSlanjeTestEMail = new QPushButton(QStringLiteral("Slanje testnog e-mail-a"), this);
    cmdSpremi = new QPushButton(QStringLiteral("Spremi postavke"), this);
    cmdIzlaz = new QPushButton(QStringLiteral("Izlaz"), this);
    for (QPushButton *g : {cmdSlanjeTestEMail, cmdSpremi, cmdIzlaz})
        g->setAutoDefault(false);

    auto *lozinka = new QHBoxLayout;
    lozinka->addWidget(txtSMTPPassword);
    lozinka->addWidget(cmdPrikPass);
    auto *polja = new QFormLayout;
    polja->addRow(QStringLiteral("Slanje od (vaša e-mail adresa) :"), txtSMTPFrom);
    polja->addRow(QStringLiteral("SMTP Host Name:"), txtSMTPHostName);
    polja->addRow(QStringLiteral("SMTP User Name (ime korisnika): "), txtSMTPUserName);
    polja->addRow(QStringLiteral("SMTP Password (lozinka):"), lozinka);
    polja->addRow(QString(), chkSMTPSSL);
    polja->addRow(QString(), chkSMTPStartTLS);
    polja->addRow(QStringLiteral("SMTP Port:"), ubSMTPPort);
    polja->addRow(QStringLiteral("SMTP Timeout:"), ubSMTPTimeout);
    txtSMTPFrom->setMinimumWidth(280);
    OkvirDijaloga::Složi(*this, polja, OkvirDijaloga::RedGumba({cmdSlanjeTestEMail}, {cmdSpremi, cmdIzlaz}), true);

    UčitajPostavke();
    for (QLineEdit *t : {txtSMTPFrom, txtSMTPHostName, txtSMTPUserName, txtSMTPPassword})
        connect(t, &QLineEdit::textEdited, this, &frmSMTPPostavke::Promijenjeno);
    // Unlike textEdited and clicked, valueChanged also fires when code sets the value. Connected
    // before the first load, it would report the filling of the boxes as an edit.
    for (QSpinBox *b : {ubSMTPPort, ubSMTPTimeout})
        connect(b, &QSpinBox::valueChanged, this, &frmSMTPPostavke::Promijenjeno);
    for (QCheckBox *k : {chkSMTPSSL, chkSMTPStartTLS})
        connect(k, &QCheckBox::clicked, this, &frmSMTPPostavke::Promijenjeno);
    connect(cmdSpremi, &QPushButton::clicked, this, &frmSMTPPostavke::cmdSpremi_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &frmSMTPPostavke::cmdIzlaz_Click);
    connect(cmdPrikPass, &QPushButton::clicked, this, &frmSMTPPostavke::cmdPrikPass_Click);
    connect(cmdSlanjeTestEMail, &QPushButton::clicked, this, &frmSMTPPostavke::cmdSlanjeTestEMail_Click);
    OkvirDijaloga::Centriraj(*this);
}

void frmSMTPPostavke::UčitajPostavke()
{
    modSMTPEMail::UčitajSMTPPostavke();
    const PostavkeSMTP &p = modSMTPEMail::Postavke();
    txtSMTPFrom->setText(p.od);
    txtSMTPHostName->setText(p.poslužitelj);
    txtSMTPUserName->setText(p.korisnik);
    txtSMTPPassword->setText(p.lozinka);
    chkSMTPSSL->setChecked(p.ssl);
    chkSMTPStartTLS->setChecked(p.startTLS);
    // setValue pulls a number into the range of its box: a stored time-out of 0 shows as 1, and
    // one of 600 as 300.
    ubSMTPPort->setValue(p.port);
    ubSMTPTimeout->setValue(p.vrijemeČekanja);
    // Must stay last: when this runs again on a connected dialog, the setValue calls above mark a
    // change the user did not make.
    m_mijenjano = false;
}

// The order of the table is the order of the complaints: with sender and host both empty, only the
// sender's message appears. The user name has no row because it may stay empty.
bool frmSMTPPostavke::ProvjeriUnos()
{
    const struct {
        QLineEdit *polje;
        const char *poruka;
    } polja[] = {
        {txtSMTPFrom, "Mora se unijeti SMTP From!"},
        {txtSMTPHostName, "Mora se unijeti SMTP Host Name!"},
        {txtSMTPPassword, "Mora se unijeti SMTP Password (lozinka)!"},
    };
    // Trimming comes before the test, so a field holding nothing but blanks counts as empty.
    // setText does not emit textEdited, so this does not mark a change.
    for (QLineEdit *t : {txtSMTPFrom, txtSMTPHostName, txtSMTPUserName, txtSMTPPassword})
        t->setText(t->text().trimmed());
    // The user name is the server's login: without one no password is asked for.
    const bool bezPrijave = txtSMTPUserName->text().isEmpty();
    for (const auto &p : polja)
        if (p.polje->text().isEmpty() && !(bezPrijave && p.polje == txtSMTPPassword)) {
            Poruke::Prikaži(QString::fromUtf8(p.poruka), Poruke::Ikona::Upozorenje);
            p.polje->setFocus();
            return false;
        }
    return true;
}

// Checks nothing itself; a caller that needs complete fields runs ProvjeriUnos first. Numbers and
// check boxes are stored as text, a port of 587 as "587".
void frmSMTPPostavke::SpremiPostavke()
{
    using namespace KljučeviPostavki;
    SMTPOd().Spremi(txtSMTPFrom->text());
    SMTPPoslužitelj().Spremi(txtSMTPHostName->text());
    SMTPKorisnik().Spremi(txtSMTPUserName->text());
    // The password takes its own road through TajneKorisnika and must not be stored like the
    // ordinary settings around it.
    TajneKorisnika::Spremi(LozinkaSMTP(), txtSMTPPassword->text());
    SMTPSSL().Spremi(PostavkeKorisnika::UTekst(chkSMTPSSL->isChecked()));
    SMTPStartTLS().Spremi(PostavkeKorisnika::UTekst(chkSMTPStartTLS->isChecked()));
    SMTPPort().Spremi(QString::number(ubSMTPPort->value()));
    SMTPVrijemeČekanja().Spremi(QString::number(ubSMTPTimeout->value()));
    m_mijenjano = false;
}

void frmSMTPPostavke::cmdSpremi_Click()
{
    if (!ProvjeriUnos())
        return;
    SpremiPostavke();
    accept();
}

// The question appears only if something changed since the last load or store, because && stops at
// a clear m_mijenjano. Either answer ends in reject, so the dialog's result does not tell a caller
// whether anything was stored.
void frmSMTPPostavke::cmdIzlaz_Click()
{
    if (m_mijenjano
        && Poruke::Prikaži(QStringLiteral("Mijenjali ste podatke, a niste izvršili spremanje. Želite li spremiti podatke?"),
                           Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QStringLiteral("Spremiti podatke?"))
               == Poruke::Odgovor::Da)
        SpremiPostavke();
    reject();
}

void frmSMTPPostavke::cmdPrikPass_Click()
{
    const bool skriveno = txtSMTPPassword->echoMode() == QLineEdit::Password;
    txtSMTPPassword->setEchoMode(skriveno ? QLineEdit::Normal : QLineEdit::Password);
}

void frmSMTPPostavke::cmdSlanjeTestEMail_Click()
{
    if (!ProvjeriUnos())
        return;
    const QString adresa = Poruke::Unos(QStringLiteral("Unesite e-mail kome šaljete testni mail:"), QStringLiteral("E-mail"),
                                        KljučeviPostavki::SMTPTestniPrimatelj().Pročitaj())
                               .trimmed();
    // An empty answer ends the test quietly, before anything is stored.
    if (adresa.isEmpty())
        return;
    if (!adresa.contains(QLatin1Char('@'))) {
        Poruke::Prikaži(QStringLiteral("Nije ispravan format e-mail adrese!"), Poruke::Ikona::Upozorenje,
                        Poruke::Gumbi::URedu, QStringLiteral("Greška"));
        return;
    }
    // Stored only after the check for '@', so a refused address is not offered as the default next
    // time. The settings are stored before the sending, so they stay even if the test fails.
    KljučeviPostavki::SMTPTestniPrimatelj().Spremi(adresa);
    SpremiPostavke();

    // Filled from the widgets, not from modSMTPEMail::Postavke(), so the test uses exactly what
    // the user sees.
    PostavkeSMTP postavke;
    postavke.od = txtSMTPFrom->text();
    postavke.poslužitelj = txtSMTPHostName->text();
    postavke.korisnik = txtSMTPUserName->text();
    postavke.lozinka = txtSMTPPassword->text();
    postavke.ssl = chkSMTPSSL->isChecked();
    postavke.startTLS = chkSMTPStartTLS->isChecked();
    postavke.port = ubSMTPPort->value();
    postavke.vrijemeČekanja = ubSMTPTimeout->value();
    // Formatted once, so the subject and the text of the test carry the same time.
    const QString sada = QLocale().toString(Sat::Sada(), QLocale::ShortFormat);
    PorukaEPoste poruka;
    poruka.od = postavke.od;
    poruka.za = AdreseEPoste::Rastavi(adresa);
    poruka.predmet = QStringLiteral("This is a test / Ovo je test ") + sada;
    poruka.tekst = QStringLiteral("This is a test / Ovo je test slanja e-mail-a Vrijeme/Time: ") + sada;

    QElapsedTimer trajanje;
    // Started right before the call, so the time shown covers the sending and not the questions to
    // the user.
    trajanje.start();
    QString greška;
    if (!modSMTPEMail::Pošalji(postavke, poruka, greška)) {
        PrikazGreškeSlanja::Prikaži(greška);
        return;
    }
    Poruke::Prikaži(QStringLiteral("Mail Sent! / Poruka poslana uspješno! Slanje trajalo: ")
                        + QLocale().toString(trajanje.elapsed() / 1000.0, 'f', 2) + QStringLiteral(" s"),
                    Poruke::Ikona::Informacija, Poruke::Gumbi::URedu, QStringLiteral("Ispravna konfiguracija"));
}
