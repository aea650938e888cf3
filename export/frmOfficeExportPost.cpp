#include "export/frmOfficeExportPost.h"

#include "export/ZapisCSV.h"

#include "core/pokretanje/CijeliBrojIzUnosa.h"
#include "core/pokretanje/DefVarijabliTekst.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "core/pokretanje/PostaviIzgledForme.h"

#include "KljuceviPostavki.h"
#include "ModalniPrikaz.h"
#include "Pokretac.h"
#include "Poruke.h"
#include "Tekst.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int NajmanjaSerija = 1000;
constexpr int NajvećaSerija = 5000;
constexpr int ZadanaSerija = 2000;

QString Istina(bool da) { return da ? QStringLiteral("1") : QStringLiteral("0"); }

// The folder a path names up to its last separator ("" when it has none).
QString MapaPuta(const QString &put)
{
    const qsizetype i = put.lastIndexOf(u'/');
    return i < 0 ? QString() : put.left(i + 1);
}

} // namespace

frmOfficeExportPost::frmOfficeExportPost(QWidget *vlasnik)
    : QDialog(vlasnik)
{
    setWindowTitle(QStringLiteral("Postavke za export u CSV i prikaz datoteke"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    txtNazivDat = new QLineEdit(this);
    txtNazivDat->setObjectName(QStringLiteral("txtNazivDat"));
    cmdGdjeSpremiti = new QToolButton(this);
    cmdGdjeSpremiti->setText(QStringLiteral("..."));
    txtSeparator = new QLineEdit(this);
    txtSeparator->setMaxLength(1);
    txtDecTočka = new QLineEdit(this);
    txtDecTočka->setMaxLength(1);
    chkPrikazNavodnika = new QCheckBox(QStringLiteral("Tekstualna polja staviti u navodnike"), this);
    chkAutomatskiPokr = new QCheckBox(
        QStringLiteral("Automatski prikaži eksportirane podatke poslije exporta sa programom ispod postavljenim"), this);
    txtLokacijaEXE = new QLineEdit(this);
    cmdLokacija = new QToolButton(this);
    cmdLokacija->setText(QStringLiteral("..."));
    cmdPrebaciPodatke = new QPushButton(QStringLiteral("&Spremi podatke i postavke i prikaži podatke (ako je uključeno)"), this);
    cmdIzlaz = new QPushButton(QStringLiteral("Pre&kid (ne spremaj postavke)"), this);
    prBar = new QProgressBar(this);
    lblStatus = new QLabel(QStringLiteral("Izvoz"), this);
    lvPrekid = new QPushButton(QStringLiteral("&Prekid exporta"), this);
    // Leaving a field for these checks it; cancelling, stopping and browsing must not.
    for (QWidget *w : {static_cast<QWidget *>(cmdGdjeSpremiti), static_cast<QWidget *>(cmdLokacija),
                       static_cast<QWidget *>(cmdIzlaz), static_cast<QWidget *>(lvPrekid)})
        w->setFocusPolicy(Qt::NoFocus);

    auto *mreža = new QGridLayout;
    int r = 0;
    const auto redSGumbom = [&](const QString &natpis, QLineEdit *polje, QToolButton *gumb) {
        mreža->addWidget(new QLabel(natpis, this), r++, 0, 1, 2);
        mreža->addWidget(polje, r, 0);
        if (gumb)
            mreža->addWidget(gumb, r, 1);
        ++r;
    };
    redSGumbom(QStringLiteral("Ime CSV datoteke za export podataka:"), txtNazivDat, cmdGdjeSpremiti);
    redSGumbom(QStringLiteral("Separator između podataka pri exportu:"), txtSeparator, nullptr);
    redSGumbom(QStringLiteral("Znak za decimalnu točku (točka ili zarez):"), txtDecTočka, nullptr);
    mreža->addWidget(chkPrikazNavodnika, r++, 0, 1, 2);
    mreža->addWidget(chkAutomatskiPokr, r++, 0, 1, 2);
    redSGumbom(QStringLiteral("Ime EXE datoteke za prikaz exportiranih podataka (CALC.EXE ili sl.) npr. OpenOffice, LibreOffice:"),
               txtLokacijaEXE, cmdLokacija);
    mreža->addWidget(cmdPrebaciPodatke, r++, 0, 1, 2);
    mreža->addWidget(cmdIzlaz, r++, 0, 1, 2);
    auto *napredak = new QHBoxLayout;
    napredak->addWidget(prBar, 1);
    napredak->addWidget(lblStatus);
    napredak->addWidget(lvPrekid);
    auto *sve = new QVBoxLayout(this);
    auto *traka = new QMenuBar(this);
    mnuPostavke = traka->addMenu(QStringLiteral("Postavke"));
    mnuExportCSVBatchSize = mnuPostavke->addAction(QStringLiteral("Broj zapisa u jednom spremanju"));
    sve->setMenuBar(traka);
    sve->addLayout(mreža);
    sve->addLayout(napredak);
    sve->setSizeConstraint(QLayout::SetFixedSize);
    PrikažiNapredak(false);

    connect(cmdPrebaciPodatke, &QPushButton::clicked, this, [this] { PrebaciPodatke(); });
    connect(cmdIzlaz, &QPushButton::clicked, this, [this] { Izlaz(); });
    connect(lvPrekid, &QPushButton::clicked, this, [this] { PrekiniExport(); });
    connect(cmdGdjeSpremiti, &QToolButton::clicked, this, [this] { GdjeSpremiti(); });
    connect(cmdLokacija, &QToolButton::clicked, this, [this] { Lokacija(); });
    connect(mnuExportCSVBatchSize, &QAction::triggered, this, [this] { BrojZapisaUSpremanju(); });
    for (QLineEdit *polje : {txtNazivDat, txtSeparator, txtDecTočka, txtLokacijaEXE})
        polje->installEventFilter(this);

    using namespace KljučeviPostavki;
    txtLokacijaEXE->setText(ExpEXEDat().Pročitaj());
    txtNazivDat->setText(ExpNazivDat().Pročitaj());
    chkAutomatskiPokr->setChecked(ExpAutomPokr().Pročitaj().trimmed().toInt() != 0);
    txtSeparator->setText(ExpSeparator().Pročitaj());
    txtDecTočka->setText(ExpDecTočka().Pročitaj());
    chkPrikazNavodnika->setChecked(ExpPrikazNavodnika().Pročitaj().trimmed().toInt() != 0);
    // A stored size outside the range (edited by hand) would stall the batches: the default then.
    const int serija = ExportCSVBatchSize().Pročitaj().trimmed().toInt();
    m_veličinaSerije = serija >= NajmanjaSerija && serija <= NajvećaSerija ? serija : ZadanaSerija;
    DefVarijabli::PostaviIzgledForme(this);
    OkvirDijaloga::Centriraj(*this);
    IzašaoSaPrekidom = true;
}

void frmOfficeExportPost::showEvent(QShowEvent *događaj)
{
    QDialog::showEvent(događaj);
    cmdPrebaciPodatke->setFocus();
}

void frmOfficeExportPost::SpremiPostavke()
{
    using namespace KljučeviPostavki;
    ExpEXEDat().Spremi(txtLokacijaEXE->text());
    ExpNazivDat().Spremi(txtNazivDat->text());
    ExpAutomPokr().Spremi(Istina(chkAutomatskiPokr->isChecked()));
    ExpSeparator().Spremi(txtSeparator->text());
    ExpDecTočka().Spremi(txtDecTočka->text());
    ExpPrikazNavodnika().Spremi(Istina(chkPrikazNavodnika->isChecked()));
}

bool frmOfficeExportPost::ProvjeriNazivDat()
{
    if (!Tekst::Trim(txtNazivDat->text()).isEmpty())
        return true;
    Poruke::Prikaži(QStringLiteral("Mora se upisati ime CSV datoteke podataka!"), Poruke::Ikona::Upozorenje);
    return false;
}

bool frmOfficeExportPost::ProvjeriSeparator()
{
    if (Tekst::Trim(txtSeparator->text()).isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Mora se upisati separator podataka!"), Poruke::Ikona::Upozorenje);
        txtSeparator->setText(QStringLiteral(";"));
        return false;
    }
    if (ZapisCSV::SeparatorLomiRetke(txtSeparator->text())) {
        Poruke::Prikaži(QStringLiteral("Separator podataka ne može biti navodnik, znamenka, znak + ili - niti prijelom retka !"),
                        Poruke::Ikona::Upozorenje);
        return false;
    }
    return true;
}

bool frmOfficeExportPost::ProvjeriDecTočku()
{
    const QString z = txtDecTočka->text();
    if (z == QLatin1String(",") || z == QLatin1String("."))
        return true;
    Poruke::Prikaži(QStringLiteral("Znak za decimalnu točku za brojeve može biti točka ili zarez !"), Poruke::Ikona::Upozorenje);
    return false;
}

bool frmOfficeExportPost::ProvjeriLokacijuEXE()
{
    if (!chkAutomatskiPokr->isChecked())
        return true;
    txtLokacijaEXE->setText(Tekst::Trim(txtLokacijaEXE->text()));
    const QString put = txtLokacijaEXE->text();
    if (put.isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Mora se upisati ime EXE datoteke!"), Poruke::Ikona::Upozorenje);
        return false;
    }
    // A path names a program file; a bare name is looked for where the system finds programs.
    const QFileInfo program(put.contains(u'/') ? put : QStandardPaths::findExecutable(put));
    if (!program.isFile() || !program.isExecutable()) {
        Poruke::Prikaži(QStringLiteral("Uneseno ime EXE datoteke je neispravno !"));
        return false;
    }
    return true;
}

bool frmOfficeExportPost::Provjeri(QLineEdit *polje)
{
    if (polje == txtNazivDat)
        return ProvjeriNazivDat();
    if (polje == txtSeparator)
        return ProvjeriSeparator();
    if (polje == txtDecTočka)
        return ProvjeriDecTočku();
    return ProvjeriLokacijuEXE();
}

bool frmOfficeExportPost::eventFilter(QObject *objekt, QEvent *događaj)
{
    if (događaj->type() == QEvent::FocusIn) {
        if (auto *polje = qobject_cast<QLineEdit *>(objekt))
            QTimer::singleShot(0, polje, [polje] { DefVarijabli::OznačiSveUTextBoxu(polje); });
    } else if (događaj->type() == QEvent::FocusOut && !m_piše) {
        // Only when the user moves on: a message box or another window taking the focus is no leave.
        const Qt::FocusReason razlog = static_cast<QFocusEvent *>(događaj)->reason();
        auto *polje = qobject_cast<QLineEdit *>(objekt);
        if (polje && razlog != Qt::ActiveWindowFocusReason && razlog != Qt::PopupFocusReason && !Provjeri(polje))
            polje->setFocus();
    }
    return QDialog::eventFilter(objekt, događaj);
}

void frmOfficeExportPost::PrikažiNapredak(bool vidljivo)
{
    prBar->setVisible(vidljivo);
    lblStatus->setVisible(vidljivo);
    lvPrekid->setVisible(vidljivo);
    // While the file is written only the stop button answers.
    for (QWidget *w : std::initializer_list<QWidget *>{txtNazivDat, cmdGdjeSpremiti, txtSeparator, txtDecTočka, chkPrikazNavodnika,
                                                       chkAutomatskiPokr, txtLokacijaEXE, cmdLokacija, cmdPrebaciPodatke, cmdIzlaz})
        w->setEnabled(!vidljivo);
    mnuPostavke->setEnabled(!vidljivo);
}

void frmOfficeExportPost::PrebaciPodatke()
{
    const std::pair<bool (frmOfficeExportPost::*)(), QLineEdit *> provjere[] = {
        {&frmOfficeExportPost::ProvjeriNazivDat, txtNazivDat},
        {&frmOfficeExportPost::ProvjeriSeparator, txtSeparator},
        {&frmOfficeExportPost::ProvjeriDecTočku, txtDecTočka},
        {&frmOfficeExportPost::ProvjeriLokacijuEXE, txtLokacijaEXE},
    };
    for (const auto &[provjera, polje] : provjere)
        if (!(this->*provjera)()) {
            polje->setFocus();
            return;
        }
    if (txtSeparator->text() == txtDecTočka->text()) {
        Poruke::Prikaži(QStringLiteral("Separator podataka i znak za decimalnu točku ne mogu biti isti !"), Poruke::Ikona::Upozorenje);
        txtSeparator->setFocus();
        return;
    }
    SpremiPostavke();

    const QString datoteka = Tekst::Trim(txtNazivDat->text());
    ZapisCSV::Postavke postavke;
    postavke.separator = txtSeparator->text();
    postavke.decimalniZnak = txtDecTočka->text();
    postavke.navodnici = chkPrikazNavodnika->isChecked();
    IzašaoSaPrekidom = true;
    // The old file stays until the new one is complete (written beside it, then put in its place).
    if (QFileInfo::exists(datoteka)
        && Poruke::Prikaži(QStringLiteral("Datoteka: ") + datoteka + QStringLiteral(" već postoji. Želite li je prepisati?"),
                           Poruke::Ikona::Pitanje, Poruke::Gumbi::DaNe)
               != Poruke::Odgovor::Da)
        return;

    const qsizetype ukupno = rsZap.RecordCount();
    lblStatus->setText(QStringLiteral("Izvezeno: "));
    prBar->setRange(0, int(std::max<qsizetype>(1, ukupno)));
    prBar->setValue(0);
    m_prekini = false;
    m_piše = true;
    PrikažiNapredak(true);
    ZapisCSV::Ishod ishod = ZapisCSV::Ishod::Prekinuto;
    const Greška g = ZapisCSV::Zapiši(rsZap, datoteka, postavke, m_veličinaSerije,
                                      [&](qsizetype zapisano) {
                                          QApplication::processEvents(); // the stop button is heard here
                                          prBar->setValue(int(zapisano));
                                          lblStatus->setText(QStringLiteral("Izvezeno: %1 od %2").arg(zapisano).arg(ukupno));
                                          lblStatus->repaint();
                                          return !m_prekini;
                                      },
                                      ishod);
    m_piše = false;
    PrikažiNapredak(false);
    if (g.Postoji()) {
        Poruke::PrikažiGrešku(g, Poruke::Ikona::Upozorenje);
        return;
    }
    if (ishod == ZapisCSV::Ishod::Prekinuto)
        return;
    if (chkAutomatskiPokr->isChecked()) {
        // The file reaches the viewer as its one argument, never through a shell.
        if (!Pokretač::Pokreni(txtLokacijaEXE->text(), {datoteka})) {
            Poruke::PrikažiGrešku(QStringLiteral("Program ") + txtLokacijaEXE->text() + QStringLiteral(" se ne može pokrenuti."),
                                  Poruke::Ikona::Upozorenje);
            return;
        }
    } else {
        Poruke::Prikaži(QStringLiteral("U datoteku: ") + datoteka + QStringLiteral(" prebačeno ") + QString::number(ukupno)
                            + QStringLiteral(" zapisa u CSV formatu!"),
                        Poruke::Ikona::Informacija);
    }
    IzašaoSaPrekidom = false;
    accept();
}

void frmOfficeExportPost::Izlaz()
{
    IzašaoSaPrekidom = true;
    QDialog::reject();
}

void frmOfficeExportPost::reject()
{
    if (m_piše) { // Esc or the close box while writing: a stop, not a close
        m_prekini = true;
        return;
    }
    Izlaz();
}

void frmOfficeExportPost::PrekiniExport()
{
    m_prekini = true;
}

void frmOfficeExportPost::GdjeSpremiti()
{
    const QString ime = ModalniPrikaz::SpremiDatoteku(QStringLiteral("Izaberite uređaj i direktoriju CSV datoteke za export"),
                                                      txtNazivDat->text(), QStringLiteral("CSV datoteka (*.csv)"), this);
    if (ime.isEmpty())
        return;
    txtNazivDat->setText(QFileInfo(ime).suffix().isEmpty() ? ime + QStringLiteral(".csv") : ime);
}

void frmOfficeExportPost::Lokacija()
{
    const QString sada = txtLokacijaEXE->text();
    const QString mapa = Tekst::Trim(sada).isEmpty() ? QStringLiteral("/usr/bin/") : MapaPuta(sada);
    const QString ime = ModalniPrikaz::OtvoriDatoteku(QStringLiteral("Izvršna datoteka za prikaz/import podataka"), mapa,
                                                      QStringLiteral("Programi (*)"), this);
    if (!ime.isEmpty())
        txtLokacijaEXE->setText(ime);
}

void frmOfficeExportPost::BrojZapisaUSpremanju()
{
    const QString odgovor = Poruke::Unos(QStringLiteral("Unesite broj zapisa u jednom spremanju (1000-5000):"),
                                         QStringLiteral("Broj zapisa"), QString::number(m_veličinaSerije));
    const qint64 broj = DefVarijabli::CijeliBrojIzUnosa(odgovor).value_or(0);
    if (broj < NajmanjaSerija || broj > NajvećaSerija) {
        Poruke::Prikaži(QStringLiteral("Greška. Broj zapisa u jednom spremanju može biti od 1000 do 5000. Postavljeno 2000!"),
                        Poruke::Ikona::Informacija, Poruke::Gumbi::URedu, QStringLiteral("Greška"));
        m_veličinaSerije = ZadanaSerija;
    } else {
        m_veličinaSerije = int(broj);
    }
    KljučeviPostavki::ExportCSVBatchSize().Spremi(QString::number(m_veličinaSerije));
}
