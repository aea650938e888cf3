/*
 * Lists the operators in a grid and edits one of them in the fields below it. Grid rows and
 * m_operateri are filled together, so a row number is also an index into the list. m_novi tells
 * what the fields mean: an operator to be added, or the one in the selected row. Moving in the
 * grid loads the fields, saving passes them to ŠifarnikOperatera and reads the list again, and a
 * pick leaves its name in Operater before the window closes.
 */
#include "frmSifarnikOperatera.h"

#include "ModalniPrikaz.h"
#include "core/prijava/Operateri.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "Tekst.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmŠifarnikOperatera::frmŠifarnikOperatera(QWidget *vlasnik)
    : QDialog(vlasnik, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Šifarnik operatera"));

    grdOperateri = new QTableWidget(0, 3, this);
    grdOperateri->setHorizontalHeaderLabels({QStringLiteral("Ime"), QStringLiteral("Ime i prezime"), QStringLiteral("Funkcija")});
    grdOperateri->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOperateri->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdOperateri->setSelectionMode(QAbstractItemView::SingleSelection);
    grdOperateri->verticalHeader()->hide();
    grdOperateri->horizontalHeader()->setStretchLastSection(true);
    grdOperateri->setColumnWidth(StupacIme, 150);
    grdOperateri->setColumnWidth(StupacImeIPrezime, 220);
    grdOperateri->setMinimumSize(560, 240);

    txtIme = new QLineEdit(this);
    txtIme->setMaxLength(Operateri::NajduljeIme);
    txtImeIPrezime = new QLineEdit(this);
    txtImeIPrezime->setMaxLength(50);
    txtFunkcija = new QLineEdit(this);
    txtFunkcija->setMaxLength(30);
    txtLozinka = new QLineEdit(this);
    txtPonovljenaLozinka = new QLineEdit(this);
    for (QLineEdit *okvir : {txtLozinka, txtPonovljenaLozinka})
        okvir->setEchoMode(QLineEdit::Password);

    cmdNovi = new QPushButton(QStringLiteral("&Novi"), this);
    cmdSpremi = new QPushButton(QStringLiteral("&Spremi"), this);
    cmdIzaberi = new QPushButton(QStringLiteral("&Izaberi"), this);
    cmdIzlaz = new QPushButton(QStringLiteral("I&zlaz"), this);
    // Buttons in a QDialog are auto-default, so without this Enter in a field could press one of
    // them.
    for (QPushButton *b : {cmdNovi, cmdSpremi, cmdIzaberi, cmdIzlaz})
        b->setAutoDefault(false);
    cmdIzaberi->hide();

    auto *polja = new QFormLayout;
    polja->addRow(QStringLiteral("Ime operatera:"), txtIme);
    polja->addRow(QStringLiteral("Ime i prezime:"), txtImeIPrezime);
    polja->addRow(QStringLiteral("Funkcija:"), txtFunkcija);
    polja->addRow(QStringLiteral("Lozinka:"), txtLozinka);
    polja->addRow(QStringLiteral("Ponovljena lozinka:"), txtPonovljenaLozinka);
    auto *sadržaj = new QVBoxLayout;
    sadržaj->addWidget(grdOperateri);
    sadržaj->addLayout(polja);

    // The signal also comes from setCurrentCell in the code, so OsvjeziZapise and Novi reach
    // PrikažiIzabranog as well.
    connect(grdOperateri, &QTableWidget::currentCellChanged, this, [this] { PrikažiIzabranog(); });
    connect(grdOperateri, &QTableWidget::cellDoubleClicked, this, [this] {
        if (Izbor)
            Izaberi();
    });
    connect(cmdNovi, &QPushButton::clicked, this, [this] { Novi(); });
    connect(cmdSpremi, &QPushButton::clicked, this, [this] { Spremi(); });
    connect(cmdIzaberi, &QPushButton::clicked, this, [this] { Izaberi(); });
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);

    OkvirDijaloga::Složi(*this, sadržaj, OkvirDijaloga::RedGumba({cmdNovi, cmdSpremi}, {cmdIzaberi, cmdIzlaz}), true);
}

void frmŠifarnikOperatera::Prikaži(QWidget *vlasnik)
{
    // The flags go along because setParent with a parent alone clears them and would make the
    // dialog a plain child widget.
    if (vlasnik)
        setParent(vlasnik, windowFlags());
    cmdIzaberi->setVisible(Izbor);
    OsvjeziZapise(Operater);
    ModalniPrikaz::Izvrši(*this);
}

void frmŠifarnikOperatera::OsvjeziZapise(const QString &izabrani)
{
    grdOperateri->setRowCount(0);
    ŠifarnikOperatera::Pročitaj(m_operateri);
    // Row 0 stands when no name matches. Case is ignored, so "ana" selects "Ana".
    int red = 0;
    grdOperateri->setRowCount(int(m_operateri.size()));
    for (int i = 0; i < m_operateri.size(); ++i) {
        const auto &o = m_operateri.at(i);
        grdOperateri->setItem(i, StupacIme, new QTableWidgetItem(o.ime));
        grdOperateri->setItem(i, StupacImeIPrezime, new QTableWidgetItem(o.imeIPrezime));
        grdOperateri->setItem(i, StupacFunkcija, new QTableWidgetItem(o.funkcija));
        if (o.ime.compare(izabrani, Qt::CaseInsensitive) == 0)
            red = i;
    }
    if (m_operateri.isEmpty()) {
        Novi();
        return;
    }
    grdOperateri->setCurrentCell(red, StupacIme);
    // Called directly too, since setCurrentCell emits nothing when the cell is already current.
    PrikažiIzabranog();
}

void frmŠifarnikOperatera::PrikažiIzabranog()
{
    const int red = grdOperateri->currentRow();
    // After Novi the current row is -1. Returning here, before m_novi is cleared, keeps the window
    // in entry of a new operator.
    if (red < 0 || red >= m_operateri.size())
        return;
    const auto &o = m_operateri.at(red);
    m_novi = false;
    txtIme->setText(o.ime);
    txtIme->setReadOnly(true); // the key of the operator's rights rows
    txtImeIPrezime->setText(o.imeIPrezime);
    txtFunkcija->setText(o.funkcija);
    txtLozinka->clear();
    txtPonovljenaLozinka->clear();
}

// Empty when no row is current; Spremi and Izaberi then stop without doing anything.
QString frmŠifarnikOperatera::IzabranoIme() const
{
    const int red = grdOperateri->currentRow();
    return red >= 0 && red < m_operateri.size() ? m_operateri.at(red).ime : QString();
}

void frmŠifarnikOperatera::Novi()
{
    m_novi = true;
    // This fires PrikažiIzabranog, which returns at row -1, so m_novi stays true.
    grdOperateri->setCurrentCell(-1, -1);
    for (QLineEdit *okvir : {txtIme, txtImeIPrezime, txtFunkcija, txtLozinka, txtPonovljenaLozinka})
        okvir->clear();
    txtIme->setReadOnly(false);
    txtIme->setFocus();
}

bool frmŠifarnikOperatera::Spremi()
{
    // For an existing operator the name comes from the list, not from the field, so a save can't
    // rename the key.
    ŠifarnikOperatera::PodaciOperatera podaci{m_novi ? txtIme->text() : IzabranoIme(), txtImeIPrezime->text(),
                                              txtFunkcija->text()};
    if (!m_novi && podaci.ime.isEmpty())
        return false;
    const bool spremljeno = m_novi ? ŠifarnikOperatera::Dodaj(podaci, txtLozinka->text(), txtPonovljenaLozinka->text())
                                   : ŠifarnikOperatera::Izmijeni(podaci, txtLozinka->text(), txtPonovljenaLozinka->text());
    if (!spremljeno) {
        // The other fields keep what was typed for another try.
        txtPonovljenaLozinka->clear();
        return false;
    }
    // Selecting the saved row also clears m_novi, so a second save changes the operator instead of
    // adding it again.
    OsvjeziZapise(Tekst::Trim(podaci.ime));
    return true;
}

void frmŠifarnikOperatera::Izaberi()
{
    const QString ime = IzabranoIme();
    if (ime.isEmpty())
        return;
    // Set only on a pick; closing any other way leaves Operater as the caller set it.
    Operater = ime;
    accept();
}
