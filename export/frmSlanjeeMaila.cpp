/*
 * Lets the user complete an e-mail and hands it over by one of three roads: the desktop's mail
 * program, Thunderbird or a direct SMTP connection. Prikaži fills the fields and shows the window;
 * cmdSlanje_Click checks them and calls Pošalji, which reads the chosen road from the check marks
 * in the menu. The first attachment passed to Prikaži belongs to the window from then on: done
 * deletes it on closing, which is why the two mail programs are offered a copy. Road, sender,
 * signature and the closing option are kept as user settings.
 */
#include "frmSlanjeeMaila.h"

#include "export/PrivremenaMapaSesije.h"
#include "export/ProgramPoste.h"
#include "export/frmKupciEMail.h"
#include "export/frmSMTPPostavke.h"
#include "export/modSMTPEMail.h"
#include "export/modThunderBirdEMail.h"

#include "core/pokretanje/DefVarijabliEMail.h"

#include "KljuceviPostavkiEPoste.h"
#include "ModalniPrikaz.h"
#include "Poruke.h"
#include "Tekst.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <exception>

namespace {

const QString NemaAutomatskogSlanja
    = QStringLiteral("Program za e-poštu radne površine (xdg-email) samo otvara popunjenu poruku; poslati je morate u njemu.");
const QString NemaTipkeEnter = QStringLiteral(
    "Tipke se ne šalju drugim programima: mogle bi završiti u bilo kojem prozoru koji je tada aktivan.");

// A first-use flag: a stored number other than 0 means the road has been checked.
bool Provjeren(const PostavkaKorisnika &p) { return p.Pročitaj().trimmed().toInt() != 0; }

void Trim(QLineEdit *okvir) { okvir->setText(Tekst::Trim(okvir->text())); }

} // namespace

frmSlanjeeMaila::frmSlanjeeMaila(QWidget *roditelj)
    : QDialog(roditelj, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Slanje e-mail-a"));
    auto novi = [this] { return new QLineEdit(this); };
    txtPošiljatelj = novi();
    txtPrimatelj = novi();
    txtCC = novi();
    txtBCC = novi();
    txtPredmet = novi();
    txtPoruka = new QPlainTextEdit(this);
    txtPoruka->setLineWrapMode(QPlainTextEdit::NoWrap);
    butPostaviZaPotpis = new QPushButton(QStringLiteral("Postavi selektirani tekst za potpis na kraju e-maila"), this);
    cmdSlanje = new QPushButton(QStringLiteral("Pošalji e-mail"), this);
    cmdPrekid = new QPushButton(QStringLiteral("Izlaz"), this);
    chkZatvoriSlEmaila = new QCheckBox(QStringLiteral("Zatvori ovu formu ako je e-mail uspješno poslan"), this);
    sBar = new QStatusBar(this);
    sBar->setSizeGripEnabled(false);

    auto *polja = new QGridLayout;
    int red = 0;
    // Adds one row and moves red on, so the order of the calls is the order on the screen. The
    // button is optional; without one the third column stays empty in that row.
    auto dodaj = [&](const QString &natpis, QWidget *polje, QWidget *gumb = nullptr) {
        polja->addWidget(new QLabel(natpis, this), red, 0);
        polja->addWidget(polje, red, 1);
        // Each button keeps its own width in the column the widest of them sets.
        if (gumb)
            polja->addWidget(gumb, red, 2, Qt::AlignLeft | Qt::AlignTop);
        ++red;
    };
    QLineEdit *adrese[3] = {txtPrimatelj, txtCC, txtBCC};
    const QString natpisiAdresa[3] = {QStringLiteral("E-mail primatelja:"), QStringLiteral("CC:"), QStringLiteral("BCC (skriveni):")};
    dodaj(QStringLiteral("Pošiljatelj:"), txtPošiljatelj);
    for (int i = 0; i < 3; ++i) {
        cmdeMail[i] = new QPushButton(QStringLiteral("eMail (F3)"), this);
        // The index is captured by value, because the loop variable is gone by the time the button
        // is clicked. It picks the same box in IzaberiEMailKomitenta, so the array order there
        // must match this one.
        connect(cmdeMail[i], &QPushButton::clicked, this, [this, i] { IzaberiEMailKomitenta(i); });
        // Routes the events of the address boxes through eventFilter, which colours them when the
        // focus leaves.
        adrese[i]->installEventFilter(this);
        dodaj(natpisiAdresa[i], adrese[i], cmdeMail[i]);
    }
    dodaj(QStringLiteral("Predmet:"), txtPredmet);
    dodaj(QStringLiteral("Poruka"), txtPoruka, butPostaviZaPotpis);
    // red already points past the message row: the sender took row 0, the addresses 1 to 3, the
    // subject 4 and the message 5, so red is 6 and row 5 gets the stretch. A row added between the
    // message and this line would take the stretch instead.
    polja->setRowStretch(red - 1, 1);
    butPostaviZaPotpis->setStyleSheet(QStringLiteral("text-align: left"));
    const QString natpisiPriloga[3] = {QStringLiteral("Prilog:"), QStringLiteral("Prilog 2:"), QStringLiteral("Prilog 3:")};
    for (int i = 0; i < 3; ++i) {
        txtPrilog[i] = novi();
        txtPrilog[i]->setReadOnly(true);
        cmdLokacija[i] = new QPushButton(QStringLiteral("..."), this);
        connect(cmdLokacija[i], &QPushButton::clicked, this, [this, i] { IzaberiPrilog(txtPrilog[i]); });
        dodaj(natpisiPriloga[i], txtPrilog[i], cmdLokacija[i]);
    }
    // Keeps Enter in a text field from pressing a button, such as the one that sends. It has to
    // run after the last button is created, since findChildren sees only those that exist.
    for (QPushButton *g : findChildren<QPushButton *>())
        g->setAutoDefault(false);

    auto *gumbi = new QHBoxLayout;
    gumbi->addWidget(cmdSlanje);
    gumbi->addWidget(cmdPrekid);
    gumbi->addWidget(chkZatvoriSlEmaila);
    gumbi->addStretch();
    auto *sve = new QVBoxLayout(this);
    sve->addLayout(polja, 1);
    sve->addLayout(gumbi);
    sve->addWidget(sBar);

    auto *izbornik = new QMenuBar(this);
    sve->setMenuBar(izbornik);
    mnuPostavke = izbornik->addMenu(QStringLiteral("Postavke"));
    auto stavka = [this](const QString &natpis, bool kvačica) {
        QAction *a = mnuPostavke->addAction(natpis);
        a->setCheckable(kvačica);
        return a;
    };
    // The position in this array is the number stored as the chosen road, and it has to agree with
    // the values that the switch in Pošalji tests. Reordering the entries would change the meaning
    // of settings already stored.
    mnuEmailPrekoOutlookaThunderSMTP[0] = stavka(QStringLiteral("Slanje e-maila preko programa za e-poštu radne površine"), true);
    mnuEmailOutlookZatvori = stavka(QStringLiteral("Automatski šalji e-mail (nije moguće: program za e-poštu samo otvara poruku)"), true);
    mnuEmailOutlookZatvori->setEnabled(false);
    mnuEmailOutlookZatvori->setToolTip(NemaAutomatskogSlanja);
    mnuEmailOutlookZatvori->setStatusTip(NemaAutomatskogSlanja);
    mnuPostavke->addSeparator();
    mnuEmailPrekoOutlookaThunderSMTP[1] = stavka(QStringLiteral("Slanje e-maila preko Mozilla Thunderbird-a"), true);
    mnuEmailThunderbirdŠaljiiEnter = stavka(QStringLiteral("Automatski šalji e-mail slanjem tipke Enter (isključeno)"), true);
    mnuEmailThunderbirdŠaljiiEnter->setEnabled(false);
    mnuEmailThunderbirdŠaljiiEnter->setToolTip(NemaTipkeEnter);
    mnuEmailThunderbirdŠaljiiEnter->setStatusTip(NemaTipkeEnter);
    mnuPostavke->addSeparator();
    mnuEmailPrekoOutlookaThunderSMTP[2] = stavka(QStringLiteral("Slanje e-maila direktno preko SMTP-a"), true);
    mnuSMTPPostavke = stavka(QStringLiteral("SMTP postavke"), false);
    mnuPostavke->addSeparator();
    mnuPotpisNaKrajuEmaila = stavka(QStringLiteral("Potpis na kraju e-mail-a"), false);
    mnuPostavke->setToolTipsVisible(true);
    for (qint16 i = 0; i < 3; ++i)
        connect(mnuEmailPrekoOutlookaThunderSMTP[i], &QAction::triggered, this, [this, i] { PostaviNačinSlanja(i); });
    connect(mnuSMTPPostavke, &QAction::triggered, this, &frmSlanjeeMaila::mnuSMTPPostavke_Click);

    connect(cmdSlanje, &QPushButton::clicked, this, &frmSlanjeeMaila::cmdSlanje_Click);
    connect(cmdPrekid, &QPushButton::clicked, this, &frmSlanjeeMaila::cmdPrekid_Click);
    connect(butPostaviZaPotpis, &QPushButton::clicked, this, &frmSlanjeeMaila::butPostaviZaPotpis_Click);
    // clicked does not fire on setChecked, so loading the stored state below does not write it
    // back.
    connect(chkZatvoriSlEmaila, &QCheckBox::clicked, this, [this](bool k) {
        KljučeviPostavki::ZatvoriNakonSlanja().Spremi(k ? QStringLiteral("1") : QStringLiteral("0"));
    });

    // Load step
    chkZatvoriSlEmaila->setChecked(KljučeviPostavki::ZatvoriNakonSlanja().Pročitaj().trimmed().toInt() != 0);
    // Text that is not a number reads as 0 and so selects the desktop's mail program.
    PostaviNačinSlanja(qint16(KljučeviPostavki::NačinSlanjaEMaila().Pročitaj().trimmed().toInt()));
    txtPošiljatelj->setText(KljučeviPostavki::PošiljateljEMaila().Pročitaj());
    sBar->showMessage(QStringLiteral("Definiranje osnovnih parametara za slanje e-mail-a"));
    resize(640, 560);
    DefVarijabli::PostaviIzgledForme(this);
}

// Fills the window before showing it, as the sending later reads everything from the widgets. The
// file in lAttachFileName is handed over for good: it is deleted when the window closes, whether
// or not the message went out. The second and third files are left alone.
void frmSlanjeeMaila::Prikaži(const QString &Subject, const QString &Recepients, const QString &CC, const QString &BCC,
                              const QString &Poruka, const QString &lAttachFileName, const QString &lAttachFileName2,
                              const QString &lAttachFileName3)
{
    txtPrimatelj->setText(Recepients);
    txtPredmet->setText(Subject);
    txtCC->setText(CC);
    txtBCC->setText(BCC);
    txtPoruka->setPlainText(Poruka);
    const QString prilozi[3] = {lAttachFileName, lAttachFileName2, lAttachFileName3};
    // A file given by the caller is locked: its box is read-only and its button disabled. An empty
    // place can be typed into or filled through the button.
    for (int i = 0; i < 3; ++i) {
        txtPrilog[i]->setText(prilozi[i]);
        txtPrilog[i]->setReadOnly(!prilozi[i].isEmpty());
        cmdLokacija[i]->setEnabled(prilozi[i].isEmpty());
    }
    // An empty name means there is nothing to delete, so a file the user picks for the first place
    // is never removed.
    m_datotekaPozivatelja = lAttachFileName;
    ModalniPrikaz::Izvrši(*this);
}

// Keeps at most one road checked, since the entries are not in an action group. The number is not
// limited: 7 clears all three marks and is stored as "7"; NačinSlanja then gives -1 and Pošalji
// returns false.
void frmSlanjeeMaila::PostaviNačinSlanja(qint16 način)
{
    for (int i = 0; i < 3; ++i)
        mnuEmailPrekoOutlookaThunderSMTP[i]->setChecked(i == način);
    KljučeviPostavki::NačinSlanjaEMaila().Spremi(QString::number(način));
}

// The check marks themselves hold the choice; there is no separate field that could differ from
// them. The result is -1 when none is set.
int frmSlanjeeMaila::NačinSlanja() const
{
    for (int i = 0; i < 3; ++i)
        if (mnuEmailPrekoOutlookaThunderSMTP[i]->isChecked())
            return i;
    return -1;
}

// Opens the choice of customers for one address box: 0 is the recipient, 1 CC, 2 BCC, and another
// index does nothing. The chosen address is added to what the box already holds.
void frmSlanjeeMaila::IzaberiEMailKomitenta(int indeks)
{
    QLineEdit *adrese[3] = {txtPrimatelj, txtCC, txtBCC};
    if (indeks < 0 || indeks > 2)
        return;
    for (QLineEdit *a : adrese)
        Trim(a);
    frmKupciEMail izbor(this);
    izbor.Prikaži(QString());
    // A cancelled choice, an empty address and one already present in any of the three boxes all
    // leave the boxes without an addition.
    if (izbor.IzišaoSaPrekidom || izbor.EMail.isEmpty() || !EMailNijeUpisan(izbor.EMail))
        return;
    QLineEdit *okvir = adrese[indeks];
    // The semicolon goes only between addresses: an empty box becomes "a", and adding "b" then
    // makes it "a;b".
    okvir->setText(okvir->text().isEmpty() ? izbor.EMail : okvir->text() + QLatin1Char(';') + izbor.EMail);
}

// Compares whole entries, not parts of the text, and ignores case: with "A;b" in CC, "a" counts as
// entered but "ab" does not. An empty address would match an empty box, because split returns one
// empty piece there, so the caller tests for that first.
bool frmSlanjeeMaila::EMailNijeUpisan(const QString &adresa) const
{
    const QString tražena = Tekst::Trim(adresa);
    for (const QLineEdit *okvir : {txtPrimatelj, txtCC, txtBCC})
        for (const QString &a : okvir->text().split(QLatin1Char(';')))
            if (Tekst::Trim(a).compare(tražena, Qt::CaseInsensitive) == 0)
                return false;
    return true;
}

void frmSlanjeeMaila::IzaberiPrilog(QLineEdit *okvir)
{
    const QString put = ModalniPrikaz::OtvoriDatoteku(QStringLiteral("Izaberite direktoriju i naziv datoteke koju želite priložiti"),
                                                      okvir->text(), QStringLiteral("Sve datoteka (*)"), this);
    // A cancelled dialog leaves the box as it was.
    if (put.isEmpty())
        return;
    m_zadnjaOdabrana = put;
    okvir->setText(put);
}

// A stored flag spares the search, so the program is looked for only until it has been found once.
// The && order writes the flag only after a find; a failed search is repeated at the next sending.
bool frmSlanjeeMaila::ProvPostOutlook()
{
    const auto p = KljučeviPostavki::ProvjerenProgramPošte();
    if (Provjeren(p))
        return true;
    return ProgramPošte::Postoji() && p.Spremi(QStringLiteral("1"));
}

// Works like ProvPostOutlook with a flag of its own, so a find on one road says nothing about the
// other.
bool frmSlanjeeMaila::ProvPostThunder()
{
    const auto p = KljučeviPostavki::ProvjerenThunderbird();
    if (Provjeren(p))
        return true;
    return modThunderBirdEMail::ThunderbirdInstaliran() && p.Spremi(QStringLiteral("1"));
}

bool frmSlanjeeMaila::ProvPostSMTP()
{
    const auto p = KljučeviPostavki::ProvjerenSMTP();
    if (Provjeren(p))
        return true;
    const bool postavljen = modSMTPEMail::SMTPPostavljen();
    return p.Spremi(QStringLiteral("1")) && postavljen;
}

bool frmSlanjeeMaila::SendOutlookMail(const QString &Subject, const QString &Recipient, const QString &Message,
                                      const QString &AttachFileName, const QString &CC, const QString &BCC,
                                      bool BrišiAttachment, const QString &AttachFileName2, const QString &AttachFileName3)
{
    // The mail program reads the files only when the user sends, so they must stay: nothing is
    // removed here, whatever BrišiAttachment asks.
    Q_UNUSED(BrišiAttachment);
    return ProgramPošte::Otvori(Subject, Recipient, Message, CC, BCC, {AttachFileName, AttachFileName2, AttachFileName3});
}

// Gives three entries in the order of the boxes, empty ones included; callers index 0 to 2 without
// checking the size.
QStringList frmSlanjeeMaila::Prilozi() const
{
    return {txtPrilog[0]->text(), txtPrilog[1]->text(), txtPrilog[2]->text()};
}

QStringList frmSlanjeeMaila::PriloziZaProgram() const
{
    QStringList prilozi = Prilozi();
    // The caller's file goes when this window closes; the mail program gets a copy that stays
    // until the program ends.
    if (!m_datotekaPozivatelja.isEmpty() && prilozi[0] == m_datotekaPozivatelja && QFileInfo::exists(prilozi[0])) {
        const QString kopija = PrivremenaMapaSesije::Kopiraj(prilozi[0]);
        if (!kopija.isEmpty())
            prilozi[0] = kopija;
    }
    return prilozi;
}

// Checks the fields from top to bottom and stops at the first complaint, with the focus in that
// field, so the user sees one message at a time. Nothing is handed over until all the checks pass.
void frmSlanjeeMaila::cmdSlanje_Click()
{
    for (QLineEdit *o : {txtPrimatelj, txtCC, txtBCC, txtPredmet})
        Trim(o);
    const auto odbij = [](const char *poruka, QWidget *polje) {
        Poruke::Prikaži(QString::fromUtf8(poruka), Poruke::Ikona::Upozorenje);
        polje->setFocus();
    };
    const int način = NačinSlanja();
    // Only the Thunderbird road passes txtPošiljatelj on, so only there is it required and
    // remembered for the next window.
    if (način == Thunderbird) {
        if (txtPošiljatelj->text().isEmpty())
            return odbij("Mora se zadati ime i e-mail pošiljatelja!", txtPošiljatelj);
        KljučeviPostavki::PošiljateljEMaila().Spremi(txtPošiljatelj->text());
    }
    if (txtPrimatelj->text().isEmpty())
        return odbij("Mora se zadati e-mail primatelja!", txtPrimatelj);
    if (!DefVarijabli::IspravniEMailovi(txtPrimatelj->text()))
        return odbij("E-mail primatelja nije u ispravnom formatu!", txtPrimatelj);
    // CC and BCC may be left empty, so they are checked for format only, without the test for a
    // missing value that the recipient has.
    if (!DefVarijabli::IspravniEMailovi(txtCC->text()))
        return odbij("E-mail CC nije u ispravnom formatu!", txtCC);
    if (!DefVarijabli::IspravniEMailovi(txtBCC->text()))
        return odbij("E-mail BCC nije u ispravnom formatu!", txtBCC);
    if (txtPredmet->text().isEmpty())
        return odbij("Mora se upisati predmet poruke!", txtPredmet);
    if (txtPoruka->toPlainText().isEmpty())
        return odbij("Mora se upisati tekst poruke!", txtPoruka);

    bool poslano = false;
    // Exceptions must end here: this runs as a slot, and Qt does not support throwing out of one
    // through its signal handling. The window stays open with the fields intact, so the user can
    // try again.
    try {
        poslano = Pošalji();
    } catch (const std::exception &e) {
        sBar->showMessage(QStringLiteral("Greška!"));
        Poruke::PrikažiGrešku(QString::fromUtf8(e.what()), Poruke::Ikona::Upozorenje, QStringLiteral("Greška u slanju e-mail-a"));
        return;
    }
    if (!poslano) {
        sBar->showMessage(QStringLiteral("E-mail nije uspješno poslan"));
        Poruke::Prikaži(QStringLiteral("E-mail nije uspješno generiran!"), Poruke::Ikona::Upozorenje);
        return;
    }
    // A mail program has the message in its compose window; only SMTP has sent it.
    sBar->showMessage(način == SMTP ? QStringLiteral("Uspješno poslan e-mail")
                                    : QStringLiteral("E-mail je predan programu za e-poštu"));
    Poruke::Prikaži(QStringLiteral("E-mail uspješno generiran!"), Poruke::Ikona::Upozorenje);
    // Closing comes after the message and goes through done, so the caller's file is deleted only
    // once the sending has returned.
    if (chkZatvoriSlEmaila->isChecked())
        cmdPrekid_Click();
}

// Chooses the road by the menu, checks that it is available and passes the fields on. A false
// result covers both a missing program and a failed hand-over; cmdSlanje_Click shows the same
// message for both.
bool frmSlanjeeMaila::Pošalji()
{
    const QString status = QStringLiteral("Slanje e-mail-a ");
    const QStringList prilozi = Prilozi();
    switch (NačinSlanja()) {
    case ProgramPošte: {
        sBar->showMessage(status + QStringLiteral("pomoću programa za e-poštu u toku ..."));
        if (!ProvPostOutlook())
            return false;
        // The copy is made only after the program has been found, so a failed check leaves no
        // needless file behind.
        const QStringList p = PriloziZaProgram();
        return SendOutlookMail(txtPredmet->text(), txtPrimatelj->text(), txtPoruka->toPlainText(), p[0], txtCC->text(),
                               txtBCC->text(), false, p[1], p[2]);
    }
    case Thunderbird:
        sBar->showMessage(status + QStringLiteral("pomoću Mozilla Thunderbird-a u toku ..."));
        if (!ProvPostThunder())
            return false;
        return modThunderBirdEMail::TB_SendEmail(txtPrimatelj->text(), txtPredmet->text(), txtPoruka->toPlainText(),
                                                 txtCC->text(), txtBCC->text(), PriloziZaProgram(), txtPošiljatelj->text(),
                                                 false);
    case SMTP:
        sBar->showMessage(status + QStringLiteral("direktno putem SMTP-a u toku ..."));
        if (!ProvPostSMTP())
            return false;
        // SMTP gets the original paths: the call returns before cmdSlanje_Click can close the
        // window, so the caller's file still exists while it is being sent.
        return modSMTPEMail::PošaljiSMTP(txtPredmet->text(), txtPrimatelj->text(), txtPoruka->toPlainText(), prilozi[0],
                                         txtCC->text(), txtBCC->text(), false, prilozi[1], prilozi[2]);
    // Reached when no entry in the menu is checked, where NačinSlanja gives -1.
    default:
        return false;
    }
}

// Closes with reject even after a successful sending, so the dialog's result does not show whether
// the message went out.
void frmSlanjeeMaila::cmdPrekid_Click()
{
    reject();
}

// accept, reject and closing by the title bar all arrive here, which makes it the one place for
// the deletion.
void frmSlanjeeMaila::done(int rezultat)
{
    // However the window is left, the file its caller made for the message goes, and no other.
    if (!m_datotekaPozivatelja.isEmpty()) {
        QFile::remove(m_datotekaPozivatelja);
        // Clearing the name keeps a second call from deleting a file that may since have been
        // created under the same path.
        m_datotekaPozivatelja.clear();
    }
    QDialog::done(rezultat);
}

void frmSlanjeeMaila::butPostaviZaPotpis_Click()
{
    QString odabrano = txtPoruka->textCursor().selectedText();
    // selectedText marks the line breaks between paragraphs with U+2029 instead of a newline.
    // Without the replacement, a signature of several lines would be stored with that character in
    // it.
    odabrano.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (odabrano.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Prvo je potrebno selektirati željeni tekst za potpis u tekstu poruke!"),
                        Poruke::Ikona::Informacija, Poruke::Gumbi::URedu, QStringLiteral("Selektirajte tekst"));
        return;
    }
    if (Poruke::Prikaži(QStringLiteral("Želite li postaviti ovaj tekst:\n\n") + odabrano
                            + QStringLiteral("\n\nza potpis koji će se uvijek dodavati na kraj e-mail-a?"),
                        Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe, QStringLiteral("Postavljanje potpisa"))
        == Poruke::Odgovor::Da)
        KljučeviPostavki::PotpisEMaila().Spremi(odabrano);
}

void frmSlanjeeMaila::mnuSMTPPostavke_Click()
{
    frmSMTPPostavke postavke(this);
    ModalniPrikaz::Izvrši(postavke);
}

// Shows the result of the format check as a background, green for accepted and red for refused. It
// only informs the user; cmdSlanje_Click repeats the check before sending.
void frmSlanjeeMaila::ProvjeriBoju(QLineEdit *okvir)
{
    QPalette p = okvir->palette();
    p.setColor(QPalette::Base, DefVarijabli::IspravniEMailovi(okvir->text()) ? QColor(192, 255, 192) : QColor(255, 192, 192));
    okvir->setPalette(p);
}

// The result is true whatever became of the message, so it must not be read as a successful
// sending.
bool frmSlanjeeMaila::TipkaSpremi()
{
    cmdSlanje_Click();
    return true;
}

bool frmSlanjeeMaila::TipkaOdustani()
{
    cmdPrekid_Click();
    return true;
}

// Opens the customer choice for the address box passed in. False means the widget is none of the
// three, and nothing has been done.
bool frmSlanjeeMaila::TipkaIzbor(QWidget *polje)
{
    const QWidget *adrese[3] = {txtPrimatelj, txtCC, txtBCC};
    for (int i = 0; i < 3; ++i)
        if (polje == adrese[i]) {
            IzaberiEMailKomitenta(i);
            return true;
        }
    return false;
}

// The colour is renewed only on leaving a box, so a half-typed address is not marked red during
// typing, and texts set by code keep their colour until then.
bool frmSlanjeeMaila::eventFilter(QObject *objekt, QEvent *događaj)
{
    if (događaj->type() == QEvent::FocusOut)
        for (QLineEdit *okvir : {txtPrimatelj, txtCC, txtBCC})
            if (objekt == okvir)
                ProvjeriBoju(okvir);
    // The event is passed on, not consumed; the line edit needs its own FocusOut to end editing
    // and hide the cursor.
    return QDialog::eventFilter(objekt, događaj);
}
