/*
 * Edits the text data of one firm held in a cPodaciOFirmi that belongs to the caller and must
 * outlive the dialog. The constructor copies the object's values into the boxes, so the object has
 * to be loaded before the dialog is built. Spremi checks the name, writes the trimmed boxes back
 * and then lets the object save itself.
 */
#include "core/firme/frmPodaciOFirmi.h"
#include "core/pokretanje/OkvirDijaloga.h"
#include "Poruke.h"
#include "Tekst.h"
#include "VelicinaProzora.h"
#include "core/firme/cPodaciOFirmi.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The box holds at most what its column takes and is as wide.
QLineEdit *Polje(QWidget *roditelj, const QString &tekst, int najviše)
{
    auto *polje = new QLineEdit(tekst, roditelj);
    // Qt cuts text that is already longer than the limit: of 12 characters in a box for 10 the
    // first 10 stay, and those are what a save writes back.
    polje->setMaxLength(najviše);
    VeličinaProzora::ŠirinaPoDuljini(*polje);
    return polje;
}

} // namespace

frmPodaciOFirmi::frmPodaciOFirmi(cPodaciOFirmi &podaci, QWidget *roditelj) : QDialog(roditelj), m_podaci(podaci)
{
    setWindowTitle(QStringLiteral("Podaci o firmi"));
    // A label, not a box: the number identifies the firm and Spremi does not write it back.
    lblBrojPoduzeća = new QLabel(QString::number(podaci.BrojPoduzeća), this);
    txtNazivFirme = Polje(this, podaci.NazivFirme, 50);
    txtAdresa1 = Polje(this, podaci.Adresa1, 50);
    txtAdresa2 = Polje(this, podaci.Adresa2, 50);
    txtPTTBroj = Polje(this, podaci.PTTBroj, 10);
    txtMjestoRada = Polje(this, podaci.MjestoRada, 30);
    txtMATBROJ = Polje(this, podaci.MATBROJ, 15);
    txtPORBROJ = Polje(this, podaci.PORBROJ, 15);
    txtTelefon = Polje(this, podaci.Telefon, 30);
    cmdSpremi = new QPushButton(QStringLiteral("&Spremi"), this);
    cmdOdustani = new QPushButton(QStringLiteral("&Odustani"), this);

    auto *obrazac = new QFormLayout;
    obrazac->addRow(QStringLiteral("Broj firme:"), lblBrojPoduzeća);
    obrazac->addRow(QStringLiteral("Naziv firme:"), txtNazivFirme);
    obrazac->addRow(QStringLiteral("Adresa:"), txtAdresa1);
    obrazac->addRow(QStringLiteral("Adresa (nastavak):"), txtAdresa2);
    obrazac->addRow(QStringLiteral("Poštanski broj:"), txtPTTBroj);
    obrazac->addRow(QStringLiteral("Mjesto:"), txtMjestoRada);
    obrazac->addRow(QStringLiteral("Matični broj:"), txtMATBROJ);
    obrazac->addRow(QStringLiteral("Porezni broj:"), txtPORBROJ);
    obrazac->addRow(QStringLiteral("Telefon:"), txtTelefon);
    // Buttons in a dialog are auto-default in Qt, so one with the focus would take over Enter from
    // cmdSpremi.
    for (QPushButton *g : {cmdSpremi, cmdOdustani})
        g->setAutoDefault(false);
    cmdSpremi->setDefault(true); // Enter in the last box saves
    OkvirDijaloga::Složi(*this, obrazac, cmdSpremi, cmdOdustani, [this] { Spremi(); }, false);
}

void frmPodaciOFirmi::Spremi()
{
    // A name of spaces alone counts as empty. The check comes before the copying, so a refusal
    // leaves m_podaci as it was.
    if (Tekst::Trim(txtNazivFirme->text()).isEmpty()) {
        Poruke::Prikaži(QStringLiteral("Upišite naziv firme!"), Poruke::Ikona::Upozorenje);
        txtNazivFirme->setFocus();
        return;
    }
    m_podaci.NazivFirme = Tekst::Trim(txtNazivFirme->text());
    m_podaci.Adresa1 = Tekst::Trim(txtAdresa1->text());
    m_podaci.Adresa2 = Tekst::Trim(txtAdresa2->text());
    m_podaci.PTTBroj = Tekst::Trim(txtPTTBroj->text());
    m_podaci.MjestoRada = Tekst::Trim(txtMjestoRada->text());
    m_podaci.MATBROJ = Tekst::Trim(txtMATBROJ->text());
    m_podaci.PORBROJ = Tekst::Trim(txtPORBROJ->text());
    m_podaci.Telefon = Tekst::Trim(txtTelefon->text());
    // m_podaci already holds the new values here and keeps them when the save fails, even if the
    // dialog is then cancelled.
    if (const Greška greška = m_podaci.Spremi(); greška.Postoji()) {
        Poruke::Prikaži(QStringLiteral("Desila se greška pri spremanju podataka o firmi!\n") + greška.tekst,
                        Poruke::Ikona::Upozorenje);
        return;
    }
    accept();
}
